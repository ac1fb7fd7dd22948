#pragma once

#include <functional>

#include "gui/Root.h"

namespace core {
struct Context;
}

namespace tutorial {

/// Shows a chain of story lines, one at a time; a tap anywhere moves on. There is one chain at a time.
class DialogueView {
public:
    explicit DialogueView(core::Context& context);

    /// Calls back after the last line, at once for a line that does not exist, and never if the scene goes first.
    void create(int lineId, std::function<void()> callback);
    bool isOpen() const { return m_root.isRunning(); }

private:
    core::Context& m_context;
    engine::Ref<gui::Root> m_root;
};

} // namespace tutorial
