// Which close buttons a shown backdrop covers, found by one walk of the scene in drawing order whenever the tree has
// changed since the last walk.

#include <cstdint>
#include <vector>

#include "gui/Widget.h"

namespace gui {

class Backdrops {
public:
    static void changed() { s_walked = nullptr; }

    static bool covers(const Widget& closeButton) {
        const engine::Node* scene = &closeButton;
        while (const auto parent = scene->parent()) scene = parent.get();
        if (scene != s_walked || engine::Node::treeRevision() != s_revision) {
            s_beneath.clear();
            walk(*scene);
            for (const Widget* open : s_beneath) open->m_underBackdrop = false;
            s_beneath.clear();
            s_walked = scene;
            s_revision = engine::Node::treeRevision();
        }
        return closeButton.m_underBackdrop;
    }

private:
    static void walk(const engine::Node& node) {
        if (!node.isVisible()) return;
        const std::size_t count = node.childCount();
        std::size_t index = 0;
        for (; index < count && node.child(index).z() < 0; ++index) walk(node.child(index));
        if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
            if (widget->m_isBackdrop) {
                for (const Widget* covered : s_beneath) covered->m_underBackdrop = true;
                s_beneath.clear();
            }
            if (widget->m_closesWindow) s_beneath.push_back(widget);
        }
        for (; index < count; ++index) walk(node.child(index));
    }

    static inline const engine::Node* s_walked = nullptr;
    static inline std::uint64_t s_revision = 0;
    /// The close buttons drawn since the last backdrop; kept to spare the walks their allocations.
    static inline std::vector<const Widget*> s_beneath;
};

void Widget::setBackdrop(bool isBackdrop) {
    m_isBackdrop = isBackdrop;
    Backdrops::changed();
}

void Widget::setClosesWindow(bool closesWindow) {
    m_closesWindow = closesWindow;
    Backdrops::changed();
}

bool Widget::isUnderBackdrop() const {
    return m_closesWindow && isVisibleInScene() && Backdrops::covers(*this);
}

} // namespace gui
