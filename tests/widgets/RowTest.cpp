/*
 * Builds the list rows and the fighter's card one at a time on an empty scene and reads back their
 * texts, tints, pictures, positions and answers to taps. show() clears the scene before it adds a
 * row, so a lookup by tag finds the row under test and no remains of the one before. The handler
 * from claim() raises a flag in the fixture, and claims() lowers that flag, taps a node and
 * reports whether it went up. The expected values are spelled out per state, price, place or award
 * kind, so each loop doubles as a table of how a row must look.
 */
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "player/Member.h"
#include "protocol/gift.pb.h"
#include "protocol/pvp.pb.h"
#include "support/Awards.h"
#include "support/GameTest.h"
#include "widgets/Cards.h"
#include "widgets/rows/ArenaRowTags.h"
#include "widgets/rows/ArenaRows.h"
#include "widgets/rows/ClaimRowTags.h"
#include "widgets/rows/ClaimRows.h"
#include "widgets/rows/GoodsRowTags.h"
#include "widgets/rows/GoodsRows.h"
#include "widgets/rows/HeroRowTags.h"
#include "widgets/rows/HeroRows.h"

namespace widgets {
namespace {

namespace award = proto::award;
using gui::Tag;
using namespace tag;
using support::lookAward;

constexpr int kHero = 600001;
// The three values are the award's kind, its template id and its amount. A currency needs no
// template, so its id is 0.
constexpr tables::Award kStamina{award::ATTACK_TOKEN, 0, 60};
// The tests with this id expect an empty name or text, not a failure, so it must stay outside the
// item table.
constexpr tables::Award kUnknownItem{award::ITEM, 987654, 3};

class RowTest : public support::GameTest {
protected:
    RowTest() { launchOnEmptyScene(); }

    // The old row has to leave first, since two rows of one kind carry the same tags. The row
    // comes back so that a test can build, show and keep it in one expression.
    Row show(const Row& row) {
        scene()->removeAllChildren();
        scene()->addChild(row);
        row->setPosition(engine().screenSize().center());
        return row;
    }
    // Lowering the flag first keeps an earlier tap from counting. A button that isn't shown is not
    // tapped at all and gives false, just as one that ignores the tap does.
    bool claims(Tag button) {
        m_claimed = false;
        if (const auto node = shown(button)) tapAt(centreOf(node));
        return m_claimed;
    }
    // The handler writes into the fixture, so it may run only while the test object lives.
    RowHandler claim() {
        return [this] { m_claimed = true; };
    }
    gui::Ref<gui::Label> label(Tag tag) { return gui::get<gui::Label>(*scene(), tag); }

private:
    bool m_claimed = false;
};

// A state that the table doesn't know leaves the button's touch and caption as the layout has them, grey.
TEST_F(RowTest, OnlyAClaimableRowCanBeClaimed) {
    constexpr engine::Color kGrey{128, 128, 128};
    for (int state = 0; state <= 5; ++state) {
        SCOPED_TRACE(state);
        const Row task = show(createItem11(context(), {.state = state, .claim = claim()}, kStamina));
        const auto button = task->get<gui::Button>(claimRows::kTaskClaim.button);
        EXPECT_EQ(button->tint(), state == kClaimable ? engine::kWhite : kGrey);
        EXPECT_TRUE(button->isBright()) << "tinted, not another picture";
        // Tint and touch are separate here: in state 5 the button is grey, yet its tap still
        // reaches the handler.
        EXPECT_EQ(claims(claimRows::kTaskClaim.button), state == kClaimable || state == 5);
        const char* caption = state == kClaimable ? "领取" : state == kClaimed ? "" : state == 5 ? "领取" : "未达成";
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(bool(shown(claimRows::kTaskClaim.claimedMark)), state == kClaimed);

        // The achievement row makes no exception for state 5: its plate answers in the claimable
        // state alone. The lookups below go through the scene, so this row must have replaced the
        // task row by now.
        show(createItem13(context(), {.state = state, .claim = claim()}, {}));
        EXPECT_EQ(claims(claimRows::kAchievementPlate), state == kClaimable);
        EXPECT_EQ(bool(shown(claimRows::kAchievementClaimed)), state == kClaimed);

        proto::gift::BoxGPB box;
        box.set_state(state);
        const Row boxRow = show(createItem1(context(), "box", box, claim()));
        // A gift box counts its states differently: 0 is white and claimable, 1 bears the claimed
        // mark and refuses the tap, and 2 to 5 are grey but still pass the tap on.
        EXPECT_EQ(claims(claimRows::kGiftClaim.button), state != 1);
        EXPECT_EQ(boxRow->get(claimRows::kGiftClaim.button)->tint(), state == 0 ? engine::kWhite : kGrey);
        EXPECT_EQ(bool(shown(claimRows::kGiftClaim.claimedMark)), state == 1);
    }
}

TEST_F(RowTest, AwardsOfAGiftsEntriesStandSideBySideAndOpenTips) {
    proto::gift::GiftGPB gift;
    *gift.add_award() = lookAward({kStamina});
    *gift.add_award() = lookAward({{award::SILVER, 0, 5}});
    show(createItem1(context(), "gift", gift, {}));
    // The award's kind serves as the tag of its icon, so the tap lands on the stamina icon and not
    // on the silver beside it.
    tap(Tag{award::ATTACK_TOKEN});
    EXPECT_TRUE(sees("体力"));
}

TEST_F(RowTest, PreviewLastsAsLongAsThePressAndStaysOnScreen) {
    const auto chest = show(createItem12(context(), {}, {kStamina, kStamina}))->get(claimRows::kTaskChest);
    // Near the right edge it opens to the left, its end 14 right of the finger; near the bottom it stands 50 above.
    chest->injectPushDown({1100, 20});
    const gui::Rect strip = widget("awardPreviewGround")->worldBounds();
    // Two awards make 95 * 2 + 10 = 200, which the scale of 0.7 turns into 140. The left edge is
    // then 1100 - 126 = 974 and the right edge 1114, and the middle stands at 20 + 50 = 70.
    EXPECT_FLOAT_EQ(strip.width, (95 * 2 + 10) * 0.7f);
    EXPECT_FLOAT_EQ(strip.x, 1100 - (95 * 2 - 10) * 0.7f);
    EXPECT_FLOAT_EQ(strip.center().y, 70);
    chest->fire(gui::Phase::CancelUp);
    EXPECT_FALSE(shown("awardPreview"));
    chest->injectPushDown({300, 320});
    // With room to the right the strip starts 20 beyond the finger, at 300 + 20. That this equals
    // the finger's height of 320 is chance.
    EXPECT_FLOAT_EQ(widget("awardPreviewGround")->worldBounds().x, 320);
    chest->fire(gui::Phase::CancelUp);
    EXPECT_FALSE(shown("awardPreview"));
}

TEST_F(RowTest, RecordShowsTheOtherSideAndWhetherThePlayerLost) {
    struct Case {
        bool attacked;
        int result;
        bool lost;
        const char* change;
    };
    // The result is told from the attacker's side: 1 is a loss for the defender, -1 a loss for the
    // attacker. The change of 7 shows to both after a 1 and to neither after a -1. A result of 0
    // counts as lost for nobody, but only the attacker sees the 7.
    for (const Case each : {Case{true, 1, false, "7"},
                            {true, -1, true, "0"},
                            {true, 0, false, "7"},
                            {false, 1, true, "7"},
                            {false, -1, false, "0"},
                            {false, 0, false, "0"}}) {
        proto::pvp::VideoGPB record;
        record.set_atkid(1);
        record.set_atkname("attacker");
        record.set_oppname("defender");
        record.set_result(each.result);
        record.set_updaterank(7);
        // The player's id decides the side: 1 equals the record's attacker id, 2 does not. The
        // name expected is the opponent's either way.
        show(createItem5(context(), record, each.attacked ? 1 : 2));
        EXPECT_TRUE(sees(each.attacked ? "defender" : "attacker"));
        EXPECT_EQ(label(arenaRows::kRecordRankChange)->text(), each.change);
        EXPECT_EQ(label(arenaRows::kRecordRankChange)->color(), each.lost ? kRowBad : kRowGood);
    }
}

TEST_F(RowTest, OnlyTheFirstThreePlacesWearMedals) {
    proto::pvp::RankGPB rank;
    // 3 is the last place with a medal and 4 the first without. -1 makes sure that a place below 1
    // isn't taken for a medal just because it is small.
    for (const int place : {-1, 3, 4}) {
        rank.set_rank(place);
        show(createItem4(context(), rank));
        EXPECT_EQ(sees(std::to_string(place)), place != 3);
    }
}

TEST_F(RowTest, StoreRowReddensAPriceBeyondTheBalanceAndBearsUnknownGoods) {
    for (const int price : {100, 101}) {
        // The price is the award with the negative amount and is shown without its sign. Silver is
        // weighed against the balance's gold field, where 100 out of 100 is still affordable and
        // 101 is not.
        const auto offer = lookAward({{award::SILVER, 0, -price}, kUnknownItem});
        const Row row = show(createItem7(context(), offer, false, {.gold = 100}, claim()));
        EXPECT_EQ(label(goodsRows::kPrice)->text(), std::to_string(price));
        EXPECT_EQ(label(goodsRows::kPrice)->color() == kRowBad, price > 100);
        EXPECT_EQ(label(goodsRows::kGoodsName)->text(), "");
        // A red price doesn't block the tap: the handler runs at 101 as well as at 100.
        EXPECT_TRUE(claims(goodsRows::kGoodsIcon));
        // The refresh works on the row that already stands and turns its tap off, though the
        // handler given at creation is still the same.
        refreshItem7(*row, false);
        EXPECT_FALSE(claims(goodsRows::kGoodsIcon));
    }
    // The plain line drops its whole text for an unknown item, the amount of 3 included.
    show(createItem3(context(), lookAward({kUnknownItem}).awarditems(0)));
    EXPECT_EQ(label(goodsRows::kLineText)->text(), "");

    // Goods of a currency show its small picture, unframed.
    show(createItem7(context(), lookAward({{award::SILVER, 0, -100}, {award::GOLD, 0, 50}}), false, {}, claim()));
    const auto goods = gui::get(*scene(), goodsRows::kGoodsIcon)->children().back().as<gui::Image>();
    EXPECT_EQ(goods->imagePath(), "newSource/newSource/commonResIcon/commonResIcon_diamond_80.png");
    EXPECT_EQ(goods->childCount(), 0U);
}

TEST_F(RowTest, ALineOfAChestShowsEachCurrencyByItsOwnPicture) {
    // Kinds and pictures don't match by name: GOLD is drawn as the diamond and SILVER as the gold,
    // so a new line should be checked against the art and not against the enum.
    const std::pair<award::AwardType, const char*> lines[]{
        {award::GOLD, "newSource/newSource/PVE/Diamond.png"},
        {award::SILVER, "newSource/newSource/PVE/Gold.png"},
        {award::MERIT, "newSource/newSource/PVE/Merit.png"},
        {award::ATTACK_TOKEN, "newSource/newSource/PVE/commonResIcon_tili_80.png"},
        {award::SILVER_DRAW_CARD, "newSource/newSource/commonResIcon/commonResIcon_Lottery_120.png"},
    };
    for (const auto& [kind, picture] : lines) {
        SCOPED_TRACE(picture);
        const Row row = show(createItem3(context(), lookAward({{kind, 0, 30}}).awarditems(0)));
        const auto icon = row->get(goodsRows::kLineIcon)->children().front().as<gui::Image>();
        // The cast gives an empty handle if the first child isn't an image, and the checks below
        // would then go through it.
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->imagePath(), picture);
        EXPECT_GT(icon->size().width, 0) << "a picture that the art builds";
        EXPECT_THAT(label(goodsRows::kLineText)->text(), testing::EndsWith("30"));
    }
}

TEST_F(RowTest, RefilledSkillRowOpensUp) {
    // Level 0 is the locked state: the label tells what unlocks the skill, the cost reads 0, and
    // the button stays dead although a handler is given.
    const Row row = show(createItem8(context(), {.index = 5, .level = 0, .upgrade = claim()}));
    EXPECT_EQ(label(heroRows::kSkillLevel)->text(), "橙色突破后解锁");
    EXPECT_EQ(label(heroRows::kSkillCost)->text(), "0");
    EXPECT_FALSE(claims(heroRows::kUpgrade));

    // The colour has to be read before the refill, because the same label is then written again.
    const engine::Color lockedColor = label(heroRows::kSkillLevel)->color();
    // This fill names no upgrade handler, yet the tap at the end must work, so the handler from
    // the creation has to survive a refill.
    initItem8(context(), *row, {.index = 5, .level = 5});
    EXPECT_EQ(label(heroRows::kSkillLevel)->text(), "LV.5");
    EXPECT_EQ(label(heroRows::kSkillLevel)->color(), lockedColor);
    EXPECT_EQ(label(heroRows::kSkillCost)->text(), "266");
    EXPECT_FALSE(row->get(heroRows::kSkillIcon)->isGrey());
    EXPECT_TRUE(claims(heroRows::kUpgrade));
}

TEST_F(RowTest, OnlyAHeroWithoutHitPointsHasFallen) {
    // 0.5 guards against rounding: a rest of less than one hit point still counts as standing and
    // keeps the card touchable.
    for (const float hp : {0.f, 0.5f}) {
        const Row card =
            show(createGeneralItem(createCardTemplate(context(), faceOfHeroTemplate(context().tables, kHero)), {hp}));
        EXPECT_EQ(bool(shown("fallen")), hp == 0);
        EXPECT_EQ(card->isTouchable(), hp > 0);
        // Only the frame greys.
        EXPECT_EQ(card->get(card::kFrame)->isGrey(), hp == 0);
        EXPECT_FALSE(card->get(card::kPicture)->isGrey());
        // The corner widget stands 15 in from the card's bottom-left corner.
        const gui::Rect box = card->worldBounds();
        const auto corner = card->get(heroRows::kCardCorner)->toWorld();
        EXPECT_NEAR(corner.x - box.x, 15, 0.01f);
        EXPECT_NEAR(corner.y - box.y, 15, 0.01f);
    }
}

} // namespace
} // namespace widgets
