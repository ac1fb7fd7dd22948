/*
 * Puts chosen equipment into a new account and works the popup of one hero's slot, the
 * strengthening view opened from it, and the hero details that lead to it. `logInWith` must run
 * first, as it fills `ids` and `heroId`, which the other helpers use to open a slot, choose a list
 * cell and read what is worn. Taps send requests to the development server, and the checks after a
 * wait compare the views, the player's cards and at times the server's own account. Some tests
 * write a card's level directly or push a reply of their own, to reach levels that play would not.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/AttributeText.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/account/Holdings.h"
#include "engine/audio/Audio.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/strengthen/ArmingStrengthenTags.h"
#include "features/equipment/strengthen/ArmingStrengthenView.h"
#include "features/equipment/worn/NewArmingView.h"
#include "features/equipment/worn/WornEquipmentTags.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "tables/EquipGrow.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"

namespace equipment {
namespace {

using namespace testing;
namespace worn = tag::worn;
namespace strengthen = tag::strengthen;
using tables::Equipment;

class WornEquipmentTest : public support::GameTest {
protected:
    // Serves as the level of both account and hero, and as the line between wearable and
    // unwearable gear in `gear`. Changing it changes which templates the tests pick.
    static constexpr int kLevel = 30;
    /// Every new account's first hero.
    static constexpr int kFirstHero = 600001;

    equipment::Equipment& feature() { return game().feature<equipment::Equipment>(); }
    NewArmingView& view() { return *feature().wornView(); }

    /// The first hero, level `kLevel`, with one piece of each given template in the bag, or worn in `wornSlot`.
    void logInWith(std::vector<int> templates, int wornIndex = -1) {
        logIn({.level = kLevel, .edit = [this, templates, wornIndex](devserver::state::Account& account) {
                   auto& hero = account.mutable_heroes()->at(0);
                   // The hero is raised along with the account because the popup judges a piece by
                   // the hero's level.
                   hero.set_grade(kLevel);
                   for (int index = 0; index < std::ssize(templates); ++index) {
                       auto& piece = *account.add_armings();
                       piece.set_id(server().context().database.newId());
                       piece.set_armingid(templates[index]);
                       piece.set_type(proto::arming::ARMING_CARD);
                       piece.set_star(1);
                       // Ids are kept in the order of `templates`, so `ids[i]` is the piece made
                       // from `templates[i]`. They are appended, so a second log-in in the same
                       // test would shift this pairing.
                       ids.push_back(piece.id());
                       // The default of -1 matches no index and leaves every piece in the bag.
                       if (index != wornIndex) continue;
                       // Wearing is recorded on both sides: the piece's state here and the hero's
                       // slot below. Setting one without the other would give an account that
                       // contradicts itself.
                       piece.set_state(1);
                       // The slot is known only at run time, so the field is found by number: the
                       // template's `type` is used as the field number in `GeneralArmings`. A
                       // piece of type 3 thus lands in `armingid3`.
                       hero.mutable_newarming()->GetReflection()->SetInt64(
                           hero.mutable_newarming(),
                           proto::general::GeneralArmings::descriptor()->FindFieldByNumber(
                               tables().getArmingDataByKey(templates[index])->type),
                           piece.id());
                   }
                   heroId = hero.id();
               }});
    }
    /// Class gear of the slot; `quality` 0 takes any.
    int gear(int slot, bool ownClass, bool wearable, int quality = 0) {
        const int ofClass = tables().getGeneralDataByKey(kFirstHero)->soldierType;
        for (const Equipment& kind : tables().equipDataInfo()) {
            // The two flags are compared with the outcome of each test, so false asks for the
            // opposite instead of dropping the condition. With `ownClass` false the piece must
            // belong to another class, and with `wearable` false it must open above level 30.
            if (kind.isWornGear() && kind.type == slot && (kind.soldiertype == ofClass) == ownClass &&
                (kind.openGrade <= kLevel) == wearable && (quality == 0 || kind.character == quality))
                return kind.id;
        }
        throw std::logic_error("no such gear");
    }
    void open(int slot) {
        context().navigator.go(core::route::WornEquipment{heroId, slot});
        wait(0.3);
    }
    void choose(player::Id id) {
        // Each cell in the list is named after the id of its piece, so two pieces of the same
        // template can still be told apart.
        tapNode(view().get<gui::ScrollView>(worn::kList)->content()->get(std::to_string(id)));
        wait(0.3);
    }
    /// The framed picture in the cell of that piece.
    bool isGrey(player::Id id) {
        const auto cell = view().get<gui::ScrollView>(worn::kList)->content()->get(std::to_string(id));
        return cell->children().at(0)->children().at(0)->isGrey();
    }
    player::Id wornIn(int slot) {
        const auto& slots = player().cards.heroes().find(heroId)->newArmings;
        // An empty slot has no entry in the map and is reported as 0, the same value the server's
        // field holds after a piece is taken off.
        return slots.contains(slot) ? slots.at(slot) : 0;
    }

    std::vector<player::Id> ids;
    player::Id heroId = 0;
};

TEST_F(WornEquipmentTest, AnEmptySlotListsOnlyFittingGearWearableFirstAndWearsTheChosenPiece) {
    // In order: two wearable pieces of quality 1 and 2, one that needs a higher level, one of
    // another class, and one for another slot. The last two must be missing from the list.
    const std::vector<int> templates{gear(1, true, true, 1), gear(1, true, true, 2), gear(1, true, false),
                                     gear(1, false, true), gear(2, true, true)};
    logInWith(templates);
    open(1);
    ASSERT_TRUE(feature().wornView());
    // Wearable pieces come first, the better quality ahead, so `ids[1]` leads `ids[0]`. `ids[2]`
    // fits the class and is therefore listed, but last and in grey.
    EXPECT_THAT(view().listed(), ElementsAre(ids[1], ids[0], ids[2]));
    EXPECT_TRUE(isGrey(ids[2]));
    EXPECT_FALSE(isGrey(ids[0]));

    // A grey piece can still be chosen. The refusal comes at the wear button, which tells that the
    // hero's level is too low and sends no request, and the popup stays open for the next choice.
    choose(ids[2]);
    tap(worn::kWear);
    EXPECT_TRUE(sees("英雄等级不足"));
    EXPECT_EQ(socket().sent().count(proto::code::GENERAL_EQUIP), 0);

    choose(ids[0]);
    EXPECT_EQ(view().chosen(), ids[0]);
    // With nothing worn the chosen piece stands in the worn panel's place.
    EXPECT_NEAR(view().get(worn::kChosenPanel)->worldBounds().center().x,
                view().get(worn::kWornPanel)->worldBounds().center().x, 0.5f);
    tap(worn::kWear);
    wait(0.3);
    EXPECT_FALSE(feature().wornView());
    EXPECT_EQ(wornIn(1), ids[0]);
    EXPECT_EQ(player().cards.equipment().find(ids[0])->state, player::Card::kInUse);
    // Read from the server's account, so the wear is known to have been accepted there and not
    // just drawn by the client.
    EXPECT_EQ(account().heroes(0).newarming().armingid1(), ids[0]);
}

TEST_F(WornEquipmentTest, ASwapTakesTheWornPieceOffBeforeWearingTheOtherAndTakeOffEmptiesTheSlot) {
    // Both calls give the same template, so the two pieces differ in nothing but their ids, and
    // the swap must go by id.
    const std::vector<int> templates{gear(3, true, true), gear(3, true, true)};
    logInWith(templates, 0);
    open(3);
    // With a piece worn, the popup opens on that piece alone; the list is filled when the change
    // button is tapped.
    EXPECT_TRUE(view().listed().empty());
    tap(worn::kChange);
    wait(0.3);
    EXPECT_THAT(view().listed(), ElementsAre(ids[0], ids[1]));
    // The worn piece appears in the list, but tapping it must not make it a candidate to replace
    // itself.
    choose(ids[0]);
    EXPECT_FALSE(view().chosen());
    choose(ids[1]);
    // Now that something is worn, the chosen panel stands beside the worn one, 230 units to the
    // right, instead of in its place.
    EXPECT_NEAR(view().get(worn::kChosenPanel)->worldBounds().center().x -
                    view().get(worn::kWornPanel)->worldBounds().center().x,
                230, 0.5f);
    // Clearing the record leaves just the swap's own messages, so the match below can demand
    // exactly two codes in this order.
    socket().sent().clear();
    tap(worn::kWear);
    wait(0.3);
    EXPECT_THAT(socket().sent().codes(), ElementsAre(proto::code::GENERAL_UNEQUIP, proto::code::GENERAL_EQUIP));
    EXPECT_EQ(wornIn(3), ids[1]);
    EXPECT_EQ(player().cards.equipment().find(ids[0])->state, player::Card::kFree);

    open(3);
    tap(worn::kTakeOff);
    wait(0.3);
    EXPECT_FALSE(feature().wornView());
    EXPECT_EQ(wornIn(3), 0);
    EXPECT_EQ(account().heroes(0).newarming().armingid3(), 0);
}

TEST_F(WornEquipmentTest, StrengtheningShowsTheNewLevelAfterTheFlashAndTheListIconTakesItsBadge) {
    const std::vector<int> templates{gear(4, true, true), gear(4, true, true)};
    logInWith(templates, 0);
    open(4);
    tap(worn::kStrengthenWorn);
    ASSERT_TRUE(feature().strengthenView());
    const int quality = tables().getArmingDataByKey(templates[0])->character;
    const auto& grow = tables().equipGrow();
    // The price shown is for the step up from the present level, so a piece at level 0 shows the
    // cost at index 0.
    EXPECT_EQ(widget<gui::Label>(strengthen::kOneStepGold)->text(), std::to_string(grow.getUpGold(quality, 0)));
    EXPECT_THAT(widget<gui::Label>(strengthen::kLevel)->text(), AllOf(StartsWith("强化等级"), EndsWith("0")));
    const std::int64_t gold = player().member.gold;

    tap(strengthen::kFiveTimes);
    // The reply has been read by now but the animation has barely begun. The card already holds
    // level 5, while the strengthening button is withheld until the flash is over.
    wait(0.05);
    EXPECT_EQ(player().cards.equipment().find(ids[0])->grade, 5);
    EXPECT_EQ(feature().strengthenView()->iscount(), 5);
    EXPECT_FALSE(offers(strengthen::kOnce));
    // After three strikes the flash plays on the piece's picture, beside its icon, and goes when it is done.
    wait(0.5);
    // The icon is one child of the picture and the flash the other; back at one child, the flash
    // has removed itself.
    EXPECT_EQ(widget(strengthen::kPicture)->childCount(), 2u);
    wait(1.5);
    EXPECT_EQ(widget(strengthen::kPicture)->childCount(), 1u);
    EXPECT_TRUE(offers(strengthen::kOnce));
    EXPECT_THAT(widget<gui::Label>(strengthen::kLevel)->text(), AllOf(StartsWith("强化等级"), EndsWith("5")));
    EXPECT_EQ(widget<gui::Label>(strengthen::kNextLevelNumber)->text(), "6");
    EXPECT_EQ(widget<gui::Label>(strengthen::kOneStepGold)->text(), std::to_string(grow.getUpGold(quality, 5)));
    std::int64_t five = 0;
    // Five steps from level 0 cost the prices at levels 0 to 4. The price at level 5 is not yet
    // paid; it is the one the label above shows for the next step.
    for (int level = 0; level < 5; ++level) five += grow.getUpGold(quality, level);
    EXPECT_EQ(player().member.gold, gold - five);
    EXPECT_TRUE(sees("+5"));

    // The back key closes it as its close button does, back to the slot's popup.
    pressBack();
    EXPECT_FALSE(feature().strengthenView());
    ASSERT_TRUE(feature().wornView());
    tap(worn::kChange);
    wait(0.3);
    // The list is built after the strengthening, so its icon must take the level from the updated
    // card.
    EXPECT_TRUE(sees("+5"));
    EXPECT_FALSE(isGrey(ids[0]));
}

TEST_F(WornEquipmentTest, TheLevelsAReplyGainedPickTheStrikesWhateverLevelsTheServerSent) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // The gain is `after - before`, held within the range of an int. From -2 to kMost - 1 the true
    // gain is kMost + 1, cut to kMost; from 2 to kLeast + 1 it is kLeast - 1, raised to kLeast.
    const struct {
        int before, after, gained;
    } cases[]{{0, 5, 5}, {3, 4, 1}, {-2, kMost - 1, kMost}, {2, kLeast + 1, kLeast}, {kLeast, kLeast, 0}};
    const std::vector<int> templates{gear(4, true, true)};
    logInWith(templates, 0);
    open(4);
    tap(worn::kStrengthenWorn);
    ASSERT_TRUE(feature().strengthenView());
    for (const auto& [before, after, gained] : cases) {
        SCOPED_TRACE(testing::Message() << before << " to " << after);
        // Sets the client's card to the starting level, since the gain is counted from what the
        // card holds when the reply is read.
        player().cards.refreshArmingFromService(ids[0], [&](auto& piece) { piece.grade = before; });
        proto::arming::STCStrengthen reply;
        reply.set_armingid(ids[0]);
        reply.set_grade(after);
        // The reply is pushed without a request before it, so the levels can be ones the server
        // would not reach by itself.
        socket().push(proto::code::ARMING_STRENGTHEN, reply);
        wait(0.01);
        EXPECT_EQ(player().cards.equipment().find(ids[0])->grade, after);
        EXPECT_EQ(feature().strengthenView()->iscount(), gained);
    }
}

TEST_F(WornEquipmentTest, APieceAtTheTopLevelShowsItsNextLevelAndCostsWhole) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::vector<int> templates{gear(4, true, true)};
    logInWith(templates, 0);
    player().cards.refreshArmingFromService(ids[0], [](auto& piece) { piece.grade = kMost; });
    open(4);
    tap(worn::kStrengthenWorn);
    ASSERT_TRUE(feature().strengthenView());
    const int quality = tables().getArmingDataByKey(templates[0])->character;
    const auto& grow = tables().equipGrow();
    // Extends the price in a straight line from its first two levels, in 64 bits. With prices of
    // 100 at level 0 and 150 at level 1, level 3 would cost 100 + 3 * 50 = 250.
    const auto cost = [&](std::int64_t level) {
        return grow.getUpGold(quality, 0) + level * (grow.getUpGold(quality, 1) - grow.getUpGold(quality, 0));
    };
    std::int64_t five = 0;
    // The counter is 64 bits wide because the five steps begin at the largest int: adding 5 to it
    // as an int would overflow.
    for (std::int64_t level = kMost; level < std::int64_t{kMost} + 5; ++level) five += cost(level);
    // One more than the largest int, 2147483647; computed in 32 bits it would not come out as this
    // number.
    EXPECT_EQ(widget<gui::Label>(strengthen::kNextLevelNumber)->text(), "2147483648");
    EXPECT_EQ(widget<gui::Label>(strengthen::kOneStepGold)->text(), std::to_string(cost(kMost)));
    EXPECT_EQ(widget<gui::Label>(strengthen::kFiveStepGold)->text(), std::to_string(five));
}

TEST_F(WornEquipmentTest, StrengtheningNamesEachAttributeWithItsValueAndGainOnCentredLinesInTheirOrder) {
    // A ring has three attributes.
    const std::vector<int> templates{gear(4, true, true)};
    logInWith(templates, 0);
    open(4);
    tap(worn::kStrengthenWorn);
    ASSERT_TRUE(feature().strengthenView());
    const Equipment& kind = *tables().getArmingDataByKey(templates[0]);
    ASSERT_EQ(kind.primarys.size(), 3u);
    const auto once = widget(strengthen::kOneStepLines);
    const auto now = widget(strengthen::kFiveStepLines);
    const auto onceParts = once->children();
    const auto nowLines = now->children();
    ASSERT_EQ(onceParts.size(), 6u);
    ASSERT_EQ(nowLines.size(), 3u);
    const auto label = [](const engine::Ref<engine::Node>& node) { return node.as<gui::Label>(); };
    // Starts above any real position so that the first row passes; after that each row must lie
    // lower than the one before, y growing upwards.
    float above = std::numeric_limits<float>::max();
    for (std::size_t row = 0; row < kind.primarys.size(); ++row) {
        const tables::Bonus& bonus = kind.primarys[row];
        const std::string head =
            core::getPrimaryText(bonus.type) + ":" + std::to_string(static_cast<long long>(bonus.flat));
        const auto line = label(onceParts[2 * row])->worldBounds();
        const auto gain = label(onceParts[2 * row + 1]);
        const auto plain = label(nowLines[row])->worldBounds();
        EXPECT_EQ(label(onceParts[2 * row])->text(), head);
        EXPECT_EQ(gain->text(), " +" + std::to_string(tables().equipGrow().getUpPorp(kind.character, bonus.type)));
        EXPECT_EQ(gain->color(), (engine::Color{30, 154, 30}));
        EXPECT_EQ(label(nowLines[row])->text(), head);
        // The head and its gain are separate labels but must be centred as one line: the middle
        // between the left edge of the first and the right edge of the second has to meet the
        // panel's centre. Centring each label by itself would fail here.
        EXPECT_NEAR((line.x + gain->worldBounds().right()) / 2, once->worldBounds().center().x, 1) << head;
        EXPECT_NEAR(plain.center().x, now->worldBounds().center().x, 1) << head;
        EXPECT_NEAR(line.center().y, gain->worldBounds().center().y, 0.5f);
        // Rows for the same attribute stand at the same height in both panels, so they can be read
        // across.
        EXPECT_NEAR(line.center().y, plain.center().y, 0.5f);
        EXPECT_LT(line.center().y, above);
        above = line.center().y;
    }
}

TEST_F(WornEquipmentTest, TheCloseButtonOfThePanelsInViewClosesThePopupAndOnlyTheStrengtheningButtonsAreSilent) {
    const std::vector<int> templates{gear(2, true, true)};
    logInWith(templates, 0);
    int clicks = 0;
    const auto counted = engine().audio().effectPlayed.connect([&](auto) { ++clicks; });
    open(2);
    EXPECT_TRUE(offers(worn::kCloseWorn));
    EXPECT_FALSE(offers(worn::kCloseList));
    tap(worn::kStrengthenWorn);
    // `exchange` reads the count and sets it back to 0, so each check covers just the taps since
    // the last one.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    tap(strengthen::kOnce);
    // The strengthening buttons are not on offer while the flash plays, so the wait lets it finish
    // before the next tap.
    wait(1.5);
    tap(strengthen::kFiveTimes);
    wait(1.5);
    EXPECT_EQ(std::exchange(clicks, 0), 0) << "the strengthening buttons are silent";
    tap(strengthen::kClose);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    // Only the worn piece fits, and the list's close takes over.
    tap(worn::kChange);
    wait(0.3);
    EXPECT_THAT(view().listed(), ElementsAre(ids[0]));
    EXPECT_FALSE(view().get(worn::kCloseWorn)->isVisible());
    // Drops the sound of the change button, leaving the list's close button as the one tap
    // counted.
    clicks = 0;
    tap(worn::kCloseList);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(feature().wornView());
}

TEST_F(WornEquipmentTest, AReplyAfterThePopupsHaveClosedStillWritesTheLevelAndDrawsNothing) {
    const std::vector<int> templates{gear(5, true, true)};
    logInWith(templates, 0);
    open(5);
    tap(worn::kStrengthenWorn);
    tap(strengthen::kOnce);
    // The popups close before the reply is read.
    feature().strengthenView()->removeFromParent();
    // Both views are gone when the reply comes, so its handler has to write the card without
    // relying on a view being there.
    feature().wornView()->removeFromParent();
    wait(1);
    // One step from level 0: the server's answer reached the card although nothing was left to
    // show it.
    EXPECT_EQ(player().cards.equipment().find(ids[0])->grade, 1);
    EXPECT_FALSE(feature().strengthenView());
    EXPECT_FALSE(feature().wornView());
}

TEST_F(WornEquipmentTest, TheHeroDetailsSlotOpensThePopupAndShowsThePieceOnceItIsWorn) {
    const std::vector<int> templates{gear(6, true, true)};
    logInWith(templates);
    context().navigator.go(core::route::HeroDetail{heroId});
    wait(0.5);
    ASSERT_TRUE(game().feature<heroes::Heroes>().detail());
    // The slots in the hero details are named by a common prefix and the slot number, so this taps
    // slot 6, the one the granted piece is for.
    tap(std::string(heroes::detail::tag::kEquipSlot) + "6");
    wait(0.3);
    ASSERT_TRUE(feature().wornView());
    EXPECT_EQ(view().armingType(), 6);
    choose(ids[0]);
    tap(worn::kWear);
    wait(0.5);
    EXPECT_FALSE(feature().wornView());
    EXPECT_EQ(wornIn(6), ids[0]);
    // The details screen stayed open beneath the popup and must now name the piece without being
    // reopened.
    EXPECT_TRUE(sees(tables().getArmingDataByKey(templates[0])->name));

    // Taking it off holds no touches of its own: the slot answers as soon as the reply has come.
    tap(std::string(heroes::detail::tag::kEquipSlot) + "6");
    wait(0.3);
    tap(worn::kTakeOff);
    // Returns once the popup has gone, with no extra time before the next tap. A fixed wait here
    // could hide a spell in which the slot doesn't answer.
    waitUntil([this] { return !feature().wornView(); });
    tap(std::string(heroes::detail::tag::kEquipSlot) + "6");
    EXPECT_TRUE(feature().wornView());
}

} // namespace
} // namespace equipment
