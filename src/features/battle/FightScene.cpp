/*
 * Puts one battle on screen by joining its state, field, HUD and assets to a director that drives
 * them. Both constructors convert the record into the state, let build create the parts, and then
 * choose the director: an Exchange for a battle from the server, a ScriptDirector for a scripted
 * one. Play begins in start, once the scene is entered, and exited undoes what the battle changed
 * outside the scene.
 */
#include "features/battle/FightScene.h"

#include "core/Context.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "engine/Assets.h"
#include "features/battle/Battles.h"
#include "features/battle/field/Field.h"
#include "features/battle/flow/Exchange.h"
#include "features/battle/flow/ScriptDirector.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/model/Conversion.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/CommonSettings.h"

namespace battle {
namespace {

/// Where the quit dialog leaves a battle whose mode names no way out of its own.
std::function<void()> wayOut(core::Context& context, Kind kind) {
    namespace route = core::route;
    // The returned functions keep references to the context or its navigator, so the context has
    // to outlive them.
    core::Navigator& navigator = context.navigator;
    switch (kind) {
        // An arena attack goes on; the reply refreshes the arena's summary.
        case Kind::Pvp:
            return [&context] { context.socket.send(proto::code::PVP_GET_INFO, proto::pvp::CTSGetPvpInfo()); };
        case Kind::OldPvp: return [&navigator] { navigator.go(route::Arena{}); };
        case Kind::PvpMatch:
        case Kind::Guanzhan: return [&navigator] { navigator.go(route::City{}); };
        case Kind::PveHeroTrial:
            return [&navigator] { navigator.go(route::City{.needOpenUiId = route::CityEntry::TrialsAfterBattle}); };
        case Kind::PveActive:
            return [&navigator] { navigator.go(route::City{.needOpenUiId = route::CityEntry::InstanceDifficulty}); };
        default: return [&navigator] { navigator.go(route::CurrentStage{}); };
    }
}

} // namespace

FightScene::FightScene(engine::Engine& engine, Battles& battles, Setup setup)
    : Scene(engine),
      m_battles(battles),
      m_state(conversionServerInfo(setup.record, {}, engine.log())),
      m_assets(battles.context) {
    // build reads `setup`, so it has to run before the Exchange takes it over.
    const Fight fight = build(setup, battles.defSpeed());
    m_director = std::make_unique<Exchange>(fight, std::move(setup));
}

FightScene::FightScene(engine::Engine& engine, Battles& battles, const tables::OpeningBattle& script, float defSpeed,
                       Done onEnd)
    : Scene(engine),
      m_battles(battles),
      m_state(conversionServerInfo(script.record, script.bosses, engine.log())),
      m_assets(battles.context) {
    // start reads this flag and leaves the session's isfightScene false for a scripted battle.
    m_state.isBeginFight = true;
    // Quitting a scripted battle and playing it to its end lead to the same place: onEnd is copied
    // for the HUD here and moved to the director below.
    const Fight fight = build({.record = script.record, .onQuit = onEnd}, defSpeed);
    m_director = std::make_unique<ScriptDirector>(fight, script, std::move(onEnd));
}

// The kind and the speeds go into the state before the field and the HUD are made from it. With a
// base speed of 1.5 and a speed step of 2, nowSpeed is 3.
Fight FightScene::build(const Setup& setup, float defSpeed) {
    core::Context& context = m_battles.context;
    Preferences& preferences = m_battles.preferences;
    m_state.kind = setup.kind;
    m_state.defSpeed = defSpeed;
    m_state.nowSpeed = defSpeed * static_cast<float>(preferences.speedStep);

    // What the loading scene has loaded would not survive the change of scene unless it were held.
    std::vector<std::string> files;
    insertbattleGpbPicPath(context, files, setup.record);
    for (const std::string& file : context.engine.assets().present(std::move(files))) m_assets.load(file);

    m_field = add<Field>(context, m_state, setup.fightBg);
    // The HUD takes its roster from the field, so the field has to exist first. A way out given in
    // the setup goes before the one chosen by kind.
    m_hud = add<Hud>(
        HudHost{.context = context,
                .player = m_battles.player,
                .preferences = preferences,
                .state = m_state,
                .roster = m_field->roster(),
                .sendReady = [&context, &preferences] { sendReady(context, preferences.isAuto); },
                .sendPass = [&context] { sendPass(context); },
                .sendUseCard = [&context](UnitId card, std::optional<int> cell) { sendUseCard(context, card, cell); },
                .quit = setup.onQuit ? setup.onQuit : wayOut(context, setup.kind)});
    m_field->addOverlay();
    // start uses m_director, which the constructor sets only after build has returned, so it has
    // to wait until the scene is entered.
    onEnter([this] { start(); });
    return {context, m_battles, m_state, m_assets, *m_field, *m_hud};
}

void FightScene::start() {
    core::Context& context = m_battles.context;
    // Battles of the kinds that arrivesWhole picks out get the duel music and no button for
    // automatic play.
    const bool isDuel = arrivesWhole(m_state.kind);
    context.session.isfightScene = !m_state.isBeginFight;
    context.sound.playBgMusic(isDuel ? "music/fight_pvp.mp3" : "music/fightMusic.mp3");
    if (isDuel) m_hud->showAutoBtn(false);
    m_hud->initShowE();
    m_director->initGeneralCard();
}

// The director leaves while the assets are still held. The scheduler belongs to the engine, so a
// time scale left over from the battle would carry on into the next scene.
void FightScene::exited() {
    m_director->leave();
    m_assets.unloadAll();
    engine().scheduler().setTimeScale(1);
    m_battles.context.session.isfightScene = false;
}

Field& FightScene::field() const {
    return *m_field;
}

Hud& FightScene::hud() const {
    return *m_hud;
}

// Null when a ScriptDirector drives the battle; callers use that to ignore server messages during
// a scripted one.
Exchange* FightScene::exchange() const {
    return dynamic_cast<Exchange*>(m_director.get());
}

} // namespace battle
