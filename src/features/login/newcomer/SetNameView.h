#pragma once

#include "gui/Root.h"

namespace core {
struct Context;
}

namespace login {

/// Presents a new player's first hero, who then asks for a name.
class SetNameView : public gui::Root {
public:
    SetNameView(engine::Engine& engine, core::Context& context);

    /// The naming page is up and its confirm button hears touches.
    bool takesTheName() const;

private:
    void showGetCardView();
    void showSetNameView();
    void randomName();
    void confirmName();

    core::Context& m_context;
};

/// Says so with a toast if the name has a blank in it.
bool refusesBlank(core::Context& context, const std::string& name);

} // namespace login
