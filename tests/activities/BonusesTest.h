/*
 * Gives tests of the staying and paying rewards short ways to the client's features and to their
 * counterpart on the development server. It also builds an account edit that puts the online gifts
 * at a chosen step.
 */
#pragma once

#include "devserver/Features.h"
#include "devserver/activities/Bonuses.h"
#include "features/activities/Bonuses.h"
#include "features/activities/gifts/GiftInfo.h"
#include "features/city/City.h"
#include "player/Player.h"
#include "support/GameTest.h"

/// The rewards for staying and paying, against the stand-in.
class BonusesTest : public support::GameTest {
protected:
    static constexpr gui::Tag kOnlineButton{13};

    activities::Bonuses& bonuses() { return game().feature<activities::Bonuses>(); }
    activities::OnlineGifts& online() { return bonuses().online; }
    city::City& city() { return game().feature<city::City>(); }
    devserver::Bonuses& stand() { return server().features().bonuses; }

    /// Online gifts below `ready` are taken, and that one is ready.
    auto giftsTakenBefore(int ready) {
        // The returned function holds the fixture's pointer and must run while the fixture lives.
        // Boxes are added first, because the loop then sets states on them.
        return [this, ready](devserver::state::Account& account) {
            stand().addBoxes(account);
            for (int gift = devserver::Bonuses::kFirstOnlineGift; gift <= devserver::Bonuses::kLastOnlineGift; ++gift) {
                // With `ready` one above the first gift, the first gets state 1, the second 0, and
                // later ones keep what they were added with.
                if (gift <= ready) stand().onlineBox(account, gift)->set_state(gift < ready ? 1 : 0);
            }
        };
    }
};
