#pragma once

#include "features/battle/actors/Actor.h"

namespace battle {

class Field;

/// The one large figure of a scripted battle. It has no card, no bars and no buffs, and is never seen to die.
class FightBoss : public Actor {
public:
    FightBoss(engine::Engine& engine, Field& field, const Unit& unit);

    engine::Armature& figure() const override { return *m_bossMov; }
    /// It fills its half of the field, and its words stand beside its head by themselves.
    engine::Rect figureBounds() const override { return {}; }
    engine::Vec2 speechPoint() const override;
    engine::Vec2 spot(Spot spot) const override;
    engine::Vec2 hurtPoint(engine::Vec2 offset) const override;
    /// It stays hidden until `comeIn`.
    void playEntrance(Done done) override { done(); }
    void beginAtk(bool isSkill, std::optional<int> morale) override;
    void hartEvent(const Target& result, const Blow& blow, Done done) override;

    /// Rises from the ground in place of the generals of its camp.
    void comeIn(Done done);

private:
    void appear();
    void movementEnded();
    void takeHit(const Target& result, const Blow& blow, int index);
    void hartEventByParry();

    Field& m_field;
    engine::Ref<engine::Armature> m_bossMov;
    Done m_afterHurt;
};

} // namespace battle
