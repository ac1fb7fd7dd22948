#pragma once

#include "engine/Scene.h"
#include "features/battle/BattleAssets.h"
#include "features/battle/Setup.h"
#include "features/battle/flow/Director.h"

namespace tables {
struct OpeningBattle;
}

namespace battle {

class Exchange;

/// The one screen of all battles: the field, the HUD over it, and numbers and projectiles over both.
/// Playback starts when it enters.
class FightScene : public engine::Scene {
public:
    /// A battle of the server's.
    FightScene(engine::Engine& engine, Battles& battles, Setup setup);
    /// A scripted one.
    FightScene(engine::Engine& engine, Battles& battles, const tables::OpeningBattle& script, float defSpeed,
               Done onEnd);

    const BattleState& state() const { return m_state; }
    Field& field() const;
    Hud& hud() const;
    const StepMachine& machine() const { return m_director->machine(); }
    /// Null in a scripted battle.
    Exchange* exchange() const;

private:
    Fight build(const Setup& setup, float defSpeed);
    void start();
    void exited() override;

    Battles& m_battles;
    BattleState m_state;
    BattleAssets m_assets;
    engine::Ref<Field> m_field;
    engine::Ref<Hud> m_hud;
    std::unique_ptr<Director> m_director;
};

} // namespace battle
