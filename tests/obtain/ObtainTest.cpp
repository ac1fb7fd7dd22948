/*
 * Tests the viewer that tells how to obtain something: by composing it from materials, by a stage
 * that drops it, or not at all. The viewer keeps a trail of targets; choosing a material lengthens
 * it, going back or composing shortens it, and the last entry is what the screen shows. Tests log
 * in with a chosen set of equipment, open the viewer by its route and follow the trail, the
 * labels, the player's mirror and the server's account. Several also leave the scene, since the
 * trail can outlast the view and be opened again later.
 */
#include <gmock/gmock.h>

#include "core/routes/Campaign.h"
#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "devserver/state.pb.h"
#include "engine/armature/Armature.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/map/PveView.h"
#include "features/obtain/Obtain.h"
#include "features/obtain/viewer/IndAndSynTags.h"
#include "features/obtain/viewer/IndAndSynView.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "tables/Tables.h"
#include "widgets/MyPageView.h"

namespace {

namespace tag = obtain::tag;
using core::route::ObtainReturn;
using core::route::ObtainViewer;
constexpr int kArming = proto::award::ARMING;

// Tier pieces of the first slot: the third quality needs 40101 and 40102, which need 40001 + 40002 and 40002 + 40003.
constexpr int kTier3 = 40201, kTier2 = 40101, kTier1 = 40001, kTier1Other = 40002;

class ObtainTest : public support::GameTest {
protected:
    obtain::Obtain& viewer() { return game().feature<obtain::Obtain>(); }

    // Replaces all equipment of type 1 by one piece per given template, so that the counts on the
    // screen follow from the test's list alone. An empty list leaves the player without such
    // pieces.
    void logInWithPieces(std::vector<int> templates) {
        logIn({.level = 20, .edit = [templates](devserver::state::Account& account) {
                   auto& armings = *account.mutable_armings();
                   armings.erase(std::remove_if(armings.begin(), armings.end(),
                                                [](const auto& piece) { return piece.type() == 1; }),
                                 armings.end());
                   // Ids count up from here, so the first piece is 9,000,001.
                   std::int64_t id = 9'000'000;
                   for (const int templateId : templates) {
                       auto& record = *account.add_armings();
                       record.set_id(++id);
                       record.set_armingid(templateId);
                       record.set_star(1);
                       record.set_type(1);
                   }
               }});
    }
    void open(ObtainViewer route) {
        context().navigator.go(route);
        // The viewer is built within a few frames after the route is taken; widgets looked up
        // earlier might not be there yet.
        frames(3);
    }
    // Reads "held/needed" for a material counted from 1: "0/1" means that one is needed and none
    // is held.
    std::string count(int material) { return widget<gui::Label>("count" + std::to_string(material))->text(); }
    // One button with two roles, told apart by its name: "1" composes, "0" goes back.
    engine::Ref<gui::Button> bottom() { return widget<gui::Button>(tag::kBottom); }
};

// Holding 40001 and 40002, the player can make 40101 but not yet 40201, which needs 40102 besides.
// The test composes the lower piece and checks what that changes one level up.
TEST_F(ObtainTest, ATwoLevelTrailComposesTheLowerPieceAndRedrawsTheParentFromWhatIsHeldNow) {
    logInWithPieces({kTier1, kTier1Other});
    open({kTier3, kArming});
    const std::string name = tables().getArmingDataByKey(kTier3)->name;
    EXPECT_EQ(widget<gui::Label>(tag::kTitle)->text(), name + " 合成");
    EXPECT_EQ(count(1), "0/1");
    // A material that is short is written in red.
    EXPECT_EQ(widget<gui::Label>("count1")->style().color, (engine::Color{255, 0, 0}));
    EXPECT_FALSE(bottom()->isBright());

    tap("material1");
    // The material became the new end of the trail, so the counts below are those of its own
    // recipe.
    ASSERT_EQ(viewer().showlist().size(), 2u);
    EXPECT_EQ(std::tuple(count(1), count(2)), std::tuple("1/1", "1/1"));
    EXPECT_EQ(bottom()->name(), "1");
    tap(tag::kBottom);
    // Composing succeeds only with the server's reply, which then takes the finished piece off the
    // trail.
    waitUntil([this] { return viewer().showlist().size() == 1; });

    EXPECT_EQ(player().cards.unwornOfTemplate(kTier2).size(), 1u);
    EXPECT_TRUE(player().cards.equipment().ofTemplate(kTier1).empty()) << "the consumed pieces leave the mirror";
    EXPECT_TRUE(sees("消耗" + tables().getArmingDataByKey(kTier1)->name + "*1"));
    // The server's account has lost the piece too, not only the player's mirror.
    EXPECT_EQ(std::ranges::count_if(account().armings(), [](const auto& r) { return r.armingid() == kTier1; }), 0);
    // The new piece fills the first material, while 40102 is still missing, so the button stays
    // dark.
    EXPECT_EQ(std::tuple(count(1), count(2)), std::tuple("1/1", "0/1"));
    EXPECT_FALSE(bottom()->isBright()) << "the other half is still short";
}

TEST_F(ObtainTest, TheServerRefusesARecipeThatIsShort) {
    logInWithPieces({kTier1});
    open({kTier2, kArming});
    EXPECT_FALSE(bottom()->isBright());
    // Calls the request directly, because the dark button would not send it; this way the server's
    // own check is reached.
    viewer().sendCompound();
    wait(0.5);
    EXPECT_EQ(viewer().showlist().size(), 1u) << "the viewer stays as it was";
    EXPECT_EQ(player().cards.unwornOfTemplate(kTier1).size(), 1u);
    // The refusal costs nothing: the one piece held is still there on the server as well as in the
    // mirror.
    EXPECT_EQ(std::ranges::count_if(account().armings(), [](const auto& r) { return r.armingid() == kTier1; }), 1);
}

TEST_F(ObtainTest, AStageThatDropsItOpensTheChapterMapToComeBackToTheViewer) {
    logInWithPieces({});
    open({kTier1, kArming});
    EXPECT_THAT(widget<gui::Label>(tag::kTitle)->text(), testing::EndsWith(" 掉落"));
    EXPECT_EQ(bottom()->name(), "0");
    EXPECT_EQ(bottom()->text(), "返回");
    const auto stages = viewer().stagesDropping({kTier1, proto::award::ARMING});
    ASSERT_FALSE(stages.empty());
    EXPECT_TRUE(std::ranges::is_sorted(stages));
    // The stages are sorted upwards, so this is the lowest one that drops the piece.
    const int first = stages.front();
    // The stage has to be within the player's progress for the tap on it to lead to the map.
    ASSERT_GE(player().pveInfo.maxPveId, first);
    EXPECT_EQ(support::clicksOf(*this, [&] { tapNode(widget(tag::kSources)->findByTag(first)); }), 1);
    wait(0.5);
    const auto map = game().feature<campaign::Campaign>().chapterMap();
    ASSERT_TRUE(map);
    // The stage's button bears its number as its name and lies on the page of the first chapter.
    const auto button = map->pageView()->find("map_1")->find(std::to_string(first));
    ASSERT_TRUE(button);
    // The pointer marks the stage that the player came for.
    EXPECT_TRUE(button->find<engine::Armature>("guidePointer"));
    const auto arrow = map->find("arrow1");
    EXPECT_TRUE(!arrow || !arrow->isVisible());
    // Leaving the campaign will enter the city with the order to bring the viewer back.
    EXPECT_EQ(game().feature<campaign::Campaign>().progress.cityEntryOnLeaving, core::route::CityEntry::ObtainViewer);
    EXPECT_TRUE(viewer().isEnter()) << "the viewer waits for the way back";
}

TEST_F(ObtainTest, BackAndTheBreadcrumbsWalkTheTrailAndTheLastBackClosesOnce) {
    logInWithPieces({});
    open({kTier3, kArming});
    // The trail is now 40201, 40101, 40001, 40002.
    for (const int id : {kTier2, kTier1, kTier1Other}) viewer().pushData(id, proto::award::ARMING);
    // Levels count from 1, so going back to 2 keeps 40201 and 40101 and drops the two behind them.
    viewer().backTo(2);
    EXPECT_EQ(viewer().showlist().back().id, kTier2);
    int closed = 0;
    viewer().setCloseFun([&] { ++closed; });
    viewer().popData();
    EXPECT_EQ(bottom()->name(), "1");
    // A piece that only drops has "back" as its button, so the tap below shortens the trail from
    // two entries to one.
    viewer().pushData(kTier1, proto::award::ARMING);
    frames(2);
    tap(tag::kBottom);
    EXPECT_EQ(viewer().showlist().size(), 1u);
    viewer().closeView();
    viewer().closeView();
    // The second call finds the viewer already closed and must not run the callback again.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(viewer().view());
}

TEST_F(ObtainTest, ATargetWithoutATemplateShowsNoSourceAndOnlyGoesBack) {
    logInWithPieces({});
    open({0, kArming});
    EXPECT_EQ(widget<gui::Label>(tag::kTitle)->text(), "");
    EXPECT_TRUE(widget(tag::kNoSource)->isVisible());
    EXPECT_EQ(std::tuple(bottom()->name(), bottom()->text()), std::tuple("0", "返回"));
    // Key 0 is not an item that the player could hold; asking for its count gives 0.
    EXPECT_EQ(player().getByTypeAndKey(proto::award::SKILLCARD, 0), 0);
    tap(tag::kBottom);
    EXPECT_FALSE(viewer().isEnter());
    // Neither opening nor leaving such a target may ask the server to compose anything.
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), proto::code::ARMING_COMPOUND), 0);
}

TEST_F(ObtainTest, AKnownTargetWithoutASourceStandsInTheTrailUnderItsNameAndOnlyGoesBack) {
    // The large energy flask has no recipe, drops nowhere and has no note.
    constexpr int kFlask = 202;
    logInWithPieces({});
    open({kFlask, proto::award::ITEM});
    EXPECT_EQ(widget<gui::Label>(tag::kTitle)->text(), tables().getItemDataByKey(kFlask)->name);
    EXPECT_TRUE(widget(tag::kNoSource)->isVisible());
    // The crumbs are tagged by their level from 1, so this is the target that the viewer was
    // opened with.
    const auto crumb = widget(tag::kTrail)->childByTag(1);
    ASSERT_TRUE(crumb);
    EXPECT_TRUE(canTap(crumb));
    EXPECT_TRUE(widget(tag::kMarker)->isVisible());
    const engine::Vec2 marker = widget(tag::kMarker)->worldBounds().center(), shown = crumb->worldBounds().center();
    EXPECT_NEAR(marker.x, shown.x, 1) << "over the crumb";
    EXPECT_NEAR(marker.y, shown.y, 1);
    EXPECT_EQ(std::tuple(bottom()->name(), bottom()->text()), std::tuple("0", "返回"));
}

TEST_F(ObtainTest, ItsTouchesSwitchTheTrailTheMaterialsAndTheButtonsAndADarkComposeStaysOff) {
    logInWithPieces({kTier1});
    open({kTier2, kArming});
    const auto view = viewer().view();
    const auto crumb = widget(tag::kTrail)->childByTag(1);
    ASSERT_TRUE(crumb);
    view->setTouch(false);
    const std::vector<engine::Ref<engine::Node>> touched{crumb, widget("material1"), widget(tag::kClose)};
    for (const auto& node : touched) EXPECT_FALSE(canTap(node));
    // Kept apart from the list above, because the button does not come back with the others.
    EXPECT_FALSE(canTap(bottom()));
    view->setTouch(true);
    for (const auto& node : touched) EXPECT_TRUE(canTap(node));
    // Turning the touches on again restores what each control allowed before; it does not light a
    // compose button whose recipe is short.
    EXPECT_FALSE(canTap(bottom())) << "one material is short";
}

TEST_F(ObtainTest, TheReturnReplaysEachScreenOnceThenTheViewerAndAnotherArrivalForgetsIt) {
    logInWithPieces({});
    int books = 0;
    // Counts how often the card book is asked for instead of opening it.
    context().navigator.standIn<core::route::SkillCards>([&] { ++books; });
    // The third part records the screens that led to the viewer, and the way back runs through
    // them.
    open({kTier2, kArming, {{ObtainReturn::Viewer}, {ObtainReturn::SkillCards}, {ObtainReturn::CityButton, 23}}});
    viewer().pushData(kTier1, proto::award::ARMING);
    changeScene();
    EXPECT_FALSE(viewer().view());
    // The change of scene takes the view away, but the trail and the records remain.
    EXPECT_TRUE(viewer().isEnter());

    // Two visits show that a replay does not use up the records: each one opens the book once more
    // and finds both entries of the trail.
    for (int visit = 1; visit <= 2; ++visit) {
        context().navigator.go(core::route::City{core::route::CityEntry::ObtainViewer});
        waitUntil([this] { return bool(viewer().view()); });
        EXPECT_EQ(books, visit) << "the one book opens once a visit";
        EXPECT_EQ(viewer().showlist().size(), 2u);
        changeScene();
    }
    // Entering the city for another reason ends the wait, and flag, records and trail are all
    // cleared.
    context().navigator.go(core::route::City{core::route::CityEntry::FormationAfterBattle});
    wait(1);
    EXPECT_FALSE(viewer().isEnter());
    EXPECT_TRUE(viewer().old().empty());
    EXPECT_TRUE(viewer().showlist().empty());
}

TEST_F(ObtainTest, TheBagLeavesNoRecordsSoComingBackReopensNothing) {
    logInWithPieces({});
    // This route has no third part, so nothing is recorded that the return could replay.
    open({kTier2, kArming});
    changeScene();
    context().navigator.go(core::route::City{core::route::CityEntry::ObtainViewer});
    wait(1);
    EXPECT_FALSE(viewer().view());
}

} // namespace
