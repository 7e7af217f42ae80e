#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// Plays one piece of music and any number of effects, from Ogg files. Volumes and gains run from 0 to 1.
///
/// Without a sound device everything here still works and answers alike, silently.
class AudioPlayer {
public:
    /// Names one playing of an effect; never 0.
    using Handle = int;

    static AudioPlayer& instance();
    ~AudioPlayer();

    /// Opens the sound device; false when there is none. Until then the player is silent.
    bool openDevice();
    /// Stops and unloads everything, and closes the device.
    void closeDevice();

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic(bool unload = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    /// Whether a piece is loaded.
    bool canPlayMusic() const { return music_ != nullptr; }
    bool isMusicPlaying() const;
    /// The file of the piece that is playing or paused; empty when there is none.
    std::string_view currentMusic() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    Handle playEffect(std::string_view file, bool loop = false, float gain = 1);
    void pauseEffect(Handle handle);
    void resumeEffect(Handle handle);
    void stopEffect(Handle handle);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    struct Music;
    enum class MusicState { Stopped, Playing, Paused };
    struct Channel {
        Handle handle = 0;
        float gain = 1;
    };

    AudioPlayer();
    Mix_Chunk* loadEffect(std::string_view file);
    void applyVolume(int channel);
    template <class Operation>
    void withChannelOf(Handle handle, Operation operation);

    bool deviceOpen_ = false;
    std::unique_ptr<Music> music_;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1;

    std::map<std::string, std::shared_ptr<Mix_Chunk>, std::less<>> effects_;
    std::vector<Channel> channels_; ///< Empty without a device.
    Handle lastHandle_ = 0;
    float effectsVolume_ = 1;
};

} // namespace engine
