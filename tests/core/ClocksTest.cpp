/*
 * Drives the core's clocks through test time and reads what they leave behind: heartbeats sent,
 * callbacks run, texts on screen. The fixture plays the server by pushing a beat that sets the
 * time, and a test then starts the clock or ticker and waits. The last two tests format times
 * directly and need no game.
 */
#include "CoreTest.h"
#include "core/ClockLabel.h"
#include "core/ClockText.h"
#include "protocol/sys.pb.h"

using namespace testing;

namespace {

class ClocksTest : public CoreTest {
protected:
    // Takes milliseconds, while the clock reads in seconds; the frames let the beat be handled
    // before the caller goes on.
    void setServerTime(std::int64_t milliseconds) {
        proto::sys::STCBeat beat;
        beat.set_time(milliseconds);
        socket().push(proto::code::HEART_BEAT, beat);
        frames();
    }
    auto heartbeats() { return socket().sent().count(proto::code::HEART_BEAT); }
};

TEST_F(ClocksTest, ServerClockRunsInRealSecondsAndBeatsOnceAMinute) {
    setServerTime(1'000'500);
    context().clock.starBeat();
    context().clock.updateSysTimeScale(0.5f);
    // 1000.5 s plus 59 s gives 1059.5: the halved time scale must not slow the server clock.
    wait(59);
    EXPECT_NEAR(context().clock.serverTime(), 1059.5, 0.01);
    EXPECT_EQ(heartbeats(), 0);
    engine().tick(130);
    EXPECT_EQ(heartbeats(), 1);

    context().session.releaseAll();
    engine().tick(130);
    EXPECT_EQ(heartbeats(), 1);
}

TEST_F(ClocksTest, TickerEventsRunUntilTheySayStop) {
    auto& ticker = context().ticker;
    int ticks = 0;
    const auto countToThree = [&] { return ++ticks < 3; };
    EXPECT_TRUE(ticker.addEvent({"count", countToThree}));
    EXPECT_FALSE(ticker.addEvent({"count", countToThree}));
    // Returning false would end the event, but aoutDet keeps it, so its key is still refused
    // below.
    ticker.addEvent({.key = "kept", .fun = [] { return false; }, .aoutDet = true});
    // Deletes itself while it runs and then asks to go on, which the ticker has to survive.
    ticker.addEvent({"suicidal", [&] { return ticker.deleteEvent("suicidal"), true; }});
    ticker.startSchedule();
    wait(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(ticker.addEvent({"kept", countToThree}));
    EXPECT_TRUE(ticker.addEvent({"count", countToThree}));

    context().session.releaseAll();
    // The release dropped the event added again above; had it run, ticks would pass 3.
    ticker.startSchedule();
    wait(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ClocksTest, DailyWindowsGoByLocalTimeAndTheFirstMatchEndsTheTick) {
    setServerTime(4 * 3600 * 1000); // Noon in the device's time zone.
    std::string calls;
    const auto window = [&](int hour, char inside, char outside) {
        return core::DailyWindow{hour * 3600.0, 7200, [&, inside] { calls += inside; },
                                 [&, outside] { calls += outside; }};
    };
    // At noon the window from 3 to 5 is missed and adds "a", the one from 11 to 13 adds "B", and
    // the equal third is never reached.
    context().ticker.timeConfig = {window(3, 'A', 'a'), window(11, 'B', 'b'), window(11, 'C', 'c')};
    context().ticker.startSchedule();
    wait(1.1);
    EXPECT_EQ(calls, "aB");

    // The offset is the device's when the game started.
    world().clock.setUtcOffset(std::chrono::hours(0));
    // With the new offset it would be 04:00, inside the first window, and "A" would follow.
    wait(1);
    EXPECT_EQ(calls, "aBaB");
}

TEST_F(ClocksTest, AFailingEventStaysDueAndTheOthersStillRun) {
    auto& ticker = context().ticker;
    int failures = 0, ticks = 0;
    ticker.addEvent({"failing", [&]() -> bool { throw std::runtime_error(std::to_string(++failures)); }});
    ticker.addEvent({"counting", [&] { return ++ticks < 10; }});
    ticker.startSchedule();
    // Three ticks fall within 3.5 s, and each throws anew because a throw does not remove the
    // event.
    const auto errors = errorsOf([&] { wait(3.5); });
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(errors.size(), 3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ClocksTest, CountingLabelStopsAtZero) {
    int ends = 0;
    scene()->add<core::ClockLabel>("剩余", 3, true, [&] { ++ends; })->setPosition(300, 300);
    wait(1.1);
    EXPECT_THAT(visibleTexts(), ElementsAre("剩余 00:00:02"));
    wait(5);
    EXPECT_THAT(visibleTexts(), ElementsAre("剩余 00:00:00"));
    EXPECT_EQ(ends, 1);
}

TEST(ClockTextTest, DropsFractionsAndNeverWraps) {
    EXPECT_EQ(core::numToTime(true, 3725), "01:02:05");
    EXPECT_EQ(core::numToTime(true, 100 * 3600), "100:00:00");
    EXPECT_EQ(core::numToTime(false, 3725), "62:05");
    EXPECT_EQ(core::numToTime(false, 59.9), "00:59");
    EXPECT_EQ(core::numToTime(true, -5), "00:00:00");
}

TEST(ClockTextTest, SetsTheTextsAroundTheClockAndCutsALongOneAtACharacter) {
    EXPECT_EQ(core::ClockText(true, 3725, "后免费").view(), "01:02:05后免费");
    EXPECT_EQ(core::ClockText(false, 65, "", "剩余 ").view(), "剩余 01:05");
    std::string longText;
    for (int count = 0; count < 60; ++count) longText += "后";
    const core::ClockText text(true, 0, longText);
    const std::string_view cut = text.view();
    EXPECT_LE(cut.size(), 128u);
    // The clock takes 8 bytes and each character 3, so a whole cut leaves the remainder of 8, as 8
    // + 40 * 3 = 128 does.
    EXPECT_EQ(cut.size() % 3, 8 % 3) << "the cut falls within a character";
    EXPECT_TRUE(cut.starts_with("00:00:00后"));
}

} // namespace
