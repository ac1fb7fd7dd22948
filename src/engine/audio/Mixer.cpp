#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kEveryVoice = -1;
constexpr int kFreeVoice = -1;
constexpr int kForever = -1;
constexpr int kCloseStream = 1;

class SdlMixer final : public Mixer {
public:
    SdlMixer() { Mix_AllocateChannels(kVoices); }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    ~SdlMixer() override {
        for (const auto& [file, track] : m_tracks) Mix_FreeMusic(track);
        for (const auto& [file, effect] : m_effects) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadMusic(const std::string& file) override { return cached(m_tracks, file, Mix_LoadMUS_RW) != nullptr; }

    bool playMusic(const std::string& file) override {
        return loadMusic(file) && Mix_PlayMusic(m_tracks.at(file), kForever) == 0;
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(level(volume)); }

    /// With every voice busy, one more effect would not be heard anyway.
    bool playEffect(const std::string& file) override {
        Mix_Chunk* effect = cached(m_effects, file, Mix_LoadWAV_RW);
        if (effect) Mix_PlayChannel(kFreeVoice, effect, 0);
        return effect != nullptr;
    }

    void setEffectVolume(float volume) override { Mix_Volume(kEveryVoice, level(volume)); }

private:
    static int level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

    template <class Sound>
    static Sound* cached(std::map<std::string, Sound*>& sounds, const std::string& file,
                         Sound* (*load)(SDL_RWops*, int)) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew) entry->second = load(SDL_RWFromFile(file.c_str(), "rb"), kCloseStream);
        return entry->second;
    }

    std::map<std::string, Mix_Music*> m_tracks;
    std::map<std::string, Mix_Chunk*> m_effects;
};

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0)
        return std::make_unique<SdlMixer>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

std::string Mixer::lastError() {
    return SDL_GetError();
}

} // namespace engine
