#pragma once

#include <string_view>

#include "engine/armature/Armature.h"
#include "features/battle/field/Roster.h"
#include "features/battle/model/BattleState.h"

namespace core {
struct Context;
}

namespace battle {

class Signs;

/// The drawing order on the field. A general adds its cell to `kDimmed` and `kGeneral`.
namespace depth {
constexpr int kGround = 1;
constexpr int kBoss = 2;
constexpr int kSmoke = 2; ///< Of a general's entrance.
constexpr int kBossArrival = 3;
constexpr int kDimmed = 30;
constexpr int kDimLayer = 50;
constexpr int kLitAttacker = 52;
constexpr int kGeneral = 100;
constexpr int kEffect = 200;
constexpr int kMover = 1500;
} // namespace depth

/// The backdrop and all who stand on it. Its origin is the centre of the screen.
class Field : public engine::Node {
public:
    Field(engine::Engine& engine, core::Context& context, const BattleState& state, std::string_view fightBg);

    /// Adds the layer of numbers, signs and projectiles to the scene, over all that is in it by then.
    void addOverlay();
    /// The actor stays hidden until its entrance or its summoning.
    engine::Ref<Actor> place(const Unit& unit);

    /// A detached effect that plays at the battle's speed; empty when it cannot be made.
    engine::Ref<engine::Armature> createEffect(std::string_view name, bool removeWhenDone = true, int movement = 0);
    /// Where the frame events of every figure on the field go, those who come later included.
    void setFrameEvents(engine::Armature::FrameHandler onEvent) { m_onFrameEvent = std::move(onEvent); }
    /// Darkens all but the attacker and the targets of a step.
    void cardDim(const Step& step);
    /// Also ends any slow motion.
    void cardDimEnd();
    /// Shakes the whole scene.
    void shake();
    /// A round has begun: the buffs of the living have one less to go.
    void updateBuffs();

    const Roster& roster() const { return m_roster; }
    Signs& overlay() const;

    core::Context& context;
    const BattleState& state;

protected:
    /// Stays on the middle of the screen, overlay and all.
    void screenResized(engine::Size before) override;

private:
    Roster m_roster;
    engine::Ref<Signs> m_overlay;
    engine::Ref<engine::Node> m_blackScreen;
    engine::ActionHandle m_shake;
    engine::Armature::FrameHandler m_onFrameEvent;
};

} // namespace battle
