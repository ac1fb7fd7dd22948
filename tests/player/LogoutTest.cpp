/*
 * Logs in a richly equipped account, resets the session twice and then logs in a poorer one, to
 * pin which parts of the player's state a reset empties and which wait until the next login
 * overwrites them. The values noted before the reset serve both halves: the loop compares the live
 * state with them, and the last checks show that the second account has replaced them.
 */
#include "PlayerTest.h"
#include "core/routes/Login.h"
#include "features/campaign/Campaign.h"
#include "features/login/scene/LoginSceneTags.h"

using namespace testing;

namespace {

class LogoutTest : public PlayerTest {
protected:
    campaign::Progress& progress() { return game().feature<campaign::Campaign>().progress; }
};

TEST_F(LogoutTest, TheMonthCardWeaponsAndCampaignPlaceWaitForTheNextLoginToRenewThem) {
    logIn({.level = 30, .edit = [](auto& account) { account.mutable_member()->set_hasmonthcard(true); }});
    // A copy, because the size is compared after the resets have worked on the live list.
    const auto weapons = player().weapons.heroWeaponList;
    ASSERT_THAT(weapons, Not(IsEmpty()));
    // Where the last stage entry left the campaign.
    player::PveInfo& pve = player().pveInfo;
    pve.curChapter = 2;
    pve.curStasge = 3;
    pve.star = 2;
    pve.isPass = true;
    pve.pveID = pve.progress = 7;
    progress().hideStageInfo = {{.chapterId = 2, .expireTime = 1}};
    // A snapshot, while pve stays a reference into the live player.
    const player::PveInfo before = pve;
    ASSERT_GT(before.maxPveId, 0);

    // A second reset in a row changes nothing.
    for (int reset = 1; reset <= 2; ++reset) {
        SCOPED_TRACE(reset);
        context().session.releaseAll();
        EXPECT_EQ(player().member, player::Member{.hasMonthCard = true});
        EXPECT_THAT(player().cards.items(), IsEmpty());
        EXPECT_EQ(player().weapons.heroWeaponList.size(), weapons.size());
        // These were above 0 before, so a reset that skipped them would fail here.
        EXPECT_EQ(std::tuple(pve.maxPveId, pve.progress, pve.pveID), std::tuple(0, 0, 0));
        EXPECT_EQ(std::tuple(pve.maxChapter, pve.maxStasge, pve.curChapter, pve.curStasge, pve.star, pve.isPass),
                  std::tuple(before.maxChapter, before.maxStasge, 2, 3, 2, true));
        EXPECT_THAT(progress().hideStageInfo, SizeIs(1));
    }

    // Another account, without a month card or weapons, renews them all.
    world().http.fail("cmd=1010");
    context().navigator.go(core::route::ReturnToLogin{});
    prepareAccount({.level = 1, .edit = [](auto& account) { account.mutable_weapons()->clear_artifacts(); }});
    waitFor(login::tag::scene::kEnter);
    wait(1);
    tap(login::tag::scene::kEnter);
    // The login is over once the ticker runs and the login queue has stopped.
    waitUntil([&] { return context().ticker.running() && !context().session.loginQueueRuns; }, 10);
    wait(1);
    EXPECT_FALSE(player().member.hasMonthCard);
    EXPECT_THAT(player().weapons.heroWeaponList, IsEmpty());
    EXPECT_LT(pve.maxPveId, before.maxPveId);
    EXPECT_THAT(progress().hideStageInfo, IsEmpty());
}

} // namespace
