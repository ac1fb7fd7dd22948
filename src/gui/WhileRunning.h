#pragma once

#include "engine/Ref.h"

namespace gui {

/// The handle of a screen while it is open, else an empty one: one that has closed lives on until the frame ends.
template <class T>
engine::Ref<T> whileRunning(const engine::Ref<T>& screen) {
    return screen.isRunning() ? screen : nullptr;
}

} // namespace gui
