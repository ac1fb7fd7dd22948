#include <gmock/gmock.h>

#include "app/Features.h"
#include "devserver/Context.h"
#include "devserver/Session.h"
#include "features/city/City.h"
#include "features/inventory/Inventory.h"
#include "player/Player.h"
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
        socket().session().push(proto::code::GET_TREASURE_BOX, message);
        frames(3);
    }

    std::vector<int> picked() {
        std::vector<int> ids;
        for (const auto& pick : socket().sent().all<CTSPickTreasureBox>(proto::code::PICK_TREASURE_BOX)) {
            ids.insert(ids.end(), pick.ids().begin(), pick.ids().end());
        }
        return ids;
    }

    bool buildingShown() { return game().feature<city::City>().news.hasTreasureBox; }
    void tapBuilding() {
        context().navigator.go(route::TreasureBox{});
        frames(3);
    }
};

TEST_F(BoxTest, TheBuildingHoldsTheFirstBoxesAndGivesTheNewestFirst) {
    logInWithBoxes({7, 8});
    EXPECT_TRUE(buildingShown());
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

TEST_F(BoxTest, ALaterBoxFallsAndIsPickedOnceWhenTapped) {
    logInWithBoxes({});
    socket().session().push(proto::code::GET_TREASURE_BOX, proto::item::STCGetTreasureBox());
    frames(3);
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

TEST_F(BoxTest, EveryCityShowsTheBuildingWhileBoxesWait) {
    logInWithBoxes({101});
    tapBuilding();
    changeScene();
    drop(102);
    context().navigator.go(route::City{});
    wait(1);
    EXPECT_TRUE(buildingShown());
    EXPECT_TRUE(shown(gui::Tag{5052}));
    tapBuilding();
    EXPECT_THAT(picked(), ElementsAre(101, 102));
    EXPECT_FALSE(buildingShown());
}

} // namespace
