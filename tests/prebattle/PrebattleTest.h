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

class PrebattleTest : public support::GameTest {
protected:
    // An account of level 15 has the first two on the cells 2 and 7, others on 3, 8 and 9, and the last on the bench.
    static constexpr int kAthena = 600001;
    static constexpr int kOnCell7 = 600008;
    static constexpr int kBenched = 600032;
    // It has these in the slots 1 to 3, and the fourth in its list only.
    static constexpr int kBolt = 501;
    static constexpr int kGolem = 508;
    static constexpr int kHeal = 506;
    static constexpr int kFire = 507;

    Prebattle& feature() { return support::prebattleOf(*this); }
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
