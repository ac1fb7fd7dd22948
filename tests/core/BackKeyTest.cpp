/*
 * Opens a popup or sub-page over a screen, presses the back key once and checks that just that
 * popup goes. Each entry of a table supplies the account and the two opening steps, and one
 * parameterised test runs them all. The screen's top node is noted before and after opening, so
 * the test can tell the popup from what lies beneath; a sub-page that stays inside its screen adds
 * no such node and is asked for through its own check instead.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/state.pb.h"
#include "engine/Scene.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/challenges/tower/TowerTags.h"
#include "features/city/Doors.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/HeroesGuide.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "features/mail/EmailView.h"
#include "features/mail/Mail.h"
#include "features/skillcards/SkillCards.h"
#include "gui/RowList.h"
#include "player/Player.h"
#include "protocol/email.pb.h"
#include "support/CardBooks.h"
#include "support/GameTest.h"
#include "support/HeroBooks.h"

using namespace testing;

namespace {

// Popup's functions take the fixture and the fixture takes Popup as its parameter, so one of them
// has to be declared ahead.
class BackKeyTest;

/// A popup or sub-page opened from inside a screen, and the screen beneath it.
struct Popup {
    const char* name;
    /// Opens the screen beneath.
    std::function<void(BackKeyTest&)> beneath;
    /// Opens the popup over it.
    std::function<void(BackKeyTest&)> open;
    int level = 80;
    // Changes the server's account for the login; left empty, the account stays as the level makes
    // it.
    std::function<void(devserver::state::Account&)> edit{};
    /// Whether it is open, where it stays in its screen rather than standing over it.
    std::function<bool(BackKeyTest&)> shownInScreen{};
};

// Found by GoogleTest through the argument's type. Without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const Popup& popup, std::ostream* out) {
    *out << popup.name;
}

class BackKeyTest : public support::GameTest, public WithParamInterface<Popup> {
public:
    support::CardBooks cards{*this};
    support::HeroBooks heroBooks{*this};

    // The scene's last child, the one on top of the others.
    engine::Ref<engine::Node> topmost() { return scene()->children().back(); }
    void enter(city::Building building) {
        city::Doors(context(), player()).enter(building);
        wait(1);
    }
    void openTower() {
        context().navigator.go(core::route::City{core::route::CityEntry::Tower});
        waitUntil([&] { return offers(challenges::towerTag::kShutDown); });
        wait(0.3);
    }
    // Serves both as the popup to close and as the screen beneath the grade-up and star-up cases.
    void openCardPopup() { cards.openPopup(player().cards.skillCards().all().front()->id); }
    void openSkillBoard() {
        tap(heroes::detail::tag::kSkillsTab);
        // The skill panel has to come to rest before the icon is tapped, as its place is not final
        // while it slides in.
        waitUntil([this] { return heroBooks.detail().restingPanel() == heroBooks.detail().skillPanel(); });
        tapNode(heroes::guide::mainSkillIcon(game().feature<heroes::Heroes>()));
        wait(0.5);
    }
    // Waits for a text as well when one is given, then half a second more.
    void tapAndWait(gui::Key key, const char* seen = nullptr) {
        tap(key);
        if (seen) waitUntil([&] { return sees(seen); });
        wait(0.5);
    }
};

TEST_P(BackKeyTest, ClosesThePopupAndLeavesTheScreenBeneath) {
    const Popup& popup = GetParam();
    logIn({.level = popup.level, .edit = popup.edit});
    wait(1);
    popup.beneath(*this);
    wait(0.5);
    // Taken only after the screen beneath has settled; everything after the key press is compared
    // with this node.
    const auto screen = topmost();
    popup.open(*this);
    wait(1);
    const auto opened = topmost();
    if (popup.shownInScreen) {
        ASSERT_TRUE(popup.shownInScreen(*this));
    } else {
        // Without this a popup that failed to open would go unnoticed until the later checks,
        // which would then be about the screen itself.
        ASSERT_NE(opened, screen) << "nothing opened over the screen";
    }

    pressBack();
    wait(1);
    if (popup.shownInScreen) {
        EXPECT_FALSE(popup.shownInScreen(*this)) << "the back key left it open";
    } else {
        // Asks the popup's own node whether it still runs, so another node in its place cannot be
        // mistaken for it.
        EXPECT_FALSE(opened.isRunning()) << "the back key left it open";
    }
    EXPECT_TRUE(screen.isRunning()) << "the back key closed the screen beneath";
    // Running is not enough: the screen must also be on top again, with nothing new opened by the
    // key.
    EXPECT_EQ(topmost(), screen) << "something else is over the screen";
}

// Gives the mailbox an unread mail, since the case taps the first row shown and needs one to be
// there.
void addMail(devserver::state::Account& account) {
    auto& mailbox = *account.mutable_mailbox();
    mailbox.set_isseeded(true);
    mailbox.set_greetingday(1 << 30);
    auto& record = *mailbox.add_mails()->mutable_record();
    record.set_id(1);
    record.set_tite("公告");
    record.set_state(proto::email::UNREAD);
    record.set_sender("众神议会");
    record.set_content("内容");
}

// Puts the account in the ranking, where TowerRankedPlayer finds its own row by the account's
// name.
void towerInTheRanking(devserver::state::Account& account) {
    account.mutable_tower()->set_curfloor(-4);
    account.mutable_tower()->set_maxfloor(30); // among the first of the ranking
}

// Fields left out at the end of an entry keep their defaults: level 80, no edit and a popup that
// stands over its screen. HeroSkillBoard alone gives its own check, and so has to spell out the
// level and an empty edit before it.
const Popup kPopups[]{
    {"MailDetail", [](BackKeyTest& t) { t.enter(city::Building::Mailbox); },
     [](BackKeyTest& t) {
         t.tapNode(t.game().feature<mail::Mail>().panel()->rows().shown().front().row);
         t.waitUntil([&] { return static_cast<bool>(t.game().feature<mail::Mail>().detail()); });
     },
     80, addMail},
    {"SkillCardPopup", [](BackKeyTest& t) { t.cards.openBook(); }, [](BackKeyTest& t) { t.openCardPopup(); }},
    {"SkillCardGradeUp", [](BackKeyTest& t) { t.openCardPopup(); }, [](BackKeyTest& t) { t.cards.openGradeUp(); }},
    {"SkillCardStarUp", [](BackKeyTest& t) { t.openCardPopup(); }, [](BackKeyTest& t) { t.cards.openStarUp(); }},
    {"HeroSkillBoard",
     [](BackKeyTest& t) { t.heroBooks.openDetail(0); },
     [](BackKeyTest& t) { t.openSkillBoard(); },
     80,
     {},
     [](BackKeyTest& t) { return static_cast<bool>(t.heroBooks.detail().skillBoard()); }},
    {"HeroTierUp", [](BackKeyTest& t) { t.heroBooks.openDetail(0); },
     [](BackKeyTest& t) {
         t.tap(heroes::detail::tag::kAdvance);
         t.waitUntil([&] { return static_cast<bool>(t.game().feature<heroes::Heroes>().tierUp()); });
     },
     30},
    {"AltarTenDrawQuestion", [](BackKeyTest& t) { t.enter(city::Building::Altar); },
     [](BackKeyTest& t) { t.tapNode(t.game().feature<carddraw::CardDraw>().altar()->get(carddraw::tag::kDiamondTen)); },
     80, [](devserver::state::Account& account) { account.mutable_member()->set_gold(100000); }},
    {"ArenaRules", [](BackKeyTest& t) { t.enter(city::Building::Arena); },
     [](BackKeyTest& t) { t.tapAndWait(challenges::tag::kRules); }},
    {"TowerReset", [](BackKeyTest& t) { t.openTower(); },
     [](BackKeyTest& t) { t.tapAndWait(challenges::towerTag::kReset, "本次免费"); }, 40, towerInTheRanking},
    {"TowerRanking", [](BackKeyTest& t) { t.openTower(); },
     [](BackKeyTest& t) { t.tapAndWait(challenges::towerTag::kTowerRanking, "地下城排行"); }, 40, towerInTheRanking},
    {"TowerRankedPlayer",
     [](BackKeyTest& t) {
         // The ranking is itself a popup here, so this case has two stacked over the tower. One
         // press must close the player's page and leave the ranking open.
         t.openTower();
         t.tapAndWait(challenges::towerTag::kTowerRanking, "地下城排行");
     },
     [](BackKeyTest& t) {
         t.tapText(t.account().member().name());
         t.waitUntil([&] { return t.sees("玩家信息"); });
     },
     40, towerInTheRanking},
};

// The entry's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Every, BackKeyTest, ValuesIn(kPopups),
                         [](const TestParamInfo<Popup>& info) { return std::string(info.param.name); });

} // namespace
