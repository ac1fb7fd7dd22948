/*
 * Plays the line-up screen as a user would, with taps, drags and the back key, and checks what is
 * shown, which messages go out and what the player then holds. A test logs in, goes to the
 * formation route and waits for the drawing; the fixture's helpers turn cell and slot numbers into
 * tags, tags into screen points and points into drags. Mode buttons start a transition during
 * which isAction() is true, so a step that needs the new mode must wait for its end.
 */
#include <gmock/gmock.h>

#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "features/formation/Formation.h"
#include "features/formation/FormationGuide.h"
#include "features/formation/lineup/LineUpTags.h"
#include "features/formation/lineup/NewLineUpView.h"
#include "player/Player.h"
#include "protocol/lineup.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "support/Mirror.h"
#include "support/Placing.h"
#include "support/RecordingGuides.h"
#include "tables/HeroTemplate.h"
#include "widgets/rows/FormationRowTags.h"

namespace formation {
namespace {

using namespace tag;
using namespace testing;
using core::route::CityEntry;
using Mode = NewLineUpView::Mode;

class LineUpTest : public support::GameTest, protected support::StarterPlacements {
protected:
    static constexpr gui::Tag kFormationButton{5};

    Formation& feature() { return game().feature<Formation>(); }
    NewLineUpView& view() { return *feature().lineUpView(); }

    // Goes to the route directly instead of tapping the city's button. The wait matters: the cells
    // are still empty right after navigation and are filled a little later.
    void open(int type = 1, const Account& account = {.level = 15}) {
        logIn(account);
        context().navigator.go(core::route::Formation{type});
        wait(0.5);
    }

    void changeMode(gui::Tag button) {
        tap(button);
        // A mode button pressed during a transition has no effect, so this returns once isAction()
        // is false, plus a short pause. Tests about the transition itself tap the button directly.
        waitUntil([&] { return !view().isAction(); }, 3);
        wait(0.3);
    }

    player::HeroPtr hero(int templateId) { return support::heroOfTemplate(*this, templateId); }
    player::ArmingPtr card(int templateId) { return support::cardOfTemplate(*this, templateId); }

    // Numbers start at 1: cell(7) is kCells[6], and 0 would read before the table. Slots need no
    // table, as their tags run on from kFirstSlot.
    gui::Tag cell(int number) { return kCells[number - 1]; }
    gui::Tag slot(int number) { return kFirstSlot + (number - 1); }
    engine::Vec2 at(gui::Tag tag) { return centreOf(view().get(tag)); }
    engine::Vec2 rowOf(gui::Tag listTag, player::Id id) { return support::rowCentre(view(), listTag, id); }
    void drop(engine::Vec2 from, engine::Vec2 to) { support::dropCard(*this, from, to); }

    /// The template shown on a cell or a slot; 0 for nothing.
    int shownOn(gui::Tag place) {
        // The five tags from kFirstSlot to kFirstSlot + 4 hold cards, looked up among the skill
        // cards; another place is taken for a cell and looked up among the heroes.
        const bool isSlot = place >= kFirstSlot && place < kFirstSlot + 5;
        for (const auto& placed : view().get(place)->children()) {
            // A placed hero or card carries its id in decimal as its name. Nameless or hidden
            // children are skipped and the first one left decides; a name that is no number would
            // make stoll throw.
            if (placed->name().empty() || !placed->isShown()) continue;
            const player::Id id = std::stoll(placed->name());
            return isSlot ? player().cards.skillCards().find(id)->templateId
                          : player().cards.heroes().find(id)->templateId;
        }
        return 0;
    }

    bool isMarked(gui::Tag list, int templateId) {
        return view().get(list)->get(gui::Tag{templateId})->get(widgets::tag::formationRow::kMarks[1])->isVisible();
    }

    void expectServerAgrees() { EXPECT_EQ(support::holdingsOf(player()), support::holdingsOf(account())); }
};

TEST_F(LineUpTest, TheCityOpensTheCampaignFormationFromItsButtonAndBothEntries) {
    logIn({.level = 15});
    tap(kFormationButton);
    wait(0.5);
    ASSERT_TRUE(feature().lineUpView());
    EXPECT_EQ(view().curLineType(), player::kPveFormation);
    EXPECT_EQ(shownOn(cell(2)), kAthena);
    tap(tag::kClose);
    EXPECT_FALSE(feature().lineUpView());

    // Closing in each pass makes the second entry open the screen itself instead of finding the
    // first one's.
    for (const CityEntry entry : {CityEntry::Formation, CityEntry::FormationAfterBattle}) {
        context().navigator.go(core::route::City{entry});
        wait(1);
        ASSERT_TRUE(feature().lineUpView());
        tap(tag::kClose);
    }
}

TEST_F(LineUpTest, TheBackKeyLeavesTheModeFirstAndThenClosesTheScreen) {
    open();
    changeMode(kAdjustCards);
    ASSERT_EQ(view().mode(), Mode::Cards);
    pressBack();
    waitUntil([&] { return !view().isAction(); }, 3);
    wait(0.3);
    EXPECT_EQ(view().mode(), Mode::Overview);
    ASSERT_TRUE(feature().lineUpView());
    pressBack();
    wait(0.5);
    EXPECT_FALSE(feature().lineUpView());
}

TEST_F(LineUpTest, HeroesMoveBetweenCellsInTheOverviewAndComeAndGoInTheHeroMode) {
    open();
    drop(at(cell(2)), at(cell(1)));
    EXPECT_EQ(shownOn(cell(1)), kAthena);
    EXPECT_EQ(shownOn(cell(2)), 0);
    EXPECT_FALSE(canTap(view().get(kHeroList)));

    changeMode(kAdjustHeroes);
    EXPECT_TRUE(sees("5/5"));
    // Cell 7 is taken, so the two heroes trade places.
    drop(at(cell(1)), at(cell(7)));
    EXPECT_EQ(shownOn(cell(7)), kAthena);
    EXPECT_EQ(shownOn(cell(1)), kOnCell7);

    // Dropping on the list takes the hero out of the formation: its mark goes and the count falls
    // from 5 to 4. The benched hero brings it back to 5.
    drop(at(cell(1)), at(kHeroList));
    EXPECT_EQ(shownOn(cell(1)), 0);
    EXPECT_FALSE(isMarked(kHeroList, kOnCell7));
    EXPECT_TRUE(sees("4/5"));
    drop(rowOf(kHeroList, hero(kBenched)->id), at(cell(5)));
    EXPECT_EQ(shownOn(cell(5)), kBenched);
    EXPECT_TRUE(isMarked(kHeroList, kBenched));
    EXPECT_TRUE(sees("5/5"));
    expectServerAgrees();
}

TEST_F(LineUpTest, CardsMoveBetweenSlotsInTheOverviewAndComeAndGoInTheCardMode) {
    open();
    drop(at(slot(1)), at(slot(2)));
    EXPECT_EQ(shownOn(slot(1)), kGolem);
    EXPECT_EQ(shownOn(slot(2)), kBolt);

    changeMode(kAdjustCards);
    EXPECT_FALSE(canTap(view().get(cell(2))->children().at(0)));
    drop(at(slot(3)), at(kCardList));
    EXPECT_EQ(shownOn(slot(3)), 0);
    EXPECT_FALSE(isMarked(kCardList, kHeal));
    drop(rowOf(kCardList, card(kFire)->id), at(slot(3)));
    EXPECT_EQ(shownOn(slot(3)), kFire);
    EXPECT_TRUE(isMarked(kCardList, kFire));
    expectServerAgrees();
}

TEST_F(LineUpTest, DropsThatChangeNothingSendNothing) {
    open();
    drop(at(cell(2)), at(cell(2)) + engine::Vec2{20, 20});
    drop(at(cell(2)), {0, 0});
    // Slot 4 is not open at level 15, so the card stays in slot 1.
    drop(at(slot(1)), at(slot(4)));
    changeMode(kAdjustHeroes);
    drop(rowOf(kHeroList, hero(kAthena)->id), at(cell(2)));
    drop(rowOf(kHeroList, hero(kBenched)->id), at(kHeroList));
    EXPECT_EQ(shownOn(cell(2)), kAthena);
    changeMode(kBack);
    changeMode(kAdjustCards);
    EXPECT_THAT(visibleTexts(), AllOf(IsSupersetOf({"30级开启", "50级开启"}), Not(Contains("15级开启"))));
    drop(rowOf(kCardList, card(kFire)->id), at(slot(4)));
    drop(rowOf(kCardList, card(kBolt)->id), at(slot(1)));
    EXPECT_EQ(shownOn(slot(1)), kBolt);
    // One check covers the seven drops above and the mode changes between them, as it looks at
    // everything sent after login.
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(LineUpTest, ModeButtonsWaitForTheTransitionAndTheTabsFilterTheHeroes) {
    open();
    tap(kAdjustHeroes);
    ASSERT_TRUE(view().isAction());
    // Both presses land during the transition and must be lost: a late one would end in Cards or
    // Overview instead of Heroes.
    view().get(kAdjustCards)->fire();
    view().get(kBack)->fire();
    waitUntil([&] { return !view().isAction(); }, 3);
    EXPECT_EQ(view().mode(), Mode::Heroes);

    const auto list = view().get<gui::ScrollView>(kHeroList);
    // Entry 0 belongs to tag kFirstTab + 1, so the tab of class 3 is kFirstTab + 3. Each class
    // from 1 to 6 stands in one tab, so the rows of the four tabs add up to the owned heroes with
    // none counted twice.
    const std::vector<int> classesOfTab[]{{1, 2}, {4, 5}, {3}, {6}};
    std::size_t listed = 0;
    for (int tab = 0; tab < std::ssize(classesOfTab); ++tab) {
        tap(kFirstTab + (tab + 1));
        for (const auto& row : list->content()->children())
            EXPECT_THAT(classesOfTab[tab], Contains(tables().getGeneralDataByKey(row->tag())->soldierType));
        listed += list->content()->childCount();
    }
    EXPECT_EQ(listed, player().cards.ownedHeroes().size());

    changeMode(kBack);
    changeMode(kAdjustHeroes);
    EXPECT_EQ(view().tab(), NewLineUpView::kAll);
    EXPECT_EQ(list->content()->childCount(), listed);
}

TEST_F(LineUpTest, TheArenaFormationIsChangedOnItsOwnTypeAndClosingIsAnnounced) {
    // The arena line-up is a copy of the campaign's with its type changed and the points after the
    // first removed: of five points, DeleteSubrange(1, 4) drops four.
    open(proto::lineup::pvp, {.level = 15, .edit = [](auto& account) {
                                  auto arena = account.lineups().at(proto::lineup::pve);
                                  arena.set_type(proto::lineup::pvp);
                                  arena.mutable_point()->DeleteSubrange(1, arena.point_size() - 1);
                                  (*account.mutable_lineups())[proto::lineup::pvp] = arena;
                              }});
    std::vector<int> closed;
    const auto listening = feature().lineUpClosed.connect([&](int type) { closed.push_back(type); });
    changeMode(kAdjustHeroes);
    drop(rowOf(kHeroList, hero(kBenched)->id), at(cell(4)));
    const auto request =
        socket().sent().last<proto::lineup::CTSAlterGeneralLocation>(proto::code::LINEUP_ALTER_GENERAL_LOCATION);
    EXPECT_EQ(request.type(), proto::lineup::pvp);
    EXPECT_EQ(request.location().location(), 4);
    EXPECT_EQ(player().formations.getUpLineGeneralId(4, proto::lineup::pvp), hero(kBenched)->id);
    // The hero kept in the setup and the one just placed make two; the campaign's five show that
    // the change stayed within its own type.
    EXPECT_EQ(player().formations.placedHeroes(proto::lineup::pvp).size(), 2u);
    EXPECT_EQ(player().formations.placedHeroes(player::kPveFormation).size(), 5u);

    tap(tag::kClose);
    EXPECT_THAT(closed, ElementsAre(proto::lineup::pvp));
}

TEST_F(LineUpTest, AScreenClosedBeforeItsFirstDrawingOrDuringATransitionLeavesNothing) {
    logIn({.level = 15});
    context().navigator.go(core::route::Formation{});
    // Too few frames for the first drawing, as the empty cell shows. The wait after closing gives
    // any drawing still pending time to run without a screen.
    frames();
    EXPECT_EQ(shownOn(cell(2)), 0);
    tap(tag::kClose);
    wait(0.5);

    context().navigator.go(core::route::Formation{});
    wait(0.5);
    tap(kAdjustCards);
    tap(tag::kClose);
    wait(2);
    EXPECT_FALSE(feature().lineUpView());
}

TEST_F(LineUpTest, TheScreenKeepsItsTouchWhileAGuideWaits) {
    open();
    context().guide.curGuide = 10004;
    context().guide.setgameTouch(false);
    changeMode(kAdjustHeroes);
    EXPECT_EQ(view().mode(), Mode::Heroes);
    context().guide.releaseAll();
}

TEST_F(LineUpTest, AWaitingGuideGoesOnWhenAModeHasComeInButNotOnTheWayBack) {
    open();
    const support::RecordingGuides guides(context().guide);
    context().guide.curGuide = 1;
    context().guide.waitInTheOpen();
    context().guide.isFindWidget = false;
    // Counting from 0, the total goes 1, 1, 2, 2: up when a mode has come in, unchanged on the way
    // back. It is read anew in each pass, so the second mode is checked on its own.
    for (const gui::Tag mode : {kAdjustHeroes, kAdjustCards}) {
        SCOPED_TRACE(mode.value);
        const int before = guides.continued;
        changeMode(mode);
        EXPECT_EQ(guides.continued, before + 1);
        changeMode(kBack);
        EXPECT_EQ(guides.continued, before + 1);
    }
}

TEST_F(LineUpTest, TheGuidesFindTheirTargetsOnlyInTheirModeAtRest) {
    logIn({.level = 15});
    // With no screen open the lookup must answer with nothing instead of reaching into a view.
    EXPECT_FALSE(guide::adjustHeroesButton(feature()));
    context().navigator.go(core::route::Formation{});
    wait(0.5);
    EXPECT_TRUE(guide::adjustHeroesButton(feature()));
    EXPECT_FALSE(guide::heroEntry(feature(), hero(kBenched)->id));
    tap(kAdjustHeroes);
    EXPECT_FALSE(guide::backButton(feature()));
    waitUntil([&] { return !view().isAction(); }, 3);
    EXPECT_TRUE(guide::heroEntry(feature(), hero(kBenched)->id));
    EXPECT_EQ(guide::cell(feature(), 2), view().get(cell(2)));
    EXPECT_FALSE(guide::cell(feature(), 10));
    EXPECT_FALSE(guide::adjustCardsButton(feature()));

    guide::holdButtons(feature());
    EXPECT_FALSE(offers(kBack));
    EXPECT_FALSE(offers(tag::kClose));
    guide::freeButtons(feature());
    EXPECT_TRUE(offers(kBack));
}

} // namespace
} // namespace formation
