#pragma once

#include <google/protobuf/stubs/logging.h>

#include "base/Text.h"
#include "core/routes/Activities.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "core/routes/Inventory.h"
#include "core/routes/Social.h"
#include "features/challenges/Challenges.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/scene/MainScene.h"
#include "features/login/scene/LoginSceneTags.h"
#include "robustness/Monkey.h"
#include "support/Engagements.h"
#include "support/Fights.h"
#include "support/GameTest.h"

namespace robustness {

/// Random play from an account of the level that is the parameter. ZARNO_SEED picks another game, ZARNO_INPUTS another
/// length.
class RandomPlayTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { logIn({.level = GetParam()}); }

    static std::int64_t setting(const char* name, std::int64_t fallback) {
        const char* value = std::getenv(name);
        return base::parseInteger(value ? value : "").value_or(fallback);
    }

    /// Logs in to a fresh account, and now and then goes on to a place that the monkey would take long to find: a
    /// battle, stage 1-1, the city's entry codes, its buildings and buttons.
    void setOut() {
        logIn({.level = GetParam()});
        switch (random.between(1, 12)) {
            case 1:
            case 2:
            case 3: return joinBattle();
            case 4: return support::openPrebattle(*this);
            case 5:
            case 6:
            case 7: return go(core::route::EnterStage{1, 1});
            case 8:
            case 9:
            case 10:
            case 11: {
                const auto ways = waysIn();
                return random.pick(ways)();
            }
            default: return;
        }
    }

    /// Every way from the city into a screen: its entry codes, what a tap on a building or a button does, locks
    /// included, and the expedition, which is found inside the tower.
    std::vector<std::function<void()>> waysIn() {
        std::vector<std::function<void()>> ways;
        for (const core::route::CityEntry entry : kEntries) {
            ways.emplace_back([this, entry] { go(core::route::City{.needOpenUiId = entry}); });
        }
        for (const city::Building building : kBuildings) {
            ways.emplace_back([this, building] { city::Doors(context(), player()).enter(building); });
        }
        for (const int button : kButtons) {
            ways.emplace_back([this, button] { city::Doors(context(), player()).openFunction(button); });
        }
        ways.emplace_back([this] { go(core::route::Chat{}); });
        ways.emplace_back([this] { go(core::route::GiftBoxes{}); });
        ways.emplace_back([this] { go(core::route::FirstTopUp{}); });
        ways.emplace_back([this] { go(core::route::EquipmentStore{}); });
        // The arena's live matching panel, and a spectated battle, which the server starts.
        ways.emplace_back([this] { go(core::route::ArenaMatching{.isSeeking = true}); });
        ways.emplace_back([this] { game().feature<challenges::Challenges>().arena.CTSLookVideo(); });
        ways.emplace_back([this] {
            if (city::Doors(context(), player()).isOpen(city::Building::Tower)) go(core::route::Expedition{});
        });
        return ways;
    }

    /// On the login scene or, connected, in the city, with nothing in the way.
    bool isHome() {
        const auto city = game().feature<city::City>().scene();
        if (!city) return offers(login::tag::scene::kEnter);
        return socket().connected() && canTap(city->building(city::Building::Gate));
    }

    /// Plays on until the monkey is home, as a player would look for the way out once the faults stop.
    void findWayHome() {
        constexpr int kPatience = 20'000;
        for (int step = 0; step < kPatience && !isHome(); ++step, ++played) monkey.act();
        EXPECT_TRUE(isHome()) << fmt::format("stuck before: {}", fmt::join(visibleTexts(), " | "));
    }

    std::int64_t played = 0;
    const std::uint64_t seed = static_cast<std::uint64_t>(setting("ZARNO_SEED", 1) * 100 + GetParam());
    base::Random random{seed};
    Monkey monkey{*this, random.next()};

private:
    static constexpr core::route::CityEntry kEntries[]{
        core::route::CityEntry::Formation,
        core::route::CityEntry::HeroBook,
        core::route::CityEntry::SkillCards,
        core::route::CityEntry::AfterPrelude,
        core::route::CityEntry::ChapterMap,
        core::route::CityEntry::ObtainViewer,
        core::route::CityEntry::InstanceDifficulty,
        core::route::CityEntry::TrialsAfterBattle,
        core::route::CityEntry::Achievements,
        core::route::CityEntry::FormationAfterBattle,
        core::route::CityEntry::HeroBookAfterBattle,
        core::route::CityEntry::Arena,
        core::route::CityEntry::Trials,
        core::route::CityEntry::Tower,
        core::route::CityEntry::Instances,
        core::route::CityEntry::AuctionHouse,
        core::route::CityEntry::ExplorationStore,
        core::route::CityEntry::WorldBoss,
        core::route::CityEntry::Friends,
        core::route::CityEntry::Guild,
    };
    static constexpr city::Building kBuildings[]{
        city::Building::Arena,   city::Building::TrialHall,   city::Building::Altar, city::Building::Instances,
        city::Building::Gate,    city::Building::Tower,       city::Building::Store, city::Building::AuctionHouse,
        city::Building::Mailbox, city::Building::TreasureBox,
    };
    static constexpr int kButtons[]{
        city::button::kHeroes,    city::button::kActivities,  city::button::kFriends,    city::button::kSettings,
        city::button::kBag,       city::button::kOnlineAward, city::button::kOpenServer, city::button::kGuild,
        city::button::kFormation, city::button::kSkillCards,  city::button::kDailyTasks,
    };

    template <class Route>
    void go(Route route) {
        context().navigator.go(std::move(route));
    }

    void joinBattle() {
        battle::Setup setup = support::seededBattle(*this, random.next());
        setup.onQuit = [this] { context().navigator.go(core::route::City{}); };
        setup.onFinish = [leave = setup.onQuit](bool) { leave(); };
        support::startBattle(*this, std::move(setup));
    }

    google::protobuf::LogSilencer m_silenceAboutInvalidText;
};

} // namespace robustness
