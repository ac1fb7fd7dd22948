#pragma once

#include "base/Connection.h"
#include "engine/Ref.h"

namespace core {

struct Context;

/// The waiting spinner, which keeps the screen from being touched. It is not counted: one hide removes it.
class MyLoadingBar {
public:
    enum class Look { Plain, LoggingIn, Hidden };

    explicit MyLoadingBar(Context& context) : m_context(context) {}

    /// Restarts the time-out. A spinner that already stands keeps its look. When the time is up, the spinner goes; but
    /// in the tutorial, where a free screen would let the player stray, the silent connection is dropped instead.
    void showLoadingBar(Look look = Look::Plain);
    void hideLoadingBar();
    bool stands() const;

private:
    void starOutTime();
    void OutTimeEvent();

    Context& m_context;
    engine::Ref<engine::Node> m_layer;
    base::Connection m_timeOut;
};

} // namespace core
