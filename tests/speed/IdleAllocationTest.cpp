#include <gmock/gmock.h>

#include <cctype>

#include "core/routes/Inventory.h"
#include "core/routes/Social.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/city/City.h"
#include "gui/Textual.h"
#include "protocol/chooseCard.pb.h"
#include "support/GameTest.h"
#include "support/Screens.h"
#include "support/counting/Allocations.h"

namespace {

/// Two minutes, in which every animation of the screen and the city behind it has been seen.
constexpr int kWarmUpFrames = 7200;
constexpr int kIdleFrames = 600;
/// A minute: shorter than the first online gift's countdown.
constexpr int kShortWarmUpFrames = 3600;

using support::GameTest;

TEST_F(GameTest, TheIdleCityAllocatesNothing) {
    logIn({.level = 30});
    const auto found = support::idleAllocations(*this, kWarmUpFrames, kIdleFrames);
    EXPECT_EQ(found.total, 0u) << found.framesWithAny << " frames allocate";

    // The count is live, in this build too: a screen that opens is made on the heap.
    const std::size_t before = support::allocationCount();
    support::openScreen(*this, support::screenCases().front());
    EXPECT_GT(support::allocationCount(), before);
}

// With no history the frames have few batches, and the animations of the city behind move the count by a few: a frame
// that first reaches a new high must still find room.
TEST_F(GameTest, TheIdleChatWithNoHistoryAllocatesNothing) {
    logIn({.level = 30});
    context().navigator.go(core::route::Chat{});
    const auto found = support::idleAllocations(*this, kWarmUpFrames, kIdleFrames);
    EXPECT_EQ(found.total, 0u) << found.framesWithAny << " frames allocate";
}

// The prizes of a ten-draw stay laid out in front of the city while its online gift counts down, a text that changes
// every second; the warm-up is shorter than that countdown, long enough for the animations to have been seen.
TEST_F(GameTest, TheAltarAfterATenDrawAllocatesNothing) {
    logIn({.level = 30,
           .edit = [](devserver::state::Account& account) { account.mutable_member()->set_silvercoin(100000000); }});
    context().navigator.go(core::route::CardDraw{});
    auto& cardDraw = game().feature<carddraw::CardDraw>();
    waitUntil([&] { return static_cast<bool>(cardDraw.altar()); });
    cardDraw.curType = proto::chooseCard::gold_ten;
    cardDraw.ChooseCrad(proto::chooseCard::gold_ten);
    waitUntil([&] { return cardDraw.altar()->isRevealing(); });
    waitUntil([&] { return !cardDraw.altar()->isRevealing(); }, 60);
    const auto found = support::idleAllocations(*this, kShortWarmUpFrames, kIdleFrames);
    EXPECT_EQ(found.total, 0u) << found.framesWithAny << " frames allocate";
    EXPECT_FALSE(game().feature<city::City>().news.onlineAwardTime.empty());
}

/// Every text that a visible label or button shows.
void collectTexts(const engine::Node& node, std::vector<std::string>& found) {
    if (!node.isVisible()) return;
    if (const auto* textual = dynamic_cast<const gui::Textual*>(&node)) found.push_back(textual->text());
    for (const auto& child : node.children()) collectTexts(*child, found);
}

std::vector<std::string> shownTexts(GameTest& test) {
    std::vector<std::string> found;
    collectTexts(*test.scene(), found);
    return found;
}

/// Counts the idle frames after the warm-up, and checks that a text moved while they ran: a countdown ticked.
support::Allocations countWhileTicking(GameTest& test) {
    support::idleAllocations(test, kWarmUpFrames, 0);
    const auto before = shownTexts(test);
    const auto found = support::idleAllocations(test, 0, kIdleFrames);
    EXPECT_NE(shownTexts(test), before) << "no countdown ticks";
    return found;
}

// The first online gift waits an hour, so that the city's countdown ticks through the counted frames.
TEST_F(GameTest, TheIdleCityWithACountdownAllocatesNothing) {
    support::logInWithOnlineGiftWaiting(*this);
    const auto found = countWhileTicking(*this);
    EXPECT_EQ(found.total, 0u) << found.framesWithAny << " frames allocate";
}

class IdleScreenTest : public GameTest, public testing::WithParamInterface<support::ScreenCase> {};

TEST_P(IdleScreenTest, AllocatesNothing) {
    GetParam().logIn(*this, 1);
    support::openScreen(*this, GetParam());
    const auto found = support::idleAllocations(*this, kWarmUpFrames, kIdleFrames);
    EXPECT_EQ(found.total, 0u) << found.framesWithAny << " frames allocate";
}

class TickingScreenTest : public GameTest, public testing::WithParamInterface<support::ScreenCase> {};

TEST_P(TickingScreenTest, AllocatesNothing) {
    GetParam().logIn(*this, 1);
    support::openScreen(*this, GetParam());
    const auto found = countWhileTicking(*this);
    EXPECT_EQ(found.total, 0u) << found.framesWithAny << " frames allocate";
}

std::string nameOf(const testing::TestParamInfo<support::ScreenCase>& info) {
    std::string name;
    bool upper = true;
    for (const char letter : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(letter)) == 0) {
            upper = true;
        } else {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
            upper = false;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, IdleScreenTest,
                         testing::ValuesIn(support::screenCases().begin(), support::screenCases().end()), nameOf);
INSTANTIATE_TEST_SUITE_P(Every, TickingScreenTest,
                         testing::ValuesIn(support::countdownCases().begin(), support::countdownCases().end()), nameOf);

} // namespace
