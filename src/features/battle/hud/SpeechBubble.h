#pragma once

#include <span>
#include <string>

#include "features/battle/field/Roster.h"
#include "gui/Widget.h"

namespace tables {
struct BattleDialogue;
}

namespace battle {

/// Who says the line; empty when that one is not on the field.
gui::Ref<Actor> getTalkCard(const Roster& roster, const tables::BattleDialogue& line);
/// Who says the line of a card guide: in a scripted battle the general of the line's unit id, whatever the line says
/// of how to find it; in the tutorial's guides a general of the line's figure, on either side.
gui::Ref<Actor> getGuideSpeaker(const Roster& roster, const tables::BattleDialogue& line, bool isScripted);

/// Adds a bubble that fits its text and opens towards the middle of the field. Its tail is at `tail`, or as near as
/// keeps the bubble on the screen and below the top bar. It rises from its tail, or hangs from it where that covers
/// less of the heads on the field and of `alsoClear`, in the parent's space. The origin of `parent` is the middle of
/// the screen.
gui::Ref<gui::Widget> addSpeechBubble(engine::Node& parent, const std::string& text, const Roster& roster,
                                      const Actor& speaker, engine::Vec2 tail,
                                      std::span<const engine::Rect> alsoClear = {});

} // namespace battle
