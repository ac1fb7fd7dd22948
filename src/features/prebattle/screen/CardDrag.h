#pragma once

#include <functional>
#include <optional>

#include "gui/ScrollView.h"
#include "gui/Widget.h"

namespace prebattle {

/// The one card that follows the finger, from a row of a list or from its place, to a cell, a slot or the list.
class CardDrag {
public:
    /// One thing that can be dragged, and where to.
    struct Source {
        bool isRow = false;
        gui::Tag places{0}; ///< The tag before that of the first cell or slot.
        int placeCount = 0;
        gui::Tag list{0};
        std::function<gui::Ref<gui::Widget>()> makeCard;
        /// Gets the number of the place, or 0 for the list. On false the card flies back.
        std::function<bool(int target)> drop;
    };

    explicit CardDrag(gui::Widget& screen);

    /// Takes each phase of a touch on a widget that stands for `source`. A second finger is ignored.
    void follow(gui::Phase phase, const gui::Ref<gui::Widget>& widget, const Source& source);
    /// Ends a drag, if there is one, without a drop.
    void finish();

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

} // namespace prebattle
