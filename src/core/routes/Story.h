#pragma once

#include <functional>

/// The story that the tutorial tells.
namespace core::route {

/// The story dialogue chain from this line on. `onEnd` runs after the last line, at once when there is none.
struct StoryDialogue {
    int dialogueId = 0;
    std::function<void()> onEnd;
};

} // namespace core::route
