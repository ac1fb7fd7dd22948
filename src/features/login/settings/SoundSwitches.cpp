/*
 * Turns music and effects on or off and keeps both states in one stored number, from which a later
 * start restores them.
 */
#include "features/login/settings/SoundSwitches.h"

#include "core/Context.h"
#include "platform/KeyValueStore.h"

namespace login {
namespace {

/// The stored number is the sum of these.
constexpr int kMusicOff = 1;
constexpr int kEffectsOff = 10;
constexpr auto kKey = "loginMusic";

// Gives 0 with both on, 1 with music off, 10 with effects off and 11 with both off. It asks the
// sound manager for the states, so a switch must act before it stores.
void store(core::Context& context) {
    const core::SoundManager& sound = context.sound;
    context.platform.store.setInteger(
        kKey, (sound.isOpenBgMusic() ? 0 : kMusicOff) + (sound.isOpenSoundEffect() ? 0 : kEffectsOff));
}

} // namespace

void applyStoredSoundSwitches(core::Context& context) {
    const int stored = context.platform.store.getInteger(kKey);
    // The first start leaves its mark: both switches on.
    if (stored == 0) return context.platform.store.setInteger(kKey, 0);
    // The units hold the music and the tens the effects: 11 % 10 = 1 stops the music and 11 > 1
    // the effects, while 10 % 10 = 0 leaves the music on.
    if (stored % kEffectsOff == kMusicOff) context.sound.stopBgMusic();
    if (stored > kMusicOff) context.sound.stopSoundEffect();
}

void switchMusic(core::Context& context, bool on) {
    on ? context.sound.openBgMusic() : context.sound.stopBgMusic();
    store(context);
}

void switchSoundEffects(core::Context& context, bool on) {
    on ? context.sound.openSoundEffect() : context.sound.stopSoundEffect();
    store(context);
}

} // namespace login
