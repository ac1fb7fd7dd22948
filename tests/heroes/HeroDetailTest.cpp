/*
 * Exercises a hero's detail from the tap to the server's reply: its sliding panels, feeding,
 * skills, star-up, click sounds and equipment slots. Two copies of the account are in play:
 * account() is the test server's record and player() is the client's mirror, so a test that
 * changes data after login has to choose the right one, or change both. Panels need time to slide
 * in, which is why tests wait for restingPanel() or a set time before they use the next button.
 * Where sent() is compared, it counts requests by code and so shows that a refusal was made
 * without asking the server.
 */
#include "HeroesTest.h"
#include "engine/Input.h"
#include "gui/Image.h"
#include "gui/ScrollView.h"
#include "player/HeroBook.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/general.pb.h"
#include "support/RecordingGuides.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/StarUp.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"
#include "widgets/rows/HeroRowTags.h"

namespace {

using namespace heroes;
namespace tag = heroes::detail::tag;
using Record = devserver::state::Account;

// Tag of the button that dismisses the alert; the page buttons are used again after it.
constexpr gui::Tag kAlertOk{1281};

class HeroDetailTest : public HeroesTest {
protected:
    // Looks the hero up in the mirror by the id that the detail shows at that moment, so the
    // result follows page steps and level changes. It needs an open detail with a hero the player
    // holds.
    const player::PlayerGeneralCard& shown() { return *player().cards.heroes().find(books.detail().heroId()); }
    std::string textOf(gui::Tag key) { return widget<gui::Label>(key)->text(); }

    // Waits for the first potion to exist rather than for a set time, as the tests go on to tap or
    // read the potions straight away. The position is an index into the book's heroes, 0 being the
    // first.
    void openLevelUp(int position = 0) {
        books.openDetail(position);
        tap(tag::kLevelUpTab);
        waitUntil([this] { return static_cast<bool>(guide::firstPotion(heroes())); });
    }
};

TEST_F(HeroDetailTest, ThePageButtonsStepThroughTheSummonedHeroesOfTheBookAndWrapRound) {
    books.logIn(12);
    books.openDetail(0);
    const auto summoned = player::summonedIds(list());
    ASSERT_EQ(summoned.size(), 6u);
    EXPECT_EQ(books.detail().heroId(), summoned[0]);
    // One step back from index 0 must land on index 5, the last of six. The two steps forward
    // further down then go from 5 to 0 and on to 1, so wrapping is covered both ways.
    tap("previousHero");
    EXPECT_EQ(books.detail().heroId(), summoned[5]);
    const auto& kind = tables().generalDataInfo().at(shown().templateId);
    // The suffix is one less than the star: a hero with 3 stars reads "+2", and one with a single
    // star shows the bare name.
    EXPECT_EQ(textOf(tag::kName), shown().star > 1 ? kind.name + "+" + std::to_string(shown().star - 1) : kind.name);
    EXPECT_EQ(textOf(tag::kLevel), "LV." + std::to_string(shown().grade));
    tap("nextHero");
    tap("nextHero");
    EXPECT_EQ(books.detail().heroId(), summoned[1]);
}

TEST_F(HeroDetailTest, BondNamesAreGreenOnlyForAHeroOfTheCampaignFormationWithItsPartners) {
    books.logIn(12);
    books.openDetail(0);
    const auto names = widget(tag::kBondNames)->children();
    ASSERT_FALSE(names.empty());
    const auto& kind = tables().generalDataInfo().at(shown().templateId);
    EXPECT_EQ(names.front().as<gui::Label>()->text(), kind.Fetters.front().name());

    tap(tag::kBondsButton);
    // The tabs belong to the information panel, so they can be tapped again once that panel is
    // back at rest. Looking before the slide ends would catch a state in between.
    waitUntil([this] { return books.detail().restingPanel() == books.detail().bondPanel(); });
    EXPECT_FALSE(offers(tag::kLevelUpTab));
    tap(tag::kBack);
    waitUntil([this] { return books.detail().restingPanel() == books.detail().infoPanel(); });
    EXPECT_TRUE(offers(tag::kLevelUpTab));
}

TEST_F(HeroDetailTest, AGuideCanMoveThePanelsBackToTheInformationItselfAndMarkItsMove) {
    books.logIn(12);
    openLevelUp();
    EXPECT_EQ(guide::shownPanel(heroes()), books.detail().levelUpPanel());
    EXPECT_FALSE(offers(tag::kLevelUpTab));
    // As the first hero guide does it, without animation.
    guide::setEffAction(heroes(), true);
    // The nodes are placed by hand and the information panel is then named as the shown one. Two
    // frames later the detail must report it as resting and offer its tabs again, just as after a
    // move of its own.
    guide::shownPanel(heroes())->setPosition(0, -666);
    guide::backButtons(heroes())->setPosition(0, -150);
    guide::normalButtons(heroes())->setPosition(0, 0);
    guide::infoPanel(heroes())->setPosition(0, 0);
    guide::setShownPanel(heroes(), guide::infoPanel(heroes()));
    EXPECT_TRUE(guide::effAction(heroes()));
    guide::setEffAction(heroes(), false);
    frames(2);
    EXPECT_EQ(books.detail().restingPanel(), books.detail().infoPanel());
    EXPECT_TRUE(offers(tag::kLevelUpTab));
    EXPECT_TRUE(offers(tag::kSkillsTab));
    // The mark is set once more so that closing has something to clear; otherwise the check after
    // the close would pass on the value left from above.
    guide::setEffAction(heroes(), true);
    tap(widgets::MyPanel::kClose);
    EXPECT_FALSE(guide::effAction(heroes())) << "no move runs on a closed detail";
    EXPECT_FALSE(guide::shownPanel(heroes()));
}

TEST_F(HeroDetailTest, APotionRaisesTheHeroAndTheCountAndTheBookFollow) {
    books.logIn(30, [](Record& account) {
        // All heroes start at 22, well under the player's level 30, so the level limit cannot
        // refuse the potion.
        for (auto& hero : *account.mutable_heroes()) hero.set_grade(22);
    });
    openLevelUp();
    const player::Id id = books.detail().heroId();
    ASSERT_EQ(shown().grade, 22);
    // Item 1 is the small potion, the first one in the panel. The count is taken before the tap,
    // and both the mirror and the label must then show one less.
    const auto heldBefore = player().cards.itemCount(1);

    tapNode(guide::firstPotion(heroes()));
    wait(1.5);
    EXPECT_EQ(sent(proto::code::GENERAL_UPGARDE), 1);
    EXPECT_EQ(shown().grade, 23);
    EXPECT_EQ(player().cards.itemCount(1), heldBefore - 1);
    EXPECT_EQ(textOf(tag::kPotionCounts[0]), std::to_string(heldBefore - 1));
    EXPECT_EQ(textOf(tag::kLevel), "LV.23");
    EXPECT_EQ(textOf(tag::kExpText), std::to_string(shown().exp) + "/2000");
    // The bar fills its track from the left.
    const auto track = widget(tag::kExpTrack);
    gui::Ref<gui::Bar> bar;
    // The bar is found by its type among the track's children. If none is a bar the reference
    // stays empty, and the assertion stops the test before its bounds are read.
    for (const auto& child : track->children())
        if (const auto found = child.as<gui::Bar>()) bar = found;
    ASSERT_TRUE(bar);
    const engine::Rect inner = bar->worldBounds(), outer = track->worldBounds();
    EXPECT_GT(bar->percent(), 0);
    // The bar sits 5 units inside the track on both axes, so an offset from 4 to 6 passes.
    EXPECT_NEAR(inner.x - outer.x, 5, 1);
    EXPECT_NEAR(inner.y - outer.y, 5, 1);
    // The list is read again after the reply, because the book's own entry has to carry the new
    // level too, not just the detail.
    const auto entry = std::ranges::find(list(), id, &player::HeroBookInfo::id);
    EXPECT_EQ(entry->grade, 23);
}

TEST_F(HeroDetailTest, TheOneKeyFeedBringsTheHeroToThePlayersLevelWithSmallPotionsFirst) {
    books.logIn(30, [](Record& account) {
        for (auto& hero : *account.mutable_heroes()) {
            // Level and experience are both set, so the sum to level 30 starts at the very
            // beginning of level 20 and can be given as an exact figure.
            hero.set_grade(20);
            hero.set_exp(0);
        }
        (*account.mutable_items())[1] = 3;
        (*account.mutable_items())[2] = 5;
        // Without the third kind, the plan has to be made from the three small and five medium
        // potions alone.
        account.mutable_items()->erase(3);
    });
    openLevelUp();
    // Levels 20 to 29 take 1480 + 1640 + ... + 5190 = 27870: three small potions give 6000, and three medium ones the
    // rest, with some to spare.
    EXPECT_EQ(player::expToPlayerLevel(player(), shown()), 27870);
    // After the small potions 27870 - 6000 = 21870 is left. Three medium ones cover it, so one is
    // worth at least 7290, and the other two of the five must stay in the bag.
    EXPECT_THAT(player::oneKeyPotions(player(), shown()),
                testing::ElementsAre(testing::FieldsAre(1, 3), testing::FieldsAre(2, 3)));
    tap(tag::kOneKeyFeed);
    wait(1.5);
    EXPECT_EQ(shown().grade, 30);
    EXPECT_EQ(player().cards.itemCount(1), 0);
    EXPECT_EQ(player().cards.itemCount(2), 2);
    EXPECT_TRUE(widget(tag::kPotions[0])->isTouchable() == false);
}

TEST_F(HeroDetailTest, AHeroAtThePlayersLevelIsNotFedAndTheOneKeyWithoutPotionsSaysSo) {
    books.logIn(12, [](Record& account) {
        // With no potions at all, the hero at the player's level meets both reasons for a refusal.
        // The level message has to win, which shows that the level is looked at before the bag.
        for (const int kind : {1, 2, 3}) account.mutable_items()->erase(kind);
        for (auto& hero : *account.mutable_heroes()) hero.set_grade(5);
        account.mutable_heroes(0)->set_grade(12);
    });
    openLevelUp(0);
    ASSERT_EQ(shown().grade, 12);
    tap(tag::kOneKeyFeed);
    EXPECT_TRUE(sees("英雄等级不能超过主神等级"));
    // The alert has to go before the detail can be paged to a hero of level 5, for whom the
    // missing potions are the one reason left.
    tap(kAlertOk);
    tap("previousHero");
    ASSERT_EQ(shown().grade, 5);
    EXPECT_FALSE(widget(tag::kPotions[0])->isTouchable());
    tap(tag::kOneKeyFeed);
    EXPECT_TRUE(sees("没有可用的经验药水了"));
    // Both refusals are made on the client: no upgrade request may have left it.
    EXPECT_EQ(sent(proto::code::GENERAL_UPGARDE), 0);
}

TEST_F(HeroDetailTest, TheSkillListOpensPassiveSkillsByTierAndTheBoardRaisesThemOnceOrAllTheWay) {
    books.logIn(30, [](Record& account) {
        for (auto& hero : *account.mutable_heroes()) hero.set_soldiersgrade(3); // passive skill 1 alone is open
    });
    books.openDetail(0);
    tap(tag::kSkillsTab);
    waitUntil([this] { return books.detail().restingPanel() == books.detail().skillPanel(); });
    // A row's tag is the number of its passive skill, and the button inside carries the same
    // number as its name, hence the paired look-ups below.
    const auto rows = books.detail().skillPanel()->get<gui::ScrollView>(tag::kPassiveList)->content();
    EXPECT_TRUE(rows->get(gui::Tag{1})->get("1")->isTouchable());
    EXPECT_FALSE(rows->get(gui::Tag{2})->get("2")->isTouchable());
    EXPECT_EQ(rows->get(gui::Tag{1})->get<gui::Label>(widgets::tag::heroRows::kSkillLevel)->text(), "LV.1");
    // A locked row tints its ground alone; its icon and texts keep their own colours.
    const auto locked = rows->get(gui::Tag{2});
    EXPECT_EQ(locked->get(widgets::tag::heroRows::kGround)->tint(), (engine::Color{219, 232, 232}));
    EXPECT_EQ(locked->tint(), engine::kWhite);
    EXPECT_EQ(rows->get(gui::Tag{1})->get(widgets::tag::heroRows::kGround)->tint(), engine::kWhite);
    // The open row's red dot stands near its top, 280 across and 95 up from the row's lower left.
    const auto open = rows->get(gui::Tag{1});
    const auto dot = open->find(widgets::kRedSpot);
    ASSERT_TRUE(dot && dot->isVisible());
    EXPECT_EQ(dot->position(), (gui::Vec2{open->bounds().x + 280, open->bounds().y + 95}));

    tapNode(guide::mainSkillIcon(heroes()));
    ASSERT_TRUE(books.detail().skillBoard());
    EXPECT_TRUE(books.detail().get(widgets::MyPanel::kClose)->isUnderBackdrop()) << "the board's close alone";
    // The board lies over the detail, so paging is blocked while it is open and the hero cannot
    // change under it.
    EXPECT_FALSE(canTap(widget("nextHero")));
    EXPECT_EQ(textOf(tag::kBoardGold), "金币:51");
    const auto gold = player().member.gold;
    tapNode(guide::skillLevelUpButton(heroes()));
    wait(0.5);
    // Skill 12 is the main skill here. It goes from level 1 to 2 for the 51 gold that the board
    // announced, and the board then names 55 as the next price.
    EXPECT_EQ(shown().skillLevel(12), 2);
    EXPECT_EQ(player().member.gold, gold - 51);
    ASSERT_TRUE(books.detail().skillBoard()) << "stays open after one level";
    EXPECT_EQ(textOf(tag::kBoardGold), "金币:55");
    EXPECT_EQ(textOf(tag::kMainSkillLevel), "Lv2") << "until the panel is drawn in full";
    tap(tag::kBoardClose);
    EXPECT_FALSE(books.detail().skillBoard());

    tapNode(rows->get(gui::Tag{1})->get("1"));
    EXPECT_EQ(textOf(tag::kBoardGold), "金币:26") << "shown for level 1, though 50 is charged without an entry";
    // The one-key button raises the skill to the hero's own level in a single request and closes
    // the board, whereas the single step above leaves it open.
    tap(tag::kBoardOneKey);
    wait(0.5);
    EXPECT_EQ(shown().skillLevel(1), shown().grade);
    EXPECT_TRUE(sees("已升至当前最大值"));
    EXPECT_FALSE(books.detail().skillBoard());
    EXPECT_EQ(rows->get(gui::Tag{1})->get<gui::Label>(widgets::tag::heroRows::kSkillLevel)->text(),
              "LV." + std::to_string(shown().grade));
    tapNode(rows->get(gui::Tag{1})->get("1"));
    tap(tag::kBoardLevelUp);
    EXPECT_TRUE(sees("技能等级不能超过英雄等级"));
    // One request for the single level and one for the one-key raise make two. The last tap, at
    // the hero's level, is refused without a third.
    EXPECT_EQ(sent(proto::code::GENERAL_UP_SKILL_LEV), 2);
}

TEST_F(HeroDetailTest, TheStarUpPanelTakesTheStarWhenItsGateIsMetAndTheNameShowsIt) {
    books.logIn(12, [](Record& account) {
        // One star for every hero fixes the table rows read below, and the empty purse keeps the
        // button shut until the grant arrives.
        for (auto& hero : *account.mutable_heroes()) hero.set_star(1);
        account.mutable_member()->set_silvercoin(0);
    });
    books.openDetail(0);
    tap(tag::kStarUpTab);
    waitUntil([this] { return books.detail().restingPanel() == books.detail().starUpPanel(); });
    EXPECT_FALSE(widget(tag::kStarUp)->isTouchable()) << "no gold";
    EXPECT_TRUE(sees("需求等级"));

    // Two tables decide the step: one gives the gold and hero level for the present star, the
    // other the fragments and items for this hero's template.
    const auto& gate = *tables().upStarConditon().find(1);
    const auto& step = *tables().generalUpStarInfo().find(shown().templateId)->stepFrom(1);
    devserver::Grant grant(server().context(), account());
    // The gold granted is exactly the price, so the purse must be back at 0 after the star is
    // taken.
    grant.add(proto::award::SILVER, gate.gold).add(proto::award::GENERAL, step.fragment, shown().templateId);
    for (const auto& item : step.needItem) grant.add(proto::award::ITEM, item.count, item.id);
    grant.push(socket().session());
    frames(3);
    // The grant does not touch the hero's level, so it is set by hand in the server's record and
    // in the mirror. With just one of them changed, the button and the server would judge by
    // different levels.
    for (auto& hero : *account().mutable_heroes()) hero.set_grade(gate.needLv);
    player().cards.refreshGeneralFromService(books.detail().heroId(), [&](auto& hero) { hero.grade = gate.needLv; });
    books.detail().initFun();
    ASSERT_TRUE(widget(tag::kStarUp)->isTouchable());

    tap(tag::kStarUp);
    wait(0.5);
    EXPECT_EQ(shown().star, 2);
    EXPECT_EQ(player().member.gold, 0);
    const auto& kind = tables().generalDataInfo().at(shown().templateId);
    EXPECT_EQ(textOf(tag::kName), kind.name + "+1");
}

TEST_F(HeroDetailTest, EveryTapOnTheDetailPlaysOneClick) {
    books.logIn(12);
    books.openBook();
    EXPECT_EQ(clicksOf([&] { tapNode(guide::heroCard(heroes(), list().front().id)); }), 1);
    waitUntil([this] { return static_cast<bool>(heroes().detail()); });
    wait(0.5);
    // Every panel is left by the back button before the next tab is tapped. The advance button
    // comes last because it opens the tier-up layer over the detail.
    for (const gui::Tag button :
         {tag::kSkillsTab, tag::kBack, tag::kLevelUpTab, tag::kBack, tag::kStarUpTab, tag::kBack, tag::kAdvance}) {
        SCOPED_TRACE(button.value);
        // The wait is inside the counted part, so a second click sounded while the panel slides
        // would be caught too.
        EXPECT_EQ(clicksOf([&] {
                      tap(button);
                      wait(0.8);
                  }),
                  1);
    }
    EXPECT_TRUE(heroes().tierUp());
}

TEST_F(HeroDetailTest, AWaitingGuideGoesOnWhenASubPanelHasComeInButNotOnTheWayBack) {
    books.logIn(12);
    books.openDetail(0);
    const support::RecordingGuides guides(context().guide);
    // Puts the guide into a waiting state by hand: a current guide is set, it waits, and it has no
    // widget found yet.
    context().guide.curGuide = 1;
    context().guide.waitInTheOpen();
    context().guide.isFindWidget = false;
    for (const gui::Tag tab : {tag::kSkillsTab, tag::kLevelUpTab}) {
        SCOPED_TRACE(tab.value);
        // The count is taken anew for each tab, so the tab must add exactly one, and the way back
        // must leave it there.
        const int before = guides.continued;
        tap(tab);
        wait(0.8);
        EXPECT_EQ(guides.continued, before + 1);
        tap(tag::kBack);
        wait(0.8);
        EXPECT_EQ(guides.continued, before + 1);
    }
}

TEST_F(HeroDetailTest, ThePageButtonsTheWeaponButtonAndTheFigureStaySilent) {
    constexpr int kHeroWithWeapons = 600008;
    books.logIn(30);
    books.openBook();
    context().navigator.go(core::route::HeroDetail{player().cards.heroes().ofTemplate(kHeroWithWeapons).at(0)->id});
    wait(1);
    const auto figure = books.detail().get(tag::kFigureHolder)->childByTag(tag::kFigure);
    const auto armature = books.detail().get(tag::kFigureHolder)->find<engine::Armature>(widgets::kFigure);
    ASSERT_TRUE(armature);
    EXPECT_EQ(clicksOf([&] { tapNode(figure); }), 0);
    // Silence alone could also mean that the tap missed. The figure having left its waiting
    // movement proves that the tap arrived.
    EXPECT_NE(armature->movementIndex(), widgets::GENERAL_ANIMATION_WAIT) << "the figure moves";
    // Next and then previous returns to the hero with weapons, as the weapon button is needed
    // again below.
    for (const std::string_view button : {"nextHero", "previousHero"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(clicksOf([&] { tap(button); }), 0);
    }
    EXPECT_EQ(shown().templateId, kHeroWithWeapons);
    int asked = 0;
    context().navigator.standIn<core::route::HeroWeapon>([&](const core::route::HeroWeapon&) { ++asked; });
    EXPECT_EQ(clicksOf([&] { tap(tag::kWeapon); }), 0);
    EXPECT_EQ(asked, 1);
}

TEST_F(HeroDetailTest, TheAttributesStandInOneListAndTheFramedWeaponButtonShrinksWhilePressed) {
    constexpr int kHeroWithWeapons = 600008;
    books.logIn(30);
    context().navigator.go(core::route::HeroDetail{player().cards.heroes().ofTemplate(kHeroWithWeapons).at(0)->id});
    wait(1);
    const std::string attributes = textOf(tag::kAttributes);
    EXPECT_EQ(std::ranges::count(attributes, '\n'), 7);
    std::size_t from = 0;
    // Each search begins behind the label found before it, so the labels must be present and in
    // this order; a swapped pair would end in npos.
    for (const std::string_view label : {"血量 : ", "法攻 : ", "物防 : ", "法抗 : ", "反击 : ", "暴击 : ", "格挡 : "}) {
        SCOPED_TRACE(label);
        const auto at = attributes.find(label, from);
        ASSERT_NE(at, std::string::npos);
        from = at + label.size();
    }

    const auto weapon = widget(tag::kWeapon);
    ASSERT_EQ(weapon->childCount(), 1u);
    const auto frame = weapon->children().front()->shownBounds();
    EXPECT_NEAR(frame.center().x, centreOf(weapon).x, 0.5f) << "the quality frame surrounds the weapon's icon";
    EXPECT_NEAR(frame.center().y, centreOf(weapon).y, 0.5f);
    EXPECT_FLOAT_EQ(weapon->scale().x, 0.7f);
    // Press and release are sent apart, with frames between them, so the smaller scale of 0.6 can
    // be read while the finger is still down.
    engine().input().touchDown(centreOf(weapon));
    frames(2);
    EXPECT_FLOAT_EQ(weapon->scale().x, 0.6f);
    engine().input().touchUp(centreOf(weapon));
    frames(2);
    EXPECT_FLOAT_EQ(weapon->scale().x, 0.7f);
}

TEST_F(HeroDetailTest, AReplyForAClosedDetailStillTakesTheNewLevel) {
    books.logIn(12);
    // The id comes from the server's record because no detail is opened here; the replies pushed
    // below have to reach the mirror without one.
    const player::Id id = account().heroes(0).id();
    proto::general::STCGeneralUPGrade reply;
    reply.set_id(id);
    reply.set_grade(9);
    reply.set_exp(5);
    // Each attribute sent overwrites its own; the others stay.
    player().cards.refreshGeneralFromService(id, [](player::PlayerGeneralCard& record) {
        record.abilities = {{proto::property::PHY_ATK, 10}, {proto::property::SOLIDER, 20}};
    });
    // Just one of the two seeded attributes is in the reply: PHY_ATK goes from 10 to 30 and
    // SOLIDER keeps its 20. Replacing the whole set would lose the second.
    auto& attack = *reply.add_abilities();
    attack.set_type(proto::property::PHY_ATK);
    attack.set_value(30);
    socket().session().push(proto::code::GENERAL_UPGARDE, reply);
    proto::general::STCUpSkillLev skill;
    skill.set_id(id);
    skill.set_skillid(12);
    skill.set_lev(4);
    socket().session().push(proto::code::GENERAL_UP_SKILL_LEV, skill);
    frames(3);
    EXPECT_EQ(player().cards.heroes().find(id)->grade, 9);
    EXPECT_EQ(player().cards.heroes().find(id)->exp, 5);
    EXPECT_EQ(player().cards.heroes().find(id)->skillLevel(12), 4);
    EXPECT_THAT(
        player().cards.heroes().find(id)->abilities,
        testing::ElementsAre(testing::Pair(proto::property::PHY_ATK, 30), testing::Pair(proto::property::SOLIDER, 20)));
}

} // namespace

namespace {

// Puts equipment straight into the client's mirror, without the server knowing of it, and reads
// the slots of the open detail. New pieces show after initArmings() has drawn the slots again.
class EquipSlotsTest : public HeroesTest {
protected:
    /// A class-gear piece of that slot for the hero shown, of the given quality, into the mirror.
    player::Id givePiece(int slot, int quality, int grade = 0, int state = 0, bool wearableNow = true) {
        const auto& shown = *player().cards.heroes().find(books.detail().heroId());
        const int heroClass = tables().generalDataInfo().at(shown.templateId).soldierType;
        // Takes the first piece in the table that fits. The last condition compares two truths:
        // for a hero of level 21 a piece that opens at 22 gives false, which matches when
        // wearableNow is false.
        const auto gear = std::ranges::find_if(tables().equipDataInfo(), [&](const tables::Equipment& piece) {
            return piece.fits(heroClass) && piece.type == slot && piece.character == quality &&
                   (piece.openGrade <= shown.grade) == wearableNow;
        });
        if (gear == tables().equipDataInfo().end()) throw std::runtime_error("no such gear");
        proto::arming::ArmingGPB record;
        // The counter makes the ids differ within a test, 900001 first and 900002 next. It starts
        // again with every test, since the framework builds a new fixture for each.
        record.set_id(900000 + nextId++);
        record.set_armingid(gear->id);
        record.set_grade(grade);
        record.set_star(1);
        record.set_state(state);
        record.set_type(proto::arming::ARMING_CARD);
        player().cards.createArmingFromService(record);
        return record.id();
    }
    gui::Ref<gui::Label> caption(int slot) {
        return books.detail().get("equip" + std::to_string(slot))->get<gui::Label>(heroes::detail::tag::kSlotCaption);
    }
    // Counts the hints instead of looking for one, so a slot that gets a second mark by mistake is
    // noticed.
    long hints(int slot) {
        return std::ranges::count_if(caption(slot)->children(),
                                     [](const auto& child) { return child->tag() == heroes::detail::tag::kSlotHint; });
    }
    int nextId = 1;
};

TEST_F(EquipSlotsTest, TheSlotsShowTheWornPiecesAndOneHintWhereThereIsAPieceToWearOrABetterOne) {
    books.logIn(24, [](auto& account) {
        for (auto& hero : *account.mutable_heroes()) hero.set_grade(24); // the pieces below are made for level 24
    });
    books.openDetail(0);
    const player::Id heroId = books.detail().heroId();
    givePiece(3, 1);
    givePiece(3, 1);
    // Slot 1, quality 1, strengthened to 5 and with state 1, which the pieces left in the bag do
    // not have. The hero's own map must name it too, from slot to piece id.
    const player::Id worn = givePiece(1, 1, 5, 1);
    player().cards.refreshGeneralFromService(heroId, [&](player::PlayerGeneralCard& hero) {
        hero.newArmings.clear();
        hero.newArmings[1] = worn;
    });
    books.detail().initArmings();
    EXPECT_EQ(hints(3), 1) << "two capes, one hint";
    EXPECT_EQ(caption(3)->text(), "披风");
    EXPECT_EQ(hints(1), 0) << "nothing better in the bag";
    EXPECT_NE(caption(1)->text(), "武器") << "the worn piece's name";
    EXPECT_TRUE(sees("+5")) << "the strengthening level";
    // On the plate that every owned piece's icon carries, as in the worn-equipment popup.
    bool onPlate = false;
    // Walks everything under the slot, so the plate is found however deep it lies; it is known by
    // the end of its image path.
    books.detail().get("equip1")->visit([&](engine::Node& node) {
        const auto* plate = dynamic_cast<const gui::Image*>(&node);
        if (plate && plate->imagePath().ends_with("BgImg_20.png")) onPlate = true;
    });
    EXPECT_TRUE(onPlate);

    givePiece(1, 1);
    books.detail().initArmings();
    EXPECT_EQ(hints(1), 0) << "the same quality is no better";
    // Quality 2 against the worn 1 brings the hint. The piece of equal quality before it did not,
    // so the comparison is strict.
    givePiece(1, 2);
    books.detail().initArmings();
    EXPECT_EQ(hints(1), 1);
    EXPECT_EQ(hints(2), 0);

    // The array counts from 0 and the effect from 1, so index 2 and slot 3 are the same place.
    const auto flash = books.detail().get(heroes::detail::tag::kSlotFlashes[2]);
    books.detail().playEquipOnEffect(3);
    EXPECT_EQ(flash->children().size(), 1u);
    wait(1);
    EXPECT_TRUE(flash->children().empty()) << "the flash removes itself";
    const auto& gear = tables().equipDataInfo().at(player().cards.equipment().find(worn)->templateId);
    books.detail().showAddEquipmentEff(gear.id);
    wait(0.3);
    EXPECT_TRUE(sees(gear.primarys.front().text));

    int asked = 0;
    context().navigator.standIn<core::route::WornEquipment>([&](const core::route::WornEquipment& route) {
        // The route has to name both the hero and the slot tapped; a wrong slot would otherwise
        // still count as asked.
        EXPECT_EQ(std::tuple(route.heroId, route.slot), std::tuple(heroId, 3));
        ++asked;
    });
    tap("equip3");
    EXPECT_EQ(asked, 1);
}

TEST_F(EquipSlotsTest, ALevelUpOnTheDetailShowsTheHintForAPieceThatJustOpened) {
    books.logIn(30, [](Record& account) {
        for (auto& hero : *account.mutable_heroes()) {
            hero.set_grade(21);
            // Emptying the worn pieces leaves slot 1 bare, so any wearable piece would earn a hint
            // and the level alone holds it back.
            hero.clear_newarming();
        }
    });
    books.openDetail(0);
    const player::Id heroId = books.detail().heroId();
    givePiece(1, 2, 0, 0, false); // opens at level 22
    books.detail().initArmings();
    ASSERT_EQ(hints(1), 0);

    proto::general::STCGeneralUPGrade reply;
    reply.set_id(heroId);
    reply.set_grade(22);
    socket().session().push(proto::code::GENERAL_UPGARDE, reply);
    // No initArmings() follows here, unlike above: handling the reply has to redraw the slots by
    // itself.
    frames(3);
    EXPECT_EQ(player().cards.heroes().find(heroId)->grade, 22);
    EXPECT_EQ(hints(1), 1);
}

} // namespace
