/*
 * Plays the tier-up screen of one seeded hero and the material popup that opens from its slots.
 * The fixture shapes the account at login, then walks by touch through book and detail to the
 * screen; later edits go straight to the player's cards, so some tests redraw the screen
 * themselves. The tests cover layout, the cost and checks of an advance, wearing, finding or
 * composing a piece, the return from a stage with the open screens restored, the guide started on
 * closing, and the top tier. Login has to precede the walk, and the walk sets the hero id that the
 * record helpers use.
 */
#include "HeroesTest.h"
#include "core/AttributeText.h"
#include "core/routes/City.h"
#include "devserver/account/Holdings.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/map/PveView.h"
#include "features/heroes/tierup/AddArmingView.h"
#include "features/heroes/tierup/HeroUpStairsView.h"
#include "features/heroes/tierup/TierUpTags.h"
#include "features/obtain/Obtain.h"
#include "features/obtain/viewer/IndAndSynTags.h"
#include "features/obtain/viewer/IndAndSynView.h"
#include "formulas/Gear.h"
#include "gui/Button.h"
#include "player/Player.h"
#include "support/RecordingGuides.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"

namespace {

using namespace heroes;
namespace tag = heroes::tierup::tag;
using testing::HasSubstr;

// A template id. The hero's record id differs and is looked up from the book list by openTierUp().
constexpr int kHero = 600001;

class TierUpTest : public HeroesTest {
protected:
    /// The seeded hero at tier 0 with the seeded tier-1 pieces, worn into its advance slots or not.
    void logInWith(bool worn, const std::function<void(devserver::state::Account&)>& edit = {}) {
        books.logIn(10, [this, worn, edit](devserver::state::Account& account) {
            auto& hero = *devserver::findHeroOfTemplate(account, kHero);
            hero.set_soldiersgrade(0);
            // Runs after the tier is reset, so an edit can choose another tier, and before the
            // pieces are worn, so pieces it removes would be missing below.
            if (edit) edit(account);
            if (!worn) return;
            std::vector<std::int64_t> pieces;
            // The order of equipWear decides the slot: index 0 goes to slot 1, index 3 to slot 4.
            for (const int templateId : firstAdvance().equipWear) {
                auto& card = *devserver::findArmingOfTemplate(account, templateId);
                // Wearing is recorded twice, as the state on the piece and as its id in the hero's
                // slot, and both must agree.
                card.set_state(1);
                pieces.push_back(card.id());
            }
            auto& slots = *hero.mutable_arming();
            slots.set_armingid1(pieces.at(0));
            slots.set_armingid2(pieces.at(1));
            slots.set_armingid3(pieces.at(2));
            slots.set_armingid4(pieces.at(3));
        });
    }
    /// By touch, from the city: the book, the hero's card, the advance button.
    void openTierUp() {
        books.openBook();
        const auto entry = std::ranges::find(list(), kHero, &player::HeroBookInfo::tempId);
        // Kept for hero(), editHero() and the tests, which find the record by this id.
        heroId = entry->id;
        guide::showHeroPage(heroes(), heroId);
        wait(0.3);
        tapNode(guide::heroCard(heroes(), heroId));
        // The detail must exist before its advance button can be tapped; the extra half second
        // lets it settle.
        waitUntil([this] { return static_cast<bool>(heroes().detail()); });
        wait(0.5);
        tap(heroes::detail::tag::kAdvance);
        waitUntil([this] { return static_cast<bool>(heroes().tierUp()); });
        wait(0.5);
    }
    // Looks the live record up on each call. Values needed after an action that changes the hero
    // must be copied beforehand.
    const player::PlayerGeneralCard& hero() { return *player().cards.heroes().find(heroId); }
    // Changes the player's card directly, not the account that logInWith() prepares. A test that
    // checks the open screen afterwards calls the matching update method itself.
    void editHero(const std::function<void(player::PlayerGeneralCard&)>& change) {
        player().cards.refreshGeneralFromService(heroId, change);
    }
    // Slots 1 to 4 hold the pieces to wear and slot 5 the tier stones.
    gui::Ref<gui::Widget> holder(int slot) { return heroes().tierUp()->get(tag::kHolders)->get(std::to_string(slot)); }
    // The step from tier 0 to tier 1. The result is dereferenced, so the hero's template must have
    // that step.
    const tables::TierAdvance& firstAdvance() { return *tables().generalDataInfo().at(kHero).advanceTo(1); }
    obtain::Obtain& viewer() { return game().feature<obtain::Obtain>(); }
    // Stepping aside moves the content child, so its x is compared and not that of the root.
    float xOf(const gui::Ref<gui::Widget>& root) { return root->get("content")->position().x; }

    // Stays 0 until openTierUp() has run.
    player::Id heroId = 0;
};

TEST_F(TierUpTest, TheCloseButtonStandsAtTheScreensCornerOnTheCornerOfTheFrame) {
    for (const int width : {960, 1136}) {
        SCOPED_TRACE(width);
        // Set before login, so every screen on the way is laid out at this width.
        setScreenWidth(width);
        logInWith(false);
        openTierUp();
        const engine::Rect close = widget(tag::kClose)->worldBounds();
        const engine::Rect frame = heroes().tierUp()->get(tag::kFrame)->worldBounds();
        EXPECT_NEAR(close.right(), width, 1);
        // The height is 640 at both widths, and y grows upwards, so the top edge lies at 640.
        EXPECT_NEAR(close.top(), 640, 1);
        EXPECT_TRUE(close.contains({frame.right(), frame.top()}));
    }
}

TEST_F(TierUpTest, TheAdvanceSpendsTheWornPiecesTheStonesAndAFragmentAndClosesTheScreen) {
    logInWith(true);
    openTierUp();
    const std::int64_t stones = player().cards.itemCount(tables::item::kTierStone);
    // Copied before the tap, because the advance empties the hero's slots and the ids could not be
    // read from it afterwards.
    const std::vector<player::Id> worn{hero().armings.at(1), hero().armings.at(2), hero().armings.at(3),
                                       hero().armings.at(4)};
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(holder(slot)->find(tag::kMarker)) << slot;
    EXPECT_TRUE(holder(5)->find(tag::kCount)) << "the stones show what is held and needed";
    EXPECT_EQ(widget<gui::Label>(tag::kCost)->text(), "") << "the shipped tiers cost no gold";

    tap(tag::kUpButton);
    // The records below are compared once the screen has closed itself.
    waitUntil([this] { return !heroes().tierUp(); });
    EXPECT_EQ(sent(proto::code::GENERAL_UP_QUARITY), 1);
    EXPECT_EQ(std::tuple(hero().soldiersGrade, hero().patch), std::tuple(1, 0));
    EXPECT_TRUE(hero().armings.empty());
    // The first advance costs 50 stones and one fragment; the third case of the next test passes
    // the stone check with exactly 50.
    EXPECT_EQ(player().cards.itemCount(tables::item::kTierStone), stones - 50);
    for (const player::Id piece : worn) EXPECT_FALSE(player().cards.equipment().find(piece)) << piece;
    EXPECT_TRUE(heroes().detail()) << "the detail stays, redrawn";
    const auto bonuses = formulas::getArmingAbilities(tables(), firstAdvance().equipWear[0]);
    wait(0.4);
    // Matches the attribute's name and the plus sign, leaving the size of the bonus open.
    EXPECT_TRUE(sees(core::getPrimaryText(bonuses.front().type) + " +")) << "the consumed pieces' attributes float";
}

TEST_F(TierUpTest, TheChecksRunInTheirOrderAndAFailedOneSendsNothing) {
    logInWith(true);
    openTierUp();
    // A copy, so each case can start again from four filled slots.
    const auto full = hero().armings;
    // The first case lacks both a piece and stones yet shows the equipment toast, so the pieces
    // are checked before the materials. The second lacks only stones (10 of 50) and the third only
    // the fragment; both show the same material toast.
    const struct {
        bool emptySlot;
        std::int64_t stones;
        int fragments;
        const char* toast;
    } cases[]{
        {true, 10, 1, "进阶装备不足"},
        {false, 10, 1, "进阶材料不足"},
        {false, 50, 0, "进阶材料不足"},
    };
    for (const auto& [emptySlot, stoneCount, fragments, toast] : cases) {
        editHero([&](player::PlayerGeneralCard& record) {
            record.armings = full;
            if (emptySlot) record.armings.erase(3);
            record.patch = fragments;
        });
        // The call takes a difference, not a total: going from 10 stones to 50 passes 40, and
        // staying at 10 passes 0.
        player().cards.refreshItemFromService(tables::item::kTierStone,
                                              stoneCount - player().cards.itemCount(tables::item::kTierStone));
        // Gives the previous toast time to go, since the last two cases expect the same text and
        // an old one could satisfy the check.
        wait(1.5);
        tap(tag::kUpButton);
        EXPECT_TRUE(sees(toast)) << toast;
        EXPECT_TRUE(heroes().tierUp());
    }
    EXPECT_EQ(sent(proto::code::GENERAL_UP_QUARITY), 0);
}

TEST_F(TierUpTest, TheUpButtonShowsTheTiersColourAndItsStepsWithinTheBand) {
    logInWith(false);
    openTierUp();
    // Three tiers share one picture: its number is tier / 3 + 1 and the visible marks number tier
    // % 3. Tier 17 gives heroBg6 with two marks, while tier 3 starts heroBg2 with none.
    const struct {
        int tier;
        std::string picture;
        std::vector<bool> marks;
    } cases[]{{0, "heroBg1", {false, false, false}},
              {2, "heroBg1", {true, true, false}},
              {3, "heroBg2", {false, false, false}},
              {17, "heroBg6", {true, true, false}}};
    for (const auto& [tier, picture, marks] : cases) {
        editHero([tier](player::PlayerGeneralCard& record) { record.soldiersGrade = tier; });
        // Editing the card is followed by an explicit redraw, so the button is checked against the
        // new tier.
        heroes().tierUp()->updateShowBtn();
        EXPECT_THAT(std::string(widget<gui::Image>(tag::kUpPicture)->imagePath()), HasSubstr(picture)) << tier;
        for (int mark = 0; mark < 3; ++mark) {
            EXPECT_EQ(heroes().tierUp()->get("btn_" + std::to_string(mark))->isVisible(), marks[mark])
                << tier << " " << mark;
        }
    }
}

TEST_F(TierUpTest, AMaterialIsWornFromAnOwnedPieceOrLookedForAndAWornOneOffersNothing) {
    logInWith(false);
    std::vector<int> looked;
    // Notes the template asked for without opening a viewer, so the popup stays as it is for the
    // following steps.
    context().navigator.standIn<core::route::ObtainViewer>(
        [&](const core::route::ObtainViewer& viewer) { looked.push_back(viewer.templateId); });
    openTierUp();
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(holder(slot)->find(tag::kMarker)) << "an owned piece to wear: " << slot;
        EXPECT_TRUE(holder(slot)->children().front().as<gui::Widget>()->children().front()->isGrey());
    }

    tap("01");
    ASSERT_TRUE(heroes().materialPopup());
    EXPECT_EQ(widget<gui::Button>(tag::kAction)->text(), "穿戴");
    EXPECT_TRUE(sees("当前拥有1件"));
    // Read before the tap, because a worn piece no longer counts among the unworn ones.
    const player::Id piece = player().cards.unwornOfTemplate(firstAdvance().equipWear[0]).front()->id;
    tap(tag::kAction);
    EXPECT_EQ(sent(proto::code::GENERAL_EQUIP), 1);
    // The request is counted right after the tap, but the slot is filled by the reply, which needs
    // this time.
    wait(0.5);
    EXPECT_EQ(player().cards.heroes().find(heroId)->armings.at(1), piece) << "worn by the reply";
    EXPECT_FALSE(heroes().materialPopup());
    EXPECT_FALSE(holder(1)->find(tag::kMarker));

    const player::Id other = player().cards.unwornOfTemplate(firstAdvance().equipWear[1]).front()->id;
    player().cards.removeEquipment(other);
    // Redraws the slots after the piece was taken from the cards behind the screen's back.
    heroes().tierUp()->updateEquipWear();
    EXPECT_FALSE(holder(2)->find(tag::kMarker)) << "neither owned nor makeable";
    tap("02");
    EXPECT_EQ(widget<gui::Button>(tag::kAction)->text(), "获 取");
    tap(tag::kAction);
    EXPECT_THAT(looked, testing::ElementsAre(firstAdvance().equipWear[1]));
    // Still 1 from the first slot: looking for a piece sends no equip request.
    EXPECT_EQ(sent(proto::code::GENERAL_EQUIP), 1);
    tap(tag::kPopupClose);
    EXPECT_FALSE(heroes().materialPopup());

    tap("01");
    EXPECT_EQ(heroes().materialPopup()->get(tag::kAction)->name(), "0");
    EXPECT_FALSE(shown(tag::kAction)) << "a worn piece offers no action";
}

TEST_F(TierUpTest, TheViewerBesideThePopupComposesTheMissingPieceWhichThePopupThenWears) {
    // At tier 3 the next pieces are of the second quality, each made of two of the first.
    constexpr int kTier = 3;
    // Going from tier 3 to tier 4; index 0 is the piece for slot 1, the one tapped below.
    const int piece = tables().generalDataInfo().at(kHero).advanceTo(kTier + 1)->equipWear[0];
    logInWith(false, [&](devserver::state::Account& account) {
        devserver::findHeroOfTemplate(account, kHero)->set_soldiersgrade(kTier);
        for (const tables::Award& part : tables().getArmingDataByKey(piece)->synthesis) {
            auto& record = *account.add_armings();
            // The id is derived from the part's template, so parts of different templates get
            // different ids.
            record.set_id(9'100'000 + part.subValue);
            record.set_armingid(part.subValue);
            record.set_star(1);
            record.set_type(1);
        }
    });
    openTierUp();
    EXPECT_TRUE(holder(1)->find(tag::kMarker)) << "it can be made";
    tap("01");
    const auto popup = heroes().materialPopup();
    // Remembered before the viewer opens, as the position the popup must leave and later return
    // to.
    const float middle = xOf(popup);
    tap(tag::kAction);
    wait(0.3);
    const auto side = viewer().view();
    ASSERT_TRUE(side);
    EXPECT_FLOAT_EQ(xOf(popup), middle - AddArmingView::kAside);
    EXPECT_GT(xOf(side), 0);
    EXPECT_FALSE(shown(tag::kAction));
    EXPECT_FALSE(popup->get(tag::kPopupShade)->isVisible());
    EXPECT_EQ(viewer().old().size(), 4u);

    tap(obtain::tag::kBottom);
    // Composing closes the viewer; the wait after it lets the popup slide back. The held popup is
    // the same object throughout, so its position can be compared with the remembered one.
    waitUntil([this] { return !viewer().view(); });
    wait(0.3);
    ASSERT_TRUE(heroes().materialPopup());
    EXPECT_FLOAT_EQ(xOf(popup), middle) << "back in the middle";
    EXPECT_TRUE(popup->get(tag::kPopupShade)->isVisible());
    EXPECT_EQ(widget<gui::Button>(tag::kAction)->text(), "穿戴");
    EXPECT_TRUE(sees("当前拥有1件"));
    EXPECT_TRUE(viewer().old().empty());
    tap(tag::kAction);
    wait(0.5);
    EXPECT_FALSE(heroes().materialPopup());
    EXPECT_TRUE(hero().armings.contains(1));
    EXPECT_FALSE(holder(1)->find(tag::kMarker));
}

TEST_F(TierUpTest, AfterAStageTheBookTheDetailTheTierUpScreenAndThePopupWithItsViewerComeBackAndCloseTogether) {
    logInWith(false, [&](devserver::state::Account& account) {
        const int piece = firstAdvance().equipWear[0];
        auto& armings = *account.mutable_armings();
        // Removes each owned copy of the slot 1 piece, so the popup's action looks for it instead
        // of wearing it. This works because worn is false; otherwise the login would need that
        // piece for the slot.
        armings.erase(std::remove_if(armings.begin(), armings.end(),
                                     [piece](const auto& record) { return record.armingid() == piece; }),
                      armings.end());
    });
    openTierUp();
    tap("01");
    tap(tag::kAction);
    wait(0.3);
    const int stage = viewer().stagesDropping({firstAdvance().equipWear[0], proto::award::ARMING}).front();
    // The source rows are tagged with their stage ids, so the stage found by the viewer leads to
    // its row.
    tapNode(widget(obtain::tag::kSources)->findByTag(stage));
    wait(0.5);
    const auto map = game().feature<campaign::Campaign>().chapterMap();
    ASSERT_TRUE(map);
    // Over the running scene, above the popup and the viewer that wait beside each other under it.
    const auto popup = heroes().materialPopup();
    ASSERT_TRUE(popup && viewer().view());
    // Equal parents make the z values comparable; only then does 1000 above both mean the map
    // covers them.
    EXPECT_EQ(map->parent(), popup->parent());
    EXPECT_EQ(map->parent(), viewer().view()->parent());
    EXPECT_EQ(map->z(), 1000);
    EXPECT_GT(map->z(), std::max(popup->z(), viewer().view()->z()));
    changeScene(); // into the stage

    // The second visit shows that restoring does not use up what was remembered. The scene changes
    // again after the first visit only, so the screens of the second are still open for the back
    // press.
    for (int visit = 1; visit <= 2; ++visit) {
        context().navigator.go(core::route::City{core::route::CityEntry::ObtainViewer});
        waitUntil([this] { return static_cast<bool>(viewer().view()); });
        wait(0.3);
        EXPECT_TRUE(heroes().book()) << visit;
        ASSERT_TRUE(heroes().detail()) << visit;
        EXPECT_EQ(heroes().detail()->heroId(), heroId);
        ASSERT_TRUE(heroes().tierUp()) << visit;
        ASSERT_TRUE(heroes().materialPopup()) << visit;
        EXPECT_EQ(heroes().materialPopup()->armingType(), 1);
        EXPECT_TRUE(heroes().materialPopup()->isBesideViewer());
        // Still one entry on the second visit, so returning does not pile up entries.
        EXPECT_EQ(viewer().showlist().size(), 1u);
        if (visit == 1) changeScene();
    }
    pressBack(); // the popup stands above the viewer

    // A single press ends both: the viewer goes with the popup and its own state is reset too.
    EXPECT_FALSE(heroes().materialPopup());
    EXPECT_FALSE(viewer().view());
    EXPECT_FALSE(viewer().isEnter());
    EXPECT_TRUE(viewer().old().empty());
}

TEST_F(TierUpTest, ClosingTheMaterialPopupStartsTheFirstTierAdvanceGuideWhenItIsDue) {
    logInWith(false);
    openTierUp();
    // Created after the screens are open, so it records what closing the popup starts.
    support::RecordingGuides guides(context().guide);
    // The first round must start nothing and the second exactly one guide; the single expected
    // element below proves both.
    for (const bool due : {false, true}) {
        if (due) guides.due = {core::Guide::kFirstTierAdvance};
        tap("01");
        tap(tag::kPopupClose);
    }
    EXPECT_THAT(guides.started, testing::ElementsAre(core::Guide::kFirstTierAdvance));
    EXPECT_EQ(context().guide.nextGuide, core::Guide::kFirstSkillUp);
}

TEST_F(TierUpTest, AHeroAtTheTopTierHasNoTierUpScreenNorMaterialPopup) {
    logInWith(false);
    openTierUp();
    // Closed first, so a screen seen at the end could only come from the two calls below.
    tap(tag::kClose);
    EXPECT_FALSE(heroes().tierUp());
    // Six bands of three tiers fill 0 to 17, so 18 has no further advance.
    editHero([](player::PlayerGeneralCard& record) { record.soldiersGrade = 18; });
    // Tries both ways in, the route for the screen and the direct call for the popup of slot 1.
    context().navigator.go(core::route::HeroTierUp{heroId});
    heroes().openMaterial(heroId, 1);
    // Lets an opening that takes a frame show itself before its absence is checked.
    frames(2);
    EXPECT_FALSE(heroes().tierUp());
    EXPECT_FALSE(heroes().materialPopup());
}

} // namespace
