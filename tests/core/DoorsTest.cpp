#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/WindowTags.h"
#include "core/routes/Activities.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "core/routes/Inventory.h"
#include "core/routes/Login.h"
#include "core/routes/Social.h"
#include "core/routes/Story.h"
#include "features/activities/Rewards.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/map/PveView.h"
#include "features/campaign/stage/StageTags.h"
#include "features/challenges/Challenges.h"
#include "features/city/Doors.h"
#include "features/city/scene/MainScene.h"
#include "features/heroes/Heroes.h"
#include "features/obtain/Obtain.h"
#include "features/skillcards/SkillCards.h"
#include "gui/Widget.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "support/NewerContent.h"
#include "tables/Chapters.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"
#include "tables/TierTable.h"
#include "widgets/MyPageView.h"

using namespace testing;
namespace route = core::route;
using city::Building;
using Entry = route::CityEntry;

namespace {

class DoorsTest;

constexpr int kBronzeBox = 301;
constexpr int kTwinsHero = 600008; ///< One whose exclusive weapon the player holds.

enum class Answer {
    Screen,
    Toast, ///< A locked door says when it opens, with no screen.
    Pick,  ///< The treasure box is picked up, and its award comes without a word.
};

/// One way into a screen: what the player touches, what answers it, and what has to be there first.
struct Door {
    const char* name;
    std::function<void(DoorsTest&)> open;
    int level = 80;
    Answer answer = Answer::Screen;
    std::function<void(DoorsTest&)> before{};
    /// Why the back key leaves the screen open; empty where it closes the screen.
    const char* keptOnBack = nullptr;
    /// What the back key returns to, where the screen opened over another; else the city, as it was.
    std::function<bool(DoorsTest&)> under{};
    /// The account holds records of templates that the shipped tables lack, as from a server with newer content.
    bool newerContent = false;

    Door keptBecause(const char* reason) && {
        keptOnBack = reason;
        return std::move(*this);
    }
    Door returningTo(std::function<bool(DoorsTest&)> screen) && {
        under = std::move(screen);
        return std::move(*this);
    }
};

void PrintTo(const Door& door, std::ostream* out) {
    *out << door.name;
}

class DoorsTest : public support::GameTest, public WithParamInterface<Door> {
public:
    city::Doors doors() { return city::Doors(context(), player()); }
    template <class Route>
    void go(Route route = {}) {
        context().navigator.go(route);
    }
    void goal(int activityId) { game().feature<activities::Rewards>().daily.buttonCallback(activityId); }
    obtain::Obtain& obtain() { return game().feature<obtain::Obtain>(); }
    /// As the stand-in does when a box falls in the city.
    void dropBox() {
        proto::item::STCGetTreasureBox message;
        auto& box = *message.add_boxes();
        box.set_id(1);
        box.set_remainsec(60);
        box.set_itemid(kBronzeBox);
        box.set_count(1);
        *account().mutable_inventory()->add_boxes() = box;
        socket().session().push(proto::code::GET_TREASURE_BOX, message);
    }
    std::int64_t anyHero() { return player().cards.ownedHeroes().at(0)->id; }
    /// A hero template of which the player has no record, to be summoned from fragments.
    int unownedHero() {
        for (const tables::HeroTemplate& hero : tables().generalDataInfo()) {
            if (player().cards.heroes().ofTemplate(hero.id).empty()) return hero.id;
        }
        throw std::logic_error("the player has every hero");
    }
    /// Opens the viewer over the screen, and goes from it to a stage that drops the hero.
    void leaveViewer(route::ObtainReturn::Code under) {
        const auto heroes = player().cards.ownedHeroes();
        // One that can still rise a tier, so that its tier-up screen opens.
        const auto rising = std::ranges::find_if(heroes, [this](const auto& hero) {
            return hero->star > 0 && hero->soldiersGrade < tables().generalUpQuarityDataInfo().max();
        });
        const auto hero = rising == heroes.end() ? heroes.at(0) : *rising;
        m_under = under;
        using R = route::ObtainReturn;
        go(route::ObtainViewer{.templateId = hero->templateId,
                               .awardKind = proto::award::GENERAL,
                               .returnTo = {{R::Viewer}, {under, 0, hero->id}}});
        if (under == R::Viewer) {
            obtain().clearOldInfo();
            obtain().addOldInfo({R::Viewer});
        }
        auto& campaign = game().feature<campaign::Campaign>();
        constexpr int kStage = tables::Chapters::kFirstStage;
        obtain().gotoIndexMap(kStage);
        const auto stageButton = [&] {
            const auto map = campaign.chapterMap();
            const auto page = map ? map->pageView()->find("map_1") : nullptr;
            return page ? page->find(std::to_string(kStage)) : nullptr;
        };
        waitUntil([&] { return static_cast<bool>(stageButton()); });
        wait(0.4);
        // The stage is a scene of its own: the city goes, with the map and the viewer in it.
        tapNode(stageButton());
        waitUntil([&] { return static_cast<bool>(campaign.stageScreen()); });
    }
    /// Back from the stage to the city, the screens under the viewer open again and the viewer over them.
    void comeBackToViewer() {
        waitFor(campaign::tag::kBack);
        tap(campaign::tag::kBack);
        waitUntil([&] { return obtain().view() && underViewer(); });
    }
    /// Whether the screen that the viewer came back over is open.
    bool underViewer() {
        auto& heroes = game().feature<heroes::Heroes>();
        switch (m_under) {
            case route::ObtainReturn::HeroDetail: return static_cast<bool>(heroes.detail());
            case route::ObtainReturn::TierUp: return static_cast<bool>(heroes.tierUp());
            case route::ObtainReturn::Viewer: return true;
            default: return static_cast<bool>(game().feature<skillcards::SkillCards>().book());
        }
    }
    bool backUnderViewer() { return !obtain().view() && underViewer(); }
    /// The boss comes at noon for half an hour.
    void bossUp() {
        auto& clock = world().clock;
        clock.set(std::chrono::floor<std::chrono::days>(clock.now()) + std::chrono::hours(12) +
                  std::chrono::minutes(5));
    }
    /// Back in the city with the chapter map, which the stage was entered from.
    bool backOnChapterMap() {
        return dynamic_cast<city::MainScene*>(scene().get()) && game().feature<campaign::Campaign>().chapterMap();
    }
    /// Back on the list of the two instances, which the picker of a difficulty opened from.
    bool backOnInstances() {
        auto& instances = game().feature<challenges::Challenges>().instances;
        return instances.popup() && !instances.picker();
    }
    route::ObtainReturn::Code m_under = route::ObtainReturn::Viewer;

    /// The widgets on screen now, by identity.
    std::set<const engine::Node*> widgetsShown() {
        std::set<const engine::Node*> shown;
        scene()->visit([&](engine::Node& node) {
            if (node.isShown() && dynamic_cast<gui::Widget*>(&node)) shown.insert(&node);
        });
        return shown;
    }
    /// Whether the node belongs to a toast: a line of text that rises on its own, above every screen.
    bool isToast(const engine::Node* node) {
        constexpr int kToast = static_cast<int>(core::tag::kToast);
        for (; node && node != scene().get(); node = node->parent().get()) {
            const auto label = node->findByTag(kToast);
            if (node->tag() == kToast || (label && label->parent().get() == node)) return true;
        }
        return false;
    }
};

/// A screen brings widgets of its own; the few of a toast or a badge do not count as one.
constexpr std::size_t kWidgetsOfAScreen = 4;

TEST_P(DoorsTest, OpensItsScreenAndBackClosesIt) {
    const Door& door = GetParam();
    logIn({.level = door.level, .edit = door.newerContent ? &support::NewerContent::addTo : nullptr});
    wait(1);
    const auto cityScene = scene();
    const auto cityAtRest = widgetsShown();
    if (door.before) door.before(*this);
    wait(1);
    const auto before = widgetsShown();
    const auto shownBefore = scene();
    const std::size_t logged = logLines().size();

    door.open(*this);

    const auto newSince = [&](const std::set<const engine::Node*>& earlier) {
        std::size_t count = 0;
        for (const engine::Node* node : widgetsShown()) count += earlier.contains(node) || isToast(node) ? 0 : 1;
        return count;
    };
    const auto newWidgets = [&] { return newSince(before); };
    // What was there before, with no screen over it, or a new city with as many widgets as the first had.
    const auto closed = [&] {
        if (scene() == shownBefore) return newWidgets() < kWidgetsOfAScreen;
        if (!dynamic_cast<city::MainScene*>(scene().get()) || scene() == cityScene) return false;
        const auto shown = widgetsShown();
        return std::ranges::count_if(shown, [&](auto node) { return !isToast(node); }) <
               static_cast<std::ptrdiff_t>(cityAtRest.size() + kWidgetsOfAScreen);
    };
    const auto toast = [&] { return std::ranges::any_of(widgetsShown(), [&](auto node) { return isToast(node); }); };
    const auto opened = [&] { return scene() != shownBefore || newWidgets() >= kWidgetsOfAScreen; };
    if (door.answer == Answer::Pick) {
        waitUntil([this] { return socket().sent().count(proto::code::PICK_TREASURE_BOX) == 1; }, 3);
        wait(1);
        EXPECT_EQ(account().inventory().boxes_size(), 0);
    } else if (door.answer == Answer::Toast) {
        waitUntil(toast, 3);
        EXPECT_LT(newWidgets(), kWidgetsOfAScreen) << "a screen opened too";
    } else {
        waitUntil(opened, 10);
        // As a player would, once the screen has come into view.
        wait(1);
        const auto beforeBack = widgetsShown();
        pressBack();
        if (door.keptOnBack) {
            wait(3);
            EXPECT_TRUE(opened()) << "the back key closed it, where " << door.keptOnBack;
            EXPECT_LT(newSince(beforeBack), kWidgetsOfAScreen) << "the back key went on to what lies beneath";
        } else {
            waitUntil([&] { return door.under ? door.under(*this) : closed(); }, 5);
        }
    }
    for (std::size_t line = logged; line < logLines().size(); ++line) {
        EXPECT_THAT(logLines()[line], Not(HasSubstr("no feature serves")));
    }
}

const Door kDoors[]{
    // The city's buildings, open and locked.
    {"Gate", [](DoorsTest& t) { t.doors().enter(Building::Gate); }},
    {"Arena", [](DoorsTest& t) { t.doors().enter(Building::Arena); }},
    {"TrialHall", [](DoorsTest& t) { t.doors().enter(Building::TrialHall); }},
    {"Altar", [](DoorsTest& t) { t.doors().enter(Building::Altar); }},
    {"Instances", [](DoorsTest& t) { t.doors().enter(Building::Instances); }},
    {"Tower", [](DoorsTest& t) { t.doors().enter(Building::Tower); }},
    {"Store", [](DoorsTest& t) { t.doors().enter(Building::Store); }},
    {"AuctionHouse", [](DoorsTest& t) { t.doors().enter(Building::AuctionHouse); }},
    {"Mailbox", [](DoorsTest& t) { t.doors().enter(Building::Mailbox); }},
    {"TreasureBox", [](DoorsTest& t) { t.doors().enter(Building::TreasureBox); }, 80, Answer::Pick,
     [](DoorsTest& t) { t.dropBox(); }},
    {"LockedArena", [](DoorsTest& t) { t.doors().enter(Building::Arena); }, 5, Answer::Toast},
    // The overlay's feature buttons and the others.
    {"HeroesButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kHeroes); }},
    {"SkillCardsButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kSkillCards); }},
    {"FormationButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kFormation); }},
    {"BagButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kBag); }},
    {"FriendsButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kFriends); }},
    {"SettingsButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kSettings); }},
    {"GuildButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kGuild); }},
    {"ActivitiesButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kActivities); }},
    {"OpenServerButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kOpenServer); }},
    {"DailyTasksButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kDailyTasks); }},
    {"OnlineAwardButton", [](DoorsTest& t) { t.doors().openFunction(city::button::kOnlineAward); }},
    {"WorldBossButton", [](DoorsTest& t) { t.doors().openWorldBoss(); }, 80, Answer::Screen,
     [](DoorsTest& t) { t.bossUp(); }},
    {"LockedWorldBoss", [](DoorsTest& t) { t.doors().openWorldBoss(); }, 5, Answer::Toast},
    {"ChatButton", [](DoorsTest& t) { t.go<route::Chat>(); }},
    {"GiftBoxButton", [](DoorsTest& t) { t.go<route::GiftBoxes>(); }},
    {"FirstTopUpButton", [](DoorsTest& t) { t.go<route::FirstTopUp>(); }},
    {"EquipmentStoreButton", [](DoorsTest& t) { t.go<route::EquipmentStore>(); }},
    {"TimingShopButton", [](DoorsTest& t) { t.go<route::ExplorationStore>(); }},
    {"PlayerPanel", [](DoorsTest& t) { t.go<route::PlayerSettings>(); }},
    // The entry codes that the city opens on arrival.
    {"EntryFormation", [](DoorsTest& t) { t.doors().open(Entry::Formation); }},
    {"EntryHeroBook", [](DoorsTest& t) { t.doors().open(Entry::HeroBook); }},
    {"EntrySkillCards", [](DoorsTest& t) { t.doors().open(Entry::SkillCards); }},
    {"EntryChapterMap", [](DoorsTest& t) { t.doors().open(Entry::ChapterMap); }},
    Door{"EntryInstanceDifficulty", [](DoorsTest& t) { t.doors().open(Entry::InstanceDifficulty); }}.returningTo(
        &DoorsTest::backOnInstances),
    {"EntryTrialsAfterBattle", [](DoorsTest& t) { t.doors().open(Entry::TrialsAfterBattle); }},
    {"EntryAchievements", [](DoorsTest& t) { t.doors().open(Entry::Achievements); }},
    {"EntryFormationAfterBattle", [](DoorsTest& t) { t.doors().open(Entry::FormationAfterBattle); }},
    {"EntryHeroBookAfterBattle", [](DoorsTest& t) { t.doors().open(Entry::HeroBookAfterBattle); }},
    {"EntryArena", [](DoorsTest& t) { t.doors().open(Entry::Arena); }},
    {"EntryTrials", [](DoorsTest& t) { t.doors().open(Entry::Trials); }},
    {"EntryTower", [](DoorsTest& t) { t.doors().open(Entry::Tower); }},
    {"EntryInstances", [](DoorsTest& t) { t.doors().open(Entry::Instances); }},
    {"EntryAuctionHouse", [](DoorsTest& t) { t.doors().open(Entry::AuctionHouse); }},
    {"EntryExplorationStore", [](DoorsTest& t) { t.doors().open(Entry::ExplorationStore); }},
    {"EntryWorldBoss", [](DoorsTest& t) { t.doors().open(Entry::WorldBoss); }, 80, Answer::Screen,
     [](DoorsTest& t) { t.bossUp(); }},
    {"EntryFriends", [](DoorsTest& t) { t.doors().open(Entry::Friends); }},
    {"EntryGuild", [](DoorsTest& t) { t.doors().open(Entry::Guild); }},
    {"EntryObtainViewer", [](DoorsTest& t) { t.comeBackToViewer(); }, 80, Answer::Screen,
     [](DoorsTest& t) { t.leaveViewer(route::ObtainReturn::Viewer); }},
    // The go buttons of the daily activities. That of 7, a gift of stamina to a friend, leads nowhere and leaves
    // the panel open, as the daily tasks' own test shows.
    {"Goal2Campaign", [](DoorsTest& t) { t.goal(2); }},
    {"Goal3Stamina", [](DoorsTest& t) { t.goal(3); }},
    {"Goal4Gold", [](DoorsTest& t) { t.goal(4); }},
    {"Goal5Heroes", [](DoorsTest& t) { t.goal(5); }},
    {"Goal6Skills", [](DoorsTest& t) { t.goal(6); }},
    {"Goal8Instances", [](DoorsTest& t) { t.goal(8); }},
    {"Goal9Trials", [](DoorsTest& t) { t.goal(9); }},
    {"Goal10Tower", [](DoorsTest& t) { t.goal(10); }},
    {"Goal11Arena", [](DoorsTest& t) { t.goal(11); }},
    {"Goal12Altar", [](DoorsTest& t) { t.goal(12); }},
    {"LockedGoal11Arena", [](DoorsTest& t) { t.goal(11); }, 5, Answer::Toast},
    // The obtain viewer's jumps: a stage that drops it, and the screens it returns to.
    {"ObtainStage", [](DoorsTest& t) { t.obtain().gotoIndexMap(1); }},
    Door{"ObtainReturnHeroDetail", [](DoorsTest& t) { t.comeBackToViewer(); }, 80, Answer::Screen,
         [](DoorsTest& t) { t.leaveViewer(route::ObtainReturn::HeroDetail); }}
        .returningTo(&DoorsTest::backUnderViewer),
    Door{"ObtainReturnTierUp", [](DoorsTest& t) { t.comeBackToViewer(); }, 30, Answer::Screen,
         [](DoorsTest& t) { t.leaveViewer(route::ObtainReturn::TierUp); }}
        .returningTo(&DoorsTest::backUnderViewer),
    Door{"ObtainReturnCardBook", [](DoorsTest& t) { t.comeBackToViewer(); }, 80, Answer::Screen,
         [](DoorsTest& t) { t.leaveViewer(route::ObtainReturn::SkillCards); }}
        .returningTo(&DoorsTest::backUnderViewer),
    // The routes that screens and scenes take to one another.
    Door{"StageOfCampaign",
         [](DoorsTest& t) {
             t.go(route::EnterStage{1, 1});
         }}
        .returningTo(&DoorsTest::backOnChapterMap),
    Door{"CurrentStage", [](DoorsTest& t) { t.go<route::CurrentStage>(); }}.returningTo(&DoorsTest::backOnChapterMap),
    {"Expedition", [](DoorsTest& t) { t.go<route::Expedition>(); }},
    {"BoxScreen", [](DoorsTest& t) { t.go<route::BoxScreen>(); }},
    {"CardDraw", [](DoorsTest& t) { t.go<route::CardDraw>(); }},
    {"HeroWeapon", [](DoorsTest& t) { t.go(route::HeroWeapon{kTwinsHero}); }},
    {"HeroDetail", [](DoorsTest& t) { t.go(route::HeroDetail{t.anyHero()}); }},
    {"WornEquipment",
     [](DoorsTest& t) {
         t.go(route::WornEquipment{t.anyHero(), 1});
     }},
    {"HeroSummon", [](DoorsTest& t) { t.go(route::HeroSummon{t.unownedHero()}); }},
    Door{"StoryDialogue",
         [](DoorsTest& t) {
             t.go(route::StoryDialogue{1, {}});
         }}
        .keptBecause("the story leads a newcomer to the name, which has to be given"),
    {"ArenaMatching", [](DoorsTest& t) { t.go(route::ArenaMatching{.isSeeking = true}); }},
    Door{"ReturnToLogin", [](DoorsTest& t) { t.go<route::ReturnToLogin>(); }}.keptBecause(
        "the login leads out of the game, and there the key asks to quit"),
    // The daily activities open by themselves after a login while the day's sign-in waits.
    {"SignInAfterLogin", [](DoorsTest& t) { t.logInAgain(); }, 80, Answer::Screen,
     [](DoorsTest& t) { t.account().mutable_activities()->set_lastsigninday(0); }},
};

/// The screens that list or look up the player's heroes, pieces and cards, which pass over those of unknown
/// templates: the first hero wears one, and one stands in its place in the formation.
std::vector<Door> withNewerContent() {
    std::vector<Door> doors;
    for (const char* name : {"HeroesButton", "HeroDetail", "WornEquipment", "ObtainReturnTierUp", "FormationButton",
                             "Expedition", "BagButton", "SkillCardsButton", "ObtainReturnCardBook"}) {
        const auto door =
            std::ranges::find_if(kDoors, [&](const Door& door) { return std::string_view(door.name) == name; });
        if (door == std::end(kDoors)) throw std::logic_error(std::string("no door ") + name);
        doors.push_back(*door);
        doors.back().newerContent = true;
    }
    return doors;
}

const auto kNameOf = [](const TestParamInfo<Door>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Every, DoorsTest, ValuesIn(kDoors), kNameOf);
INSTANTIATE_TEST_SUITE_P(NewerContent, DoorsTest, ValuesIn(withNewerContent()), kNameOf);

} // namespace
