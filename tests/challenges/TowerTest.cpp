/*
 * Tests the tower: climbing floor by floor, the reset after a defeat, chests, the jump to a floor,
 * the ranking, and the figure drawn for the player. The tests seed the server's tower record
 * before login, open the tower through the city and act by tapping. Where a case is hard to reach
 * by play, they set the client's fields or push a server message directly. The client then has to
 * agree with the server's account, and the last test checks the floor positions without starting a
 * game.
 */
#include <gmock/gmock.h>

#include "core/Session.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/account/Holdings.h"
#include "devserver/state.pb.h"
#include "engine/armature/Armature.h"
#include "features/battle/hud/HudTags.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/tower/TowerTags.h"
#include "features/challenges/tower/UnderTownView.h"
#include "features/prebattle/Tags.h"
#include "gui/BitmapLabel.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/undertown.pb.h"
#include "support/Explorer.h"
#include "support/Fights.h"
#include "support/GameTest.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"
#include "widgets/Figures.h"

namespace {

namespace tag = challenges::towerTag;
namespace code = proto::code;
constexpr gui::Tag kConfirm{3989};

class TowerTest : public support::GameTest {
protected:
    challenges::Tower& tower() { return game().feature<challenges::Challenges>().tower; }
    bool hasSent(int code) { return std::ranges::count(sentSinceLogin(), code) > 0; }

    // The edit works on the server's record before login, so the tower opens with it. Changes made
    // later to tower() touch the client alone, and those made to account() the server alone.
    void openTower(int level = 40, std::function<void(devserver::state::Tower&)> edit = {}) {
        logIn({.level = level, .edit = [edit](auto& account) {
                   if (edit) edit(*account.mutable_tower());
               }});
        // The city turns to its tower and opens it, as it does on the way back from a tower battle.
        context().navigator.go(core::route::City{core::route::CityEntry::Tower});
        // Waits for the close button too, since the view exists before it can be tapped.
        waitUntil([&] { return tower().view() && offers(tag::kShutDown); });
        wait(0.3);
    }

    std::string textOf(const char* name) { return widget<gui::Label>(name)->text(); }

    support::Explorer explorer{*this};
};

TEST_F(TowerTest, TheBackKeyClosesTheTowerAsItsCloseButtonDoes) {
    openTower();
    pressBack();
    EXPECT_FALSE(tower().view());
    EXPECT_FALSE(sees("主神，这就要离开神界了吗？"));
}

TEST_F(TowerTest, AWinClimbsOneFloorAndShowsTheNextFloorsAward) {
    openTower();
    EXPECT_EQ(textOf(tag::kCurrentFloor), "0层");
    EXPECT_TRUE(sees("下一层掉落"));
    tap(tag::kChallenge);
    // The figure walks first, and only then is the enemy asked for.
    EXPECT_FALSE(hasSent(code::UNDER_TOWN_CHALLENGE));
    // Half a second covers the figure's walk, at the end of which the request goes out.
    wait(0.5);
    EXPECT_TRUE(hasSent(code::UNDER_TOWN_CHALLENGE));
    const auto silver = account().member().silvercoin();
    explorer.fight();
    waitUntil([&] { return tower().view() && offers(tag::kShutDown); }, 60);
    wait(1);
    EXPECT_EQ(account().tower().curfloor(), 1);
    EXPECT_EQ(textOf(tag::kCurrentFloor), "1层");
    EXPECT_EQ(textOf(tag::kBestFloor), "1层");
    // The names differ between the sides: the client's gold is the server's silvercoin, while the
    // server's gold is the client's diamond.
    EXPECT_EQ(player().member.gold, account().member().silvercoin());
    EXPECT_GT(account().member().silvercoin(), silver);
    const auto self = tower().view()->get(tag::kTowerRoot)->get(tag::kSelfRole);
    // The figure must stand where the view places floor 1, which shows that the tower was redrawn
    // for the new floor and not just its labels.
    EXPECT_EQ(self->position(), challenges::UnderTownView::getSelfRolePosition(1));
}

TEST_F(TowerTest, TheTenthFloorPaysWhatItsPreviewNamesAndTheResultShowsEachIcon) {
    openTower(40, [](auto& record) {
        // Starting on floor 9 makes 10 the next one, so a single win reaches it.
        record.set_curfloor(9);
        record.set_maxfloor(9);
    });
    waitUntil([&] { return tower().monsterlist.contains(10); });
    // A copy, because the list may change once the battle is won while the promise is still needed
    // to check the payment.
    const auto promised = tower().monsterlist.at(10).award.awarditems();
    EXPECT_EQ(widget(tag::kAwardHolder)->childCount(), static_cast<std::size_t>(promised.size()));
    // Gives what the account holds of the kind a line pays, or -1 for a kind that is not compared.
    // It is called before and after the battle, and the difference must be the line's value.
    const auto heldOf = [&](const proto::award::AwardItemGPB& line) -> std::int64_t {
        const auto& member = account().member();
        switch (line.type()) {
            case proto::award::SPAR: return member.spar();
            case proto::award::GOLD: return member.gold();
            case proto::award::ITEM: return devserver::itemCount(account(), static_cast<int>(line.subvalue()));
            default: return -1; // Experience and gold coins may also come with a level reached.
        }
    };
    std::vector<std::int64_t> before;
    std::size_t iconsShown = 0;
    for (const auto& line : promised) {
        before.push_back(heldOf(line));
        // Experience and silver are paid but have no icon in the result's list, so they are left
        // out of the expected number.
        if (line.type() != proto::award::EXP && line.type() != proto::award::SILVER) ++iconsShown;
    }

    tap(tag::kChallenge);
    const auto ok = support::attackToResult(*this);
    // Asserted because the comparisons below only make sense after a win; a defeat pays no floor.
    ASSERT_EQ(account().tower().curfloor(), 10);
    // Every icon of the result stands for a line of the preview: none is left out, no place stays empty.
    EXPECT_EQ(widget<gui::ScrollView>("ScrollView")->content()->childCount(), iconsShown);
    for (int index = 0; index < promised.size(); ++index) {
        if (before[index] < 0) continue;
        // Assumes that each compared kind or item occurs in one line only. Two lines for the same
        // item would each see the sum of both.
        EXPECT_EQ(heldOf(promised[index]), before[index] + promised[index].value()) << promised[index].type();
    }
    tapNode(ok);
}

TEST_F(TowerTest, AfterADefeatTheChallengeWaitsForAResetWhichTheFirstTimeIsFree) {
    openTower(40, [](auto& record) {
        // A negative floor marks a defeat: -4 means beaten after reaching floor 4. The label shows
        // it without the sign, and only a reset brings the challenge back.
        record.set_curfloor(-4);
        record.set_maxfloor(4);
    });
    EXPECT_EQ(textOf(tag::kCurrentFloor), "4层");
    EXPECT_FALSE(offers(tag::kChallenge));
    tap(tag::kReset);
    EXPECT_TRUE(sees("您还有2重置机会"));
    EXPECT_TRUE(sees("本次免费"));
    tap(kConfirm);
    waitUntil([&] { return offers(tag::kChallenge); });
    EXPECT_EQ(textOf(tag::kCurrentFloor), "0层");
    // The free reset is used up, and the client already knows the price of the next one.
    EXPECT_EQ(tower().resetCost, 20);
}

TEST_F(TowerTest, AChestIsShownOnceAndAClaimTakesOneEntryOffTheList) {
    openTower(40, [](auto& record) {
        record.set_curfloor(10);
        record.set_maxfloor(10);
        // Two chests wait, so that one can be claimed while the other must stay.
        for (const int floor : {5, 10}) record.add_boxes(floor);
    });
    const auto& labels = tower().view()->get(tag::kBoxes)->children();
    const auto label = std::ranges::find_if(labels, [](const auto& node) {
        const auto* text = dynamic_cast<const gui::Label*>(node.get());
        return text && text->text() == "5层";
    });
    ASSERT_NE(label, labels.end());
    EXPECT_EQ(dynamic_cast<const gui::Label&>(**label).style().size, 24);
    const auto diamonds = account().member().gold();
    // A chest's node is named after its floor number.
    tapNode(tower().view()->get(tag::kBoxes)->get("5"));
    waitUntil([&] { return offers(tag::kBoxClaim); });
    tower().showBox(10);
    wait(0.5);
    int views = 0;
    // Counts the claim buttons in the whole scene, each match adding 1, so a second popup lying
    // over the first would be noticed.
    scene()->visit([&](const engine::Node& node) { views += node.name() == tag::kBoxClaim; });
    EXPECT_EQ(views, 1) << "a second answer while one is open opens nothing";
    // The second call opens nothing but still changes the remembered chest. That is why boxID is
    // set back to 5 before the claim below.
    EXPECT_EQ(tower().boxID, 10);
    // A floor's box listed twice: a claim takes one of them.
    const std::vector<int> boxes = tower().boxes;
    // With 5, 10, 5 a claim of 5 leaves 10, 5: the first match goes and the later one stays.
    // Removing by value would leave only 10.
    tower().boxes = {5, 10, 5};
    proto::undertown::STCGetBox claimed;
    claimed.set_boxid(5);
    socket().push(code::UNDER_TOWN_GET_BOX, claimed);
    frames(3);
    EXPECT_EQ(tower().boxes, (std::vector{10, 5}));
    // The pushed claim reached only the client, while the server still holds both chests. The old
    // list is put back so the real claim starts with the sides in agreement.
    tower().boxes = boxes;

    tower().boxID = 5;
    tap(tag::kBoxClaim);
    waitUntil([&] { return tower().boxes == std::vector{10}; });
    wait(0.3);
    EXPECT_EQ(account().member().gold(), diamonds + 15);
    EXPECT_EQ(player().member.diamond, account().member().gold());
    EXPECT_FALSE(tower().view()->get(tag::kBoxes)->find("5"));
}

TEST_F(TowerTest, TheJumpWaitsForTenFloorsAndAVipLevelAndGoesToTheChosenFloor) {
    // One floor short of the ten needed, so the tap gives the hint and asks nothing.
    openTower(40, [](auto& record) { record.set_maxfloor(9); });
    tap(tag::kSweep);
    EXPECT_TRUE(sees("该功能达到10层后下一轮解锁"));
    EXPECT_FALSE(hasSent(code::UNDER_TOWN_SHOW_SWEEP));

    // Only the client's best floor is raised, which clears the first condition and leaves the
    // missing VIP level as the one that stops the request.
    tower().maxFloor = 12;
    wait(0.3);
    tap(tag::kSweep);
    EXPECT_FALSE(hasSent(code::UNDER_TOWN_SHOW_SWEEP));

    // Floor and VIP level are written on the server, and the level on the client as well, since
    // nothing here pushes the change from one to the other.
    account().mutable_member()->set_vipgrad(1);
    account().mutable_tower()->set_maxfloor(12);
    player().member.vipGrad = 1;
    wait(0.3);
    tap(tag::kSweep);
    waitUntil([&] { return sees("当前最高记录:12"); });
    // Asks again while the list is open, as a second answer arriving late would.
    tower().sendShowSweep();
    wait(0.5);
    int views = 0;
    scene()->visit([&](const engine::Node& node) { views += node.name() == tag::kSweepOk; });
    EXPECT_EQ(views, 1) << "one jump list at a time";
    wait(0.3); // Touches rest a moment after the button.
    // Confirming without a choice gives a hint and keeps the list open, so that a floor can still
    // be picked.
    tap(tag::kSweepOk);
    EXPECT_TRUE(sees("请选择您所要去的层"));
    tapText("跳转至3层");
    tap(tag::kSweepOk);
    waitUntil([&] { return tower().curFloor == 3; });
    EXPECT_EQ(account().tower().curfloor(), 3);
    EXPECT_EQ(textOf(tag::kCurrentFloor), "3层");
}

TEST_F(TowerTest, TheRankingListsTheBestFloorsAndOpensAPlayersFormation) {
    openTower(40, [](auto& record) { record.set_maxfloor(30); });
    tap(tag::kTowerRanking);
    waitUntil([&] { return sees("地下城排行"); });
    wait(0.3);
    EXPECT_TRUE(sees("30层"));
    EXPECT_EQ(widget<gui::Label>(tag::kMyRank)->text(), "");
    // Raised after the ranking was already shown. The card still reads 4, so it gets the level
    // when it is opened and not from the list.
    account().mutable_member()->set_vipgrad(4);
    tapText(account().member().name());
    waitUntil([&] { return sees("玩家信息"); });
    EXPECT_EQ(widget(tag::kCardVip)->get<gui::BitmapLabel>("digits")->text(), "4");
    // Five heroes above four cards, each row centred, 74 apart at 0.8.
    const auto icons = widget(tag::kCardFormation)->children();
    ASSERT_EQ(icons.size(), 9u);
    // The offsets follow from centring: five places run from -2 to 2 times 74, four from -1.5 to
    // 1.5 times 74, which is -111, -37, 37 and 111.
    const float heroes[]{-148, -74, 0, 74, 148}, cards[]{-111, -37, 37, 111};
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(icons[index]->position().x, index < 5 ? heroes[index] : cards[index - 5]);
        EXPECT_FLOAT_EQ(icons[index]->position().y, index < 5 ? -6 : -125);
        EXPECT_FLOAT_EQ(icons[index]->scale().x, 0.8f);
    }
}

TEST_F(TowerTest, ThePlayersFigureIsTheFirstHeroOfTheCampaignFormationInTheOrderOfItsCells) {
    openTower();
    // A reference into the client's own formation, so the changes below are what the view reads.
    // The map is sorted by cell, which gives the order the title speaks of.
    auto& cells = player().formations.lineUp.at(1).location;
    ASSERT_GE(cells.size(), 2u);
    // The hero of the highest id goes to the first cell, its occupant to the hero's cell.
    const auto highest = std::ranges::max_element(cells, {}, [](const auto& cell) { return cell.second; });
    const player::Id hero = highest->second;
    const int cell = highest->first;
    // If cell 1 is taken, the two heroes change places. If it is free, the old cell is removed, so
    // the hero does not stand in the formation twice.
    if (cells.contains(1)) {
        cells[cell] = cells[1];
    } else {
        cells.erase(cell);
    }
    cells[1] = hero;
    // The figure was drawn when the tower opened, so the view must set itself up again to take in
    // the changed formation.
    tower().view()->onEnterInit();
    const auto figure = tower().view()->get(tag::kSelfRole)->find<engine::Armature>(widgets::kFigure);
    ASSERT_TRUE(figure);
    const auto& kind = *tables().getGeneralDataByKey(player().cards.heroes().find(hero)->templateId);
    EXPECT_THAT(figure->path(), testing::HasSubstr(kind.headPic));
}

TEST_F(TowerTest, AnInfoReplyDrawsNothingAndTheLastBattlesMarksOutliveALogout) {
    openTower(40, [](auto& record) { record.add_boxes(5); });
    // Emptied and redrawn so that chest 5 is gone from the screen. If it came back, the info reply
    // would have drawn it.
    tower().boxes.clear();
    tower().view()->initBox();
    context().socket.send(code::UNDER_TOWN_INFO, proto::undertown::CTSGetInfo());
    waitUntil([&] { return !tower().boxes.empty(); });
    EXPECT_FALSE(tower().view()->get(tag::kBoxes)->find("5"));
    // Both marks are set by hand and must survive the logout, unlike the lists of the other
    // challenges, which are forgotten.
    tower().isWinEff = tower().isShowLose = true;
    context().session.loggedOut();
    EXPECT_TRUE(tower().isWinEff);
    EXPECT_TRUE(tower().isShowLose);
}

TEST_F(TowerTest, AHeroOrACardInAFloorsAwardOrAChestIsDrawnWholeWithoutAFragmentBadge) {
    openTower(40, [](auto& record) {
        record.set_curfloor(10);
        record.set_maxfloor(10);
        record.add_boxes(10);
    });
    // A hero and a skill card of the player's, given as three of their fragments would be.
    const auto hero = player().cards.heroes().where([](const auto&) { return true; });
    const auto card = player().cards.skillCards().where([](const auto&) { return true; });
    ASSERT_TRUE(!hero.empty() && !card.empty());
    proto::award::AwardEntryGPB award;
    for (const auto& [kind, templateId] : {std::pair{proto::award::GENERAL, hero.front()->templateId},
                                           std::pair{proto::award::ARMING, card.front()->templateId}}) {
        auto& line = *award.add_awarditems();
        line.set_type(kind);
        line.set_subvalue(templateId);
        // A value of 3 on a whole hero or card is the case that could be mistaken for three
        // fragments.
        line.set_value(3);
    }
    // Counts the images under a node whose path names the fragment icon. It looks at the drawn
    // nodes, so it works for the floor's award and the chest alike.
    const auto badges = [](engine::Node& holder) {
        int found = 0;
        holder.visit([&](engine::Node& node) {
            const auto* image = dynamic_cast<const gui::Image*>(&node);
            found += image && image->imagePath().find("suipianIcon") != std::string_view::npos;
        });
        return found;
    };
    proto::undertown::STCGetMonster floor;
    // Floor 11 follows the seeded 10, so its award is the one on display. Floor, monster and award
    // are parallel lists with one entry each, and the monster is borrowed from a floor already
    // known.
    floor.add_floor(11);
    floor.add_monster(tower().monsterlist.begin()->second.monster);
    *floor.add_awards() = award;
    socket().push(code::UNDER_TOWN_MONSTER, floor);
    frames(3);
    auto& shown = *tower().view()->get(tag::kAwardHolder);
    // One node for each line of the award; without this check a holder left empty would also have
    // no badges.
    EXPECT_EQ(shown.childCount(), 2u);
    EXPECT_EQ(badges(shown), 0);

    tapNode(tower().view()->get(tag::kBoxes)->get("10"));
    waitUntil([&] { return offers(tag::kBoxClaim); });
    proto::undertown::STCShowBox box;
    *box.mutable_award() = award;
    box.set_available(true);
    // The first popup has to go, because a chest answered while another is open opens nothing.
    tap(tag::kPopupClose);
    // The answer is pushed without a request, so the chest it belongs to is set by hand.
    tower().boxID = 10;
    socket().push(code::UNDER_TOWN_SHOW_BOX, box);
    waitUntil([&] { return offers(tag::kBoxClaim); });
    EXPECT_EQ(badges(*widget(tag::kBoxAwards)), 0);
}

TEST_F(TowerTest, TheNextOpeningAfterADefeatShowsTheFloorReachedUntilTapped) {
    openTower(40, [](auto& record) { record.set_curfloor(-7); });
    tap(tag::kShutDown);
    // Stands in for a lost battle. The mark lasts until the next opening, which shows the floor
    // reached and clears it.
    tower().isShowLose = true;
    context().navigator.go(core::route::City{core::route::CityEntry::Tower});
    waitUntil([&] { return tower().view() && sees("7"); });
    EXPECT_FALSE(tower().isShowLose);
    waitUntil([&] { return offers("dimmer"); });
    // The dimmer lies over the tower and takes the touches, so the close button cannot be tapped
    // until the floor number is dismissed.
    EXPECT_FALSE(offers(tag::kShutDown));
    tap("dimmer");
    wait(0.3);
    EXPECT_TRUE(offers(tag::kShutDown));
}

TEST(TowerGeometry, FloorsAlternateSidesAndTheAttackGoesDown) {
    using View = challenges::UnderTownView;
    // Even floors stand at x 250 and odd ones at 420, as 0, 3 and 4 show; 3 and 4 also share one
    // height.
    EXPECT_EQ(View::getSelfRolePosition(0), (gui::Vec2{250, 420}));
    EXPECT_EQ(View::getSelfRolePosition(3), (gui::Vec2{420, 300}));
    EXPECT_EQ(View::getSelfRolePosition(4), (gui::Vec2{250, 300}));
    // From floor 0 at (250, 420) the attack ends 55 to the right and 80 lower. From floor 1 it
    // ends at 365, which is 55 to the left of the odd side's 420, so both lead inwards and down.
    EXPECT_EQ(View::getAtkPos(0).second, (gui::Vec2{305, 340}));
    EXPECT_EQ(View::getAtkPos(1).second, (gui::Vec2{365, 220}));
}

} // namespace
