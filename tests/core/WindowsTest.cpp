/*
 * Checks how alerts, confirm panels, toasts, loading views and music behave when they overlap,
 * when the scene changes and when the player logs out. Callbacks made by note() append their names
 * to one shared list, so a single comparison shows which of them ran, in what order and how often.
 * Time moves only through frames() and wait(), which makes load progress predictable frame by
 * frame.
 */
#include "CoreTest.h"
#include "core/WindowTags.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "gui/Gui.h"
#include "gui/Root.h"
#include "tables/AnimationPaths.h"

using namespace testing;

namespace {

constexpr gui::Tag kCancel = core::tag::kConfirmCancel;
constexpr gui::Tag kConfirm = core::tag::kConfirmOk;
using core::tag::kToast;
constexpr gui::Tag kPercent = core::tag::kLoadingPercent;

class WindowsTest : public CoreTest {
protected:
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    /// Whether a tap reaches a window of this touch priority that `cover` has put something over.
    bool tapReachesWindowUnder(int priority, const std::function<void()>& cover) {
        // The cover goes up first and gets frames to appear. The window is added later but at z
        // -1, so that it still lies underneath; only its touch priority can then win it the tap.
        cover();
        frames();
        int taps = 0;
        auto window = scene()->add<gui::Root>();
        window->setTouchPriority(priority);
        window->setZ(-1);
        const auto button = gui::styled(engine(), "button.gold");
        button->setPosition({300, 100});
        button->onTap([&taps] { ++taps; });
        window->addChild(button);
        tapAt({300, 100});
        // Removed before returning, so that the button does not stay in the scene for the next
        // call with a handler that refers to a dead local.
        window.remove();
        return taps > 0;
    }

    std::vector<std::string> calls;
};

TEST_F(WindowsTest, SecondAlertIsDroppedUnlessItIsTheOnlyWayOn) {
    auto& alerts = context().alerts;
    alerts.show("first", note("first"));
    alerts.show("second", note("second"));
    // Unlike show, insist is not dropped while another alert is up: it appears once the first is
    // closed. Insisting again on the same text adds nothing, so "twice" never runs.
    alerts.insist("offline", note("offline"), "重新连接");
    alerts.insist("offline", note("twice"));
    // With the spinner up as well, the tap below shows that an alert can still be answered.
    context().spinner.showLoadingBar();
    tap(kAlertOk);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"offline", "重新连接"}));

    // The insisted alert must survive the change of scene, since its button is still expected to
    // work afterwards.
    changeScene();
    tap(kAlertOk);
    EXPECT_THAT(calls, ElementsAre("first", "offline"));
    EXPECT_FALSE(alerts.hasAlert());
}

TEST_F(WindowsTest, ConfirmPanelsStackAndClickOnlyUnderAFinger) {
    const auto clicks = engine().audio().effectPlayed.connect([this](auto) { calls.emplace_back("click"); });
    context().alerts.showOkTipsView("lower", note("lower no"), note("lower yes"));
    context().alerts.showOkTipsView("upper", note("upper no"), note("upper yes"));
    tap(kCancel);
    // Fires the button without a touch, so its callback runs but no click sound is recorded; the
    // single "click" belongs to the tap on the upper panel.
    widget(kConfirm)->fireWithoutSender();
    EXPECT_THAT(calls, ElementsAre("click", "upper no", "lower yes"));
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(WindowsTest, ToastsStandBelowThoseInFlightAndFreeTheirSlotsWithTheScene) {
    const auto toastHeight = [this] {
        context().toasts.create("金币不足");
        return widget(kToast)->toWorld().y;
    };
    // A second toast stands 50 lower while the first is in flight. Changing the scene frees both
    // places, so the next one is back at 295.
    EXPECT_EQ(toastHeight(), 295);
    EXPECT_EQ(toastHeight(), 245);
    changeScene();
    EXPECT_EQ(toastHeight(), 295);
    // Lets the last toast run out; otherwise its text would still be among those compared at the
    // end.
    wait(1.1);

    context().session.isfightScene = true;
    // In a fight scene create shows nothing, while showfightScenelab still does.
    context().toasts.create("quiet");
    context().toasts.showfightScenelab("loud");
    EXPECT_THAT(visibleTexts(), ElementsAre("loud"));
}

TEST_F(WindowsTest, LoadingSceneLoadsAFileAFrameAndOnlyTheLatestEnds) {
    const std::vector files{tables::rolePath("yadianna"), tables::rolePath("shiguai"), tables::rolePath("bianyang")};
    // This load has no files and could end at once, but the next call replaces it, so its callback
    // must not run even in the extra second waited below.
    context().scenes.createNewLoadingScene({}, note("overtaken"));
    context().scenes.createNewLoadingScene(files, note("loaded"), true);
    std::vector<std::string> percents;
    while (calls.empty()) {
        frames();
        percents.emplace_back(widget(kPercent)->shownText());
    }
    // After a first frame at 10%, one file is loaded per frame. One and two thirds of three files
    // are shown rounded up as 34% and 67%, and the callback comes a frame after 100% is first
    // reached.
    EXPECT_THAT(percents, ElementsAre("10%", "34%", "67%", "100%", "100%"));
    wait(1);
    EXPECT_THAT(calls, ElementsAre("loaded"));
    EXPECT_TRUE(engine().service<engine::ArmatureCache>().contains(files[1]));
}

TEST_F(WindowsTest, TheLoadingOverlayShowsItsLayoutUntilTheFirstStep) {
    context().loader.showLoadingBar();
    EXPECT_EQ(widget(kPercent)->shownText(), "0%");
    context().loader.loadingAsset({tables::rolePath("yadianna"), tables::rolePath("shiguai")}, note("loaded"));
    frames();
    // One of the two files is loaded after one frame, hence 50%.
    EXPECT_EQ(widget(kPercent)->shownText(), "50%");
}

TEST_F(WindowsTest, ALogoutEndsBothLoadsWithoutTheirEnds) {
    const std::vector files{tables::rolePath("yadianna"), tables::rolePath("shiguai")};
    context().scenes.createNewLoadingScene(files, note("scene"));
    context().loader.loadingAsset(files, note("asset"));
    frames();
    context().session.releaseAll();
    // Five more frames would be enough to finish two files, as three files and the ending take
    // five in the loading scene test, so an empty list means that both loads were dropped.
    frames(5);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WindowsTest, TheSpinnerKeepsWindowsFromTouchesButNotTheLayerOfAGuide) {
    for (const int priority : {0, -129}) {
        SCOPED_TRACE(priority);
        // Priority 0 loses the tap to the spinner, while -129 is served ahead of it.
        EXPECT_EQ(tapReachesWindowUnder(priority, [this] { context().spinner.showLoadingBar(); }), priority < 0);
        context().spinner.hideLoadingBar();
    }
}

TEST_F(WindowsTest, BothLoadingViewsKeepWindowsFromTouchesButNotTheLayerOfAGuide) {
    const std::vector files{tables::rolePath("yadianna")};
    const std::pair<const char*, std::function<void()>> covers[]{
        {"overlay", [this] { context().loader.showLoadingBar(); }},
        {"scene", [this, files] { context().scenes.createNewLoadingScene(files, {}); }},
    };
    for (const auto& [name, cover] : covers) {
        for (const int priority : {0, -129}) {
            SCOPED_TRACE(testing::Message() << name << " " << priority);
            // The cover is put up anew for each priority, so the scene case starts a fresh loading
            // scene both times.
            EXPECT_EQ(tapReachesWindowUnder(priority, cover), priority < 0);
            context().loader.hideLoadingBar();
        }
    }
}

TEST_F(WindowsTest, MusicAskedForWhileOffPlaysWhenSwitchedOn) {
    const auto starts = engine().audio().musicStarted.connect([this](auto path) { calls.emplace_back(path); });
    auto& sound = context().sound;
    sound.playBgMusic("music/loginMusic.mp3");
    sound.playBgMusic("music/loginMusic.mp3");
    // From here the music is off. The next request is remembered rather than played, and
    // openBgMusic starts it; asking twice for the login music before started it only once.
    sound.stopBgMusic();
    sound.playBgMusic("music/fightMusic.mp3");
    EXPECT_EQ(engine().audio().music(), "");
    sound.openBgMusic();
    EXPECT_THAT(calls, ElementsAre("music/loginMusic.mp3", "music/fightMusic.mp3"));
}

} // namespace
