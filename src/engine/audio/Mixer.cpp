/*
 * Plays music and effects through SDL_mixer, behind the Mixer interface. Loaded sounds stay in
 * maps by file name until the mixer is destroyed. A change of music passes through m_nextTrack:
 * playMusic() sets it and fades the old track out, and update() starts it once nothing plays. The
 * finished mix then goes through limit() on the sound thread, which alone touches m_limiterGain
 * after construction.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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
/// Just under full scale, so that a converter to whole numbers never clips either.
constexpr float kCeiling = 0.98f;
/// How much of the way back to full gain the limiter goes in a sample frame: a fifth of a second to recover.
const float kRecovery = 1 - std::exp(-1.0f / (0.2f * kSampleRate));

class SdlMixer final : public Mixer {
public:
    SdlMixer() {
        Mix_AllocateChannels(kVoices);
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // limit() reads the stream as pairs of floats, so it is installed only if the device
        // really opened in that format.
        if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels == kStereo)
            Mix_SetPostMix(&SdlMixer::limit, this);
    }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    ~SdlMixer() override {
        // The callback holds a pointer to this object, so it goes first. Music is halted before it
        // is freed, since Mix_FreeMusic waits for a running fade-out to end.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        for (const auto& [file, track] : m_tracks) Mix_FreeMusic(track);
        for (const auto& [file, effect] : m_effects) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadMusic(const std::string& file) override { return cached(m_tracks, file, Mix_LoadMUS_RW) != nullptr; }

    bool playMusic(const std::string& file) override {
        if (!loadMusic(file)) return false;
        // A track chosen during a fade-out just replaces the one that waits. If nothing plays,
        // update() starts it at once.
        m_nextTrack = m_tracks.at(file);
        fadeOut();
        update();
        return true;
    }

    void stopMusic() override {
        // Without this, a track still waiting would start after the fade.
        m_nextTrack = nullptr;
        fadeOut();
    }

    void update() override {
        // Music that is fading out still counts as playing. Mix_FadeInMusic would block until that
        // fade ends, so the start is put off to a later frame.
        if (m_nextTrack && !Mix_PlayingMusic()) {
            Mix_FadeInMusic(std::exchange(m_nextTrack, nullptr), kForever, kMusicFadeMilliseconds);
        }
    }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(level(volume)); }

    /// With every voice busy, one more effect would not be heard anyway.
    bool playEffect(const std::string& file) override {
        Mix_Chunk* effect = cached(m_effects, file, Mix_LoadWAV_RW);
        // The result is ignored: true means that the file could be decoded, not that a voice was
        // free.
        if (effect) Mix_PlayChannel(kFreeVoice, effect, 0);
        return effect != nullptr;
    }

    void setEffectVolume(float volume) override { Mix_Volume(kEveryVoice, level(volume)); }

private:
    static int level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

    static void fadeOut() {
        if (Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(kMusicFadeMilliseconds);
    }

    /// On the sound thread: a peak that would pass the ceiling lowers the gain at once, which then comes back slowly.
    static void limit(void* mixer, Uint8* stream, int bytes) {
        float& gain = static_cast<SdlMixer*>(mixer)->m_limiterGain;
        float* samples = reinterpret_cast<float*>(stream);
        const int count = bytes / static_cast<int>(sizeof(float));
        for (int frame = 0; frame + 1 < count; frame += kStereo) {
            const float peak = std::max(std::fabs(samples[frame]), std::fabs(samples[frame + 1]));
            gain += (1 - gain) * kRecovery;
            // A peak of 1.96 at full gain sets the gain to 0.98 / 1.96 = 0.5. With no further
            // peaks it is back at about 0.82 a fifth of a second later. Both sides share one gain,
            // which keeps their balance.
            if (peak * gain > kCeiling) gain = kCeiling / peak;
            samples[frame] *= gain;
            samples[frame + 1] *= gain;
        }
    }

    template <class Sound>
    static Sound* cached(std::map<std::string, Sound*>& sounds, const std::string& file,
                         Sound* (*load)(SDL_RWops*, int)) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        // A failed load stays in the map as null, so that file is not read again. The loader
        // closes the stream itself.
        if (isNew) entry->second = load(SDL_RWFromFile(file.c_str(), "rb"), kCloseStream);
        return entry->second;
    }

    std::map<std::string, Mix_Music*> m_tracks;
    std::map<std::string, Mix_Chunk*> m_effects;
    Mix_Music* m_nextTrack = nullptr;
    float m_limiterGain = 1;
};

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames) == 0) return std::make_unique<SdlMixer>();
    // Balances the SDL_InitSubSystem above, as no SdlMixer exists to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

std::string Mixer::lastError() {
    return SDL_GetError();
}

} // namespace engine
