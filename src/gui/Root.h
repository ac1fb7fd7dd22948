#pragma once

#include "gui/Widget.h"

namespace gui {

/// The layer of one screen or popup, as large as the screen; use it as it is or derive from it. Its touch priority
/// (`setTouchPriority`) and its gate (`setTouchGateOpen`) hold for all its widgets.
///
///     const auto root = scene->add<gui::Root>("newSource/Mail.json");
///     root->setTextOf(kTitle, mail.title);
///     root->get(kClose)->onClick([root] { root->removeFromParent(); });
class Root : public Widget {
public:
    explicit Root(engine::Engine& engine);
    Root(engine::Engine& engine, std::string_view layoutPath);

    /// The top widget of the layout that it was made with.
    Ref<Widget> layout() const { return m_layout; }

protected:
    /// A root that is as large as the screen stays so.
    void screenResized(Size before) override;

private:
    Ref<Widget> m_layout;
};

} // namespace gui
