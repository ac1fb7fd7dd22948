/*
 * Holds the state of the world boss event and joins the server's replies to the city's button, the
 * lineup, the battle and the screen. The reply about the boss is the centre: it starts the event's
 * countdown, stores the boss, opens the screen if that was asked for, and redraws it. The event's
 * countdown runs whether or not the screen is open, while the wait between attacks is counted for
 * the open screen. An attack first fetches the lineup; its own reply then starts the battle, and
 * leaving that battle marks the screen for reopening.
 */
#include "features/challenges/worldboss/WorldBoss.h"

#include "core/ClockText.h"
#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/challenges/worldboss/WordBossView.h"
#include "features/city/City.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/city/scene/MainScene.h"
#include "features/prebattle/Prebattle.h"
#include "gui/Label.h"
#include "gui/Search.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"

namespace challenges {
namespace {

using namespace proto::worldBoss;
namespace code = proto::code;
using battle::Kind;

constexpr int kBoostFailedText = 6003191;

} // namespace

WorldBoss::WorldBoss(core::Context& context, player::Player& player, battle::Battles& battles,
                     prebattle::Prebattle& prebattle, city::City& city)
    : context(context), player(player), m_battles(battles), m_prebattle(prebattle), m_city(city) {
    context.navigator.on<core::route::WorldBoss>([this](const core::route::WorldBoss& route) {
        // With askFirst the screen waits for the reply about the boss, so an event that is over
        // opens nothing. Without it the screen opens now and is filled by the reply.
        if (!route.askFirst) return create();
        isOpen = true;
        sendGetWordBossInfo();
    });
    bindReplies();
    // The award of the attack came with it and was shown by the result: its OK applies it, once.
    m_onLeaving = prebattle.leaving.connect([this](Kind kind) {
        // The signal carries the kind of battle, and other kinds must not apply an award or bring
        // this screen back.
        if (kind != Kind::WordBoss) return;
        m_prebattle.applyPendingAward();
        isBattleResult = true;
    });
    m_onArrival = city.arrived.connect([this](auto) {
        // Read and cleared in one step, so a request is used up by the next arrival even if the
        // event has ended meanwhile.
        if (!std::exchange(m_opensOnArrival, false)) return;
        if (remainSeconds > 0 && bossInfo && !m_view) openOnCity();
    });
    m_onLogout = context.session.loggedOut.connect([this] { reset(); });
}

engine::Ref<WordBossView> WorldBoss::view() const {
    return gui::whileRunning(m_view);
}

void WorldBoss::reset() {
    // Comes before the removal, since it still redraws an open screen.
    stopCooldown();
    m_view.remove();
    m_remainSecondsID.disconnect();
    remainSeconds = 0;
    coolTime = 0;
    // The automatic clearing is a choice kept for the run of the game. A request to open the screen is not: it
    // would open it for the next account on its first boss reply.
    isOpen = false;
    isBattleResult = false;
    m_opensOnArrival = false;
    bossInfo.reset();
    step.reset();
    showButton(false);
}

void WorldBoss::sendGetWordBossInfo() {
    context.socket.send(code::WORLD_BOSS_GET, CTSGetBoss());
}

void WorldBoss::bindReplies() {
    core::Socket& socket = context.socket;
    socket.bind<STCGetBoss>(code::WORLD_BOSS_GET, [this](const STCGetBoss& reply) { getBossCallBack(reply); });
    socket.bind<STCIncHarm>(code::WORLD_BOSS_INC_HARM, [this](const STCIncHarm& reply) {
        if (reply.result() != 1) return context.toasts.create(context.texts.getbyKey(kBoostFailedText));
        // Changes the stored boss first, because showBoost() takes the figure from there.
        if (bossInfo) bossInfo->set_incharm(reply.incharm());
        if (view()) m_view->showBoost();
    });
    socket.bind<STCGetLineup>(code::WORLD_BOSS_GET_LINEUP, [this](const STCGetLineup& reply) {
        m_prebattle.open(
            {.isFightType = Kind::WordBoss, .curLineType = player::kPveFormation, .lineup = reply.lineupgpb()});
    });
    socket.bind<STCAttack>(code::WORLD_BOSS_ATTACK, [this](const STCAttack& reply) {
        // Kept as well as handed to the battle below, so the steps of the last attack can still be
        // read from here.
        step = reply.step();
        m_prebattle.closeFun();
        m_battles.start(
            {.kind = Kind::WordBoss, .record = reply.battlegpb(), .steps = reply.step(), .onFinish = [this](bool won) {
                 m_prebattle.showResult(won);
             }});
        // Passed on now, because the finish callback gets nothing but whether the battle was won.
        m_prebattle.receiveResult(reply.award());
    });
    socket.bind<STCClearCD>(code::WORLD_BOSS_CLEAR_CD, [this](const STCClearCD& reply) {
        if (reply.result() != 1) return context.toasts.create("没有可清除的冷却");
        coolTime = 0;
        stopCooldown();
    });
}

void WorldBoss::getBossCallBack(const STCGetBoss& reply) {
    // A countdown that already runs is not corrected: if it stands at 598 and a reply says 600, it
    // goes on from 598.
    if (reply.remainseconds() > 0 && !m_remainSecondsID.connected()) {
        remainSeconds = reply.remainseconds();
        showButton(true);
        m_remainSecondsID = context.engine.scheduler().every(1, [this] { updateRemainTime(); });
        writeRemainTime();
    }
    // The event is over: the button goes, and the requests to open are dropped so that they cannot
    // act on a later event.
    if (reply.remainseconds() <= 0) {
        showButton(false);
        remainSeconds = 0;
        m_remainSecondsID.disconnect();
        isOpen = false;
        isBattleResult = false;
        m_opensOnArrival = false;
        return;
    }
    // Stored before anything opens, as the screen draws from here.
    bossInfo = reply;
    if (isOpen && !m_view) {
        // Cleared before opening, so one request opens the screen once. create() asks for the boss
        // again, and that second reply finds a screen and just updates it.
        isOpen = false;
        create();
    }
    // The mark stays set after opening; the check for a screen is what keeps further replies from
    // opening another.
    if (isBattleResult && !m_view) openOnCity();
    if (view()) m_view->update();
}

// Opens and fills the screen at once from the stored boss. With no city yet it leaves a mark,
// which the arrival handler takes up.
void WorldBoss::openOnCity() {
    if (!m_city.scene()) {
        m_opensOnArrival = true;
        return;
    }
    create();
    if (view()) m_view->update();
}

// From 2 it goes to 1 and writes the time; from 1 it goes to 0, hides the button and stops without
// writing.
void WorldBoss::updateRemainTime() {
    --remainSeconds;
    if (remainSeconds < 1) {
        showButton(false);
        m_remainSecondsID.disconnect();
        return;
    }
    writeRemainTime();
}

// Signals a change only when there is one, so repeated replies do not stir the listeners.
void WorldBoss::showButton(bool shown) {
    city::NewsBoard& news = m_city.news;
    if (news.hasWorldBoss == shown) return;
    news.hasWorldBoss = shown;
    news.changed();
}

void WorldBoss::writeRemainTime() {
    // The text is kept in the news even when no city is on show.
    m_city.news.worldBossTime = core::numToTime(false, remainSeconds);
    const auto hub = m_city.scene();
    if (!hub) return;
    // Looked up once for each city, not every second.
    if (hub != m_labelHub) {
        m_labelHub = hub;
        m_timeLabel = gui::find<gui::Label>(*hub, city::tag::kWorldBossTime);
    }
    if (m_timeLabel) m_timeLabel->setText(m_city.news.worldBossTime);
}

void WorldBoss::create() {
    // A count left running would make startCooldown() return early, and the new screen would show
    // no wait until the next tick.
    stopCooldown();
    m_view.remove();
    m_view = context.engine.runningScene()->add<WordBossView>(*this);
    sendGetWordBossInfo();
}

// Drops both requests to open, or the next reply about the boss would bring the screen back.
void WorldBoss::close() {
    stopCooldown();
    m_view.remove();
    isOpen = false;
    isBattleResult = false;
}

void WorldBoss::attack() {
    if (coolTime > 0) return context.toasts.create("时间冷却中，无法攻击");
    // Fetches the lineup only; its reply opens the preparation for the battle.
    context.socket.send(code::WORLD_BOSS_GET_LINEUP, CTSGetLineup());
}

void WorldBoss::clearCooldown() {
    if (coolTime <= 0) return context.toasts.create("不需要清除冷却时间");
    context.socket.send(code::WORLD_BOSS_CLEAR_CD, CTSClearCD());
}

// The costs stand in the question alone. The request carries just the type, and goes out after the
// player agrees.
void WorldBoss::boost(int type) {
    const char* question = type == 1 ? "消耗20钻石提升10%攻击？" : "消耗50000金币提升攻击？";
    context.alerts.showOkTipsView(question, {}, [this, type] {
        CTSIncHarm request;
        request.set_type(type);
        context.socket.send(code::WORLD_BOSS_INC_HARM, request);
    });
}

void WorldBoss::setAutoClear(bool on) {
    checkBoxState = on;
    // startCooldown() looks at the box only when a count begins, so a wait already running has to
    // be cleared from here.
    if (on && coolTime > 0) context.socket.send(code::WORLD_BOSS_CLEAR_CD, CTSClearCD());
}

void WorldBoss::startCooldown() {
    // Besides a second timer, this prevents a second automatic request to clear the same wait.
    if (m_scheduleID.connected()) return;
    if (checkBoxState) context.socket.send(code::WORLD_BOSS_CLEAR_CD, CTSClearCD());
    // The count runs even when clearing was requested, until the reply ends it. From 3 it shows 2
    // and 1, and the third tick stops it.
    m_scheduleID = context.engine.scheduler().every(1, [this] {
        --coolTime;
        if (coolTime < 1) return stopCooldown();
        if (view()) m_view->showCooldown();
    });
    if (view()) m_view->showCooldown();
}

void WorldBoss::stopCooldown() {
    // Disconnected first, because showCooldown() tells by the connection whether to show the wait.
    // The value of coolTime is left to the caller.
    m_scheduleID.disconnect();
    if (view()) m_view->showCooldown();
}

} // namespace challenges
