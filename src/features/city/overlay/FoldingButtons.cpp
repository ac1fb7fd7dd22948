/*
 * Slides a group of buttons out of a toggle and back, upward or to the left by their table row.
 * Places are worked out afresh from the unlocked members at each layout, either at once by
 * updateRightButton or with movement by flip. Two flags track the state: m_isOpen changes at the
 * tap, m_downBtnState only when the movement has settled.
 */
#include "features/city/overlay/FoldingButtons.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/city/overlay/OverlayTags.h"
#include "player/Functions.h"
#include "tables/SideButton.h"

namespace city {
namespace {

using namespace tag;

namespace act = engine::act;
namespace ease = engine::ease;

constexpr float kGap = 10;
constexpr float kStagger = 0.05f;
constexpr float kSlide = 0.25f;
constexpr float kSettlePerButton = 0.021f;

} // namespace

FoldingButtons::FoldingButtons(core::Context& context, const player::Functions& functions, gui::Ref<gui::Widget> corner,
                               bool isOpen)
    : m_context(context),
      m_functions(functions),
      m_toggle(corner->get(kToggle)),
      m_isOpen(isOpen),
      m_downBtnState(isOpen) {
    m_toggle->onClick([this] { flip(); });
}

void FoldingButtons::add(const gui::Ref<gui::Widget>& button, const tables::SideButton& row) {
    // One step below the toggle in z, so that a folded button lies behind it. Sharing its parent
    // lets the toggle's position serve as the origin of the slots.
    m_toggle->parent()->addChild(button, m_toggle->z() - 1);
    button->setPosition(m_toggle->position());
    button->setVisible(false);
    m_members.push_back({button, row.openId, row.direction == tables::SideButton::Direction::Upward});
}

void FoldingButtons::updateRightButton() {
    // A folded group needs nothing here, because flip computes the slots again when it next
    // unfolds.
    if (!m_isOpen) return;
    for (const Slot& slot : unlockedSlots()) {
        // A slide still under way would otherwise carry the button off its slot again.
        slot.button->stopAllActions();
        slot.button->setVisible(true);
        slot.button->setOpacity(255);
        slot.button->setPosition(slot.position);
    }
    m_toggle->get(kArrow)->setRotation(180);
}

std::vector<FoldingButtons::Slot> FoldingButtons::unlockedSlots() const {
    const gui::Size size = m_toggle->size();
    std::vector<Slot> slots;
    int upward = 0, leftward = 0;
    for (const Member& member : m_members) {
        if (!m_functions.isOpenFun(member.openId)) continue;
        // Locked members take no number, so they leave no gap. With a toggle 80 high, the second
        // unlocked upward button stands (80 + 10) * 2 = 180 above it.
        const int index = member.isUpward ? upward++ : leftward++;
        const auto steps = static_cast<float>(index + 1);
        const gui::Vec2 offset =
            member.isUpward ? gui::Vec2{0, (size.height + kGap) * steps} : gui::Vec2{-(size.width + kGap) * steps, 0};
        slots.push_back({member.button, m_toggle->position() + offset, index});
    }
    return slots;
}

void FoldingButtons::flip() {
    m_isOpen = !m_isOpen;
    const auto slots = unlockedSlots();
    for (const auto& [button, position, index] : slots) {
        const auto slide = m_isOpen ? act::eased(act::moveTo(kSlide, position), ease::backOut())
                                    : act::eased(act::moveTo(kSlide, m_toggle->position()), ease::backIn());
        // In folding, the fade waits 0.2 s and lasts 0.05 s, so it ends together with the 0.25 s
        // slide.
        const auto fade = m_isOpen ? act::fadeIn(0.1f) : act::sequence(act::delay(0.2f), act::fadeOut(0.05f));
        button->stopAllActions();
        button->setVisible(true);
        // Buttons start one after another in their direction: index 3 sets off 0.15 s after the
        // tap.
        button->run(act::sequence(act::delay(kStagger * static_cast<float>(index)), act::parallel(slide, fade)));
    }
    const auto arrow = m_toggle->get(kArrow);
    arrow->stopAllActions();
    arrow->run(act::sequence(act::rotateTo(kSlide, m_isOpen ? 180 : 360),
                             act::after(kSettlePerButton * static_cast<float>(slots.size()), [this] {
                                 m_downBtnState = m_isOpen;
                                 m_context.guide.screenReady();
                             })));
}

} // namespace city
