#include <algorithm>

#include "devserver/StandInTest.h"
#include "devserver/account/Holdings.h"
#include "devserver/campaign/StageRun.h"
#include "protocol/battle.pb.h"
#include "protocol/lineup.pb.h"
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
        CTSSweep message;
        message.set_chapterid(address.chapter);
        message.set_stageid(address.stage);
        message.set_count(count);
        return request(requestCode, message);
    }

    bool fight(StageAddress address) {
        ask(code::PVE_ATACK, address);
        proto::battle::CTSReady ready;
        ready.set_istrusteeship(true);
        while (!features.battles.of(session())->isOver()) request(code::BATTLE_READY, ready);
        return features.battles.of(session())->leftWon();
    }

    /// As a player would who can do nothing but place the heroes that turn up.
    void placeNewHeroes() {
        auto& lineup = devserver::lineupOf(account(), proto::lineup::pve);
        constexpr int kCells[]{2, 7, 9, 8, 3};
        for (auto& hero : *account().mutable_heroes()) {
            if (hero.star() == 0 || hero.state() == devserver::kInUse || lineup.point_size() == 5) continue;
            const int cell = kCells[lineup.point_size()];
            auto& point = *lineup.add_point();
            point.set_location(cell);
            point.set_generalid(hero.id());
            hero.set_state(devserver::kInUse);
        }
    }

    /// Explores up to and including the boss, and returns the cards met.
    std::vector<int> clear(int totalId) {
        const StageAddress address = tables().pveMap().totalStageToChapterStage(totalId);
        std::vector<int> cards;
        while (account().furtheststage() == totalId && losses < 100) {
            account().mutable_member()->set_attacktoken(10);
            const auto step = ask(code::PVE_EXPLORE, address).last<STCExplore>(code::PVE_EXPLORE);
            cards.push_back(step.type());
            EXPECT_EQ(step.type() == BOSSWAR, step.star() == tables().pveLevelInfo().at(totalId).stageamount);
            if (step.type() == ITEMBOX || step.type() == RANDOMEVENT) ask(code::PVE_TURNOVER, address);
            while (step.has_pic() && !fight(address) && ++losses < 100) {
            }
            placeNewHeroes();
        }
        return cards;
    }

    int losses = 0;
};

TEST_F(StandInCampaignTest, ANewcomerGetsThroughOnWhatTheCampaignGives) {
    logIn(0);
    EXPECT_THAT(clear(0), testing::ElementsAre(NORMALMONSTER, NORMALMONSTER, RANDOMEVENT, BOSSWAR));
    EXPECT_EQ(losses, 0);
    for (int id = 2; id <= tables().pveMap().lastStage(); ++id) {
        ASSERT_EQ(account().furtheststage(), id);
        ASSERT_GE(account().member().grade(), tables().pveLevelInfo().at(id).grade) << "stage " << id;
        clear(id);
    }
    EXPECT_LT(losses, 10);
    const auto summary = request(code::PVE_GET_ALL_PVE, CTSGetAllPve()).last<STCGetAllPve>(code::PVE_GET_ALL_PVE);
    EXPECT_EQ((StageAddress{summary.chapterid(), summary.stageid()}), (StageAddress{8, 10}));
}

TEST_F(StandInCampaignTest, RefusesWhatTheRulesForbid) {
    logIn(1);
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
    EXPECT_EQ(refusalIn(ask(code::PVE_EXPLORE, {1, 1})), PVE_STATE_CANNOTSKIP);
    ask(code::PVE_SKIP, {1, 1});
    account().mutable_member()->set_attacktoken(0);
    EXPECT_EQ(refusalIn(ask(code::PVE_EXPLORE, {1, 1})), AWARD_ATTACK_TOKEN_NOT_ENOUGH);
}

} // namespace
