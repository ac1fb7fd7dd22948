/*
 * Plays one music track and the effects through the engine's audio, under two switches and two
 * stored volumes. The last track asked for is kept even while the music is off, so that switching
 * it on can start it. Widget clicks arrive through a signal connected in the constructor.
 */
#include "core/SoundManager.h"

#include "core/Context.h"
#include "engine/audio/Audio.h"
#include "gui/ClickSound.h"
#include "tables/MusicConfig.h"

namespace core {

SoundManager::SoundManager(Context& context)
    : m_context(context), m_onClick(context.engine.service<gui::ClickSound>().due.connect([this] { playClick(); })) {}

void SoundManager::preloadMusic() {
    const auto& paths = m_context.tables.musicEffecConfig();
    for (const auto& track : {paths.mainSenceMusic, paths.fightMusic, paths.loginMusic}) {
        m_context.engine.audio().preloadMusic(track);
    }
}

void SoundManager::playBgMusic(std::string_view path) {
    // This holds after allowBgMusic too: the track asked for last stays silent until openBgMusic
    // starts it.
    if (path == m_curBgMusic) return;
    m_curBgMusic = path;
    if (m_isOpenBgMusic) startMusic();
}

void SoundManager::stopBgMusic() {
    m_context.engine.audio().stopMusic();
    m_isOpenBgMusic = false;
}

void SoundManager::openBgMusic() {
    if (!m_curBgMusic.empty()) startMusic();
    m_isOpenBgMusic = true;
}

void SoundManager::setBgMusicVolume(int volume) {
    m_bgMusicVolume = volume;
    m_context.engine.audio().setMusicVolume(volume);
}

void SoundManager::playSoundEffect(std::string_view path) {
    if (path.empty() || !m_isOpenSoundEffect) return;
    m_context.engine.audio().playEffect(path);
    // setSoundEffectVolume merely stores its value, which reaches the audio here, with the next
    // effect.
    m_context.engine.audio().setEffectVolume(m_soundEffectVolume);
}

void SoundManager::playClick() {
    playSoundEffect(m_context.tables.musicEffecConfig().clickBtnMusic);
}

void SoundManager::startMusic() {
    m_context.engine.audio().playMusic(m_curBgMusic);
    // Applied at every start, so a new track takes on the stored volume.
    m_context.engine.audio().setMusicVolume(m_bgMusicVolume);
}

} // namespace core
