#pragma once

#include "features/prebattle/Prebattle.h"
#include "support/Driver.h"

namespace support {

prebattle::Prebattle& prebattleOf(Driver& driver);

/// A battle of that kind against a band of five monsters, whose leader stands on cell 5.
prebattle::Engagement engagement(battle::Kind kind = battle::Kind::Pve, int formationType = 1);

/// Opens the pre-battle screen for an account that is logged in, with its formation of that type and its card case.
void openPrebattle(Driver& driver, prebattle::Engagement offered = engagement());

/// Taps a button of the pre-battle screen and waits for the view that it brings.
void changeView(Driver& driver, gui::Tag button);

proto::general::GeneralExp generalExp(std::int64_t heroId, int grade, int exp);

} // namespace support
