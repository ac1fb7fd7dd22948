#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/ScrollView.h"
#include "player/Records.h"
#include "widgets/rows/Row.h"

namespace widgets {

/// Detached rows of the hero list and the skill card list of a formation screen, named by the id and tagged with the
/// template.
Row addGeneral(core::Context& context, const player::PlayerGeneralCard& hero);
Row addSkillCard(core::Context& context, const player::PlayerSkillCard& card);

/// A card's name as the lists and the card case write it: with its stars beyond the first.
std::string titleOf(std::string_view name, int star);

/// Replaces the rows of a list, and shows its top.
void fillList(gui::ScrollView& list, const std::vector<Row>& rows);
/// Lights or dims the marks of a row, if the list has one for this id.
void markRow(gui::ScrollView& list, player::Id id, bool isPlaced);

/// The name on a small skill card.
constexpr std::string_view kCardName = "name";

/// Detached cards of the size of a cell, named by the id.
gui::Ref<gui::Widget> smallHeroCard(core::Context& context, const player::PlayerGeneralCard& hero);
gui::Ref<gui::Widget> smallSkillCard(core::Context& context, const player::PlayerSkillCard& card);
/// What covers a card slot, counted from 1, that opens at a later level.
gui::Ref<gui::Widget> getNotOpenWidgetLab(core::Context& context, int slot);

} // namespace widgets
