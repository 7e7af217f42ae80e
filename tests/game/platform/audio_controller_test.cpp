#include "driver/bare_game.h"
#include "game/app/activity.h"
#include "game/platform/vn_audio_controller.h"

namespace velorn {
namespace {

TEST(AudioController, NamesTheFileOfEveryId)
{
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
    activity::pauseGame();
    audio.playBackgroundMusic(VnBgmId::Title);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    activity::resumeGame();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.pauseAllSounds();
    audio.stopBackgroundMusic();
    audio.resumeAllSounds();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(VnBgmId::Title);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

} // namespace
} // namespace velorn
