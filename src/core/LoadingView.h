#pragma once

#include "gui/Root.h"

namespace core {

struct Context;

/// The full-screen picture with a progress bar and a random tip.
class LoadingView : public gui::Root {
public:
    LoadingView(engine::Engine& engine, Context& context);

    void setPercent(int percent);
};

} // namespace core
