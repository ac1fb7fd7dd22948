#pragma once

#include <memory>
#include <string>

namespace engine {

/// The sound device. It keeps what it has loaded, and tells a file's format by its content, not its name.
/// Volumes run from 0 to 1. The calls that take a file are false when it cannot be decoded.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    static std::string lastError();
    virtual ~Mixer() = default;

    virtual bool loadMusic(const std::string& file) = 0;
    virtual bool playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool playEffect(const std::string& file) = 0;
    virtual void setEffectVolume(float volume) = 0;
};

} // namespace engine
