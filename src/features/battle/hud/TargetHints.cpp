/*
 * Shows where a dragged card may be dropped and finds the cell under a point. A card without a
 * target type gets one pulsing area, any other gets marks on the cells that it accepts, or a
 * single mark once a target is chosen. `accepts()` decides for both the marks and `targetAt()`, so
 * what is shown and what can be hit agree.
 */
#include "features/battle/hud/TargetHints.h"

#include "engine/Actions.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"

namespace battle {
namespace {

namespace act = engine::act;
using tables::SkillCard;

// Half the width and height of a cell's touch area, which is thus 120 by 140. The edge itself is
// outside.
constexpr engine::Vec2 kCellReach{60, 70};

gui::Ref<gui::Widget> addMark(engine::Node& hud, const char* style) {
    const auto mark = gui::styled(hud.engine(), style);
    mark->setName(style);
    mark->setVisible(false);
    hud.addChild(mark, hud::kHintLayer);
    return mark;
}

} // namespace

TargetHints::TargetHints(engine::Node& hud, const Roster& roster)
    : m_roster(roster), m_rightImg(addMark(hud, "hud.area")), m_checkImg(addMark(hud, "hud.target")) {
    int number = 1;
    // The mark at index i stands on cell i + 1; `showCheckLocation()` counts in the same way.
    for (auto& mark : m_allCheck) {
        mark = addMark(hud, "hud.cell");
        mark->setPosition(cell::position(number++));
    }
}

engine::Rect TargetHints::areaOf(SkillCard::Side side) {
    if (side == SkillCard::Side::WholeField) return engine::Rect::around({0, 35}, {880, 460});
    // The own side spans x from -250 - 220 = -470 to -30, the other side 30 to 470.
    return engine::Rect::around({side == SkillCard::Side::Own ? -250.f : 250.f, 35}, {440, 460});
}

std::optional<int> TargetHints::targetAt(const SkillCard& card, engine::Vec2 point) const {
    for (int number = 1; number <= cell::kCount; ++number) {
        const engine::Vec2 offset = point - cell::position(number);
        const bool isUnder = std::abs(offset.x) < kCellReach.x && std::abs(offset.y) < kCellReach.y;
        // A cell that the card does not accept is passed over, so it cannot hide a neighbour whose
        // reach overlaps it. Of several that fit, the lowest number wins.
        if (isUnder && accepts(card, number)) return number;
    }
    return std::nullopt;
}

void TargetHints::showPutSkillCardLocation(const SkillCard& card) {
    // Clears the hints of the previous card and stops its pulse, so that two never run together.
    hidePutSkillCardLocation();
    if (card.fightType != SkillCard::Target::None) return showCheckLocation(card, std::nullopt);

    const engine::Rect area = areaOf(card.hurtType);
    m_rightImg->setSize(area.size());
    m_rightImg->setPosition(area.center());
    // An earlier pulse may have been stopped half faded.
    m_rightImg->setOpacity(255);
    m_rightImg->setVisible(true);
    m_rightImg->run(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
}

void TargetHints::showCheckLocation(const SkillCard& card, std::optional<int> target) {
    m_checkImg->setVisible(target.has_value());
    if (target) m_checkImg->setPosition(cell::position(*target));
    int number = 0;
    // With a target chosen, all cell marks go out and only the target's mark stays.
    for (const auto& mark : m_allCheck) mark->setVisible(accepts(card, ++number) && !target);
}

void TargetHints::hidePutSkillCardLocation() {
    m_rightImg->stopAllActions();
    m_rightImg->setVisible(false);
    m_checkImg->setVisible(false);
    for (const auto& mark : m_allCheck) mark->setVisible(false);
}

bool TargetHints::accepts(const SkillCard& card, int number) const {
    // Keeps cards that act on a whole area from ever hitting a single cell.
    if (card.fightType == SkillCard::Target::None) return false;
    const auto general = m_roster.getGeneralCard(cell::camp(number), cell::location(number));
    // An empty cell has no general, so that is tested before `isDead()`.
    const auto state = !general            ? SkillCard::Cell::Empty
                       : general->isDead() ? SkillCard::Cell::Dead
                                           : SkillCard::Cell::Living;
    return card.accepts(state, cell::camp(number) == Camp::Left);
}

} // namespace battle
