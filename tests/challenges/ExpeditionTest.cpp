/*
 * Drives the expedition march of a running client and checks it against a dev server whose records
 * the test can read and change directly. Apart from the last two, the tests seed the server's
 * march before login, enter through the tower, tap through the screen, and then compare the
 * client's copy, the server's record and the requests sent. An odd progress together with a head
 * means an enemy is waiting behind its card; the even value after it means that enemy is beaten.
 * Battles are really fought, so what follows is read from the record afterwards.
 */
#include <gmock/gmock.h>

#include "core/routes/City.h"
#include "devserver/Clock.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/battle/Army.h"
#include "devserver/challenges/Expedition.h"
#include "devserver/state.pb.h"
#include "features/campaign/stage/StageTags.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/expedition/ExpeditionTags.h"
#include "features/challenges/expedition/PveDungeonsPoints.h"
#include "features/challenges/tower/TowerTags.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/Tags.h"
#include "features/prebattle/result/BattleResult.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/expedition.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Fights.h"
#include "support/GameTest.h"
#include "widgets/MyPanel.h"

namespace {

namespace tag = challenges::expeditionTag;
namespace code = proto::code;
using challenges::Expedition;

// The popup that hands out the day's chest is dismissed with the campaign's event tag, not with
// one of the expedition's own.
constexpr gui::Tag kContinue = campaign::tag::kEventContinue;
using Edit = std::function<void(devserver::state::Expedition&, devserver::state::Account&)>;

// expedition() is what the client believes and record() what the server holds. Comparing the two
// after an action shows that the reply arrived and was applied, which neither side proves alone.
class ExpeditionTest : public support::GameTest {
protected:
    Expedition& expedition() { return game().feature<challenges::Challenges>().expedition; }
    devserver::state::Expedition& record() { return *account().mutable_expedition(); }
    std::string title() { return widget<gui::Label>(tag::kTitle)->text(); }
    bool hasSent(int code) { return std::ranges::count(sentSinceLogin(), code) > 0; }

    /// Through the tower's door, as a player finds it. `edit` changes the march first; the chest of the day is
    /// claimed unless it says otherwise.
    void march(Edit edit = {}, bool chestWaits = false) {
        // The changes are made as part of the login, so the first march the client receives is
        // already the seeded one and no push is needed.
        logIn({.level = 40, .edit = [this, edit, chestWaits](devserver::state::Account& account) {
                   auto& march = *account.mutable_expedition();
                   // The day comes from the server's own clock, so the record is dated by the same
                   // time the server goes by.
                   march.set_day(devserver::dayOf(server().context().now()));
                   march.set_ischestclaimed(!chestWaits);
                   // Runs last so that it can override the day and the chest set above. The check
                   // is needed because calling an empty std::function throws.
                   if (edit) edit(march, account);
               }});
        context().navigator.go(core::route::City{core::route::CityEntry::Tower});
        waitUntil([&] { return offers(challenges::towerTag::kExpedition); });
        wait(0.3);
        tap(challenges::towerTag::kExpedition);
        // The view alone is not enough: the back button must also accept a tap, or the caller's
        // first tap could be lost.
        waitUntil([&] { return expedition().view() && offers(tag::kBack); });
        wait(1);
    }

    // To be called before tapping the card, which appears some time after the march opens or an
    // advance is answered. With no enemy waiting the condition cannot be met.
    void waitForCard() {
        waitUntil([&] { return offers(tag::kCard); });
    }

    /// Taps the waiting enemy and the attack, which a fallen hero on the formation stops.
    void attackWithTheFallen() {
        tap(tag::kCard);
        waitFor(prebattle::tag::kAttack);
        wait(0.5);
        tap(prebattle::tag::kAttack);
        // The message alone does not prove that the battle was held back, so callers also count
        // the attack requests.
        EXPECT_TRUE(sees("阵容中有英雄已经倒下，请先换人"));
    }

    /// Taps the waiting enemy and watches the battle to its end, back on the march.
    void fight() {
        // Makes no claim about who wins. Callers must read the progress afterwards, or seed a band
        // strong enough to settle it.
        tap(tag::kCard);
        support::attackAndLeaveResult(*this);
        waitUntil([&] { return expedition().view() && offers(tag::kBack); });
        wait(1);
    }
};

TEST_F(ExpeditionTest, TheTitleCountsTheEnemiesPassed) {
    march();
    EXPECT_EQ(title(), "整装待发");
    // Two steps of progress make one stage, so the number shown is progress plus one, halved and
    // rounded down: 1 and 2 give stage 1, 3 gives 2, 29 and 30 both give 15. Zero has its own text
    // instead of a stage.
    const struct {
        int progress;
        const char* title;
    } cases[]{{0, "整装待发"}, {1, "第1关"}, {2, "第1关"}, {3, "第2关"}, {29, "第15关"}, {30, "第15关"}};
    for (const auto& [progress, expected] : cases) {
        // Setting the client's field is enough, since title() works from the current value and
        // asks the server nothing.
        expedition().progress = progress;
        EXPECT_EQ(expedition().title(), expected) << progress;
    }
}

TEST_F(ExpeditionTest, AWaitingEnemysCardOpensTheBattleOnce) {
    march([](auto& march, auto&) {
        // Progress 9 is odd, so the enemy of stage 5 is waiting. The head is seeded with it
        // because a march with a waiting enemy carries one.
        march.set_progress(9);
        march.set_head("duyanjuren");
    });
    waitForCard();
    tap(tag::kCard);
    waitFor(prebattle::tag::kAttack);
    // Counted rather than merely looked for, so that a tap that asks twice fails here.
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), code::EXPEDITION_GET_NPC_INFO), 1);
}

TEST_F(ExpeditionTest, AnAdvanceMeetsAnEnemyWhoseDefeatCarriesTheHeroesWoundsOn) {
    march();
    // Advance button and card exclude each other: at progress 0 nobody waits, so only the advance
    // is offered, and after it only the card.
    EXPECT_TRUE(offers(tag::kAdvance));
    EXPECT_FALSE(shown(tag::kCard));
    tap(tag::kAdvance);
    waitForCard();
    EXPECT_FALSE(offers(tag::kAdvance));
    EXPECT_EQ(expedition().progress, 1);
    EXPECT_EQ(expedition().head, record().head());
    EXPECT_EQ(title(), "第1关");

    fight();
    // Either side may win this battle, so the server's progress decides which of the branches
    // below applies: 2 after a win, still 1 after a defeat.
    const int progress = record().progress();
    EXPECT_EQ(expedition().progress, progress);
    ASSERT_FALSE(record().heroes().empty());
    // A fresh info has brought every hero's wounds and rage.
    ASSERT_EQ(expedition().one.size(), static_cast<std::size_t>(record().heroes_size()));
    // The wounds are a map keyed by hero id. Looking each one up with at() throws if the client
    // missed a hero, and the sizes compared above rule out extra ones.
    for (const auto& [id, wounds] : record().heroes()) {
        EXPECT_EQ(expedition().one.at(id).HP, wounds.hp());
        EXPECT_EQ(expedition().one.at(id).MP, wounds.mp());
        EXPECT_LE(expedition().getExpeditionGeneral(id).currHP, expedition().getExpeditionGeneral(id).maxHP);
    }
    if (progress == 2) {
        EXPECT_TRUE(offers(tag::kAdvance));
        EXPECT_TRUE(record().head().empty());
    } else {
        // Beaten back: the same band waits, with its own wounds.
        EXPECT_EQ(progress, 1);
        waitForCard();
        EXPECT_FALSE(record().enemies().empty());
    }
    // Holds for both outcomes: once the player is back on the march, no battle result is left
    // behind.
    EXPECT_FALSE(game().feature<prebattle::Prebattle>().battleResult());
}

TEST_F(ExpeditionTest, ABandThatWinsWaitsWithItsWoundsAndTheFallenStayDown) {
    march([](auto& march, auto&) {
        march.set_progress(29);
        // The head is taken from the band the server itself builds for stage 15, which is what
        // progress 29 stands for, (29 + 1) / 2. The strength of 40 is the same in the call and in
        // the record.
        march.set_head(std::string(devserver::Expedition::bandAt(15, 40, 1).fighters.front().unit.pic()));
        march.set_bandstrength(40);
    });
    waitForCard();
    fight();
    // A win would have made this 30. The test depends on the level 40 account losing to this band.
    EXPECT_EQ(record().progress(), 29);
    EXPECT_EQ(expedition().progress, 29);
    EXPECT_FALSE(record().head().empty());
    ASSERT_FALSE(record().enemies().empty());
    // The band won, so at least one of its fighters must have health left in the record.
    EXPECT_TRUE(std::ranges::any_of(record().enemies(), [](const auto& entry) { return entry.second.hp() > 0; }));
    const auto placed = player().formations.placedHeroes(Expedition::kFormation);
    const auto hasFallen = [&](const player::HeroPtr& hero) {
        return expedition().getExpeditionGeneral(hero->id).currHP == 0;
    };
    // Asserted because the last step needs a fallen hero on the formation; without one the second
    // attack would simply start.
    ASSERT_TRUE(std::ranges::any_of(placed, hasFallen));
    // The same band waits, and the fallen may not go again.
    waitForCard();
    attackWithTheFallen();
    // The one request is from the battle already fought. The second try, stopped by the fallen
    // hero, added none.
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), code::EXPEDITION_ATTACK), 1);
}

TEST_F(ExpeditionTest, AFallenHeroOnTheFormationKeepsTheBattleFromStarting) {
    // The march's formation starts as a copy of the campaign's.
    std::int64_t fallen = 0, unhurt = 0;
    // The lambda writes both ids into the locals above while march() is still running, so they are
    // filled in before the first check. The campaign formation needs at least two placed heroes.
    march([&](auto& march, const auto& account) {
        fallen = account.lineups().at(1).point(0).generalid();
        unhurt = account.lineups().at(1).point(1).generalid();
        march.set_progress(5);
        march.set_head("kulou");
        // Indexing the map creates the entry. The id is stored inside it as well as being the key,
        // and an explicit health of 0 is what marks the hero as fallen.
        auto& wounds = (*march.mutable_heroes())[fallen];
        wounds.set_id(fallen);
        wounds.set_hp(0);
    });
    // Confirms the precondition: a fallen hero who was not on the formation would not stop the
    // attack.
    EXPECT_TRUE(player().formations.isUpStateGeneral(fallen, Expedition::kFormation));
    EXPECT_EQ(expedition().getExpeditionGeneral(fallen).currHP, 0);
    // A hero without a wounds entry reads as 1 of 1 health and no rage, which is full health as a
    // ratio. A missing entry therefore must not be taken for health 0.
    EXPECT_EQ(expedition().getExpeditionGeneral(unhurt).currHP, 1);
    EXPECT_EQ(expedition().getExpeditionGeneral(unhurt).maxHP, 1);
    EXPECT_EQ(expedition().getExpeditionGeneral(unhurt).initMP, 0);
    waitForCard();
    attackWithTheFallen();
    EXPECT_FALSE(hasSent(code::EXPEDITION_ATTACK));
}

TEST_F(ExpeditionTest, TheChestOfTheDayComesFirstAndTheEnemyBehindItStillWaits) {
    march(
        [](auto& march, const auto&) {
            march.set_progress(3);
            march.set_head("niutouguai");
        },
        true);
    waitForCard();
    EXPECT_FALSE(offers(tag::kAdvance));
    const auto spar = account().member().spar();
    // With the chest unclaimed, this first tap on the card brings the chest and not the battle.
    tap(tag::kCard);
    waitUntil([&] { return offers(kContinue); }, 10);
    // The four buttons wait for the popup.
    EXPECT_FALSE(canTap(shown(tag::kBack)));
    // The client's soul is the server's spar under another name. It still shows the old amount
    // while the popup is open and catches up once that is dismissed.
    EXPECT_EQ(player().member.soul, spar);
    tap(kContinue);
    wait(0.5);
    EXPECT_EQ(account().member().spar(), spar + 120);
    EXPECT_EQ(player().member.soul, account().member().spar());
    EXPECT_EQ(expedition().state, 0);
    EXPECT_TRUE(record().ischestclaimed());
    waitForCard();
    EXPECT_TRUE(offers(tag::kBack));
    EXPECT_FALSE(offers(tag::kAdvance));
    // The same card, tapped a second time, now reaches the enemy, because the chest no longer
    // stands before it.
    tap(tag::kCard);
    EXPECT_TRUE(hasSent(code::EXPEDITION_GET_NPC_INFO));
}

TEST_F(ExpeditionTest, AChestAnsweredAfterThePlayerHasLeftIsStillReceived) {
    march({}, true);
    waitForCard();
    const auto spar = account().member().spar();
    // Holding the answer back for three seconds makes room to leave between the request and its
    // reply.
    socket().delay(code::EXPEDITION_GET_AWARD, std::chrono::seconds(3));
    tap(tag::kCard);
    // The spinner holds the screen, so only something else can take the player away meanwhile.
    context().navigator.go(core::route::City{});
    waitUntil([&] { return !expedition().view(); });
    // The unchanged balance shows that the answer had not come when the view went away, so the
    // gain awaited next arrives with no march on screen.
    EXPECT_EQ(player().member.soul, spar);
    waitUntil([&] { return player().member.soul == spar + 120; }, 10);
    EXPECT_EQ(account().member().spar(), spar + 120);
}

TEST_F(ExpeditionTest, AFreshStartHealsEveryoneUntilNoneAreLeft) {
    march([](auto& march, const auto&) {
        // 30 lies past the last enemy, so there is nothing left to advance to. One refresh is
        // already used, which leaves the single one named in the question below.
        march.set_progress(30);
        march.set_refreshesused(1);
        auto& wounds = (*march.mutable_heroes())[7];
        wounds.set_id(7);
        wounds.set_hp(3);
    });
    EXPECT_EQ(title(), "第15关");
    tap(tag::kAdvance);
    EXPECT_TRUE(sees("远征已全部通关，重置后可再次出发"));
    EXPECT_FALSE(hasSent(code::EXPEDITION_GO));

    tap(tag::kRefresh);
    EXPECT_TRUE(sees("确定要重置远征吗？今日还可重置1次"));
    EXPECT_TRUE(sees("重置后从头出发，英雄全部恢复"));
    tap(tag::kConfirm);
    // Waits for the count to fall to 0 as well as for the view, since the view is there before the
    // reset too.
    waitUntil([&] { return expedition().count == 0 && expedition().view() && offers(tag::kRefresh); });
    wait(0.5);
    EXPECT_EQ(title(), "整装待发");
    EXPECT_TRUE(expedition().one.empty());
    EXPECT_EQ(record().progress(), 0);
    EXPECT_TRUE(record().heroes().empty());

    // With no refresh left the button opens no question, and the total stays at the one request
    // made before.
    tap(tag::kRefresh);
    wait(0.3);
    EXPECT_FALSE(shown(tag::kConfirm));
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), code::EXPEDITION_REFRESH), 1);
}

TEST_F(ExpeditionTest, TheRulesAndTheSparStoreOpenOverTheMarchAndTheBackButtonLeadsHome) {
    march();
    tap(tag::kRules);
    EXPECT_TRUE(sees("远征说明"));
    // The panel has to be closed before the march's own buttons can be tapped again.
    tap(widgets::MyPanel::kClose);
    wait(0.3);
    tap(tag::kStore);
    waitUntil([&] { return sees("地下城商店"); });
    tap(widgets::MyPanel::kClose);
    wait(0.3);
    tap(tag::kBack);
    waitUntil([&] { return !expedition().view(); });
    EXPECT_FALSE(sees("远征说明"));
}

TEST_F(ExpeditionTest, ALogoutForgetsTheMarch) {
    march([](auto& march, const auto&) {
        // Seeded with values other than the defaults, so that the zero and the empty head after
        // the logout prove something.
        march.set_progress(7);
        march.set_head("kulou");
    });
    context().session.loggedOut();
    EXPECT_EQ(expedition().progress, 0);
    EXPECT_TRUE(expedition().head.empty());
    EXPECT_TRUE(expedition().one.empty());
    EXPECT_FALSE(expedition().view());
}

TEST_F(ExpeditionTest, AFormationPushReplacesOnlyItsOwnType) {
    logIn({.level = 40});
    // Taken as a copy, not a reference, so the last check compares with the formation as it was
    // before the push.
    const auto campaign = player().formations.lineUp.at(1).location;
    const player::Id hero = campaign.begin()->second;
    proto::expedition::STCUpdateLineup push;
    push.mutable_generals()->set_type(Expedition::kFormation);
    push.mutable_generals()->set_lineupid(77);
    auto& point = *push.mutable_generals()->add_point();
    point.set_location(5);
    point.set_generalid(hero);
    socket().session().push(code::EXPEDITION_LINEUP_UPDATE, push);
    wait(0.2);
    EXPECT_EQ(player().formations.lineUp.at(Expedition::kFormation).id, 77);
    // Compares the whole map, so any cell left over from the earlier formation would fail. The
    // hero also stays in the campaign's, because one hero may stand in several formations.
    EXPECT_EQ(player().formations.lineUp.at(Expedition::kFormation).location, (std::map<int, player::Id>{{5, hero}}));
    EXPECT_EQ(player().formations.lineUp.at(1).location, campaign);
}

TEST_F(ExpeditionTest, EveryBattleKindHasItsOwnFormationFromTheFirstLogin) {
    logIn({.level = 40});
    // Type 1 is the campaign's formation and the yardstick: the others must hold as many heroes
    // and cards.
    for (int type = 1; type <= 7; ++type) {
        ASSERT_TRUE(player().formations.lineUp.contains(type)) << type;
        EXPECT_EQ(player().formations.placedHeroes(type).size(), player().formations.placedHeroes(1).size());
        EXPECT_EQ(player().formations.placedSkillCards(type).size(), player().formations.placedSkillCards(1).size());
    }
    // The formations came with the login itself, without a separate request for them.
    EXPECT_FALSE(hasSent(code::LINEUP_GET_INITIALLINEUP));
}

} // namespace
