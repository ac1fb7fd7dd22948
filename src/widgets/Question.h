#pragma once

#include <functional>
#include <string>

namespace core {
struct Context;
}

namespace widgets {

/// The box of most questions, for a window 500 wide: the question in label 3991, cancel 3988 and confirm 3989.
constexpr auto kQuestionBox = "newSource/newExchange.json";

/// A question with two answers in a panel without a close button, over the running scene: cancel, or the back key,
/// closes it; confirm runs `confirmed` and closes it. `view` is laid out as the usual box is.
void askInPanel(core::Context& context, std::string question, std::function<void()> confirmed,
                std::string view = kQuestionBox);

} // namespace widgets
