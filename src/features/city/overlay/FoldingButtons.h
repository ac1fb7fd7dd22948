#pragma once

#include <vector>

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace player {
class Functions;
}
namespace tables {
struct SideButton;
}

namespace city {

/// The feature buttons that unfold from the toggle in the bottom right corner.
class FoldingButtons {
public:
    FoldingButtons(core::Context& context, const player::Functions& functions, gui::Ref<gui::Widget> corner,
                   bool isOpen);

    /// The button lies hidden on the toggle until the group is laid out.
    void add(const gui::Ref<gui::Widget>& button, const tables::SideButton& row);
    /// Puts the unlocked buttons of an unfolded group in their places at once.
    void updateRightButton();
    /// Whether the group is unfolded and at rest.
    bool downBtnState() const { return m_downBtnState; }
    gui::Ref<gui::Widget> toggle() const { return m_toggle; }
    /// Taps the toggle unless the group is unfolded or unfolding.
    void unfold() {
        if (!m_isOpen) m_toggle->fire();
    }

private:
    struct Member {
        gui::Ref<gui::Widget> button;
        int openId;
        bool isUpward;
    };
    struct Slot {
        gui::Ref<gui::Widget> button;
        gui::Vec2 position;
        int index; ///< Among those of its direction.
    };

    std::vector<Slot> unlockedSlots() const;
    void flip();

    core::Context& m_context;
    const player::Functions& m_functions;
    gui::Ref<gui::Widget> m_toggle;
    std::vector<Member> m_members;
    bool m_isOpen;
    bool m_downBtnState;
};

} // namespace city
