#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gui/ScrollView.h"
#include "gui/Widget.h"

namespace widgets {

/// The one card that follows the finger on a formation screen, from a row of a list or from its place, to a cell, a
/// slot or the list.
class PlacementDrag {
public:
    /// One thing that can be dragged, and where to.
    struct Source {
        bool isRow = false;
        std::vector<gui::Tag> places; ///< Of the cells or slots that take a drop, by their numbers from 1.
        gui::Tag list{0};
        std::function<gui::Ref<gui::Widget>()> makeCard;
        /// Gets the number of the place, or 0 for the list. On false the card flies back.
        std::function<bool(int target)> drop;
        /// Asked before the tutorial's place about a row dropped on a place: true refuses it, having said why.
        std::function<bool(int target)> refuses;
    };

    /// The layer carries the dragged card and, as its child "highlight", the frame shown over the place below it.
    PlacementDrag(gui::Widget& screen, gui::Tag layer);

    /// Takes each phase of a touch on a widget that stands for `source`. A second finger is ignored.
    void follow(gui::Phase phase, const gui::Ref<gui::Widget>& widget, const Source& source);
    /// Ends a drag, if there is one, without a drop.
    void finish();
    bool isHeld() const { return m_isHeld; }

    /// While the tutorial sets it, the only place that takes a row.
    std::optional<int> localTion;

private:
    void pickUp(const gui::Ref<gui::Widget>& widget, const Source& source);
    void move(const Source& source);
    void release(const Source& source);
    std::optional<int> targetUnderCard(const Source& source) const;

    gui::Widget& m_screen;
    gui::Ref<gui::Widget> m_layer;
    gui::Ref<gui::Widget> m_highlight;
    gui::Ref<gui::Widget> m_curCard; ///< What was touched.
    gui::Ref<gui::Widget> m_floating;
    gui::Ref<gui::ScrollView> m_list;
    gui::Vec2 m_originalPos;
    bool m_isHeld = false;
};

} // namespace widgets
