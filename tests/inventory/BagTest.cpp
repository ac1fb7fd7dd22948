/*
 * Drives the bag window, its item pane, its sale popup and the older item popup through a
 * logged-in game, then checks what is shown against the player's data and the server's account.
 * The fixture writes items and pieces into the account before login and goes to the bag route, so
 * a test starts with the page open and known contents. Tests then tap widgets by tag, run frames
 * so that replies are handled, and compare labels, counts and gold. The server's side is steered
 * by editing the account behind the client's back, pushing messages or refusing a message code.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/WindowTags.h"
#include "core/routes/Formation.h"
#include "core/routes/Inventory.h"
#include "devserver/Context.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "features/inventory/Inventory.h"
#include "features/inventory/bag/BagPopView.h"
#include "features/inventory/bag/BagTags.h"
#include "features/inventory/bag/ItembagPage.h"
#include "gui/CursorTextField.h"
#include "gui/Label.h"
#include "gui/RowList.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "widgets/AwardToasts.h"

namespace {

using namespace testing;
using namespace inventory;
namespace route = core::route;

// Template ids looked up in the game's tables, so the expected orders, prices and effects below
// depend on those rows.
constexpr int kStaminaBottle = 201, kCopperApple = 101, kGoldApple = 103, kExpPotion = 1;
constexpr int kPlainSword = 10001;   ///< Quality 1, price 1000.
constexpr int kFinerSword = 10011;   ///< Quality 2.
constexpr int kTierMaterial = 40001; ///< Quality 1.

class BagTest : public support::GameTest {
protected:
    using Items = std::map<int, int>;
    // One piece of equipment to put into the account. The id is the piece's own and templateId its
    // kind, so several pieces may share a template. The defaults give a piece of grade 0 that is
    // not worn; state 1 keeps a piece out of the bag's lists.
    struct Piece {
        std::int64_t id;
        int templateId;
        int grade = 0;
        int state = 0;
    };

    // Replaces the account's items and its type 1 pieces with the given ones, logs in and opens
    // the bag. Pieces of other types stay as the account had them.
    void openBag(const Items& items, const std::vector<Piece>& pieces = {}) {
        logIn({.level = 20, .edit = [&](devserver::state::Account& account) {
                   account.mutable_items()->clear();
                   auto& armings = *account.mutable_armings();
                   // remove_if only moves the kept pieces to the front and returns where they end;
                   // without the erase the leftover entries behind them would stay in the account.
                   armings.erase(std::remove_if(armings.begin(), armings.end(),
                                                [](const auto& piece) { return piece.type() == 1; }),
                                 armings.end());
                   for (const auto& [id, count] : items) (*account.mutable_items())[id] = count;
                   for (const Piece& piece : pieces) {
                       auto& record = *account.add_armings();
                       record.set_id(piece.id);
                       record.set_armingid(piece.templateId);
                       record.set_grade(piece.grade);
                       record.set_star(1);
                       record.set_state(piece.state);
                       // The same type that was cleared above, so the pieces given are the only
                       // ones of it.
                       record.set_type(1);
                   }
               }});
        context().navigator.go(route::Bag{});
        // Lets the page come up before a test reaches for it through bag().
        frames(3);
    }

    // Dereferences the open page, so call it only while the bag is open. Once the bag is closed
    // the feature's page() is empty, and tests ask that instead.
    ItembagPage& bag() { return *game().feature<inventory::Inventory>().bag.page(); }

    // Reads the page's current data and not its cells, so entries scrolled out of view are
    // included. A template held as several pieces appears once for each.
    std::vector<int> shownTemplates() {
        std::vector<int> ids;
        for (const BagEntry& entry : bag().curItemData()) ids.push_back(entry.id);
        return ids;
    }

    // Gives an empty string when the template has no cell at the moment, which a caller cannot
    // tell from a cell whose label is empty.
    std::string countInCell(int templateId) {
        const auto cell = bag().cellOf(templateId);
        return cell ? cell->get<gui::Label>("countLabel")->text() : "";
    }

    // Goes through revealCell and not cellOf, because an entry far down the grid has no cell until
    // it is scrolled to. The node tapped is the cell's child named by the template id, and the
    // wait gives the pane time to come in before it is read or measured.
    void tapCell(int templateId) {
        tapNode(bag().revealCell(templateId)->find(std::to_string(templateId)));
        wait(0.5);
    }
};

// Piece 504 has state 1 and must be missing throughout, so three item stacks and three pieces make
// six entries. The two tabs then split the same list without changing the order inside each part.
TEST_F(BagTest, TabsListItemsAndUnwornPiecesByQualityThenTemplate) {
    openBag({{kGoldApple, 1}, {kCopperApple, 2}, {kStaminaBottle, 1}},
            {{501, kFinerSword}, {502, kPlainSword, 3}, {503, kPlainSword}, {504, kPlainSword, 0, 1}});
    const auto all = shownTemplates();
    // Quality 1: the apple 101, the bottle 201 and two of the swords; then the quality-2 sword; then the gold apple.
    EXPECT_THAT(all, ElementsAre(kCopperApple, kStaminaBottle, kPlainSword, kPlainSword, kFinerSword, kGoldApple));
    EXPECT_EQ(bag().curTag(), tag::bag::kAllTab);

    tap(tag::bag::kEquipmentTab);
    EXPECT_THAT(shownTemplates(), ElementsAre(kPlainSword, kPlainSword, kFinerSword));
    tap(tag::bag::kItemsTab);
    EXPECT_THAT(shownTemplates(), ElementsAre(kCopperApple, kStaminaBottle, kGoldApple));
    EXPECT_EQ(countInCell(kCopperApple), "x2");
}

// The ids are given as 905, 901, 903, 902, 904, so the expected order cannot come from the order
// of adding. Quality outranks the template id: material 40001 has quality 1 and stands before
// sword 10011, which has quality 2. Among equal templates the piece's own id decides.
TEST_F(BagTest, PiecesOfATemplateComeInTheOrderOfTheirIdsAndAHigherTemplateOfLowerQualityFirst) {
    openBag({{kGoldApple, 1}, {kCopperApple, 1}}, {{905, kPlainSword, 5},
                                                   {901, kFinerSword},
                                                   {903, kPlainSword, 3},
                                                   {902, kTierMaterial},
                                                   {904, kPlainSword, 4}});
    // Hides the fixture's shown(tag) for the rest of this test. It takes the piece's own id and
    // grade along with the template, since templates alone could not show the order among equal
    // swords; for items both are 0.
    const auto shown = [&] {
        std::vector<std::tuple<int, player::Id, int>> entries;
        for (const BagEntry& entry : bag().curItemData()) entries.emplace_back(entry.id, entry.serverId, entry.grade);
        return entries;
    };
    EXPECT_THAT(shown(), ElementsAre(std::tuple(kCopperApple, 0, 0), std::tuple(kPlainSword, 903, 3),
                                     std::tuple(kPlainSword, 904, 4), std::tuple(kPlainSword, 905, 5),
                                     std::tuple(kTierMaterial, 902, 0), std::tuple(kFinerSword, 901, 0),
                                     std::tuple(kGoldApple, 0, 0)));
    tap(tag::bag::kEquipmentTab);
    EXPECT_THAT(shownTemplates(), ElementsAre(kPlainSword, kPlainSword, kPlainSword, kTierMaterial, kFinerSword));

    // Opened again with two pieces fewer and one of another template, in the lists and counts the first bag left.
    tap(tag::bag::kClose);
    // Changed in the client's data only, while the bag is closed, so the bag must rebuild its list
    // from player().cards when it opens again.
    player().cards.removeEquipment(903);
    player().cards.removeEquipment(901);
    // No grade is set on the message, and the entry is expected with grade 0.
    proto::arming::ArmingGPB added;
    added.set_id(906);
    added.set_armingid(kFinerSword + 1);
    added.set_star(1);
    added.set_type(1);
    player().cards.createArmingFromService(added);
    context().navigator.go(route::Bag{});
    frames(3);
    EXPECT_THAT(shown(), ElementsAre(std::tuple(kCopperApple, 0, 0), std::tuple(kPlainSword, 904, 4),
                                     std::tuple(kPlainSword, 905, 5), std::tuple(kTierMaterial, 902, 0),
                                     std::tuple(kFinerSword + 1, 906, 0), std::tuple(kGoldApple, 0, 0)));
    // The grid's own count must follow the data: seven entries, less two removed, plus one added,
    // make six.
    EXPECT_EQ(widget(tag::bag::kGridPlace)->children().front().as<gui::RowList>()->count(), 6);
}

// Two hundred swords of quality 1 push the single sword of quality 2 to the last of 201 entries,
// far out of view, so it has no cell until it is revealed.
TEST_F(BagTest, AFullGridMakesTheCellsInViewOnlyAndRevealsTheLast) {
    std::vector<Piece> pieces;
    // Ids run from 700 to 899 and stay clear of 999; grades go round from 0 to 4.
    for (int index = 0; index < 200; ++index) pieces.push_back({700 + index, kPlainSword, index % 5});
    pieces.push_back({999, kFinerSword});
    openBag({}, pieces);
    const auto grid = widget(tag::bag::kGridPlace)->children().front().as<gui::RowList>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->count(), 201);
    EXPECT_FALSE(bag().cellOf(kFinerSword));

    tapCell(kFinerSword);
    EXPECT_TRUE(bag().pane().isMove());
    EXPECT_EQ(bag().pane().itemId(), kFinerSword);
    // Back at the top, the last entry gives up its cell while the first ones have theirs again, so
    // a cell must not be kept across scrolling.
    grid->scrollToTop();
    EXPECT_FALSE(bag().cellOf(kFinerSword));
    EXPECT_TRUE(bag().cellOf(kPlainSword));
    // The lines in view and one beyond each edge, and the highlight.
    EXPECT_LE(grid->content()->children().size(), 4U * 7 + 1);

    // A shorter tab, chosen far down the grid, fills no cell from beyond its own list.
    tapCell(kFinerSword);
    // No items were given, so the grid drops from 201 entries to none while it is scrolled to its
    // end, and must come back with all 201.
    tap(tag::bag::kItemsTab);
    EXPECT_EQ(grid->count(), 0);
    tap(tag::bag::kAllTab);
    EXPECT_EQ(grid->count(), 201);
}

TEST_F(BagTest, TheWindowStandsCentredAndStepsAsideSoThatThePaneAndItAreCentredTogether) {
    openBag({{kStaminaBottle, 1}});
    const float middle = engine().screenSize().center().x;
    const auto window = widget(tag::bag::kGridFrame);
    EXPECT_NEAR(window->worldBounds().center().x, middle, 0.5);

    tapCell(kStaminaBottle);
    const auto pane = bag().pane().view()->worldBounds();
    const auto beside = window->worldBounds();
    EXPECT_LT(pane.right(), beside.x);
    // The middle of the whole span from the pane's left edge to the window's right edge, with the
    // gap between the two included.
    EXPECT_NEAR((pane.x + beside.right()) / 2, middle, 0.5);

    // The last bottle used, the pane goes and the window is back in the middle.
    tap(tag::bag::kUse);
    EXPECT_FALSE(bag().pane().isMove());
    EXPECT_NEAR(window->worldBounds().center().x, middle, 0.5);
}

TEST_F(BagTest, AnEmptyBagOpensOnAnEmptyGridAndCloses) {
    openBag({});
    EXPECT_THAT(bag().curItemData(), IsEmpty());
    tap(tag::bag::kEquipmentTab);
    EXPECT_THAT(bag().curItemData(), IsEmpty());
    tap(tag::bag::kClose);
    EXPECT_FALSE(game().feature<inventory::Inventory>().bag.page());
}

// The first use must lower the count in the pane, in the cell and in the player's data. The second
// takes the count to zero, which removes the cell, closes the pane and erases the entry from the
// account instead of leaving it there with 0.
TEST_F(BagTest, UsingABottleLowersItsCountsAndTheLastOneEmptiesTheCell) {
    openBag({{kStaminaBottle, 2}});
    const auto stamina = player().member.attackToken;
    tapCell(kStaminaBottle);
    EXPECT_TRUE(sees("使用"));
    EXPECT_FALSE(shown(tag::bag::kUnitPrice));
    EXPECT_FLOAT_EQ(widget(tag::bag::kUse)->position().x, 74) << "alone, the use button keeps its place";
    tap(tag::bag::kUse);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kOwned)->text(), "1");
    // A single one reads 1, without the x that a stack of two carries in its cell.
    EXPECT_EQ(countInCell(kStaminaBottle), "1");
    // attackToken holds the stamina, and one bottle adds 25.
    EXPECT_EQ(player().member.attackToken, stamina + 25);

    tap(tag::bag::kUse);
    EXPECT_FALSE(bag().cellOf(kStaminaBottle));
    EXPECT_FALSE(bag().pane().isMove());
    EXPECT_FALSE(bag().pane().use());
    EXPECT_EQ(account().items().count(kStaminaBottle), 0);
}

// The bottles vanish from the account alone, so the client still shows three and sends a use that
// is turned down. A later change to the apples must not be taken for the answer to that use.
TEST_F(BagTest, AnUnrelatedItemLineLeavesThePaneAloneAfterARefusedUse) {
    openBag({{kStaminaBottle, 3}, {kCopperApple, 1}});
    tapCell(kStaminaBottle);
    account().mutable_items()->erase(kStaminaBottle); // so the stand-in refuses the use
    tap(tag::bag::kUse);
    // The refused use is still held by the pane, which is the state in which the apple's line
    // arrives.
    EXPECT_TRUE(bag().pane().use());
    // Adds one apple on the server and pushes the change to the client as a grant.
    devserver::Grant(server().context(), account()).add(proto::award::ITEM, 1, kCopperApple).push(socket().session());
    frames(3);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kOwned)->text(), "3");
}

// The count chosen starts at 1, so three plus and one minus give 1 + 3 - 1 = 3. At 10000 each the
// total is 30000, and two of the five apples stay in the cell.
TEST_F(BagTest, SellingPartOfAStackBooksItAsASale) {
    openBag({{kCopperApple, 5}});
    const auto gold = player().member.gold;
    tapCell(kCopperApple);
    EXPECT_TRUE(offers(tag::bag::kSell));
    EXPECT_FALSE(shown(tag::bag::kUse));
    EXPECT_EQ(widget<gui::Label>(tag::bag::kUnitPrice)->text(), "10000");
    tap(tag::bag::kSell);
    tap(tag::bag::kSalePlus);
    tap(tag::bag::kSalePlus);
    tap(tag::bag::kSalePlus);
    tap(tag::bag::kSaleMinus);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kSaleChosen)->text(), "3/5");
    EXPECT_EQ(widget<gui::Label>(tag::bag::kSaleTotal)->text(), "30000");
    tap(tag::bag::kSaleConfirm);
    frames(3);
    EXPECT_TRUE(sees("出售道具"));
    EXPECT_EQ(player().member.gold, gold + 30000);
    EXPECT_EQ(countInCell(kCopperApple), "x2");
    EXPECT_FALSE(bag().saleView());
    EXPECT_FALSE(bag().pane().isMove());
    // The mark is set while a sale is under way and must be gone once it is booked.
    EXPECT_FALSE(game().feature<widgets::AwardToasts>().isSellItem);
}

TEST_F(BagTest, TheOlderItemPopupSellsTheCountTypedWithinWhatIsHeldAndUsesOne) {
    openBag({{kCopperApple, 5}, {kStaminaBottle, 2}});
    auto& bagFeature = game().feature<inventory::Inventory>().bag;
    const auto gold = player().member.gold;
    // What is typed and how many are then sold. A count within what is held is taken as typed; an
    // empty field, zero or too many each sell one. The sales take 2 + 1 + 1 + 1 = 5 apples, so the
    // last case uses up the stack, which the checks after the loop rely on.
    const struct {
        const char* typed;
        std::int64_t sold;
    } cases[]{{"2", 2}, {"", 1}, {"0", 1}, {"99", 1}};
    for (const auto& [typed, sold] : cases) {
        SCOPED_TRACE(typed);
        bagFeature.bagPopView(kCopperApple);
        frames(2);
        // Read afresh in each round, because the label and the expected drop both go by what the
        // earlier sales have left.
        const auto held = player().cards.itemCount(kCopperApple);
        EXPECT_EQ(widget<gui::Label>(tag::bag::kPopOwned)->text(), "拥有：" + std::to_string(held));
        EXPECT_FALSE(shown(tag::bag::kPopUse));
        widget<gui::CursorTextField>(tag::bag::kPopCount)->setText(typed);
        tap(tag::bag::kPopSell);
        frames(3);
        EXPECT_EQ(player().cards.itemCount(kCopperApple), held - sold);
    }
    EXPECT_EQ(player().member.gold, gold + 5 * 10000);
    // The last ones sold, the popup has gone.
    EXPECT_FALSE(bagFeature.popView());

    bagFeature.bagPopView(kStaminaBottle);
    frames(2);
    // What cannot be sold is not offered, and the use stands alone in the middle.
    EXPECT_FALSE(shown(tag::bag::kPopSell));
    EXPECT_FALSE(shown(tag::bag::kPopCountHolder));
    EXPECT_EQ(shown(tag::bag::kPopUse)->position().x, 0);
    const auto stamina = player().member.attackToken;
    tap(tag::bag::kPopUse);
    frames(3);
    EXPECT_GT(player().member.attackToken, stamina);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kPopOwned)->text(), "拥有：1");
    // One of two bottles is used, and the client's count must agree with the account's.
    EXPECT_EQ(player().cards.itemCount(kStaminaBottle), account().items().at(kStaminaBottle));
}

// The comparison is exact down to the line break after the last value. The description label is
// expected to exist with empty text.
TEST_F(BagTest, APieceShowsItsValuesInItsLinesAndHasNoDescriptionOfItsOwn) {
    constexpr int kRing = 10006;
    openBag({}, {{602, kRing}});
    tapCell(kRing);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kAttributes)->text(), "反击:9\n格挡:9\n暴击:6\n");
    EXPECT_EQ(widget<gui::Label>(tag::bag::kDescription)->text(), "");
}

// The plain sword costs 1000, so 408 of the 1408 comes from its strengthening to grade 2. By the
// four fifths in the test's name, that stands for 510 spent.
TEST_F(BagTest, SellingAStrengthenedPieceGivesTheTemplatePriceAndFourFifthsOfItsStrengthening) {
    openBag({}, {{601, kPlainSword, 2}});
    const auto gold = player().member.gold;
    tapCell(kPlainSword);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kUnitPrice)->text(), "1408");
    tap(tag::bag::kSell);
    tap(tag::bag::kSaleMaximum);
    // A plus at the maximum must change nothing: a piece is sold as a stack of one, so the choice
    // stays 1/1.
    tap(tag::bag::kSalePlus);
    EXPECT_EQ(widget<gui::Label>(tag::bag::kSaleChosen)->text(), "1/1");
    EXPECT_EQ(widget<gui::Label>(tag::bag::kSaleTotal)->text(), "1408");
    tap(tag::bag::kSaleConfirm);
    frames(3);
    EXPECT_FALSE(player().cards.equipment().find(601));
    EXPECT_TRUE(sees("出售装备："));
    EXPECT_EQ(player().member.gold, gold + 1408);
    EXPECT_FALSE(bag().cellOf(kPlainSword));
    EXPECT_FALSE(bag().saleView());
}

// The replies are pushed without a sale having been asked for. An id the player does not hold is
// skipped: 999 alone raises no toast, while 701, 999, 702 counts two pieces and uses the name of
// the last, the finer sword.
TEST_F(BagTest, ASaleReplyRemovesTheKnownPiecesAndNamesTheLast) {
    openBag({}, {{701, kPlainSword}, {702, kFinerSword}});
    const auto toastsOf = [&](std::vector<std::int64_t> ids) {
        proto::arming::STCDisArming reply;
        for (const auto id : ids) reply.add_memberarmingid(id);
        socket().session().push(proto::code::ARMING_DIS_ARMING, reply);
        frames(3);
    };
    toastsOf({999});
    EXPECT_FALSE(sees("出售装备"));
    toastsOf({701, 999, 702});
    EXPECT_TRUE(sees(tables().getArmingDataByKey(kFinerSword)->name + "X2"));
    EXPECT_TRUE(player().cards.unwornEquipment().empty());
}

TEST_F(BagTest, CancellingASaleSendsNothingAndTheBackKeyClosesThePopupThenTheBag) {
    openBag({{kCopperApple, 1}});
    tapCell(kCopperApple);
    tap(tag::bag::kSell);
    // Taken with the sale popup already open, so the comparison at the end covers leaving the
    // popup by its button, leaving it by the back key, and closing the bag.
    const auto before = sentSinceLogin().size();
    tap(tag::bag::kSaleCancel);
    EXPECT_FALSE(bag().saleView());
    tap(tag::bag::kSell);
    pressBack();
    EXPECT_FALSE(bag().saleView());
    pressBack();
    EXPECT_FALSE(game().feature<inventory::Inventory>().bag.page());
    EXPECT_EQ(sentSinceLogin().size(), before);
    EXPECT_FALSE(game().feature<widgets::AwardToasts>().isSellItem);
}

// A refusal must not end the sale on the client: popup and sale mark stay together until the
// cancel button clears both.
TEST_F(BagTest, ARefusedSaleKeepsThePopupOpenAndMarkedUntilItIsCancelled) {
    openBag({{kCopperApple, 5}});
    socket().refuse(proto::code::ITEM_SELL_ITEM, proto::error::PARAM);
    tapCell(kCopperApple);
    tap(tag::bag::kSell);
    tap(tag::bag::kSaleConfirm);
    frames(3);
    EXPECT_TRUE(bag().saleView());
    EXPECT_TRUE(game().feature<widgets::AwardToasts>().isSellItem);
    // The refusal's alert is answered first, and only then is the popup's own button tapped.
    tap(core::tag::kAlertOk);
    tap(tag::bag::kSaleCancel);
    EXPECT_FALSE(bag().saleView());
    EXPECT_FALSE(game().feature<widgets::AwardToasts>().isSellItem);
}

// The part is searched for in the tables and not fixed by id. Its button is the use button with
// another text, and it leads to the route for obtaining the equipment made from the part.
TEST_F(BagTest, APotionCanNeitherBeUsedNorSoldAndAPartOpensWhereToObtainIt) {
    const tables::Equipment* made = nullptr;
    int part = 0;
    // There is no break, so the last compound item of the table is the one taken.
    for (const tables::Item& item : tables().itemDataInfo()) {
        if (item.isCompound) part = item.id;
    }
    made = tables::pieceMadeFrom(tables().equipDataInfo(), part);
    // Ends the test here when no equipment is made from the part, since the pointer is
    // dereferenced further down.
    ASSERT_TRUE(made);
    openBag({{kExpPotion, 2}, {part, 1}});
    std::vector<route::ObtainViewer> obtained;
    // Records each move to this route, so the test can read where the button led.
    context().navigator.standIn<route::ObtainViewer>([&](const route::ObtainViewer& to) { obtained.push_back(to); });

    tapCell(kExpPotion);
    EXPECT_FALSE(shown(tag::bag::kSell));
    EXPECT_FALSE(shown(tag::bag::kUse));
    EXPECT_FALSE(shown(tag::bag::kUnitPrice));

    tapCell(part);
    EXPECT_TRUE(sees("合成"));
    const auto before = sentSinceLogin().size();
    tap(tag::bag::kUse);
    ASSERT_EQ(obtained.size(), 1u);
    EXPECT_EQ(obtained[0].templateId, made->id);
    // The button only changes the route; nothing may go to the server.
    EXPECT_EQ(sentSinceLogin().size(), before);
}

// The page goes with the scene, without its close button being tapped. The feature must let go of
// it, or the next move to the bag could not build a fresh page and grid.
TEST_F(BagTest, ABagLeftByAChangeOfSceneOpensAgainWithItsGrid) {
    openBag({{kCopperApple, 1}});
    changeScene();
    EXPECT_FALSE(game().feature<inventory::Inventory>().bag.page());
    context().navigator.go(route::Bag{});
    frames(3);
    EXPECT_EQ(bag().curTag(), tag::bag::kAllTab);
    EXPECT_TRUE(bag().cellOf(kCopperApple));
}

} // namespace
