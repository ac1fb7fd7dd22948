/*
 * Checks the popup that describes one sign-in award, first by touch on the sign-in page and then
 * by calling showAwardInfo on an empty root for several kinds of award. The touch test follows the
 * popup's life: a day opens it at the release, and a touch down elsewhere or a change of page
 * closes it. The second test compares its texts with the game's tables and ties its size to
 * whether it has a block of traits.
 */
#include "ActivitiesTest.h"

#include "engine/Input.h"
#include "features/activities/SignInAward.h"
#include "gui/Gui.h"
#include "gui/Root.h"
#include "tables/Equipment.h"
#include "tables/SkillCard.h"

using namespace testing;
namespace tag = activities::tag;

namespace {

constexpr int kSkillCard = 506;
// The popup's size when its trait block is hidden; awards with traits must differ from it.
constexpr gui::Size kShortForm{391, 180};

class SignInAwardTest : public ActivitiesTest {
protected:
    /// This month's days: 2 is an item, 3 diamonds, 4 a skill card, 6 gold coins, 7 a hero.
    void openSignIn() {
        logIn({.level = 20, .signInDue = true, .edit = [](auto& account) {
                   account.mutable_activities()->set_signinmonth(202506);
                   account.mutable_activities()->set_signincount(0);
               }});
        // The registration data arrives some time after the login, and the day cells are looked up
        // only once it is there.
        waitUntil([this] { return feature().registration.has_value(); });
        frames(3);
    }
    // Each day's cell carries the day's number as its tag, so the path runs from page to cell to
    // button.
    gui::Ref<gui::Widget> dayButton(int day) {
        return view().get(tag::kPage)->get(gui::Tag{day})->get(tag::kDayButton);
    }
    std::string text(gui::Widget& popup, gui::Tag label) { return popup.get<gui::Label>(label)->text(); }
    /// The award shown, which stands on the screen itself, apart from the day cells' labels of the same tag.
    gui::Ref<gui::Widget> popup() {
        // Just the direct children are searched: a lookup that went deeper could stop at a label
        // in a day cell.
        for (const auto& child : view().children()) {
            if (child->tag() == tag::kAwardPanel.value) return child.as<gui::Widget>();
        }
        // An empty reference means that no award is open, which isOpen turns into false.
        return {};
    }
    bool isOpen() { return static_cast<bool>(popup()); }
};

TEST_F(SignInAwardTest, ADayOpensItsAwardAtTheReleaseAndAnyTouchDownElsewhereClosesIt) {
    openSignIn();
    tapNode(dayButton(2));
    const auto first = popup();
    ASSERT_TRUE(first);
    EXPECT_EQ(text(*first, tag::kAwardName), "技能石");
    EXPECT_EQ(text(*first, tag::kAwardDay), "本月累计签到2次可领取");
    EXPECT_EQ(first->size(), kShortForm);
    EXPECT_TRUE(canTap(dayButton(3))) << "the popup lets touches through to the days beneath";

    // A finger on another day closes the award as it comes down, and opens that day's as it leaves.
    const engine::Vec2 seventh = centreOf(dayButton(7));
    // Press and release are sent apart, with frames between them, so that the closing and the
    // opening can each be seen. A whole tap would show just the second award.
    engine().input().touchDown(seventh);
    frames();
    EXPECT_FALSE(isOpen());
    engine().input().touchUp(seventh);
    frames(3);
    const auto hero = popup();
    ASSERT_TRUE(hero);
    EXPECT_EQ(text(*hero, tag::kAwardName), "太阳神");
    EXPECT_EQ(text(*hero, tag::kAwardHeading), "特点：");
    EXPECT_EQ(text(*hero, tag::kAwardTraits), "物理防御战士");
    EXPECT_NE(hero->size(), kShortForm);

    // Outside the window, on the screen's backdrop.
    engine().input().touchDown({2, 320});
    frames();
    EXPECT_FALSE(isOpen());
    engine().input().touchUp({2, 320});
    frames(3);

    tapNode(dayButton(3));
    ASSERT_TRUE(isOpen());
    choose("礼包兑换");
    EXPECT_FALSE(isOpen()) << "another page closes it";
}

TEST_F(SignInAwardTest, EachKindOfAwardIsNamedAndDescribedAndOnlyHeroesAndArmingsHaveTraits) {
    openSignIn();
    const tables::SkillCard& card = *tables().getSkillCardDataByKey(kSkillCard);
    // A piece with two or more primary attributes makes the expected text run over several lines.
    const auto piece = std::ranges::find_if(tables().equipDataInfo(),
                                            [](const tables::Equipment& each) { return each.primarys.size() >= 2; });
    ASSERT_NE(piece, tables().equipDataInfo().end());
    // The expected text is the required grade and then one line for each attribute, every line
    // ending in a line break, the last one included, because the comparison is exact.
    std::string attributes = "需求等级：" + std::to_string(piece->openGrade) + "\n";
    for (const auto& bonus : piece->primarys) attributes += bonus.text + "\n";

    struct Case {
        tables::Award award;
        std::string name, description, heading, traits;
    };
    namespace award = proto::award;
    const auto& texts = context().texts;
    // The third number of an award is its amount and the second its id, which is 0 for the
    // currencies. Skill cards and equipment share the type ARMING, so the id alone tells them
    // apart: one row takes its texts from the card's first star and second stair, the other from
    // the equipment.
    for (const Case& each : std::vector<Case>{
             {{award::SILVER, 0, 8000}, "金币X8000", texts.getbyKey(6003001), "", ""},
             {{award::GOLD, 0, 20}, "钻石X20", texts.getbyKey(6003002), "", ""},
             {{award::MERIT, 0, 15}, texts.getbyKey(1000089) + "X15", texts.getbyKey(6003003), "", ""},
             {{award::ARMING, kSkillCard, 5}, card.name, card.Star[0].note, "属性：", card.Stairs[1].note},
             {{award::ARMING, piece->id, 1}, piece->name, piece->note, "属性：", attributes},
         }) {
        SCOPED_TRACE(each.name);
        // Each row gets a root of its own, removed at the end of the loop, so that popups do not
        // pile up.
        const auto root = scene()->add<gui::Root>();
        const auto popup = activities::showAwardInfo(context(), *root, each.award, 9);
        frames();
        EXPECT_EQ(text(*popup, tag::kAwardName), each.name);
        EXPECT_EQ(text(*popup, tag::kAwardDescription), each.description);
        // An empty heading stands for an award without traits: the block must be hidden and the
        // popup short, or neither.
        EXPECT_EQ(popup->get(tag::kAwardTraitBlock)->isVisible(), !each.heading.empty());
        EXPECT_EQ(popup->size() == kShortForm, each.heading.empty());
        if (!each.heading.empty()) {
            EXPECT_EQ(text(*popup, tag::kAwardHeading), each.heading);
            EXPECT_EQ(text(*popup, tag::kAwardTraits), each.traits);
        }
        root->removeFromParent();
    }
}

} // namespace
