/*
 * Checks how sound ids become file names, and how music and effects behave across frames, pauses
 * and the opening of the audio device. The controller and the player are reached as shared
 * instances, so each test that plays something first builds a BareGame. A request made before the
 * device opens is held and sounds once it does, unless it was stopped meanwhile or the opening
 * fails.
 */
#include "driver/bare_game.h"
#include "engine/audio/audio_player.h"
#include "game/app/activity.h"
#include "game/platform/vn_audio_controller.h"

#include <cstdlib>

namespace velorn {
namespace {

TEST(AudioController, NamesTheFileOfEveryId)
{
    // Ids 0 to 113 have a file, and -1 and 114 lie just outside. The number in the name is not the
    // id: 107 gives 117.
    const std::pair<int, const char*> effects[] = {
        {-1, ""},
        {0, "/SE_01.ogg"},
        {2, "/SE_02.ogg"},
        {99, "/SE_99.ogg"},
        {107, "/SE_117.ogg"},
        {108, "/SE_120.ogg"},
        {112, "/SE_200.ogg"},
        {113, "/SE_301.ogg"},
        {114, ""},
    };
    for (const auto& [id, name] : effects)
        EXPECT_EQ(VnAudioController::getSeName(VnSeId{id}), name);
    EXPECT_EQ(VnAudioController::getBgmName(VnBgmId{11}), "/vn_bgm_11test.ogg");
    EXPECT_EQ(VnAudioController::getBgmName(VnBgmId{12}), "");
}

TEST(AudioController, PlaysAnEffectOnceAFrame)
{
    test::BareGame game;
    EXPECT_NE(playSound(VnSeId::Decide), VnAudioController::kNoSound);
    EXPECT_EQ(playSound(VnSeId::Decide), VnAudioController::kNoSound);
    // The limit holds per effect, so another id still sounds in the same frame.
    EXPECT_NE(playSound(VnSeId{0}), VnAudioController::kNoSound);
    EXPECT_EQ(playSound(VnSeId{114}), VnAudioController::kNoSound);
    game.step();
    EXPECT_NE(playSound(VnSeId::Decide), VnAudioController::kNoSound);
}

TEST(AudioController, MusicStartedInAPauseWaitsForItsEndAndStoppedMusicStaysSilent)
{
    const test::BareGame game;
    VnAudioController& audio = VnAudioController::getInstance();
    activity::pauseGame();
    // Pauses do not nest: two of them end with the single resume below.
    activity::pauseGame();
    audio.playBackgroundMusic(VnBgmId::Title);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    activity::resumeGame();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Music stopped during a pause must be forgotten, or the resume would bring it back.
    audio.pauseAllSounds();
    audio.stopBackgroundMusic();
    audio.resumeAllSounds();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(VnBgmId::Title);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST(AudioController, WhatIsAskedForBeforeTheDeviceOpensSoundsOnceItDoes)
{
    // Set before openDevice, since SDL reads the driver's name when audio starts; the dummy driver
    // needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const test::BareGame game;
    VnAudioController& audio = VnAudioController::getInstance();
    engine::AudioPlayer& player = engine::AudioPlayer::instance();
    audio.playBackgroundMusic(VnBgmId::Title);
    const int looping = audio.playEffect(VnSeId::Decide, true);
    const int stopped = audio.playEffect(VnSeId::Cancel, true);
    audio.stopEffect(stopped);
    EXPECT_TRUE(player.isEffectPlaying(looping));

    ASSERT_TRUE(player.openDevice());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(player.isEffectPlaying(looping));
    EXPECT_FALSE(player.isEffectPlaying(stopped));
    audio.stopAllEffects();
    EXPECT_FALSE(player.isEffectPlaying(looping));
    player.closeDevice();
}

TEST(AudioController, WithoutADeviceNothingIsHeldForLater)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const test::BareGame game;
    engine::AudioPlayer& player = engine::AudioPlayer::instance();
    // Looping, so the effect cannot merely have run out when it is found silent.
    const int held = VnAudioController::getInstance().playEffect(VnSeId::Decide, true);
    ASSERT_FALSE(player.openDevice());
    EXPECT_FALSE(player.isEffectPlaying(held));
    EXPECT_FALSE(player.isEffectPlaying(VnAudioController::getInstance().playEffect(VnSeId::Cancel, true)));
}

} // namespace
} // namespace velorn
