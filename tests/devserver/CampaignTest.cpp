/*
 * Plays the campaign and the other modes as a scripted player, checking the rules and measuring
 * how far heroes get and how many rounds their battles last. A stage is explored card by card: a
 * card with a picture leads to a fight on automatic, boxes and events are turned over, and new
 * heroes are then placed. The helpers share the fixture's fields: playOut notes each battle in
 * lengths, while clear counts losses and sets isStopped, which ends the campaign's loops. A test
 * must log in first, since the helpers work on the session's account, and it empties lengths
 * before a phase that it measures separately.
 */
#include <algorithm>
#include <cstdio>
#include <map>

#include "devserver/StandInTest.h"
#include "devserver/account/Holdings.h"
#include "devserver/campaign/Spoils.h"
#include "devserver/campaign/StageRun.h"
#include "protocol/activeEctype.pb.h"
#include "protocol/arming.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/general.pb.h"
#include "protocol/lineup.pb.h"
#include "protocol/trial.pb.h"
#include "tables/ActivityInstances.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/HeroTrial.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace {

using namespace proto::error;
using namespace proto::pve;
namespace code = proto::code;
using tables::StageAddress;

class StandInCampaignTest : public support::StandInTest {
protected:
    devserver::state::Account& account() { return session().account(); }

    /// The requests about a stage are all alike; a sweep's also has a count.
    support::FrameLog ask(int requestCode, StageAddress address, int count = 1) {
        return request(requestCode, stageMessage(address, count));
    }

    // The same message is sent for exploring, attacking and the rest, so those requests must carry
    // chapter and stage in the same fields as a sweep.
    static CTSSweep stageMessage(StageAddress address, int count = 1) {
        CTSSweep message;
        message.set_chapterid(address.chapter);
        message.set_stageid(address.stage);
        message.set_count(count);
        return message;
    }

    // The attack's own answer isn't looked at. It must have begun a battle, because playOut uses
    // the session's battle without checking that there is one.
    bool fight(StageAddress address) {
        ask(code::PVE_ATACK, address);
        return playOut();
    }

    /// Plays the battle that the last request began to its end, on auto, and notes its rounds.
    bool playOut() {
        proto::battle::CTSReady ready;
        ready.set_istrusteeship(true);
        // This reference is still read after the last round, for the length and the winner, so the
        // battle has to stay in place once it is over.
        const devserver::Battle& battle = *features.battles.of(session());
        while (!battle.isOver()) request(code::BATTLE_READY, ready);
        lengths.push_back(battle.roundIndex());
        return battle.leftWon();
    }

    /// As a player would who can do nothing but place the heroes that turn up.
    void placeNewHeroes() {
        auto& lineup = devserver::lineupOf(account(), proto::lineup::pve);
        // Cells are filled in this order, picked by the number of heroes already placed: with two
        // in the lineup, the next goes to kCells[2], cell 9. The limit of five below keeps the
        // index inside the array.
        constexpr int kCells[]{2, 7, 9, 8, 3};
        for (auto& hero : *account().mutable_heroes()) {
            if (hero.star() == 0 || hero.state() == devserver::kInUse || lineup.point_size() == 5) continue;
            const int cell = kCells[lineup.point_size()];
            auto& point = *lineup.add_point();
            point.set_location(cell);
            point.set_generalid(hero.id());
            // Marks the hero as placed, so the next call passes over it. Lineup and state are
            // written straight to the account, without a request.
            hero.set_state(devserver::kInUse);
        }
    }

    /// As a player would who spends what the campaign gives on the heroes placed, through the heroes' screens: the
    /// potions, the skills, the best gear each may wear and its strengthening. A refusal only means "not yet".
    void growHeroes() {
        // Ids are collected rather than pointers, since the requests below change the account.
        // Points without a hero are dropped here, which outfit relies on when it looks up the hero
        // unchecked.
        std::vector<std::int64_t> placed;
        for (const auto& point : devserver::lineupOf(account(), proto::lineup::pve).point()) {
            if (devserver::findHero(account(), point.generalid())) placed.push_back(point.generalid());
        }
        for (const std::int64_t heroId : placed) {
            // Heroes are served in the order of the lineup, so the earlier ones have first call on
            // whatever is scarce.
            feed(heroId);
            for (const int skill : {tables::kMainSkillId, 1, 2, 3, 4, 5}) {
                proto::general::CTSUpSkillLev raise;
                raise.set_id(heroId);
                raise.set_skillid(skill);
                raise.set_isauto(true);
                request(code::GENERAL_UP_SKILL_LEV, raise);
            }
            outfit(heroId);
        }
    }

    void feed(std::int64_t heroId) {
        proto::general::CTSGeneralUPGrade message;
        message.set_id(heroId);
        // Offers the whole stock of each potion, so a later hero gets only what the server has
        // left over.
        for (const int potion : tables::item::kExpPotions) {
            if (const int held = devserver::itemCount(account(), potion); held > 0) {
                auto& item = *message.add_item();
                item.set_type(potion);
                item.set_count(held);
            }
        }
        // With no potion in stock nothing is sent.
        if (!message.item().empty()) request(code::GENERAL_UPGARDE, message);
    }

    void outfit(std::int64_t heroId) {
        // Stays a view of the account's own hero, so wornIn sees a piece as soon as an equip
        // request has put it on. The strengthening at the end depends on that.
        const auto& hero = *devserver::findHero(account(), heroId);
        const int heroClass = tables().getGeneralDataByKey(hero.generalid())->soldierType;
        // The worn gear is a message with one field for each slot, numbered as the slot is, so
        // reflection can read any slot by its number.
        const auto* reflection = hero.newarming().GetReflection();
        const auto wornIn = [&](int slot) {
            const auto* field = hero.newarming().GetDescriptor()->FindFieldByNumber(slot);
            // A number without a field gives 0, the same as an empty slot.
            return field ? reflection->GetInt64(hero.newarming(), field) : 0;
        };
        const auto openGradeOf = [&](std::int64_t pieceId) {
            const auto* piece = devserver::findArming(account(), pieceId);
            // No piece rates -1, so even a piece with an openGrade of 0 beats an empty slot.
            return piece ? tables().equipDataInfo().at(piece->armingid()).openGrade : -1;
        };
        // Keyed by the piece's type, which is also the number of the slot it goes into.
        std::map<int, std::int64_t> best;
        for (const auto& piece : account().armings()) {
            const auto* kind = tables().equipDataInfo().find(piece.armingid());
            // Passes over pieces whose state isn't 0, and those of an unknown kind, for another
            // class or above the hero's grade.
            if (piece.state() != 0 || !kind || !kind->fits(heroClass) || kind->openGrade > hero.grade()) continue;
            // A type met for the first time starts at id 0, which rates -1, so its first fitting
            // piece is taken. After that only a higher openGrade replaces it: of pieces at 10, 20
            // and 20, the first 20 is kept.
            auto& chosen = best[kind->type];
            if (openGradeOf(piece.id()) > openGradeOf(chosen)) chosen = piece.id();
        }
        for (const auto& [slot, pieceId] : best) {
            // Equal gear isn't swapped, so a hero already wearing the best sends no request.
            if (openGradeOf(pieceId) <= openGradeOf(wornIn(slot))) continue;
            proto::general::CTSequip wear;
            wear.set_generalid(heroId);
            wear.set_amringid(pieceId);
            request(code::GENERAL_EQUIP, wear);
        }
        for (int slot = 1; slot <= 7; ++slot) {
            if (wornIn(slot) == 0) continue;
            proto::arming::CTSStrengthen strengthen;
            // Read again after the equip requests, so it is the newly worn piece that is
            // strengthened.
            strengthen.set_armingid(wornIn(slot));
            strengthen.set_count(10);
            request(code::ARMING_STRENGTHEN, strengthen);
        }
    }

    /// Explores up to and including the boss, and returns the cards met. Gives up once one card has won three times
    /// running.
    std::vector<int> clear(int totalId) {
        const StageAddress address = tables().pveMap().totalStageToChapterStage(totalId);
        std::vector<int> cards;
        // Beating the boss moves the furthest stage on and ends the loop. For a stage that isn't
        // the furthest, nothing is explored and the list comes back empty.
        while (account().furtheststage() == totalId && !isStopped) {
            // Refilled before each card, so exploring never ends for want of stamina.
            account().mutable_member()->set_attacktoken(10);
            const auto step = ask(code::PVE_EXPLORE, address).last<STCExplore>(code::PVE_EXPLORE);
            cards.push_back(step.type());
            // Checks both directions: the boss comes when the stars reach the stage's amount, and
            // no other card does then.
            EXPECT_EQ(step.type() == BOSSWAR, step.star() == tables().pveLevelInfo().at(totalId).stageamount);
            if (step.type() == ITEMBOX || step.type() == RANDOMEVENT) ask(code::PVE_TURNOVER, address);
            // The fight is in the loop's condition, so the body runs only after a loss, and a win
            // moves on to the next card. The count starts afresh with each card.
            for (int lost = 0; step.has_pic() && !isStopped && !fight(address);) {
                ++losses;
                // With kTries at 3, the third loss in a row sets isStopped, which ends this loop
                // and the exploring around it.
                isStopped = ++lost == kTries;
                // Growing between tries can turn a lost fight into a won one.
                if (grows) growHeroes();
            }
            placeNewHeroes();
        }
        if (grows) growHeroes();
        return cards;
    }

    /// The furthest stage reached from the first.
    int playCampaign() {
        // Expects the newcomer's stage, 0, to be cleared already, after which the furthest stage
        // is 2.
        for (int id = 2; id <= tables().pveMap().lastStage() && !isStopped; ++id) {
            EXPECT_EQ(account().furtheststage(), id);
            // Playing the stages in order must give enough experience to meet each next stage's
            // level.
            EXPECT_GE(account().member().grade(), tables().pveLevelInfo().at(id).grade) << "stage " << id;
            clear(id);
        }
        // When the heroes were stopped, this is the stage that held them.
        return account().furtheststage();
    }

    /// Plays the battle that a request begins to its end, on auto.
    bool playOut(int requestCode, const support::LoopbackSocket::Message& message) {
        account().mutable_member()->set_attacktoken(100);
        // A refusal begins no battle, so the other playOut must not run then. False therefore
        // means either refused or lost.
        return request(requestCode, message).count(code::EXCEPTION_MSG) == 0 && playOut();
    }

    /// Explores a cleared stage for a few cards, fighting each monster, and rematches its boss if it has one.
    void replay(int totalId, int cards) {
        const StageAddress address = tables().pveMap().totalStageToChapterStage(totalId);
        for (int card = 0; card < cards; ++card) {
            account().mutable_member()->set_attacktoken(10);
            const auto step = ask(code::PVE_EXPLORE, address).last<STCExplore>(code::PVE_EXPLORE);
            if (step.type() == ITEMBOX || step.type() == RANDOMEVENT) ask(code::PVE_TURNOVER, address);
            // Each monster is fought once, and a loss here is neither repeated nor counted.
            if (step.has_pic()) fight(address);
        }
        if (tables().pveMap().isBossStage(totalId)) playOut(code::PVE_CHALLENGE_BOSS_ATTACK, stageMessage(address));
    }

    int towerFloor() {
        // Climbs until an attack is lost or refused.
        while (playOut(code::UNDER_TOWN_ATTACK, proto::expedition::CTSAttack())) {
        }
        return account().tower().maxfloor();
    }

    /// The hardest difficulty of an instance that is won in three tries, a day apart.
    int instanceWon(int id) {
        // Instance 1 uses the left list, any other id the right one.
        const auto& levels = id == 1 ? tables().activeConfig().left : tables().activeConfig().right;
        int won = 0;
        for (int difficulty = 1; difficulty <= std::ssize(levels); ++difficulty) {
            // Stops at the first difficulty above the account's level, so the list has to be in
            // ascending order of level.
            if (levels[difficulty - 1].grade > account().member().grade()) break;
            proto::activeEctype::CTSAttack attack;
            attack.set_id(id);
            attack.set_difficulty(difficulty);
            // A win ends the tries for its difficulty. Three losses don't end the climb: after
            // failing at 2, a win at 3 still returns 3.
            for (int day = 0; day < 3 && won < difficulty; ++day) {
                // A day passes before every try, so each one starts on a new day.
                wait(std::chrono::hours(24));
                if (playOut(code::ACTIVE_ECTYPE_ATTACK, attack)) won = difficulty;
            }
        }
        return won;
    }

    /// The same for a trial, on the days that it opens.
    int trialWon(int type) {
        int won = 0;
        for (int difficulty = 1; difficulty <= 5; ++difficulty) {
            proto::trial::CTSAttack attack;
            attack.set_type(type);
            attack.set_difficulty(difficulty);
            // Only days when the trial is open use up a try; the limit of 14 days ends the wait if
            // it opens too seldom. A difficulty that the level doesn't open is refused, which
            // counts as a lost try.
            for (int day = 0, tries = 0; day < 14 && tries < 3 && won < difficulty; ++day) {
                wait(std::chrono::hours(24));
                // Asked again each day, after the clock has moved.
                const bool isOpen =
                    std::ranges::any_of(request(code::TRIAL_GET_INFO, proto::trial::CTSGetInfo())
                                            .last<proto::trial::STCGetInfo>(code::TRIAL_GET_INFO)
                                            .bgp(),
                                        [&](const auto& trial) { return trial.type() == type && trial.state() == 1; });
                if (!isOpen) continue;
                ++tries;
                if (playOut(code::TRIAL_ATTACK, attack)) won = difficulty;
            }
        }
        return won;
    }

    // Gives 0 when no battle was noted, so a test that expects a minimum length fails instead of
    // passing on nothing.
    int shortest() const { return lengths.empty() ? 0 : std::ranges::min(lengths); }

    /// The battles noted, and the share of them that ended in each round.
    std::string distribution() const {
        std::map<int, int> counts;
        for (const int length : lengths) ++counts[length];
        double sum = 0;
        for (const int length : lengths) sum += length;
        // The average is cut to three characters, not rounded: 4.276 prints as 4.2. Dividing by at
        // least 1 covers an empty list.
        std::string text = std::to_string(lengths.size()) + " battles, " +
                           std::to_string(sum / std::max<std::size_t>(1, lengths.size())).substr(0, 3) +
                           " rounds each, ending in round";
        // Shares are whole numbers rounded down, so three equal ones print as 33% each.
        for (const auto& [length, count] : counts)
            text += " " + std::to_string(length) + ": " + std::to_string(100 * count / lengths.size()) + "%";
        return text;
    }

    static constexpr int kTries = 3;
    // Off, the heroes get nothing beyond their places in the lineup.
    bool grows = false;
    // Nothing sets this back, so once it is set later calls to clear explore nothing.
    bool isStopped = false;
    int losses = 0;
    std::vector<int> lengths;
};

TEST_F(StandInCampaignTest, ANewcomerIsLedThroughTheFirstStage) {
    logIn(0);
    EXPECT_THAT(clear(0), testing::ElementsAre(NORMALMONSTER, NORMALMONSTER, RANDOMEVENT, BOSSWAR));
    EXPECT_EQ(losses, 0);
}

TEST_F(StandInCampaignTest, ApplesAreARareFindInTheEarlyChapters) {
    logIn(0);
    // The newcomer's stage draws a monster's drop from an experience potion and a copper apple.
    const StageAddress first{0, 1};
    const auto drops = tables().pveDrop().of(first);
    // Without an apple in the stage's drops, the counts below would prove nothing.
    ASSERT_NE(std::ranges::find(drops, tables::Drop{proto::award::ITEM, 101}), drops.end());
    // Built directly instead of by exploring, so one card's spoils can be drawn 2000 times with no
    // fights between.
    devserver::StageRun run(context, account(), first);
    run.record.set_card(NORMALMONSTER);
    devserver::Spoils spoils(context, account(), run);
    const int applesBefore = devserver::itemCount(account(), 101);
    const int potionsBefore = devserver::itemCount(account(), 1);
    constexpr int kCards = 2000;
    for (int card = 0; card < kCards; ++card) spoils.ofCard();
    const int apples = devserver::itemCount(account(), 101) - applesBefore;
    const int potions = devserver::itemCount(account(), 1) - potionsBefore;
    EXPECT_GT(apples, 0);
    // Fewer than 200 apples in 2000 cards.
    EXPECT_LT(apples, kCards / 10);
    EXPECT_EQ(apples + potions, kCards) << "a card that keeps no apple takes the potion";
}

TEST_F(StandInCampaignTest, HeroesThatNeverGrowAreStoppedWithinTheFirstThreeChapters) {
    logIn(0);
    clear(0);
    // Leaves the newcomer's stage out of the measured lengths.
    lengths.clear();
    const int furthest = playCampaign();
    // Shows that three losses in a row ended the run, not the last stage.
    EXPECT_TRUE(isStopped);
    EXPECT_LT(furthest, tables().pveMap().find(4)->minPoint);
    EXPECT_GE(shortest(), 3);
    const StageAddress address = tables().pveMap().totalStageToChapterStage(furthest);
    std::printf("never grown: stopped at stage %d (%d-%d); %s\n", furthest, address.chapter, address.stage,
                distribution().c_str());
}

TEST_F(StandInCampaignTest, HeroesGrownOnWhatTheCampaignGivesGoOn) {
    logIn(0);
    clear(0);
    // Set after the newcomer's stage, so growing starts with stage 2.
    grows = true;
    lengths.clear();
    const int furthest = playCampaign();
    // At least nine stages past the start of chapter 4, where heroes that never grow don't arrive.
    EXPECT_GE(furthest, tables().pveMap().find(4)->minPoint + 9);
    EXPECT_GE(shortest(), 3);
    std::printf("grown: stage %d, %d lost; %s\n", furthest, losses, distribution().c_str());

    // The modes' foes follow the same rule: the grown heroes climb the tower past their own level and win every
    // difficulty of the instances and trials that their level opens.
    const int level = account().member().grade();
    // Counts the difficulties open at the level: at level 35, gates of 20, 30 and 40 give 2. With
    // the gates in ascending order this is also the hardest open difficulty, which is what
    // instanceWon and trialWon return.
    const auto opened = [&](const auto& gates) {
        return std::ranges::count_if(gates, [&](int gate) { return gate <= level; });
    };
    lengths.clear();
    const int floor = towerFloor();
    // A level of 45, for example, asks for floor 20, since 5 + 2 * 20 = 45.
    EXPECT_GE(5 + 2 * floor, level);
    for (const int id : {1, 2}) {
        std::vector<int> gates;
        for (const auto& difficulty : id == 1 ? tables().activeConfig().left : tables().activeConfig().right)
            gates.push_back(difficulty.grade);
        EXPECT_EQ(instanceWon(id), opened(gates)) << id;
    }
    for (const auto& trial : tables().heroTrialConfig()) EXPECT_EQ(trialWon(trial.type), opened(trial.enterTheGrade));
    std::printf("grown at level %d: tower floor %d; the modes' %s\n", level, floor, distribution().c_str());
}

// On auto, an account made at a level clears the stage it has reached, every battle of it lasting three rounds or more;
// the stages before it may go quicker, but never in the round before a card can be played.
TEST_F(StandInCampaignTest, AnAccountMadeAtALevelFightsBattlesOfSeveralRounds) {
    for (const int level : {10, 30, 50, 80}) {
        std::vector<int> replays;
        std::vector<int> frontier;
        for (int seed = 1; seed <= 10; ++seed) {
            // Each seed gives another account and other battles, the same ones on every run.
            context.random = base::Random(seed);
            logIn(level);
            placeNewHeroes();
            const int start = account().furtheststage();
            lengths.clear();
            // Up to three stages before the furthest, six cards each: from stage 20 these are 17,
            // 18 and 19. Near the start the range is cut at the first stage.
            for (int id = std::max(tables::Chapters::kFirstStage, start - 3); id < start; ++id) replay(id, 6);
            // Set aside before the furthest stage is played, because both phases note their
            // battles in lengths.
            replays.insert(replays.end(), lengths.begin(), lengths.end());
            lengths.clear();
            clear(start);
            EXPECT_GT(account().furtheststage(), start) << level << " " << seed;
            EXPECT_GE(shortest(), 3) << level << " " << seed;
            frontier.insert(frontier.end(), lengths.begin(), lengths.end());
        }
        // shortest and distribution read only lengths, so the collected battles are put back
        // there.
        lengths = replays;
        EXPECT_GE(shortest(), 2) << level;
        std::printf("level %d: replays %s;", level, distribution().c_str());
        lengths = frontier;
        std::printf(" its furthest stage %s\n", distribution().c_str());
    }
}

TEST_F(StandInCampaignTest, RefusesWhatTheRulesForbid) {
    logIn(1);
    // The account stands at stage 1-1 with no card turned up, so 1-2 isn't reached yet, nothing is
    // passed that could be swept or rematched, and there is neither an enemy to attack nor an
    // event to turn over.
    const struct {
        int code;
        StageAddress address;
        int error;
    } cases[]{
        {code::PVE_ENTER, {1, 2}, PVE_STAGE_NOTACHIEVE},
        {code::PVE_ENTER, {1, 10}, PVE_STAGE_NOTEXIST},
        {code::PVE_ENTER, {9, 1}, PVE_STAGE_NOTEXIST},
        {code::PVE_ENTER, {1, 11}, PVE_HIDESTAGE_NOTEXIST},
        {code::PVE_SWEEP, {1, 1}, PVE_STAGE_NOTPASS},
        {code::PVE_ATACK, {1, 1}, PVE_ENEMYINFO_NOTFOUND},
        {code::PVE_TURNOVER, {1, 1}, PVE_PVEEVENTTYPEAWARD_NOTEXIST},
        {code::PVE_CHALLENGE_BOSS_ATTACK, {1, 1}, PVE_STAGE_NOTPASS},
    };
    for (const auto& [requestCode, address, error] : cases) EXPECT_EQ(refusalIn(ask(requestCode, address)), error);

    ask(code::PVE_EXPLORE, {1, 1});
    // The card just met must be dealt with before the next is explored.
    EXPECT_EQ(refusalIn(ask(code::PVE_EXPLORE, {1, 1})), PVE_STATE_CANNOTSKIP);
    // Skipping settles the open card, so the last refusal can only be about the missing stamina.
    ask(code::PVE_SKIP, {1, 1});
    account().mutable_member()->set_attacktoken(0);
    EXPECT_EQ(refusalIn(ask(code::PVE_EXPLORE, {1, 1})), AWARD_ATTACK_TOKEN_NOT_ENOUGH);
}

} // namespace
