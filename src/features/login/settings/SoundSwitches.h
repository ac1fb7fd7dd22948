#pragma once

namespace core {
struct Context;
}

/// The player's switches for music and effects, as this device remembers them.
namespace login {

void applyStoredSoundSwitches(core::Context& context);
void switchMusic(core::Context& context, bool on);
void switchSoundEffects(core::Context& context, bool on);

} // namespace login
