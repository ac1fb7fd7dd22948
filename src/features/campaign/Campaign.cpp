/*
 * Connects the campaign's routes and server replies to its progress and its two screens. A reply
 * is first taken into `progress`, which stays right even with no screen open, and only then shown
 * on the stage screen if that is running. The map is added to the running scene, while a stage
 * gets a scene of its own.
 */
#include "features/campaign/Campaign.h"

#include "core/routes/Campaign.h"
#include "core/routes/City.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/campaign/map/PveView.h"
#include "features/campaign/stage/PvePoints.h"
#include "features/city/City.h"
#include "features/prebattle/Prebattle.h"
#include "gui/WhileRunning.h"
#include "protocol/transcode.pb.h"

namespace campaign {

using namespace proto::pve;
namespace code = proto::code;
namespace route = core::route;

// `progress` is declared first in the class, so it exists before the battles and sweeps that are
// built on it. The handlers capture `this`, so the campaign must stay in place while they can be
// called.
Campaign::Campaign(core::Context& context, player::Player& player, battle::Battles& battles,
                   prebattle::Prebattle& prebattle, city::City& city)
    : progress(context, player, battles.caches),
      m_context(context),
      m_prebattle(prebattle),
      m_city(city),
      m_battles(progress, battles, prebattle),
      m_sweeps(progress, city.levelUps) {
    context.navigator.on<route::ChapterMap>([this](const route::ChapterMap& map) { openMap(map); });
    context.navigator.on<route::CurrentStage>([this] { openStage(); });
    context.navigator.on<route::EnterStage>([this](const route::EnterStage& stage) {
        progress.requestStage({stage.chapter, stage.stage});
    });
    bindExploration();
    bindResults();
}

engine::Ref<PvePoints> Campaign::stageScreen() const {
    return gui::whileRunning(m_stage);
}

engine::Ref<PveView> Campaign::chapterMap() const {
    return gui::whileRunning(m_map);
}

void Campaign::bindExploration() {
    core::Socket& socket = m_context.socket;
    // The flag keeps the summary's stars from overwriting those of a stage that is open.
    socket.bind<STCGetAllPve>(code::PVE_GET_ALL_PVE,
                              [this](const auto& reply) { progress.takeSummary(reply, m_stage.isRunning()); });
    socket.bind<STCPveEnter>(code::PVE_ENTER, [this](const auto& reply) {
        if (progress.takeEntry(reply)) openStage();
    });
    socket.bind<STCExplore>(code::PVE_EXPLORE, [this](const auto& reply) {
        progress.takeStep(reply);
        if (stageScreen()) m_stage->advanceEff();
    });
    socket.bind<STCTurnover>(code::PVE_TURNOVER, [this](const auto& reply) {
        progress.takeTurnover(reply);
        // With no screen to turn the card over, the award is paid out at once.
        stageScreen() ? m_stage->turnCardOver() : progress.applyEventAward();
    });
    socket.bind<STCSkip>(code::PVE_SKIP, [this](const auto& reply) {
        if (!reply.issuccess()) return;
        progress.curPve.reset();
        if (stageScreen()) m_stage->cardSettled();
    });
}

void Campaign::bindResults() {
    // The result must be the first operand: it is then processed even when no stage screen is
    // open.
    m_context.socket.bind<STCAttackResult>(code::PVE_ATTACK_RESULT, [this](const auto& result) {
        // Only a won stage battle acts on a stage screen that is open; the rest waits for its next entry.
        if (!m_battles.revSTCAtackResult(result) || !stageScreen()) return;
        progress.isover = false;
        m_prebattle.applyPendingAward();
        m_stage->cardSettled();
    });
    m_context.socket.bind<STCResetChallengeBoss>(code::PVE_CHALLENGE_BOSS_RESET, [this](const auto& reply) {
        progress.bossCount = reply.count();
        // Counted down here and never below 0 by this step.
        if (progress.resetCount > 0) --progress.resetCount;
        if (stageScreen()) m_stage->flushAll();
    });
}

void Campaign::openMap(const route::ChapterMap& map) {
    // Chapters count from 1 and the index from 0: chapter 3 gives index 2. A chapter of 0 or less
    // keeps the page last chosen.
    if (map.chapter > 0) progress.curIndex = map.chapter - 1;
    progress.cityEntryOnLeaving = map.backTo;
    progress.caches.needClearCacheBeforeBattle = true;
    // The earlier map goes first, so that two never lie on top of each other.
    m_map.remove();
    m_map = m_context.engine.runningScene()->add<PveView>(progress);
}

void Campaign::openStage() {
    const auto scene = m_context.engine.make<engine::Scene>();
    m_stage = scene->add<PvePoints>(progress, PvePoints::Neighbours{m_prebattle, m_city.levelUps, m_sweeps});
    m_context.scenes.replaceScene(scene);
}

} // namespace campaign
