/*
 * Drives the editing of heroes and skill cards on the prebattle screen through touches, and checks
 * the result on the screen, in the requests sent and in the server's account. The screen opens in
 * the face-off view; the tests switch to the team or card view, drag between rows, cells and
 * slots, and wait for moves to end where that matters. Cells and slots are read back through what
 * is drawn on them, so a model that is right under a wrong picture still fails. Later tests cover
 * tutorial locks, bond announcements and closing the screen in the middle of something.
 */
#include <algorithm>
#include <span>

#include "PrebattleTest.h"
#include "devserver/account/Holdings.h"
#include "engine/Input.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "support/Clicks.h"
#include "support/Mirror.h"
#include "tables/HeroTemplate.h"
#include "widgets/Cards.h"
#include "widgets/rows/FormationRowTags.h"
#include "widgets/rows/FormationRows.h"

namespace prebattle {
namespace {

using namespace tag;
using namespace testing;
using battle::Kind;
using support::changeView;

// Reads the screen back as template ids and compares the player's holdings with the account's.
// Rows carry the template id as their tag and the record id as their name, which is why isMarked
// looks up by tag and the row helpers by id.
class EditingTest : public PrebattleTest {
protected:
    /// The template of what the screen shows on a cell or a slot; 0 for nothing.
    int shownOn(gui::Tag place) {
        // Slot tags start at kSlots + 1 and cell tags lie below them, so one comparison tells the
        // two apart.
        const bool isSlot = place > kSlots;
        for (const auto& placed : view().get(isSlot ? kPlacedCards : kPlacedHeroes)->children()) {
            // Heroes and cards are children of a common layer and not of their cell, so they are
            // matched by position. One that is still flying, more than 1 unit off, does not count
            // as placed.
            if (!placed->isShown() || (centreOf(placed) - at(place)).length() > 1) continue;
            // A placed node is named after its record id, in decimal.
            const player::Id id = std::stoll(placed->name());
            return isSlot ? player().cards.skillCards().find(id)->templateId
                          : player().cards.heroes().find(id)->templateId;
        }
        return 0;
    }

    engine::Vec2 heroRow(int templateId) { return rowOf(kHeroList, hero(templateId)->id); }
    engine::Vec2 cardRow(int templateId) { return rowOf(kSkillCardList, card(templateId)->id); }

    bool isMarked(gui::Tag list, int templateId) {
        return view().get(list)->get(gui::Tag{templateId})->get(widgets::tag::formationRow::kMarks[1])->isVisible();
    }

    /// With a second, free card of the bolt's template, in the card view.
    static constexpr player::Id kTwin = 999999;
    void openWithTwin() {
        open(support::engagement(), {.level = 15, .edit = [&](auto& account) {
                                         auto twin = *devserver::findArmingOfTemplate(account, kBolt);
                                         // A copy of the bolt under its own id. Its state is set
                                         // to 0 because the original is in use in slot 1, and the
                                         // copy would otherwise claim to be in use too.
                                         twin.set_id(kTwin);
                                         twin.set_state(0);
                                         *account.add_armings() = twin;
                                     }});
        changeView(*this, kChangeCards);
    }

    void expectServerAgrees() {
        // Both sides are rendered to the same text form, so a mismatch shows both texts in the
        // failure message.
        const std::string shown = support::holdingsOf(player());
        EXPECT_EQ(shown, support::holdingsOf(account()));
    }
};

TEST_F(EditingTest, HeroesAreMovedSwappedReplacedAndTakenOff) {
    open();
    // Moving works in the face-off view already, here from cell 2 to the empty cell 1.
    drop(at(kOwnCells + 2), at(kOwnCells + 1));
    EXPECT_EQ(shownOn(kOwnCells + 1), kAthena);
    EXPECT_EQ(shownOn(kOwnCells + 2), 0);

    changeView(*this, kChangeTeam);
    // A point 40 and 50 off the middle still lies on the cell. Cell 7 is taken, so the two heroes
    // swap.
    drop(at(kOwnCells + 1), at(kOwnCells + 7) + engine::Vec2{40, 50});
    EXPECT_EQ(shownOn(kOwnCells + 7), kAthena);
    EXPECT_EQ(shownOn(kOwnCells + 1), kOnCell7);

    // A hero from the list takes the place of the one on the cell, and the mark passes from
    // Athena's row to his.
    drop(heroRow(kBenched), at(kOwnCells + 7));
    EXPECT_EQ(shownOn(kOwnCells + 7), kBenched);
    EXPECT_TRUE(isMarked(kHeroList, kBenched));
    EXPECT_FALSE(isMarked(kHeroList, kAthena));

    drop(at(kOwnCells + 1), at(kHeroList));
    EXPECT_EQ(shownOn(kOwnCells + 1), 0);
    // Moving, swapping and replacing keep five heroes in the formation; only the last drop makes
    // it four.
    EXPECT_TRUE(sees("4/5"));
    expectServerAgrees();
}

TEST_F(EditingTest, CardsAreSwappedMovedReplacedAndTakenOut) {
    open();
    changeView(*this, kChangeCards);
    drop(at(kSlots + 1), at(kSlots + 2));
    EXPECT_EQ(shownOn(kSlots + 1), kGolem);
    EXPECT_EQ(shownOn(kSlots + 2), kBolt);

    drop(at(kSlots + 3), at(kSkillCardList));
    EXPECT_FALSE(isMarked(kSkillCardList, kHeal));
    // The bolt lies in slot 2 by now. Dropping its row on the emptied slot 3 moves it, so slot 2
    // has to end up empty and the card must not show twice.
    drop(cardRow(kBolt), at(kSlots + 3));
    EXPECT_EQ(shownOn(kSlots + 2), 0);
    EXPECT_EQ(shownOn(kSlots + 3), kBolt);

    drop(cardRow(kFire), at(kSlots + 1));
    EXPECT_EQ(shownOn(kSlots + 1), kFire);
    const auto request =
        socket().sent().last<proto::arming::CTSUpdateSkillCardLocation>(proto::code::ARMING_UPDATE_SKILL_CARD_LOCATION);
    // Locations count from 0, so slot 1 goes out as 0. The fire card came from the list and held
    // no slot, and the golem, which lay in slot 1 since the first swap, is the card named as
    // armingcardid.
    EXPECT_EQ(request.location(), 0);
    EXPECT_EQ(request.onelocaltion(), -1);
    EXPECT_EQ(request.armingcardid(), card(kGolem)->id);
    expectServerAgrees();
}

TEST_F(EditingTest, EachCardOfTheCaseIsNamedOnItsRibbonAsItsRowNamesIt) {
    open();
    changeView(*this, kChangeCards);
    drop(cardRow(kFire), at(kSlots + 1));
    int named = 0;
    for (const auto& placed : view().get(kPlacedCards)->children()) {
        const auto plate = placed.as<gui::Widget>()->get<gui::Label>(widgets::kCardName);
        EXPECT_TRUE(plate->isShown());
        const auto row = view().get(kSkillCardList)->get(placed->name());
        EXPECT_EQ(plate->text(), row->get<gui::Label>(widgets::tag::formationRow::kName)->text());
        const engine::Rect card = placed->worldBounds(), name = plate->worldBounds();
        // The ribbon may not stick out of its card on either side; its height is not compared.
        EXPECT_TRUE(card.x <= name.x && name.x + name.width <= card.x + card.width) << plate->text();
        ++named;
    }
    // Without the count the loop would also pass on an empty case. Fire replaced a card, so there
    // are still three.
    EXPECT_EQ(named, 3);
}

TEST_F(EditingTest, ACardInHandStaysAtAThirdAndLeavesItsPlaceGreyed) {
    open();
    changeView(*this, kChangeTeam);
    const auto layer = view().get(kDragLayer);
    // Looks for the card in hand afresh on each call, passing over the highlight that shares the
    // layer. The empty Ref makes the assertion below fail when nothing is held.
    const auto floating = [&] {
        for (const auto& child : layer->children()) {
            if (child->name() != "highlight") return child;
        }
        return engine::Ref<engine::Node>{};
    };
    // Along the list, which scrolls under the finger, then out of it.
    const engine::Vec2 from = heroRow(kBenched);
    engine().input().touchDown(from);
    frames();
    for (const engine::Vec2 to : {from + engine::Vec2{0, 60}, from + engine::Vec2{0, 120}, at(kOwnCells + 1)}) {
        engine().input().touchMove(to);
        frames(3);
        ASSERT_TRUE(floating());
        EXPECT_TRUE(floating()->isShown());
        EXPECT_FLOAT_EQ(floating()->scale().x, 1.f / 3);
        EXPECT_NEAR((centreOf(floating()) - to).length(), 0, 1.5);
    }
    EXPECT_EQ(layer->get("highlight")->size(), (engine::Size{108, 131}));
    // Letting go of a benched hero over his own list changes nothing, so no request may follow.
    engine().input().touchMove(at(kHeroList));
    frames();
    engine().input().touchUp(at(kHeroList));
    wait(0.3);

    EXPECT_THAT(sentSinceLogin(), IsEmpty());
    const auto source = view().get(kPlacedHeroes)->children().front().as<gui::Widget>();
    const auto frame = source->get(widgets::card::kFrame);
    engine().input().touchDown(centreOf(source));
    frames();
    engine().input().touchMove(at(kOwnCells + 5));
    frames();
    // While the hero is in hand his place is hidden and its frame greyed; both have to be undone
    // once he has flown back.
    EXPECT_FALSE(source->isVisible());
    EXPECT_EQ(frame->tint(), (engine::Color{128, 128, 128, 255}));
    // A point near the corner of the screen, on no cell, so that the release sends him back.
    engine().input().touchMove({5, 5});
    frames();
    engine().input().touchUp({5, 5});
    wait(0.3);
    EXPECT_TRUE(source->isVisible());
    EXPECT_EQ(frame->tint(), (engine::Color{250, 250, 250, 255}));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(EditingTest, DropsThatChangeNothingFlyBackInSilence) {
    open();
    // Each of the drops up to the edge case is void for its own reason: onto an enemy cell, onto
    // the hero's own cell off its middle, from the list to the cell where she already stands, and
    // from the list back to the list.
    drop(at(kOwnCells + 2), at(kEnemyCells + 5));
    changeView(*this, kChangeTeam);
    drop(at(kOwnCells + 2), at(kOwnCells + 2) + engine::Vec2{30, 30});
    drop(heroRow(kAthena), at(kOwnCells + 2));
    drop(heroRow(kAthena), at(kHeroList));
    // On the very edge of a cell is not on it.
    const float edge = view().get(kOwnCells + 1)->worldBounds().right();
    // right() is x plus width, and a cell does not include that coordinate. Were it included,
    // Athena would move to cell 1 here.
    drop(at(kOwnCells + 2), {edge, at(kOwnCells + 1).y});
    EXPECT_EQ(shownOn(kOwnCells + 2), kAthena);

    changeView(*this, kBack);
    changeView(*this, kChangeCards);
    EXPECT_THAT(visibleTexts(), AllOf(IsSupersetOf({"30级开启", "50级开启"}), Not(Contains("15级开启"))));
    // Fire is not in the case, so a slot 4 that accepted it would send a request. The bolt dropped
    // next already lies in slot 1, and the last drop ends on no slot.
    drop(cardRow(kFire), at(kSlots + 4));
    drop(cardRow(kBolt), at(kSlots + 1));
    drop(at(kSlots + 1), {0, 0});
    EXPECT_EQ(shownOn(kSlots + 1), kBolt);
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(EditingTest, ARefusedSixthHeroLeavesTheScreenAsTheServerHasIt) {
    open();
    changeView(*this, kChangeTeam);
    // Cell 5 is empty, so nothing but the number of heroes stands against the drop; five are
    // placed already.
    drop(heroRow(kBenched), at(kOwnCells + 5));
    EXPECT_TRUE(sees("上阵人数已满"));
    EXPECT_EQ(shownOn(kOwnCells + 5), 0);
    expectServerAgrees();
}

TEST_F(EditingTest, ASecondCardOfOneTemplateMayOnlyReplaceTheFirst) {
    openWithTwin();
    // The bolt lies in slot 1, so its twin in slot 3 would put two cards of one template into the
    // case.
    drop(rowOf(kSkillCardList, kTwin), at(kSlots + 3));
    EXPECT_TRUE(sees("同名手牌已经上阵了"));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());

    // Taking the bolt's own slot leaves one card of the template, which is allowed. The check goes
    // by id, because both cards share a template and shownOn could not tell them apart.
    drop(rowOf(kSkillCardList, kTwin), at(kSlots + 1));
    EXPECT_EQ(player().formations.getUpLineSkillid(0, player::kPveFormation), kTwin);
}

TEST_F(EditingTest, ATwinIsRefusedAloudWhereTheTutorialRefusesItToo) {
    openWithTwin();
    // The lock admits the bolt to slot 2, so the twin dropped on slot 3 breaks two rules at once.
    // The message about the same name must still appear, and the lock must not swallow it.
    view().disableSkillCardTouch(kBolt, 2);
    drop(rowOf(kSkillCardList, kTwin), at(kSlots + 3));
    EXPECT_TRUE(sees("同名手牌已经上阵了"));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(EditingTest, ScrollingAListDropsNothingAndTabsFilterIt) {
    open();
    changeView(*this, kChangeTeam);
    const auto list = view().get<gui::ScrollView>(kHeroList);
    const float top = list->offset().y;
    // Dragging 200 along the list scrolls it and must not pick up a card.
    drop(at(kHeroList) - engine::Vec2{0, 100}, at(kHeroList) + engine::Vec2{0, 100});
    EXPECT_GT(list->offset().y, top + 100);
    EXPECT_THAT(sentSinceLogin(), IsEmpty());

    // The entries belong to the tabs after the first, which shows every hero: entry 0 goes with
    // kFirstTab + 1.
    const std::vector<int> classesOfTab[]{{1, 2}, {4, 5}, {3}, {6}};
    std::size_t listed = 0;
    for (int tab = 0; tab < std::ssize(classesOfTab); ++tab) {
        tapNode(view().get(kFirstTab + tab + 1));
        for (const auto& row : list->content()->children())
            EXPECT_THAT(classesOfTab[tab], Contains(tables().getGeneralDataByKey(row->tag())->soldierType));
        // No class stands under two tabs, so no hero is counted twice, and a sum equal to the
        // whole list means that none is missing.
        listed += list->content()->childCount();
    }
    // Coming back to the view drops the filter of the last tab, so the full list is expected.
    changeView(*this, kBack);
    changeView(*this, kChangeTeam);
    EXPECT_EQ(list->content()->childCount(), listed);
    EXPECT_EQ(listed, player().cards.ownedHeroes().size());
}

TEST_F(EditingTest, TheViewsChangeWithTheirOwnMovesAndClicks) {
    open();
    // The click belongs to the tap, and the view change may not add a second one.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(kChangeTeam); }), 1);
    EXPECT_TRUE(view().get(kCountCaption)->isShown());
    waitUntil([&] { return !view().isAction(); }, 2);
    // fire() runs the button without a touch, and then no click is heard.
    EXPECT_EQ(support::clicksOf(*this, [&] { view().get(kChangeTeam)->fire(); }), 0);
    EXPECT_EQ(support::clicksOf(*this, [&] { view().get(kChangeCards)->fire(); }), 0);

    // A tab shows its share of the order that the view opened with.
    const auto list = view().get<gui::ScrollView>(kHeroList);
    const auto order = [&] {
        std::vector<std::string> names;
        for (const auto& row : list->content()->children()) names.push_back(row->name());
        return names;
    };
    const auto opened = order();
    // Raises the grade of the last hero in the list, so that sorting anew on a change of tab could
    // move his row. The tabs may filter the opening order but not make a new one.
    player().cards.refreshGeneralFromService(std::stoll(opened.back()), [](auto& hero) { hero.grade = 99; });
    tapNode(view().get(kFirstTab + 1));
    tapNode(view().get(kFirstTab));
    EXPECT_EQ(order(), opened);

    // Out of the change-team view the back panel rises 27 and the hero list steps 35 to the left; the enemy comes in
    // from beyond the edge, without going past its rest, and shows only in the second half of its move.
    const auto back = view().get(kBackBtnPanel);
    const auto enemy = view().get(kOtherTeam);
    const auto heroes = view().get(kMyHeroCard);
    const float backRest = back->position().y, enemyRest = 85, heroesRest = heroes->position().x;
    const float outOfSight = engine().screenSize().width / 2 + 50;
    float highest = backRest, rightmost = outOfSight, leftmost = outOfSight, heroesLeftmost = heroesRest;
    std::vector<float> falls; // of the back panel, frame by frame, as it drops out of sight
    tap(kBack);
    for (int frame = 0; frame < 80; ++frame) {
        const float before = back->position().y;
        frames();
        // Frames in which the panel rises or rests are left out, so falls holds the drop alone.
        if (back->position().y < before) falls.push_back(before - back->position().y);
        highest = std::max(highest, back->position().y);
        rightmost = std::max(rightmost, enemy->position().x);
        leftmost = std::min(leftmost, enemy->position().x);
        heroesLeftmost = std::min(heroesLeftmost, heroes->position().x);
    }
    EXPECT_NEAR(highest, backRest + 27, 1);
    EXPECT_NEAR(heroesLeftmost, heroesRest - 35, 1);
    // Each step of a move keeps an even pace: the frames between its first and its last cover equal distances.
    ASSERT_GT(falls.size(), 4);
    // The first and the last frame may cover only part of a step, so they are cut off: of 10
    // falls, the 8 in the middle are compared. The assertion before this also keeps size() - 2
    // from wrapping below zero.
    const auto [least, most] = std::ranges::minmax(std::span(falls).subspan(1, falls.size() - 2));
    EXPECT_NEAR(least, most, 0.5);
    // Before coming in, the enemy first draws back 75 further out.
    EXPECT_NEAR(rightmost, outOfSight + 75, 1);
    EXPECT_FLOAT_EQ(leftmost, enemyRest);
    EXPECT_FLOAT_EQ(enemy->position().x, enemyRest);
}

TEST_F(EditingTest, AFallenHeroIsStampedAndStaysOnTheBenchAlsoAfterATutorialLock) {
    open();
    // The record id of the benched hero is known only after the login that open() brings, so the
    // screen is opened a second time with the expedition that names him.
    auto offered = support::engagement(Kind::PveDungeons);
    offered.expedition[hero(kBenched)->id] = {.currHP = 0, .maxHP = 100, .initMP = 40};
    support::openPrebattle(*this, offered);
    changeView(*this, kChangeTeam);
    const auto row = view().get<gui::ScrollView>(kHeroList)->get(std::to_string(hero(kBenched)->id));
    // Held in a local, so that the iterator found below and the end() it is compared with belong
    // to the same container.
    const auto marks = row->children();
    // The stamp is recognised by its picture; children that are not images give a null here and
    // are passed over.
    const auto stamp = std::ranges::find_if(marks, [](const auto& child) {
        const auto image = child.template as<gui::Image>();
        return image && image->imagePath() == "newSource/newSource/fightUI/yijingzhengwang.png";
    });
    ASSERT_NE(stamp, marks.end());
    EXPECT_NEAR(((*stamp)->worldBounds().center() - row->worldBounds().center()).length(), 0, 1);
    EXPECT_FLOAT_EQ((*stamp)->scale().x, 2);
    EXPECT_FALSE(row->get(widgets::tag::formationRow::kIcon)->isGrey());

    // Locking and unlocking the whole screen must not free the fallen hero along with the others.
    view().disableTouch(kAthena, 5);
    view().enableTouch();
    drop(heroRow(kBenched), at(kOwnCells + 5));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(EditingTest, ABondIsAnnouncedOnOnePlainGoldLineOverTheStripAsItIs) {
    open(support::engagement(), {.level = 79});
    // Raises the signal by hand, so that the hero, the bond's name and its state are fixed and the
    // text can be compared word for word.
    player().placements.bondsChanged({{"雅典娜", 3, "智慧之光", true}});
    wait(0.4);
    const auto strip = engine().runningScene()->findByName("strip").as<gui::Image>();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->opacity(), 100);
    EXPECT_EQ(strip->size(), strip->picture().naturalSize()) << "the picture is not stretched to the text";
    const auto line = strip->get<gui::Label>("line");
    EXPECT_EQ(line->text(), "雅典娜: [智慧之光] 羁绊 已激活");
    EXPECT_EQ(line->style().size, 24);
    EXPECT_EQ(line->style().outline, 0);
    EXPECT_EQ(line->color(), (engine::Color{234, 202, 25}));
    // The hero and the state word lie over the line's two ends in their own colours.
    const auto hero = strip->get<gui::Label>("hero");
    const auto state = strip->get<gui::Label>("active");
    EXPECT_EQ(hero->text(), "雅典娜:");
    EXPECT_FLOAT_EQ(hero->boundsInParent().x, line->boundsInParent().x);
    EXPECT_FLOAT_EQ(state->boundsInParent().right(), line->boundsInParent().right());
    EXPECT_EQ(state->color(), (engine::Color{0, 255, 0}));
    EXPECT_FALSE(strip->findByName("closed"));
}

TEST_F(EditingTest, ATutorialLockBringsItsRowIntoSight) {
    open();
    changeView(*this, kChangeTeam);
    const auto list = view().get<gui::ScrollView>(kHeroList);
    // The last row lies furthest down. Were it in sight already, the lock would have nothing to
    // scroll and the test would prove nothing.
    const auto last = list->content()->children().back();
    // The guide points at the row it leads to, which may lie below the fold.
    ASSERT_FALSE(list->shownBounds().holdsInside(last->worldBounds().center()));
    view().disableTouch(last->tag(), 5);
    frames();
    EXPECT_TRUE(list->shownBounds().holdsInside(last->worldBounds().center()));
}

TEST_F(EditingTest, BondsAreAnnouncedAsTheyBreakAndComeBack) {
    open(support::engagement(), {.level = 79});
    player::BondNotices heard;
    // Every signal overwrites heard, so the checks at the end see the notices of the last change
    // and not those of the card drops.
    const auto listening = player().placements.bondsChanged.connect([&](const auto& notices) { heard = notices; });
    const auto& bonds = tables().getGeneralDataByKey(kAthena)->Fetters;
    // Looks for one of Athena's bonds that needs no other hero and just one skill card, which is
    // in use, so that taking out this card alone breaks it.
    const auto bond = std::ranges::find_if(bonds, [&](const tables::HeroBond& candidate) {
        return candidate.hreo_fetter.empty() && candidate.skil_fetter.size() == 1 &&
               player().formations.isUpStateSkill(card(candidate.skil_fetter[0].templateId)->id);
    });
    ASSERT_NE(bond, bonds.end());
    const auto partner = card(bond->skil_fetter[0].templateId);
    // The index counts from 0 and the slot tags from kSlots + 1: index 1 gives kSlots + 2.
    const gui::Tag slot = kSlots + (*player().formations.getUpStateSkillIndex(partner->id, player::kPveFormation) + 1);

    changeView(*this, kChangeCards);
    drop(at(slot), at(kSkillCardList));
    wait(0.8);
    EXPECT_TRUE(sees("[" + bond->name() + "] 羁绊"));
    EXPECT_THAT(visibleTexts(), AllOf(Contains("已关闭"), Not(Contains("已激活"))));
    // Lets the first announcement disappear, as its closed text would otherwise still be found in
    // the check after the next drop.
    wait(3);
    drop(cardRow(partner->templateId), at(slot));
    wait(0.8);
    EXPECT_THAT(visibleTexts(), AllOf(Contains("已激活"), Not(Contains("已关闭"))));

    changeView(*this, kBack);
    changeView(*this, kChangeTeam);
    // Athena stands on cell 2, and with her gone her own bonds break although the partner card is
    // back in place.
    drop(at(kOwnCells + 2), at(kHeroList));
    EXPECT_THAT(heard, Contains(Field(&player::BondNotice::bondName, bond->name())));
    // Each also holds for an empty list, which the check before it rules out.
    EXPECT_THAT(heard, Each(Field(&player::BondNotice::isActive, false)));
}

TEST_F(EditingTest, ATutorialLockAdmitsOneCardToOneSlot) {
    open();
    changeView(*this, kChangeCards);
    view().disableSkillCardTouch(kFire, 2);
    // Each of these three drops breaks the lock differently: the right card on the wrong slot, a
    // placed card that is not the admitted one, and the wrong card on the right slot.
    drop(cardRow(kFire), at(kSlots + 1));
    drop(at(kSlots + 1), at(kSlots + 2));
    drop(cardRow(kBolt), at(kSlots + 2));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
    drop(cardRow(kFire), at(kSlots + 2));
    EXPECT_EQ(shownOn(kSlots + 2), kFire);

    view().enableSkillCardTouch();
    // The golem was pushed out of slot 2 by fire, so it comes from the list, and its move shows
    // that the lock is gone.
    drop(cardRow(kGolem), at(kSlots + 1));
    EXPECT_EQ(shownOn(kSlots + 1), kGolem);
    EXPECT_FALSE(canTap(view().get(kBack)));
    // A tap does not reach the back button here, but fire() does. The view change needs time
    // before the close button can be tapped.
    view().get(kBack)->fire();
    wait(1.5);
    EXPECT_TRUE(canTap(view().get(kClose)));
}

TEST_F(EditingTest, ClosingUnderAHeldCardDropsNothing) {
    open();
    // The finger goes down and moves but is not lifted before the screen closes, so the held hero
    // must not land on cell 1.
    engine().input().touchDown(at(kOwnCells + 2));
    engine().input().touchMove(at(kOwnCells + 1));
    frames();
    feature().closeFun();
    frames(3);
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(EditingTest, AScreenClosedDuringAViewChangeOpensAtRest) {
    open();
    int closings = 0;
    const auto listening = feature().closed.connect([&] { ++closings; });
    tap(kChangeTeam);
    // Makes sure that the view change is still running, as closing after its end would not test
    // anything.
    ASSERT_TRUE(view().isAction());
    tap(kClose);
    EXPECT_EQ(closings, 1);
    // Gives whatever the broken-off change left behind time to run before the screen opens again.
    wait(2);

    support::openPrebattle(*this);
    EXPECT_FALSE(view().isAction());
    EXPECT_EQ(view().curViewType(), FightBeginView::View::FaceOff);
}

TEST_F(EditingTest, TheBackKeyLeadsFromATeamViewToTheFaceOffAndFromThereOut) {
    open();
    int closings = 0;
    const auto listening = feature().closed.connect([&] { ++closings; });
    tap(kChangeTeam);
    // Waits for the view change to end, so that the back key meets the team view at rest.
    wait(2);
    ASSERT_EQ(view().curViewType(), FightBeginView::View::ChangeTeam);
    pressBack();
    wait(2);
    EXPECT_EQ(view().curViewType(), FightBeginView::View::FaceOff);
    // The first press may only leave the team view; a count of 0 tells this apart from closing the
    // screen.
    EXPECT_EQ(closings, 0);
    pressBack();
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace prebattle
