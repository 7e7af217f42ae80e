#pragma once

#include "game/platform/sound_ids.h"

#include <string>
#include <string_view>

namespace velorn {

/// Plays the game's music and sound effects over the engine's audio player. Volumes run from 0 to 1.
class VnAudioController {
public:
    /// In place of a sound's handle, when nothing was played.
    static constexpr int kNoSound = -1;

    static VnAudioController& getInstance();

    /// Does nothing for the piece that is already current.
    void playBackgroundMusic(VnBgmId id, bool loop = true);
    /// Leaves the current id as it is.
    void playBackgroundMusic(std::string_view file, bool loop = true);
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    /// Stopped music stays silent.
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(std::string_view file);
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    /// The piece last started by id; VnBgmId::None after a stop.
    VnBgmId currentMusic() const { return currentMusic_; }

    /// Answers the sound's handle. An id sounds once a frame, however many ask for it.
    int playEffect(VnSeId id, bool loop = false);
    int playEffect(VnSeId id, bool loop, float gain);
    /// Not limited to once a frame.
    int playEffect(std::string_view file, bool loop = false);
    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);
    void pauseEffect(int handle);
    void resumeEffect(int handle);
    void stopEffect(int handle);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    /// Forgets which effects were played in this frame.
    static void clearSeList();

    /// Pauses do not add up: one resume ends them all.
    void pauseAllSounds();
    void resumeAllSounds();
    bool isPaused() const { return paused_; }

    /// The id's file from its last slash on; empty for an id that has none.
    static std::string getBgmName(VnBgmId id);
    static std::string getSeName(VnSeId id);

private:
    VnAudioController() = default;

    bool paused_ = false;
    VnBgmId currentMusic_ = VnBgmId::None;
};

/// Short for VnAudioController::playEffect(), which nearly every button calls.
inline int playSound(VnSeId id, bool loop = false)
{
    return VnAudioController::getInstance().playEffect(id, loop);
}

} // namespace velorn
