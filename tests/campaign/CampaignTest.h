/*
 * Base for campaign tests: it logs an explorer in at a chosen stage and compares what the game
 * holds with the account.
 */
#pragma once

#include <gmock/gmock.h>

#include "devserver/state.pb.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/stage/PvePoints.h"
#include "features/campaign/stage/StageTags.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "support/Mirror.h"

class CampaignTest : public support::GameTest {
protected:
    /// Strong enough for the first chapter, and some levels short of the next feature's notice.
    static constexpr int kLevel = 11;

    void logInAt(int furthestStage) { explorer.logIn(kLevel, furthestStage); }
    // Looks only at what was sent after the login, so requests of the login itself do not count.
    bool hasSent(int code) { return std::ranges::count(sentSinceLogin(), code) > 0; }
    void expectMirrored() { EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account())); }
    campaign::Progress& progress() { return explorer.campaign().progress; }

    support::Explorer explorer{*this};
};
