#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/prebattle/screen/Preparation.h"
#include "gui/ScrollView.h"

namespace prebattle {

using Row = gui::Ref<gui::Widget>;

/// Detached rows of the two lists, named by the id and tagged with the template.
Row addGeneral(const Preparation& preparation, const player::PlayerGeneralCard& hero);
Row addSkillCard(core::Context& context, const player::PlayerSkillCard& card);

/// A card's name as the lists and the card case write it: with its stars beyond the first.
std::string titleOf(std::string_view name, int star);

/// Replaces the rows of a list, and shows its top.
void fillList(gui::ScrollView& list, const std::vector<Row>& rows);
/// Lights or dims the marks of a row, if the list has one for this id.
void markRow(gui::ScrollView& list, player::Id id, bool isPlaced);

} // namespace prebattle
