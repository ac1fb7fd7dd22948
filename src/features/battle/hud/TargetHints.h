#pragma once

#include <array>
#include <optional>

#include "features/battle/field/Roster.h"
#include "features/battle/hud/Cell.h"
#include "gui/Widget.h"
#include "tables/SkillCard.h"

namespace battle {

/// Knows where a card of the player may be dropped, and marks that on the field. Points are in the HUD's space.
class TargetHints {
public:
    TargetHints(engine::Node& hud, const Roster& roster);

    /// Where a card without a target rule is dropped.
    static engine::Rect areaOf(tables::SkillCard::Side side);
    /// The cell under the point, if the card may be played on it.
    std::optional<int> targetAt(const tables::SkillCard& card, engine::Vec2 point) const;

    /// Marks the card's area, or all the cells that accept it.
    void showPutSkillCardLocation(const tables::SkillCard& card);
    /// Marks the one cell that is aimed at or, with none, all that accept the card.
    void showCheckLocation(const tables::SkillCard& card, std::optional<int> target);
    void hidePutSkillCardLocation();

private:
    bool accepts(const tables::SkillCard& card, int cell) const;

    const Roster& m_roster;
    gui::Ref<gui::Widget> m_rightImg;
    gui::Ref<gui::Widget> m_checkImg;
    std::array<gui::Ref<gui::Widget>, cell::kCount> m_allCheck;
};

} // namespace battle
