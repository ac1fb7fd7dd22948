#pragma once

#include "features/battle/actors/Actor.h"

namespace battle {

class Bars;
class Buffs;
class Field;

/// One general on its cell: its card with the figure, its bars and its buffs. The left camp's are mirrored.
///
/// Actions on the node itself are only motions, which a hit may cut short; whatever must happen is timed elsewhere.
class FightGeneralCard : public Actor {
public:
    FightGeneralCard(engine::Engine& engine, Field& field, const Unit& unit);

    bool isDead() const override { return m_bDie; }
    engine::Armature& figure() const override { return *m_role; }
    engine::Vec2 speechPoint() const override;
    void setSpeaking(bool speaking) override;
    engine::Vec2 spot(Spot spot) const override;
    engine::Vec2 hurtPoint(engine::Vec2 offset) const override { return offset; }
    void playEntrance(Done done) override;
    void beginAtk(bool isSkill, std::optional<int> morale) override;
    void hartEvent(const Target& result, const Blow& blow, Done done) override;

    const Bars& bars() const;
    const Buffs& buffs() const;
    engine::Vec2 home() const { return getCardPos(data().camp, data().location); }

    void runSummonAction(Done done);
    /// Done at once for one who is alive. The hit points come with the next `hartEvent`.
    void theResurrection(Done done);
    /// From the moment its revival is called up until it begins.
    bool isTheResurrection() const { return m_isTheResurrection; }
    void setTheResurrection(bool called) { m_isTheResurrection = called; }
    void updateBuff();
    /// Greys its card's frame and ribbon.
    void setShaded(bool shaded);

    /// Comes to rest and goes over everything else, to be moved for an attack.
    void leaveCell();
    /// Goes back to its cell as soon as its attack is over; done at once when it is there.
    void reductionMovePos(Done done = [] {});
    // The times are divided by the battle's speed.
    void fadeOut(float seconds);
    void fadeIn(float seconds);

private:
    enum class State { Wait, Attack, Hurt };

    float facing() const { return -sign(data().camp); }
    engine::Vec2 above(float share) const;
    void addIdleTalk();
    void land();
    void play(State state, int movement);
    void movementEnded();
    /// Idles at the battle's pace, as the fallen and the risen do.
    void rest(int figureZ);
    void settle();
    void fadeTo(float seconds, int opacity);

    void showSigns(const Target& result);
    void takeHit(const Target& result, const Blow& blow, int index);
    void hurt(bool byCard);
    void concludeHit(Done done);
    void die();
    void fold();

    Field& m_field;
    engine::Ref<engine::Node> m_body; ///< All that fades together; also the clock of what must happen.
    engine::Ref<engine::Node> m_cardSprite;
    engine::Ref<engine::Armature> m_role;
    engine::Ref<Bars> m_bars;
    engine::Ref<Buffs> m_buffs;
    engine::Ref<engine::Node> m_graveEffect;
    engine::ActionHandle m_fade;
    engine::ActionHandle m_dying;

    State m_nowState = State::Wait;
    bool m_bDie = false;
    bool m_isAway = false;
    bool m_isTheResurrection = false;
    bool m_isDoomed; ///< It dies when its present movement ends.
    Done m_onDeath;
};

} // namespace battle
