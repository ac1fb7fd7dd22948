#include "engine/audio/Audio.h"

#include "EngineTest.h"

#include <SDL_mixer.h>

#include <cstdlib>

namespace engine {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Eight seconds of 8-bit mono silence at 8192 Hz.
std::string silentWave() {
    constexpr auto kHeader = "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\1\0"sv;
    return std::string(kHeader) + std::string(0x10000, '\x80');
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        folder.write("theme.mp3", silentWave());
        folder.write("click.mp3", silentWave());
        folder.write("junk.mp3", "no sound at all");
    }
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void openDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, 1);
        audio.openDevice();
    }

    Audio& audio = engine.audio();
    base::Connection hearEffects = audio.effectPlayed.connect([this](auto path) { journal.emplace_back(path); });
};

TEST_F(AudioTest, WithoutADeviceItRunsSilentButStillReportsMissingFiles) {
    openDriver("no such driver");
    EXPECT_FALSE(audio.hasDevice());
    audio.playMusic("theme.mp3");
    EXPECT_EQ(audio.music(), "theme.mp3");
    for (const auto path : {"click.mp3", "absent.mp3", "absent.mp3"}) audio.playEffect(path);
    EXPECT_THAT(journal, ElementsAre("click.mp3"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(AudioTest, ADeviceTakesOverWhatWasAskedBeforeAndDecodesByContent) {
    audio.playMusic("theme.mp3");
    audio.setMusicVolume(50);
    openDriver("dummy");
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    for (const auto path : {"click.mp3", "junk.mp3", "click.mp3"}) audio.playEffect(path);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("junk.mp3")));

    audio.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio.music(), "");
}

} // namespace
} // namespace engine
