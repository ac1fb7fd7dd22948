#pragma once

#include "engine/Node.h"
#include "engine/armature/Armature.h"
#include "features/battle/Done.h"
#include "features/battle/model/Step.h"

namespace engine {
class Armature;
}

namespace battle {

/// Someone who stands on the field: a general or the boss. Its position is in the field's space.
class Actor : public engine::Node {
public:
    /// Where effects meet an actor.
    enum class Spot { ShotFrom, ShotAt, BeamFrom, BeamAt };

    Actor(engine::Engine& engine, Unit unit) : Node(engine), m_HP(unit.currHP), m_data(std::move(unit)) {}

    const Unit& data() const { return m_data; }
    int hp() const { return m_HP; }
    /// The fallen stay on their cells, under their graves.
    virtual bool isDead() const { return false; }
    /// Its frame events drive its attacks.
    virtual engine::Armature& figure() const = 0;
    /// Where its figure stands on the screen, for the words of a battle to keep clear of; empty for none.
    virtual engine::Rect figureBounds() const { return figure().worldBounds(); }

    /// Where a dialogue's bubble belongs, in the field's space.
    virtual engine::Vec2 speechPoint() const = 0;
    /// A general grows while it speaks.
    virtual void setSpeaking(bool /*speaking*/) {}
    /// In the field's space.
    virtual engine::Vec2 spot(Spot spot) const = 0;
    /// Where a hurt effect belongs, in the actor's own space.
    virtual engine::Vec2 hurtPoint(engine::Vec2 offset) const = 0;

    virtual void playEntrance(Done done) = 0;
    /// Plays its attack or its skill, after which it has `morale` rage.
    virtual void beginAtk(bool isSkill, std::optional<int> morale) = 0;
    /// Shows what a step did to it and calls `done` exactly once.
    virtual void hartEvent(const Target& result, const Blow& blow, Done done) = 0;

protected:
    int m_HP;

private:
    Unit m_data;
};

} // namespace battle
