/*
 * Starts battles by replacing the running scene with a FightScene, and hands the server's battle
 * messages to the Exchange of whichever battle is on screen. A battle from a record passes through
 * the loading scene first, while a scripted one opens at once. State that has to outlast a single
 * scene, such as waiting chunks, preferences and cache flags, is kept here and mostly reset on
 * logout.
 */
#include "features/battle/Battles.h"

#include <utility>

#include "core/Context.h"
#include "features/battle/FightScene.h"
#include "features/battle/flow/Exchange.h"
#include "protocol/transcode.pb.h"
#include "tables/CommonSettings.h"
#include "tables/OpeningBattle.h"

namespace battle {
namespace {

namespace code = proto::code;

// Null in two cases: the running scene is no battle, or it is a scripted one, which has no
// Exchange.
Exchange* exchangeOf(const Battles& battles) {
    const auto scene = battles.fightScene();
    return scene ? scene->exchange() : nullptr;
}

/// The message is ignored while no battle of the server's is on screen.
template <class Message>
void bind(Battles& battles, int messageCode, void (Exchange::*handler)(const Message&)) {
    // The Exchange is looked up for each message, so one binding serves every later battle.
    battles.context.socket.bind<Message>(messageCode, [&battles, handler](const Message& message) {
        if (Exchange* exchange = exchangeOf(battles)) (exchange->*handler)(message);
    });
}

} // namespace

Battles::Battles(core::Context& context, player::Player& player)
    : context(context), player(player), m_onLogout(context.session.loggedOut.connect([this] { releaseAll(); })) {
    bindExchange();
}

void Battles::bindExchange() {
    battle::bind(*this, code::BATTLE_USEFUL_CARD, &Exchange::socketUsefulCard);
    battle::bind(*this, code::BATTLE_WAIT, &Exchange::socketWait);
    battle::bind(*this, code::BATTLE_BATTLE_STEP, &Exchange::socketBattleStep);
    battle::bind(*this, code::BATTLE_GET_RESULT, &Exchange::revSTCBattleGetResult);
    // Expected, but of no consequence: the client knows that it is ready and whether it plays automatically.
    context.socket.bindEvent(code::BATTLE_READY, [] {});
    context.socket.bindEvent(code::BATTLE_AUTOMATE, [] {});
}

void Battles::start(Setup setup) {
    award.setLate(false);
    // The chunks of a spectated battle may come before it is started.
    if (setup.kind != Kind::Guanzhan) spectated.clear();
    std::vector<std::string> files;
    insertbattleGpbPicPath(context, files, setup.record);
    // Only a battle started by a mode takes the request and resets it; for other kinds the flag
    // stays set for a later battle.
    const bool isRemoveCache = startedByMode(setup.kind) && std::exchange(caches.needClearCacheBeforeBattle, false);
    if (startedByMode(setup.kind)) caches.needClearCacheAfterBattle = true;
    // The files are gathered above because `setup` is moved from here. The scene itself is made
    // only when the loading scene calls `open`.
    const auto open = [this, setup = std::move(setup)] {
        context.scenes.replaceScene(context.engine.make<FightScene>(*this, setup));
    };
    context.scenes.createNewLoadingScene(std::move(files), open, isRemoveCache);
}

// The chunk is queued before the Exchange is told, so one that comes during loading simply waits
// in `spectated`.
void Battles::addSpectatedChunk(proto::battle::STCBattleStep chunk) {
    spectated.push_back(std::move(chunk));
    if (Exchange* exchange = exchangeOf(*this)) exchange->playSpectated();
}

void Battles::playOpeningBattle(Done onEnd) {
    playScript(openingBattle(), defSpeed(), std::move(onEnd));
}

void Battles::playScript(const tables::OpeningBattle& script, float defSpeed, Done onEnd) {
    context.scenes.replaceScene(context.engine.make<FightScene>(*this, script, defSpeed, std::move(onEnd)));
}

void Battles::replaceOpeningBattle(tables::OpeningBattle script) {
    m_openingBattle = std::make_shared<const tables::OpeningBattle>(std::move(script));
}

// Once a script has been replaced, the reference is good only until the next replaceOpeningBattle.
const tables::OpeningBattle& Battles::openingBattle() const {
    return m_openingBattle ? *m_openingBattle : context.tables.beginFightConfig();
}

float Battles::defSpeed() const {
    return m_defSpeed.value_or(context.tables.commonalityConfig().defSpeed);
}

engine::Ref<FightScene> Battles::fightScene() const {
    return context.engine.runningScene().as<FightScene>();
}

// A replaced opening script, a set defSpeed and the automatic play preference survive the logout;
// only the speed step goes back to 1.
void Battles::releaseAll() {
    award = {};
    caches = {};
    preferences.speedStep = 1;
    spectated.clear();
    curpro.reset();
}

} // namespace battle
