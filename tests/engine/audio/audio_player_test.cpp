/*
 * Checks what the audio player reports when no device opens, and how it treats sound files that
 * cannot be decoded.
 */
#include "driver/stage_test.h"
#include "engine/audio/audio_player.h"

#include <cstdlib>

namespace engine {
namespace {

using EngineAudio = test::StageTest;

TEST_F(EngineAudio, WithoutADeviceItKeepsTrackSilently)
{
    // Set before opening, since SDL reads the driver's name from the environment when its audio
    // starts.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioPlayer& player = AudioPlayer::instance();
    ASSERT_FALSE(player.openDevice());
    addFile("tune.ogg", "never decoded");

    player.playMusic("tune.ogg", true);
    player.pauseMusic();
    EXPECT_FALSE(player.isMusicPlaying());
    player.resumeMusic();
    EXPECT_TRUE(player.isMusicPlaying());
    player.stopMusic();
    // Resuming brings back paused music, but not stopped music.
    player.resumeMusic();
    EXPECT_EQ(player.currentMusic(), "");

    expectMiss("file: absent.ogg");
    // Even an absent effect gets a number other than 0 here.
    EXPECT_NE(player.playEffect("absent.ogg"), 0);
}

TEST_F(EngineAudio, ADamagedSoundIsUnreadable)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioPlayer& player = AudioPlayer::instance();
    ASSERT_TRUE(player.openDevice());
    addFile("music.ogg", "OggS and then nonsense");
    addFile("effect.ogg", "");
    expectMiss("unreadable: music.ogg");
    expectMiss("unreadable: effect.ogg");

    player.playMusic("music.ogg", true);
    EXPECT_FALSE(player.isMusicPlaying());
    // The number of an effect that failed to load must still be accepted for stopping.
    player.stopEffect(player.playEffect("effect.ogg"));
    player.closeDevice();
}

} // namespace
} // namespace engine
