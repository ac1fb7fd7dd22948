#pragma once

#include <vector>

#include "features/prebattle/screen/Preparation.h"
#include "gui/ScrollView.h"

namespace prebattle {

using Row = gui::Ref<gui::Widget>;

/// Detached rows of the two lists, named by the id and tagged with the template.
Row addGeneral(const Preparation& preparation, const player::PlayerGeneralCard& hero);
Row addSkillCard(core::Context& context, const player::PlayerSkillCard& card);

/// Replaces the rows of a list, and shows its top.
void fillList(gui::ScrollView& list, const std::vector<Row>& rows);
/// Lights or dims the marks of a row, if the list has one for this id.
void markRow(gui::ScrollView& list, player::Id id, bool isPlaced);

} // namespace prebattle
