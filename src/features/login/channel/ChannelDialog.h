#pragma once

#include <functional>
#include <string>

namespace core {
struct Context;
}

namespace login {

/// The window of our own channel account services, which asks for nothing but an account name. It replaces one that
/// is open. `onEnd` gets an empty name when the player gives up.
void showChannelDialog(core::Context& context, const std::string& title, const std::string& account,
                       std::function<void(const std::string& account)> onEnd);

} // namespace login
