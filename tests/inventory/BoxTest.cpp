/*
 * Checks treasure boxes in two places: those that wait in the city's building or fall over the
 * screen, and the screen where boxes held as items are opened. The first fixture writes boxes into
 * the account, pushes later ones as messages and reads back the pick requests the client sent. The
 * second writes items and follows an opening from the tap, through a delayed use request, to the
 * prizes. Timing matters in both, so the waits between steps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/WindowTags.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "devserver/Session.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/scene/MainScene.h"
#include "features/inventory/Inventory.h"
#include "features/inventory/box/BoxScreen.h"
#include "features/inventory/box/BoxTags.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/error.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
namespace route = core::route;
using proto::item::CTSPickTreasureBox;

constexpr int kBronzeBox = 301;

class BoxTest : public support::GameTest {
protected:
    // Logs in with three of item 1, from which the potions won are counted, and one bronze box for
    // each id. An empty list gives a login with no box waiting.
    void logInWithBoxes(const std::vector<int>& ids) {
        logIn({.level = 30, .edit = [&](devserver::state::Account& account) {
                   (*account.mutable_items())[1] = 3;
                   for (const int id : ids) {
                       auto& box = *account.mutable_inventory()->add_boxes();
                       box.set_id(id);
                       box.set_remainsec(60);
                       box.set_itemid(kBronzeBox);
                       box.set_count(1);
                   }
                   account.mutable_inventory()->set_lastboxid(100);
               }});
        frames(3);
    }

    /// As the stand-in does when a box drops.
    void drop(int id) {
        proto::item::STCGetTreasureBox message;
        auto& box = *message.add_boxes();
        box.set_id(id);
        box.set_remainsec(60);
        box.set_itemid(kBronzeBox);
        box.set_count(1);
        *account().mutable_inventory()->add_boxes() = box;
        // Pushed only once the account holds the box as well, so that a pick request finds it on
        // the server.
        socket().session().push(proto::code::GET_TREASURE_BOX, message);
        frames(3);
    }

    // Joins the ids of the pick requests in the order they were sent. One request may carry
    // several ids, and a box asked for twice would appear twice, which is how the tests notice a
    // repeated pick.
    std::vector<int> picked() {
        std::vector<int> ids;
        for (const auto& pick : socket().sent().all<CTSPickTreasureBox>(proto::code::PICK_TREASURE_BOX)) {
            ids.insert(ids.end(), pick.ids().begin(), pick.ids().end());
        }
        return ids;
    }

    // Dereferences the city's scene, so the city must have been built when this is called.
    bool buildingShown() {
        return game().feature<city::City>().scene()->building(city::Building::TreasureBox)->isVisibleInScene();
    }
    // Takes the building's route and not a tap on its node, so it also works while the building is
    // hidden.
    void tapBuilding() {
        context().navigator.go(route::TreasureBox{});
        frames(3);
    }
};

// Each visit gives one box, 8 before 7, and the third visit finds none and sends nothing. The
// potions go from 3 to 7, two for each box.
TEST_F(BoxTest, TheBuildingHoldsTheFirstBoxesAndGivesTheNewestFirst) {
    logInWithBoxes({7, 8});
    EXPECT_TRUE(buildingShown());
    // A falling box has a node named by its id; one held by the building has none.
    EXPECT_FALSE(shown("7"));
    const auto gold = player().member.gold;
    tapBuilding();
    EXPECT_THAT(picked(), ElementsAre(8));
    EXPECT_TRUE(buildingShown());
    tapBuilding();
    tapBuilding();
    EXPECT_THAT(picked(), ElementsAre(8, 7));
    EXPECT_FALSE(buildingShown());
    // Two bronze boxes: two potions each, and no coins.
    EXPECT_EQ(player().cards.itemCount(1), 7);
    EXPECT_EQ(player().member.gold, gold);
}

TEST_F(BoxTest, OnlyTheFirstMessageOfTheLoginShowsTheBuildingWhichTheCityHidesWhenBuiltAgain) {
    logInWithBoxes({7, 8});
    drop(9);
    // Gives the box time to fall before it is tapped.
    wait(3.5);
    tap("9");
    EXPECT_TRUE(buildingShown()) << "a falling box neither shows nor hides it";
    changeScene();
    context().navigator.go(route::City{});
    wait(1);
    EXPECT_FALSE(buildingShown());
    // Boxes 7 and 8 are still held although the building is hidden, so its visibility must not be
    // taken as a sign that the table is empty.
    EXPECT_THAT(game().feature<inventory::Inventory>().boxes.boxTable(), SizeIs(2));

    // A new login starts afresh: its first message shows the building again, emptying it hides it,
    // and box 10 then falls without bringing it back.
    logInWithBoxes({7});
    tapBuilding();
    EXPECT_FALSE(buildingShown());
    drop(10);
    EXPECT_FALSE(buildingShown()) << "a later box falls";
    EXPECT_TRUE(shown("10"));
}

// With no box at login the building stays hidden and box 101 falls. Once it is picked by a tap, a
// visit to the building must not ask for it again.
TEST_F(BoxTest, ALaterBoxFallsAndIsPickedOnceWhenTapped) {
    logInWithBoxes({});
    EXPECT_FALSE(buildingShown());
    drop(101);
    wait(3.5);
    tap("101");
    EXPECT_FALSE(shown("101"));
    EXPECT_THAT(picked(), ElementsAre(101));
    tapBuilding();
    EXPECT_THAT(picked(), ElementsAre(101));
    EXPECT_THAT(game().feature<inventory::Inventory>().boxes.boxTable(), IsEmpty());
}

// Nodes of falling boxes go by the box's id, and the chat line puts up a node named 8 for the
// player. Box 8 waits in the building and has no node of its own, so picking it must leave the
// player's in place.
TEST_F(BoxTest, TheBuildingTakesAFallingBoxAlongButNotAPlayerNamedLikeABox) {
    logInWithBoxes({8});
    context().navigator.go(route::Chat{});
    wait(0.5);
    proto::chat::STCChatMessage line;
    line.set_channel(proto::chat::WORLD);
    line.set_from("8");
    line.set_headportrait(1);
    line.set_msg("hello");
    server().context().sessions.push(account().id(), proto::code::CHAT_CHAT_MESSAGE, line);
    drop(9);
    // Both nodes must exist beforehand, or the later checks that one goes and the other stays
    // would prove nothing.
    ASSERT_TRUE(shown("8"));
    ASSERT_TRUE(shown("9"));
    tapBuilding();
    EXPECT_THAT(picked(), ElementsAre(9));
    EXPECT_FALSE(shown("9"));
    tapBuilding();
    EXPECT_THAT(picked(), ElementsAre(9, 8));
    EXPECT_TRUE(shown("8"));
}

class BoxScreenTest : public support::GameTest {
protected:
    // Sets the given counts and leaves the account's other items alone, so a test reads the
    // starting count of an item it did not give. A failed ASSERT here ends only this helper, and
    // the calling test goes on.
    void logInWithItems(std::map<int, std::int64_t> items) {
        logIn({.level = 30, .edit = [items](devserver::state::Account& account) {
                   for (const auto& [id, count] : items) (*account.mutable_items())[id] = count;
               }});
        context().navigator.go(core::route::BoxScreen{});
        wait(0.5);
        ASSERT_TRUE(screen());
    }
    engine::Ref<inventory::BoxScreen> screen() { return game().feature<inventory::Inventory>().boxes.screen(); }
    // A row is named by its item's id, which lets tests compare the rows as text.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (const auto& row : screen()->rows()) names.push_back(row->name());
        return names;
    }
    int usesSent() { return socket().sent().count(proto::code::ITEM_UESD_ITEM); }
};

// Items 1 and 786 are held but are not treasure boxes, so they get no row. The first row is chosen
// without a tap, and a tap on another moves the highlight.
TEST_F(BoxScreenTest, OnlyTreasureBoxesAreListedAndTheFirstIsChosen) {
    logInWithItems({{1, 4}, {302, 2}, {981, 1}, {786, 3}});
    EXPECT_THAT(rowNames(), ElementsAre("302", "981"));
    EXPECT_EQ(screen()->chosen(), 302);
    EXPECT_TRUE(sees("白银宝箱"));
    EXPECT_EQ(screen()->get<gui::Label>(inventory::tag::box::kCount)->text(), "拥有：2");
    EXPECT_TRUE(screen()->rows()[0]->get(inventory::tag::box::kRowSelection)->isVisible());
    tapNode(screen()->rows()[1]);
    EXPECT_EQ(screen()->chosen(), 981);
    EXPECT_TRUE(sees("勇士的犒赏"));
    EXPECT_FALSE(screen()->rows()[0]->get(inventory::tag::box::kRowSelection)->isVisible());
}

// Half a second after the tap nothing has been sent and the button is blocked; after one and a
// half seconds there is exactly one request; a second later the prizes are out and the button is
// free for the last box.
TEST_F(BoxScreenTest, OpeningShakesTheBoxAndUsesOneASecondLaterWhoseGoodsComeOutOverIt) {
    logInWithItems({{302, 2}, {2, 1}});
    // Read before the opening, because the login may already bring some of these.
    const auto tickets = player().cards.itemCount(786);
    tap(inventory::tag::box::kOpen);
    wait(0.5);
    EXPECT_EQ(usesSent(), 0);
    EXPECT_FALSE(canTap(widget<gui::Widget>(inventory::tag::box::kOpen)));
    wait(1);
    EXPECT_EQ(usesSent(), 1);
    const auto use = socket().sent().last<proto::item::CTSUesdItem>(proto::code::ITEM_UESD_ITEM);
    EXPECT_EQ(use.item().type(), 302);
    EXPECT_EQ(use.item().count(), 1);
    wait(1);
    // A silver box: two of potion 2 and three sweep tickets; the box itself is not shown.
    ASSERT_EQ(screen()->prizes().size(), 2U);
    EXPECT_EQ(player().cards.itemCount(302), 1);
    EXPECT_EQ(player().cards.itemCount(2), 3);
    EXPECT_EQ(player().cards.itemCount(786), tickets + 3);
    EXPECT_EQ(account().items().at(302), 1);
    EXPECT_EQ(screen()->get<gui::Label>(inventory::tag::box::kCount)->text(), "拥有：1");
    EXPECT_FALSE(screen()->isOpening());

    // The last one: the list empties.
    tap(inventory::tag::box::kOpen);
    wait(2.5);
    EXPECT_EQ(player().cards.itemCount(302), 0);
    EXPECT_TRUE(screen()->rows().empty());
    EXPECT_TRUE(shown(inventory::tag::box::kEmptyNote));
    EXPECT_FALSE(shown(inventory::tag::box::kOpen));
}

TEST_F(BoxScreenTest, ABoxOfManyGoodsShowsTenInTwoRowsAndARefusalClosesTheBoxAgain) {
    logInWithItems({{986, 1}, {981, 1}});
    // The rows come as 981, 986, so the second is the box of many goods.
    tapNode(screen()->rows()[1]);
    ASSERT_EQ(screen()->chosen(), 986);
    tap(inventory::tag::box::kOpen);
    wait(2.5);
    const auto& prizes = screen()->prizes();
    ASSERT_EQ(prizes.size(), 10U);
    // Prizes 0 to 4 make the upper row and 5 to 9 the lower, so the first stands at the upper left
    // and the last at the lower right.
    EXPECT_EQ(prizes[0]->position(), (gui::Vec2{-180, 60}));
    EXPECT_EQ(prizes[9]->position(), (gui::Vec2{180, -60}));
    // Every name can be read apart from its neighbours', and above the next row.
    const auto textOf = [&](std::size_t index) {
        // Works out the area of the words alone, since a label's bounds may be wider than its
        // text. A rectangle of the text's size is laid over the middle of the bounds and taken to
        // world coordinates: bounds from 0 to 100 with a text 40 wide give 30 to 70.
        const auto name = prizes[index]->findByName("lab").as<gui::Label>();
        const engine::Rect box = name->bounds();
        const engine::Size text = name->textSize();
        const engine::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
        return name->worldTransform().apply(
            engine::Rect{middle.x - text.width / 2, middle.y - text.height / 2, text.width, text.height});
    };
    for (std::size_t index = 0; index + 1 < prizes.size(); ++index) {
        // Prize 4 ends the upper row and 5 begins the lower, so that pair is not compared. The
        // loop's bound leaves out prize 9, which has no successor.
        if (index % 5 != 4) {
            EXPECT_LT(textOf(index).right() + 16, textOf(index + 1).x) << index;
        }
        // The prize beneath is five further on. Since y grows upwards, its top must lie below the
        // lower edge of the text.
        if (index < 5) {
            EXPECT_LT(prizes[index + 5]->shownBounds().top(), textOf(index).y) << index;
        }
    }
    // The only 986 is used up, so the choice falls to the box that remains.
    EXPECT_EQ(screen()->chosen(), 981);

    // The refusal must undo the opening: no box is lost, and the button can be tapped again once
    // the alert is answered.
    socket().refuse(proto::code::ITEM_UESD_ITEM, proto::error::PARAM);
    tap(inventory::tag::box::kOpen);
    wait(2);
    EXPECT_TRUE(shown(core::tag::kAlertOk));
    EXPECT_FALSE(screen()->isOpening());
    EXPECT_EQ(player().cards.itemCount(981), 1);
    tap(core::tag::kAlertOk);
    EXPECT_TRUE(canTap(widget<gui::Widget>(inventory::tag::box::kOpen)));
}

} // namespace
