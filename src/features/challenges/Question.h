#pragma once

#include <functional>
#include <string>

namespace core {
struct Context;
}

namespace challenges {

/// A question with two answers in a panel 500 wide, over the running scene: cancel, or the back key, closes it;
/// confirm runs `confirmed` and closes it.
void askInPanel(core::Context& context, std::string question, std::function<void()> confirmed);

} // namespace challenges
