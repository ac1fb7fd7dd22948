#pragma once

#include <string>
#include <string_view>

#include "base/Connection.h"

namespace core {

struct Context;

/// One looping music track, any number of effects, and the player's switches for both. Lasts the run.
class SoundManager {
public:
    explicit SoundManager(Context& context);

    /// The tracks of the login scene, the city and the battle.
    void preloadMusic();
    /// Does not restart the track asked for last. While the music is off, the request is only remembered.
    void playBgMusic(std::string_view path);
    /// Switches the music off.
    void stopBgMusic();
    /// Switches the music on and starts the track asked for last.
    void openBgMusic();
    /// Switches the music on without starting anything: the next other track plays.
    void allowBgMusic() { m_isOpenBgMusic = true; }
    bool isOpenBgMusic() const { return m_isOpenBgMusic; }
    const std::string& curBgMusic() const { return m_curBgMusic; }
    void setBgMusicVolume(int volume);

    /// An empty path plays nothing.
    void playSoundEffect(std::string_view path);
    /// A widget's `onClick` does this by itself.
    void playClick();
    void stopSoundEffect() { m_isOpenSoundEffect = false; }
    void openSoundEffect() { m_isOpenSoundEffect = true; }
    bool isOpenSoundEffect() const { return m_isOpenSoundEffect; }
    void setSoundEffectVolume(int volume) { m_soundEffectVolume = volume; }

private:
    static constexpr int kDefaultVolume = 85;

    void startMusic();

    Context& m_context;
    bool m_isOpenBgMusic = true;
    bool m_isOpenSoundEffect = true;
    int m_bgMusicVolume = kDefaultVolume;
    int m_soundEffectVolume = kDefaultVolume;
    std::string m_curBgMusic;
    base::Connection m_onClick;
};

} // namespace core
