#pragma once

#include <memory>
#include <string>

namespace engine {

/// The sound device. It keeps what it has loaded, and tells a file's format by its content, not its name.
/// Volumes run from 0 to 1. The calls that take a file are false when it cannot be decoded.
/// Music never starts or stops at once: a track fades out before the next fades in. The mix is held under full scale.
class Mixer {
public:
    static constexpr int kMusicFadeMilliseconds = 500;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    static std::string lastError();
    virtual ~Mixer() = default;

    virtual bool loadMusic(const std::string& file) = 0;
    virtual bool playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    /// Starts a track that waits for the last one to fade out. Done once a frame.
    virtual void update() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool playEffect(const std::string& file) = 0;
    virtual void setEffectVolume(float volume) = 0;
};

} // namespace engine
