/*
 * Turns resource paths into sound through a Mixer that may be absent. Calls that name a file pass
 * through use(), which locates it, runs the given Mixer call if there is a device, and reports a
 * file that this call refuses. The wanted track and volumes are kept here, so openDevice() can
 * hand them to a mixer that arrives later.
 */
#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {

Audio::Audio(Engine& engine) : m_engine(engine) {}

Audio::~Audio() = default;

void Audio::openDevice() {
    if (!m_mixer) m_mixer = Mixer::open();
    if (!m_mixer) return m_engine.log().info("no sound: {}", Mixer::lastError());
    m_onFrame = m_engine.frameBegan.connect([this](float) { m_mixer->update(); });
    // A new mixer knows nothing of the volumes and track chosen while there was no device.
    setMusicVolume(m_musicVolume);
    setEffectVolume(m_effectVolume);
    if (!m_music.empty()) use(m_music, &Mixer::playMusic);
}

void Audio::preloadMusic(std::string_view path) {
    use(path, &Mixer::loadMusic);
}

void Audio::playMusic(std::string_view path) {
    // A path that fails also ends the old track and leaves m_music empty.
    if (!use(path, &Mixer::playMusic)) return stopMusic();
    m_music = path;
    musicStarted(m_music);
}

void Audio::stopMusic() {
    m_music.clear();
    if (m_mixer) m_mixer->stopMusic();
}

void Audio::setMusicVolume(int volume) {
    m_musicVolume = std::clamp(volume, 0, kFullVolume);
    if (m_mixer) m_mixer->setMusicVolume(static_cast<float>(m_musicVolume) / kFullVolume);
}

void Audio::playEffect(std::string_view path) {
    if (use(path, &Mixer::playEffect)) effectPlayed(path);
}

void Audio::setEffectVolume(int volume) {
    m_effectVolume = std::clamp(volume, 0, kFullVolume);
    if (m_mixer) m_mixer->setEffectVolume(static_cast<float>(m_effectVolume) / kFullVolume);
}

bool Audio::use(std::string_view path, bool (Mixer::*action)(const std::string& file)) {
    const auto file = m_engine.assets().locate(path);
    if (!file) return false;
    // Without a mixer a located file counts as used, so music() and the signals work as they do
    // with sound.
    if (!m_mixer || (*m_mixer.*action)(*file)) return true;
    m_engine.assets().reportBroken(path, Mixer::lastError());
    return false;
}

} // namespace engine
