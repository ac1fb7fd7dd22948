/*
 * Checks sound at two levels: the audio service with no device or a dummy one, and the mixer
 * through the samples it gives out. The service tests read SDL_mixer's state and a journal of
 * played effects. The last test records a run of music and effects to a file, then reduces the
 * samples to stretches of loud, quiet and in between. All sounds are built here as wave data, even
 * those named .mp3.
 */
#include "engine/audio/Audio.h"

#include "EngineTest.h"
#include "base/Files.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Eight seconds of 8-bit mono silence at 8192 Hz.
std::string silentWave() {
    // The sv suffix keeps the length of the literal; read as a plain C string, the header would
    // end at its first zero byte.
    constexpr auto kHeader = "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\1\0"sv;
    return std::string(kHeader) + std::string(0x10000, '\x80');
}

/// Mono 16-bit samples at 44100 Hz of a tone that starts and ends on a zero.
std::string toneWave(double seconds, double hertz, double amplitude) {
    constexpr int kRate = 44'100;
    const int count = static_cast<int>(seconds * kRate);
    std::string data;
    for (int index = 0; index < count; ++index) {
        // Whole seconds at a whole number of hertz give complete periods, so the tone closes on a
        // zero and adds no jump of its own.
        const double value = amplitude * std::sin(2 * std::numbers::pi * hertz * index / kRate);
        const auto sample = static_cast<std::int16_t>(std::lround(32'767 * value));
        data.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    // Takes the lowest bytes of the value as they lie in memory, which gives the byte order of a
    // wave file only on a little-endian machine.
    const auto word = [](std::uint32_t value, int bytes) {
        return std::string(reinterpret_cast<char*>(&value), bytes);
    };
    // The 36 counts what follows the first size field apart from the samples: 4 for "WAVE", 24 for
    // the format chunk and 8 for the head of the data chunk.
    return "RIFF" + word(36 + data.size(), 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(kRate, 4) +
           word(2 * kRate, 4) + word(2, 2) + word(16, 2) + "data" + word(data.size(), 4) + data;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        folder.write("theme.mp3", silentWave());
        folder.write("click.mp3", silentWave());
        folder.write("junk.mp3", "no sound at all");
    }
    // The environment belongs to the whole process, so a driver left set would also reach the
    // tests that run later.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void openDriver(const char* name) {
        // SDL reads the variable when it opens audio, so it has to be set first.
        setenv("SDL_AUDIODRIVER", name, 1);
        audio.openDevice();
    }

    Audio& audio = engine.audio();
    // Needs `audio`, which is declared above and therefore initialised before it.
    base::Connection hearEffects = audio.effectPlayed.connect([this](auto path) { journal.emplace_back(path); });
};

TEST_F(AudioTest, WithoutADeviceItRunsSilentButStillReportsMissingFiles) {
    openDriver("no such driver");
    EXPECT_FALSE(audio.hasDevice());
    audio.playMusic("theme.mp3");
    EXPECT_EQ(audio.music(), "theme.mp3");
    // An effect is reported as played even in silence, but only if its file exists. The missing
    // one is asked for twice and reported once.
    for (const auto path : {"click.mp3", "absent.mp3", "absent.mp3"}) audio.playEffect(path);
    EXPECT_THAT(journal, ElementsAre("click.mp3"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(AudioTest, ADeviceTakesOverWhatWasAskedBeforeAndDecodesByContent) {
    audio.playMusic("theme.mp3");
    // Music and volume are set before there is a device; opening it must apply both.
    audio.setMusicVolume(50);
    openDriver("dummy");
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    for (const auto path : {"click.mp3", "junk.mp3", "click.mp3"}) audio.playEffect(path);
    // Minus one counts the busy channels. The two clicks last eight seconds and are still playing,
    // and the unreadable file took no channel.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("junk.mp3")));

    audio.stopMusic();
    // The sound still fades, while the service already reports no music.
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    EXPECT_EQ(audio.music(), "");
}

/// Listens to what the device is given, through the driver that writes it to a file.
TEST_F(AudioTest, MusicFadesOutAndInAtEveryChangeAndTheMixNeverClips) {
    for (const auto* name : {"first.wav", "second.wav", "blast.wav"}) {
        // The first letter picks the tone: "blast" lasts 1 s, the others 6 s, and "second" sounds
        // at 660 Hz instead of 440.
        folder.write(name, toneWave(name[0] == 'b' ? 1 : 6, name[0] == 's' ? 660 : 440, 0.9));
    }
    const auto file = [this](const char* name) { return (folder.path() / name).string(); };
    const auto capture = file("capture.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    {
        // The mixer lives only in this block, so it is destroyed before the recording is read
        // back.
        const auto mixer = Mixer::open();
        unsetenv("SDL_DISKAUDIOFILE");
        ASSERT_TRUE(mixer);
        // Passes real time, because the recording follows the device's clock, and updates the
        // mixer every 10 ms so that fades and pending changes move on.
        const auto run = [&](double seconds) {
            for (int step = 0; step < seconds * 100; ++step) {
                mixer->update();
                SDL_Delay(10);
            }
        };
        mixer->setMusicVolume(1);
        mixer->setEffectVolume(1);
        ASSERT_TRUE(mixer->playMusic(file("first.wav")));
        run(1.2);
        ASSERT_TRUE(mixer->playMusic(file("second.wav")));
        run(1.5);
        // Three blasts and the music at 0.9 each would add up to 3.6, far beyond full scale.
        for (int blast = 0; blast < 3; ++blast) ASSERT_TRUE(mixer->playEffect(file("blast.wav")));
        run(1.5);
        mixer->stopMusic();
        run(1);
    }
    const std::string bytes = base::readFile(capture).value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // At least four seconds of stereo at 44100 Hz, out of the 5.2 s played; with less, the checks
    // below would mean little.
    ASSERT_GT(samples.size(), 44'100u * 2 * 4);

    // The loudest sample in each hundredth of a second, as loud, quiet or on the way between.
    enum Level { kQuiet, kBetween, kLoud };
    // Each entry is a level and the number of hundredths of a second it lasted in a row.
    std::vector<std::pair<Level, int>> runs;
    float loudest = 0;
    // 882 values are 441 moments for two channels, which is 10 ms. Each window spans over four
    // periods of the 440 Hz tone, so its peak shows the true loudness.
    for (std::size_t start = 0; start + 882 <= samples.size(); start += 882) {
        float peak = 0;
        for (std::size_t index = start; index < start + 882; ++index) peak = std::max(peak, std::fabs(samples[index]));
        loudest = std::max(loudest, peak);
        const Level level = peak < 0.05f ? kQuiet : peak > 0.7f ? kLoud : kBetween;
        if (runs.empty() || runs.back().first != level) {
            runs.emplace_back(level, 1);
        } else {
            ++runs.back().second;
        }
    }
    // The sum must stay below full scale, yet rise above the 0.9 of a single tone, which proves
    // that the blasts were mixed in.
    EXPECT_LE(loudest, 0.981f);
    EXPECT_GT(loudest, 0.9f);
    int silences = 0;
    for (std::size_t index = 1; index + 1 < runs.size(); ++index) {
        // The levels are numbered in order, so a jump between quiet and loud differs by 2 and
        // marks a cut without a fade.
        EXPECT_EQ(std::abs(runs[index].first - runs[index - 1].first), 1) << "a cut at " << index;
        if (runs[index].first != kBetween) continue;
        // Coming from one level and leaving for the other is a fade, which must last at least 20
        // windows, or 200 ms. A dip that returns to its old level is not measured.
        const bool isFade = runs[index - 1].first != runs[index + 1].first;
        if (isFade) {
            EXPECT_GE(runs[index].second, 20) << "a change of music that takes " << runs[index].second << "0 ms";
        }
        // Counts the falls into quiet: one before the second track and one after the stop.
        silences += runs[index + 1].first == kQuiet;
    }
    EXPECT_EQ(silences, 2) << "the music did not fade out before the next track, or at its end";
    EXPECT_EQ(runs.front().first, kQuiet);
    EXPECT_EQ(runs.back().first, kQuiet);
}

} // namespace
} // namespace engine
