#pragma once

#include "base/Connection.h"
#include "base/Signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Mixer;

/// One looping music track and any number of short effects, named by resource path; volumes run from 0 to 100.
/// Without a sound device it does everything but sound, and missing files are still reported.
class Audio {
public:
    static constexpr int kFullVolume = 100;

    explicit Audio(Engine& engine);
    ~Audio();

    /// Done by the engine when it opens its window. Without a device the game stays silent.
    void openDevice();
    bool hasDevice() const { return m_mixer != nullptr; }

    void preloadMusic(std::string_view path);
    /// Starts the track from its beginning, in place of the one that plays, which fades out first.
    void playMusic(std::string_view path);
    /// Fades the music out.
    void stopMusic();
    /// The track that plays; empty for none.
    const std::string& music() const { return m_music; }
    int musicVolume() const { return m_musicVolume; }
    void setMusicVolume(int volume);

    void playEffect(std::string_view path);
    int effectVolume() const { return m_effectVolume; }
    /// Also for the effects that are sounding.
    void setEffectVolume(int volume);

    base::Signal<std::string_view> musicStarted;
    base::Signal<std::string_view> effectPlayed;

private:
    bool use(std::string_view path, bool (Mixer::*action)(const std::string& file));

    Engine& m_engine;
    std::unique_ptr<Mixer> m_mixer;
    base::Connection m_onFrame;
    std::string m_music;
    int m_musicVolume = kFullVolume;
    int m_effectVolume = kFullVolume;
};

} // namespace engine
