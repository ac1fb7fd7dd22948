/*
 * Follows a card through its grade-up and star-up popups, from the request to the redrawn screens.
 * The tests open the card's popup first and the growth popup from it, press the button, then
 * compare the player's record, the server's account and the texts on screen. Expected costs are
 * read from the tables and taken off the stock that logInWith hands out. The refusing cases count
 * sent requests instead, to show that nothing went out or that a second try did.
 */
#include "SkillCardsTest.h"
#include "core/WindowTags.h"
#include "protocol/error.pb.h"

namespace {

namespace grade = skillcards::grade::tag;
namespace star = skillcards::star::tag;

TEST_F(SkillCardsTest, AGradeUpWaitsForThePlayersLevelAndRedrawsBothPopups) {
    // Going from grade 2 to 3 needs level 20, so 19 is the nearest level that fails and 20,
    // further down, the lowest that works.
    logInWith(19, 2, 1);
    books.openPopup(cardId());
    books.openGradeUp();
    EXPECT_EQ(widget<gui::Label>(grade::kLevelNeeded)->text(), context().texts.getbyKey(6003182) + "20");
    EXPECT_EQ(widget<gui::Label>(grade::kLevelNeeded)->color(), (engine::Color{255, 0, 0}));
    EXPECT_THAT(widget<gui::Label>(grade::kEffect)->text(), testing::EndsWith(",使用消耗2能量点"));
    EXPECT_THAT(widget<gui::Label>(grade::kNextEffect)->text(), testing::EndsWith(",使用消耗3能量点"));
    tap(grade::kUpGrade);
    EXPECT_TRUE(sees(context().texts.getbyKey(6003183)));
    // The press is answered on the client with a message, and no request leaves.
    EXPECT_EQ(sent(proto::code::ARMING_UP_GRADE), 0);

    logInWith(20, 2, 1);
    books.openPopup(cardId());
    books.openGradeUp();
    tap(grade::kUpGrade);
    books.waitForEffects();
    EXPECT_EQ(record(cardId())->grade, 3);
    // The price stands in the row of the grade being left, 2, and not in that of the grade
    // reached.
    EXPECT_EQ(account().items().at(10001), 500 - kindOf(kCard).grade(2)->upUse.back().value);
    EXPECT_THAT(widget<gui::Label>(grade::kEffect)->text(), testing::EndsWith(",使用消耗3能量点"));
    EXPECT_FALSE(shown(skillcards::popup::tag::kGradeUp));

    wait(2);
    tap(grade::kBack);
    EXPECT_TRUE(offers(skillcards::popup::tag::kGradeUp));
    // Closing the popup is what brings the new grade into the book's list; the two frames give
    // that time to happen.
    skillcards::guide::removeRoot(cards());
    frames(2);
    EXPECT_EQ(std::ranges::find(list(), cardId(), &player::SkillCardBookInfo::id)->grade, 3);
}

TEST_F(SkillCardsTest, ARefusedGradeUpCanBeAskedForAgain) {
    logInWith(20, 2, 1);
    socket().refuse(proto::code::ARMING_UP_GRADE, proto::error::PARAM);
    books.openPopup(cardId());
    books.openGradeUp();
    tap(grade::kUpGrade);
    // The press holds touches back for two seconds.
    wait(2.5);
    // The refusal's alert has to be closed first, as the second press is meant for the button.
    tap(core::tag::kAlertOk);
    tap(grade::kUpGrade);
    // Counts requests, not successes: the second one need not be granted for the test to hold.
    EXPECT_EQ(sent(proto::code::ARMING_UP_GRADE), 2);
}

TEST_F(SkillCardsTest, AtTheTopGradeOrAGradeWithoutALevelNothingIsOffered) {
    const int top = static_cast<int>(kindOf(kCard).Stairs.size()) - 1;
    for (const int grade : {top, 7}) {
        logInWith(80, grade, 1);
        books.openPopup(cardId());
        books.openGradeUp();
        EXPECT_TRUE(sees(context().texts.getbyKey(4000738))) << grade;
        EXPECT_FALSE(canTap(shown(grade::kUpGrade))) << grade;
        EXPECT_FALSE(shown(grade::kGold)) << grade;
        const auto dot = cards().popup()->get(skillcards::popup::tag::kGradeUp)->find(widgets::kRedSpot);
        EXPECT_FALSE(dot && dot->isVisible()) << grade;
    }
    EXPECT_EQ(sent(proto::code::ARMING_UP_GRADE), 0);
}

TEST_F(SkillCardsTest, ShortMaterialsTurnTheGradeUpIntoTheWayToThem) {
    // This edit runs after the fixture's own, so the 10 silver replaces the 5,000,000 and gold
    // alone falls short.
    logInWith(20, 1, 1, 0, [](devserver::state::Account& account) { account.mutable_member()->set_silvercoin(10); });
    int visits = 0;
    context().navigator.standIn<core::route::ObtainViewer>([&] { ++visits; });
    books.openPopup(cardId());
    books.openGradeUp();
    EXPECT_EQ(widget<gui::Button>(grade::kUpGrade)->text(), context().texts.getbyKey(4000739));
    EXPECT_EQ(widget<gui::Label>(grade::kGold)->color(), (engine::Color{255, 0, 0}));
    tap(grade::kUpGrade);
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(cards().popup());
    EXPECT_FALSE(cards().gradeUp());
    EXPECT_EQ(sent(proto::code::ARMING_UP_GRADE), 0);
}

TEST_F(SkillCardsTest, AGradeThatArrivesAfterThePopupsClosedIsKept) {
    logInWith(20, 1, 1);
    books.openPopup(cardId());
    books.openGradeUp();
    // The request goes out before both popups close, so its answer finds no view to redraw. The
    // record must still take grade 2, and no popup may come back.
    cards().sendUpGrade(cardId());
    skillcards::guide::closeGradeUp(cards());
    skillcards::guide::removeRoot(cards());
    wait(1);
    EXPECT_EQ(record(cardId())->grade, 2);
    EXPECT_FALSE(cards().popup());
}

TEST_F(SkillCardsTest, AStarUpNeedsItsGradeAndRedrawsTheNextStep) {
    logInWith(20, 1, 1);
    books.openPopup(cardId());
    books.openStarUp();
    // Star 1 cannot rise at grade 1; the second login differs only in grade 3, which lifts the
    // block.
    EXPECT_FALSE(canTap(shown(star::kStarUp)));
    EXPECT_TRUE(sees("需求品阶:"));
    tap(star::kBack);

    logInWith(20, 3, 1);
    books.openPopup(cardId());
    books.openStarUp();
    const auto& step = *kindOf(kCard).starStepFrom(1);
    EXPECT_TRUE(sees(fmt::format("500/{}", step.item.front().count)));
    // Each cost icon carries its name and count at 24, and nothing in the costs touches them.
    std::vector<engine::Rect> labels, onIcons;
    // Labels directly under the costs node are kept apart from those inside an icon, because only
    // the latter must be of size 24 and clear of everything else.
    for (const auto& child : widget(star::kCosts)->children()) {
        if (const auto label = child.as<gui::Label>()) labels.push_back(label->worldBounds());
        for (const auto& part : child->children())
            if (const auto label = part.as<gui::Label>()) {
                EXPECT_EQ(label->style().size, 24) << label->text();
                onIcons.push_back(label->worldBounds());
            }
    }
    // Two labels per icon, a name and a count. Two items and a fragment cost without diamonds
    // would give 2 * 2 + 2 + 0 = 6.
    EXPECT_EQ(onIcons.size(), 2 * step.item.size() + (step.fragment != 0) * 2 + (step.diamond != 0) * 2);
    // Starting b after a compares each pair once and no label with itself.
    for (std::size_t a = 0; a < onIcons.size(); ++a) {
        for (std::size_t b = a + 1; b < onIcons.size(); ++b)
            EXPECT_TRUE(onIcons[a].intersection(onIcons[b]).isEmpty()) << a << " and " << b;
        for (const engine::Rect& other : labels) EXPECT_TRUE(onIcons[a].intersection(other).isEmpty()) << a;
    }
    tap(star::kStarUp);
    books.waitForEffects();
    wait(0.5);
    EXPECT_EQ(record(cardId())->star, 2);
    EXPECT_EQ(account().member().silvercoin(), 5'000'000 - step.gold);
    const auto& next = *kindOf(kCard).starStepFrom(2);
    // The popup has moved on to the step from star 2: the stock left after the first payment
    // stands over the next step's price.
    EXPECT_TRUE(sees(fmt::format("{}/{}", 500 - step.item.front().count, next.item.front().count)));
    EXPECT_FALSE(shown(skillcards::popup::tag::kStarUp));
    EXPECT_EQ(cards().popup()->get<gui::Label>(skillcards::popup::tag::kName)->text(), kindOf(kCard).name + "+1");
}

TEST_F(SkillCardsTest, EveryTapOnTheCardScreensPlaysOneClick) {
    logInWith(20, 3, 1);
    books.openBook();
    EXPECT_EQ(clicksOf([&] { books.openPopup(cardId()); }), 1);
    namespace popup = skillcards::popup::tag;
    // The order matters, since each button is reached through the tap before it. The star popup is
    // opened twice, once to leave by its back button and once to press the star up itself.
    for (const gui::Tag button :
         {popup::kGradeUp, grade::kBack, popup::kStarUp, star::kBack, popup::kStarUp, star::kStarUp}) {
        SCOPED_TRACE(button.value);
        EXPECT_EQ(clicksOf([&] {
                      tap(button);
                      // The wait is inside the counted action, so a second click that comes late
                      // is caught as well.
                      wait(1);
                  }),
                  1);
    }
}

} // namespace
