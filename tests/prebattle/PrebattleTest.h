/*
 * Sets up the prebattle screen for the tests built on it. A test logs in and opens an engagement
 * in one call, finds heroes and cards by template, turns widgets into points on the screen and
 * drags between those points. The helpers keep no state and look everything up anew at each call.
 */
#pragma once

#include <gmock/gmock.h>

#include "features/battle/Battles.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/screen/FightBeginView.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/Engagements.h"
#include "support/GameTest.h"
#include "support/Placing.h"

namespace prebattle {

class PrebattleTest : public support::GameTest, protected support::StarterPlacements {
protected:
    Prebattle& feature() { return support::prebattleOf(*this); }
    // Needs the view that open() brings up, so a test calls that first.
    FightBeginView& view() { return *feature().fightBeginView(); }

    void open(Engagement offered = support::engagement(), const Account& account = {.level = 15}) {
        logIn(account);
        support::openPrebattle(*this, std::move(offered));
    }

    player::HeroPtr hero(int templateId) { return support::heroOfTemplate(*this, templateId); }
    player::ArmingPtr card(int templateId) { return support::cardOfTemplate(*this, templateId); }

    /// The middle of a cell, a slot or a list.
    engine::Vec2 at(gui::Tag tag) { return centreOf(view().get(tag)); }
    engine::Vec2 rowOf(gui::Tag listTag, player::Id id) { return support::rowCentre(view(), listTag, id); }
    void drop(engine::Vec2 from, engine::Vec2 to) { support::dropCard(*this, from, to); }
};

} // namespace prebattle
