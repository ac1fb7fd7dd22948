/*
 * Follows a hand card through a whole play: a drag onto an enemy's cell, the message to the
 * server, and the card's removal once the answer is played. Automatic play is turned off first, so
 * that the drag is what plays the card.
 */
#include "features/battle/Battles.h"
#include "features/battle/hud/Cell.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/hud/HudTags.h"
#include "protocol/transcode.pb.h"
#include "support/Fights.h"
#include "support/GameTest.h"
#include "support/HandCards.h"

namespace battle {
namespace {

using CardPlayTest = support::GameTest;

TEST_F(CardPlayTest, ADraggedCardGoesToTheServerAndLeavesTheHandWhenItsStepComesBack) {
    constexpr int kSheep = 500022;
    logIn({.level = 30});
    support::battlesOf(*this).preferences.isAuto = false;
    const auto fight = support::startBattle(*this, support::seededBattle(*this, 3));
    waitFor(hud::kSkipButton);

    const auto& hand = fight->state().left.skillCardData;
    const auto sheep = std::ranges::find(hand, kSheep, &HandCard::cardId);
    ASSERT_NE(sheep, hand.end());
    const auto card = support::findHandCard(*fight, [&](const FightSkillCard& held) { return held.id() == sheep->id; });
    const int victim = cell::number(Camp::Right, fight->state().right.campList.begin()->first);
    drag(centreOf(card), fight->hud().toWorld(cell::position(victim)));

    const auto play = socket().sent().last<proto::battle::CTSUseCard>(proto::code::BATTLE_USE_CARD);
    EXPECT_EQ(play.cradid(), sheep->id);
    // The message counts cells from one lower than the client's cell numbers.
    EXPECT_EQ(play.targetlocation(), victim - 1);
    // The handle turns empty when the card on screen is destroyed; the hand's data entry remains
    // and is marked as used.
    waitUntil([&] { return !card; });
    EXPECT_TRUE(sheep->isUse);
}

} // namespace
} // namespace battle
