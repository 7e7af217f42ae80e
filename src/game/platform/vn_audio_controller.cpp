/*
 * Turns ids into file names and passes playback on to the engine's audio player. Its own state is
 * small: the current piece, the flag set by pauseAllSounds(), and the file-wide set of effect ids
 * already played. That set needs clearSeList() once a frame, which VnAudioManager schedules;
 * without it an effect id would sound once and then stay silent.
 */
#include "game/platform/vn_audio_controller.h"

#include "engine/audio/audio_player.h"
#include "engine/scene/director.h"
#include "game/tools/text_format.h"

#include <algorithm>
#include <bitset>

namespace velorn {
namespace {

constexpr int kMusicCount = static_cast<int>(VnBgmId::Last) + 1;
constexpr int kEffectCount = static_cast<int>(VnSeId::Last) + 1;
/// All effects are mixed to the same level.
constexpr float kEffectGain = 1;

// Indexed by id. Ids 0 and 1 share a file, and an entry left out would be an empty name, which
// playBackgroundMusic() ignores.
constexpr std::string_view kMusicFiles[kMusicCount] = {
    "aud_bgm/vn_bgm_01.ogg", "aud_bgm/vn_bgm_01.ogg", "aud_bgm/vn_bgm_02.ogg",     "aud_bgm/vn_bgm_03.ogg",
    "aud_bgm/vn_bgm_04.ogg", "aud_bgm/vn_bgm_05.ogg", "aud_bgm/vn_bgm_06.ogg",     "aud_bgm/vn_bgm_07.ogg",
    "aud_bgm/vn_bgm_08.ogg", "aud_bgm/vn_bgm_09.ogg", "aud_bgm/vn_bgm_10test.ogg", "aud_bgm/vn_bgm_11test.ogg",
};

/// The effects' files are numbered in runs; each starts at an id and lasts to the next.
struct EffectRun {
    int firstId;
    int firstFile;
};
// Must stay sorted by firstId and begin at 0. Id 105 falls in the run {100, 110}, so its number is
// 110 + 105 - 100 = 115 and its file SE_115.ogg; ids 0 and 1 both give SE_01.ogg.
constexpr EffectRun kEffectRuns[] = {{0, 1}, {1, 1}, {100, 110}, {108, 120}, {112, 200}, {113, 301}};

std::bitset<kEffectCount> playedThisFrame;

std::string_view musicFile(VnBgmId id)
{
    const int index = static_cast<int>(id);
    return index >= 0 && index < kMusicCount ? kMusicFiles[index] : std::string_view();
}

std::string effectFile(VnSeId id)
{
    const int index = static_cast<int>(id);
    if (index < 0 || index >= kEffectCount)
        return {};
    // Searching from the back finds the last run that starts at or before the index. The run at 0
    // guarantees a hit, so the iterator may be dereferenced without a test.
    const auto run = std::find_if(std::rbegin(kEffectRuns), std::rend(kEffectRuns),
                                  [index](const EffectRun& candidate) { return candidate.firstId <= index; });
    return formatText("aud_se/SE_%02d.ogg", run->firstFile + index - run->firstId);
}

std::string fromLastSlash(std::string_view file)
{
    // An empty name is passed through, because rfind() would find nothing and substr() would
    // throw; any other name must contain a slash for the same reason.
    return std::string(file.empty() ? file : file.substr(file.rfind('/')));
}

engine::AudioPlayer& player()
{
    return engine::AudioPlayer::instance();
}

} // namespace

VnAudioController& VnAudioController::getInstance()
{
    static VnAudioController instance;
    return instance;
}

void VnAudioController::playBackgroundMusic(VnBgmId id, bool loop)
{
    const std::string_view file = musicFile(id);
    if (file.empty() || id == currentMusic_)
        return;
    currentMusic_ = id;
    playBackgroundMusic(file, loop);
}

void VnAudioController::playBackgroundMusic(std::string_view file, bool loop)
{
    player().playMusic(file, loop);
    // A piece started while the director is paused is held at once, so that it does not play over
    // a stopped game.
    if (engine::Director::instance().isPaused())
        pauseBackgroundMusic();
}

void VnAudioController::stopBackgroundMusic(bool release)
{
    // Forgetting the id lets the same piece be started again; otherwise playBackgroundMusic()
    // would take it as still current and return.
    currentMusic_ = VnBgmId::None;
    player().stopMusic(release);
}

void VnAudioController::pauseBackgroundMusic()
{
    player().pauseMusic();
}

void VnAudioController::resumeBackgroundMusic()
{
    if (currentMusic_ != VnBgmId::None)
        player().resumeMusic();
}

void VnAudioController::preloadBackgroundMusic(std::string_view file)
{
    player().preloadMusic(file);
}

void VnAudioController::rewindBackgroundMusic()
{
    player().rewindMusic();
}

bool VnAudioController::willPlayBackgroundMusic() const
{
    return player().canPlayMusic();
}

bool VnAudioController::isBackgroundMusicPlaying() const
{
    return player().isMusicPlaying();
}

float VnAudioController::getBackgroundMusicVolume() const
{
    return player().musicVolume();
}

void VnAudioController::setBackgroundMusicVolume(float volume)
{
    player().setMusicVolume(volume);
}

int VnAudioController::playEffect(VnSeId id, bool loop)
{
    return playEffect(id, loop, kEffectGain);
}

int VnAudioController::playEffect(VnSeId id, bool loop, float gain)
{
    const std::string file = effectFile(id);
    const auto index = static_cast<std::size_t>(id);
    // The empty name must be tested first: a negative id turns into a huge index, which the
    // bitset's operator[] does not check.
    if (file.empty() || playedThisFrame[index])
        return kNoSound;
    playedThisFrame[index] = true;
    return player().playEffect(file, loop, gain);
}

int VnAudioController::playEffect(std::string_view file, bool loop)
{
    return player().playEffect(file, loop);
}

void VnAudioController::preloadEffect(std::string_view file)
{
    player().preloadEffect(file);
}

void VnAudioController::unloadEffect(std::string_view file)
{
    player().unloadEffect(file);
}

float VnAudioController::getEffectsVolume() const
{
    return player().effectsVolume();
}

void VnAudioController::setEffectsVolume(float volume)
{
    player().setEffectsVolume(volume);
}

void VnAudioController::pauseEffect(int handle)
{
    player().pauseEffect(handle);
}

void VnAudioController::resumeEffect(int handle)
{
    player().resumeEffect(handle);
}

void VnAudioController::stopEffect(int handle)
{
    player().stopEffect(handle);
}

void VnAudioController::pauseAllEffects()
{
    player().pauseAllEffects();
}

void VnAudioController::resumeAllEffects()
{
    player().resumeAllEffects();
}

void VnAudioController::stopAllEffects()
{
    player().stopAllEffects();
}

void VnAudioController::clearSeList()
{
    playedThisFrame.reset();
}

void VnAudioController::pauseAllSounds()
{
    if (std::exchange(paused_, true))
        return;
    pauseBackgroundMusic();
    pauseAllEffects();
}

void VnAudioController::resumeAllSounds()
{
    // Without a pauseAllSounds() before it this does nothing, so music paused on its own stays
    // paused.
    if (!std::exchange(paused_, false))
        return;
    resumeBackgroundMusic();
    resumeAllEffects();
}

std::string VnAudioController::getBgmName(VnBgmId id)
{
    return fromLastSlash(musicFile(id));
}

std::string VnAudioController::getSeName(VnSeId id)
{
    return fromLastSlash(effectFile(id));
}

} // namespace velorn
