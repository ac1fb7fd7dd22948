/*
 * Plays the tutorial by looking at the screen and doing one thing at a time. playUntil repeats
 * act, which prefers the guide's finger, then dialogues and naming, then buttons, and it throws
 * when nothing more happens or too much does. The log-in helpers at the end skip most of that by
 * editing the account before the client reads it.
 */
#include "support/Newbie.h"
#include "features/city/levelup/LevelUpTags.h"
#include "features/login/newcomer/NamingTags.h"
#include "features/login/scene/LoginSceneTags.h"

#include "base/Failure.h"
#include "devserver/Server.h"
#include "devserver/account/Grant.h"
#include "devserver/state.pb.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/battle/hud/HudTags.h"
#include "features/campaign/stage/StageTags.h"
#include "features/prebattle/Tags.h"
#include "features/tutorial/Tutorial.h"

namespace support {
namespace {

constexpr gui::Tag kEnterGame = login::tag::scene::kEnter;
constexpr gui::Tag kFirstHero = login::tag::naming::kGiftTouchArea;
constexpr gui::Tag kConfirmName = login::tag::naming::kConfirm;
constexpr gui::Tag kLevelUpClose = city::tag::levelUp::kClose;
constexpr double kGlance = 0.2;
constexpr double kPatience = 120;
constexpr int kCardDrawFunction = 22;
constexpr int kTheStagesCompanion = 600005;

} // namespace

void Newbie::startGame() {
    m_driver.launch();
    m_driver.waitFor("btn_OK");
    m_driver.wait(0.5);
    m_driver.tap("btn_OK");
    enterGame();
}

void Newbie::enterGame() {
    m_driver.waitFor(kEnterGame);
    m_driver.wait(0.5);
    m_driver.tap(kEnterGame);
}

bool Newbie::act() {
    // Blocked touches count as nothing to do, so a block that never lifts ends in playUntil's
    // timeout.
    if (m_driver.engine().input().areTouchesBlocked()) return false;
    if (followFinger()) return true;
    // These are tapped whether or not a guide runs, and before the buttons below, which a dialogue
    // may cover.
    if (tapAny({"storyVeil", "battleDialogue", "talk", kFirstHero, kConfirmName, battle::hud::kSkipButton}))
        return true;
    if (m_driver.context().guide.running()) {
        // A guide that waits for another screen leaves the way out of this one to the player.
        return !m_driver.shown("guideShade") && tapAny({kLevelUpClose, "btn_OK"});
    }
    // With no guide running, closing windows comes before attacking, and attacking before
    // exploring further.
    return tapAny({kLevelUpClose, "btn_OK", prebattle::tag::kAttack, campaign::tag::kEventContinue,
                   campaign::tag::kCard, campaign::tag::kAdvance});
}

bool Newbie::tapAny(std::initializer_list<gui::Key> keys) {
    // The order of the keys is their priority: the first one that can be tapped gets the only tap
    // of this call.
    for (const gui::Key key : keys) {
        const auto node = m_driver.shown(key);
        if (!m_driver.canTap(node)) continue;
        m_driver.tapNode(node);
        return true;
    }
    return false;
}

bool Newbie::followFinger() {
    const auto scene = m_driver.scene();
    if (const auto finger = scene->findByName("guidePointer")) {
        m_driver.tapAt(finger->toWorld());
    } else if (const auto slidingFinger = scene->findByName(battle::hud::kFinger)) {
        // A sliding finger shows a drag, so a tap at its place would not be what the guide asks
        // for.
        imitateDrag(slidingFinger);
    } else {
        return false;
    }
    return true;
}

/// The finger fades out where the drag ends and fades in where it begins.
void Newbie::imitateDrag(const Driver::NodeRef& finger) {
    // Gives the finger's place at the moment its opacity meets the condition. A finger that
    // vanishes ends the wait too, with a zero place that is not used.
    const auto placeWhen = [&](auto isDue) {
        m_driver.waitUntil([&] { return !finger || isDue(finger->opacity()); });
        return finger ? finger->toWorld() : engine::Vec2{};
    };
    // Waits for full opacity first. Caught fading in at 120, say, the finger would otherwise pass
    // for one that fades out, and its starting place would be taken for the end.
    placeWhen([](int opacity) { return opacity == 255; });
    const engine::Vec2 to = placeWhen([](int opacity) { return opacity < 255; });
    // The end was read first, so the finger has to vanish and come back before its place is where
    // the drag begins.
    placeWhen([](int opacity) { return opacity == 0; });
    const engine::Vec2 from = placeWhen([](int opacity) { return opacity > 0; });
    // If the finger went away in the meantime, the places mean nothing and no drag is made.
    if (finger) m_driver.drag(from, to);
}

void Newbie::playUntil(const std::function<bool()>& condition) {
    constexpr int kMostActs = 300;
    int acts = 0;
    double idle = 0;
    while (!condition()) {
        const bool acted = act();
        acts += acted;
        // Any act resets the idle time. At 0.2 seconds a round, 120 seconds are about 600 rounds
        // in a row without an act; the limit of 300 acts catches a loop that keeps tapping without
        // getting anywhere.
        idle = acted ? 0 : idle + kGlance;
        m_driver.wait(kGlance);
        if (idle < kPatience && acts < kMostActs) continue;
        throw base::Failure(fmt::format("stuck in guide {} at step {}, seeing {}",
                                        m_driver.context().guide.curGuide.value_or(0),
                                        m_driver.game().feature<tutorial::Tutorial>().guideManager.curStep(),
                                        fmt::join(m_driver.visibleTexts(), " | ")));
    }
}

void Newbie::playUntilStep(int guideId, int step) {
    playUntil([&] {
        // The step alone is not enough: the shade has to show as well, so that the guide is
        // pointing at something on this screen.
        return m_driver.context().guide.curGuide == guideId &&
               m_driver.game().feature<tutorial::Tutorial>().guideManager.curStep() == step &&
               m_driver.shown("guideShade");
    });
}

void Newbie::finishTutorial() {
    // That no guide runs does not suffice; the city must have been entered and the server must
    // have recorded progress past stage 0.
    playUntil([this] {
        return m_driver.context().session.cityEntered && !m_driver.context().guide.running() &&
               m_driver.account().furtheststage() > 0;
    });
}

void logInAtTheBoss(Driver& driver, const std::function<void(devserver::state::Account&)>& edit) {
    driver.logIn({.level = 0, .edit = [&](devserver::state::Account& account) {
                      account.mutable_member()->set_name("赫尔墨斯");
                      auto& stage = (*account.mutable_campaign()->mutable_stages())[0];
                      stage.set_cardsdone(3);
                      stage.set_progress(3);
                      stage.set_star(99);
                      // Runs last, so a caller's changes win over the ones above. The default is
                      // an empty function, which must not be called.
                      if (edit) edit(account);
                  }});
}

void logInAtTheBossWithTheAltar(Driver& driver) {
    logInAtTheBoss(driver, [&](devserver::state::Account& account) {
        account.mutable_member()->set_grade(2);
        account.mutable_member()->add_functionid(kCardDrawFunction);
        // Passed as the edit, this runs before the login completes, so the companion is simply
        // part of what the client first reads.
        devserver::Grant(driver.server().context(), account).add(proto::award::GENERAL, 0, kTheStagesCompanion);
    });
}

} // namespace support
