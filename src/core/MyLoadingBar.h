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

    /// Restarts the time-out. A spinner that already stands keeps its look.
    void showLoadingBar(Look look = Look::Plain);
    void hideLoadingBar();
    bool stands() const;

private:
    void starOutTime();

    Context& m_context;
    engine::Ref<engine::Node> m_layer;
    base::Connection m_timeOut;
};

} // namespace core
