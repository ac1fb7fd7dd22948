/*
 * Presses the attack button of the prebattle screen and checks what goes out to the server. The
 * tests cover the request and payload of the battle kinds, the formations that hold an attack
 * back, and a fallen hero who has to leave the expedition first. The last one opens the screen on
 * a malformed enemy lineup and looks at the cells.
 */
#include "PrebattleTest.h"

namespace prebattle {
namespace {

using namespace tag;
using namespace testing;
using namespace proto::code;
using battle::Kind;

using AttackTest = PrebattleTest;

TEST_F(AttackTest, EachKindSendsItsOwnRequest) {
    struct Case {
        Kind kind;
        int formationType;
        int code;
        std::string payload;
    };
    const Case cases[]{{Kind::Pve, 1, PVE_ATACK, "\x08\x03\x10\x07"},
                       {Kind::PveBoss, 1, PVE_CHALLENGE_BOSS_ATTACK, "\x08\x03\x10\x07"},
                       {Kind::Pvp, 2, PVP_ATTACK, "\x08\x2a\x10\x01"},
                       {Kind::PveActive, 4, ACTIVE_ECTYPE_ATTACK, "\x08\x2a\x10\x04"},
                       {Kind::PveHeroTrial, 6, TRIAL_ATTACK, "\x08\x06\x10\x04"},
                       {Kind::PveDungeons, 3, EXPEDITION_ATTACK, ""},
                       {Kind::Friend, 2, PVP_FRIEND_FIGHTSTAR, "\x0a\x0c冥界军团"},
                       {Kind::WordBoss, 1, WORLD_BOSS_ATTACK, ""},
                       {Kind::PveUnderTown, 1, UNDER_TOWN_ATTACK, ""}};
    logIn({.level = 15});
    // Chapter 3, stage 7 and the offer's 42, 1 and 4 all differ, so a payload that took a number
    // from the wrong source would not match.
    player().pveInfo.curChapter = 3;
    player().pveInfo.curStasge = 7;
    for (const auto& [kind, formationType, code, payload] : cases) {
        auto offered = support::engagement(kind, formationType);
        offered.id = 42;
        offered.isMember = 1;
        offered.difficulty = 4;
        support::openPrebattle(*this, offered);
        socket().ignore(code);
        tap(kAttack);
        // Fails on a second request as well as on none, and stops the test before frames()[0] is
        // read from an empty list.
        ASSERT_THAT(sentSinceLogin(), ElementsAre(code));
        EXPECT_EQ(socket().sent().frames()[0].payload, payload) << code;
    }
}

TEST_F(AttackTest, AnEmptyOrMissingFormationCannotAttack) {
    open();
    // A reference to the live formations: first the PvE one loses its heroes, then the formations
    // themselves go. Each case has to give the message, hence two of them.
    auto& formations = player().formations.lineUp;
    formations.at(player::kPveFormation).location.clear();
    tap(kAttack);
    formations.clear();
    tap(kAttack);
    EXPECT_THAT(visibleTexts(), Contains("还没有英雄上阵，请先布置阵容").Times(2));
    EXPECT_THAT(sentSinceLogin(), IsEmpty());
}

TEST_F(AttackTest, AFallenHeroHoldsUpTheExpeditionAndCanOnlyLeaveIt) {
    logIn({.level = 15});
    auto offered = support::engagement(Kind::PveDungeons, 3);
    // Zero of 100 hit points makes her a fallen hero.
    offered.expedition[hero(kAthena)->id] = {0, 100, 0};
    support::openPrebattle(*this, offered);
    tap(kAttack);
    EXPECT_TRUE(sees("阵容中有英雄已经倒下"));

    support::changeView(*this, kChangeTeam);
    drop(at(kOwnCells + 2), at(kHeroList));
    // Putting her back is refused, so the one lineup request expected below comes from taking her
    // off.
    drop(rowOf(kHeroList, hero(kAthena)->id), at(kOwnCells + 2));
    support::changeView(*this, kBack);
    tap(kAttack);
    EXPECT_THAT(sentSinceLogin(), ElementsAre(LINEUP_ALTER_GENERAL_LOCATION, EXPEDITION_ATTACK));
    // The expedition uses formation 3, and leaving it does not touch her place in the PvE
    // formation.
    EXPECT_TRUE(player().formations.isUpStateGeneral(hero(kAthena)->id, player::kPveFormation));
}

TEST_F(AttackTest, EnemiesOutsideTheGridOrWithoutAPictureDoNoHarm) {
    auto offered = support::engagement(Kind::PveDungeons, 3);
    offered.lineup.mutable_location(0)->set_location(10);
    auto& odd = *offered.lineup.mutable_location(1)->mutable_battlegeneral();
    // Cleared first, so that the three odd values set below are the only ones this enemy carries.
    odd.Clear();
    odd.set_pic("../secret");
    odd.set_soldiersgrade(999);
    odd.set_star(-3);
    open(offered);
    EXPECT_EQ(view().get(kEnemyCells + 1)->childCount(), 0u);
    EXPECT_EQ(view().get(kEnemyCells + 3)->childCount(), 1u);
}

} // namespace
} // namespace prebattle
