#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// Plays one piece of music and any number of effects, from Ogg files. Volumes and gains run from 0 to 1.
///
/// Without a sound device everything here still works and answers alike, silently. The device may be opened after
/// sounds have been asked for, since even finding none takes a while: what was asked for until the first try plays from
/// then on, the music that is playing or paused and the effects that have not been stopped.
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
    /// Whether that playing is sounding, paused, or waiting for the device.
    bool isEffectPlaying(Handle handle) const;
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
    /// An effect asked for before the device was tried.
    struct HeldEffect {
        Handle handle = 0;
        std::string file;
        bool loop = false;
        float gain = 1;
        bool paused = false;
    };

    AudioPlayer();
    /// False, with the piece unloaded, when it cannot be decoded.
    bool decodeMusic();
    Mix_Chunk* loadEffect(std::string_view file);
    int startEffect(Handle handle, Mix_Chunk* sound, bool loop, float gain);
    void applyVolume(int channel);
    /// What was asked for while there was no device yet.
    void catchUp();
    template <class Operation>
    void withChannelOf(Handle handle, Operation operation);
    /// Of the held effect of that handle, or of all of them for none.
    void pauseHeld(std::optional<Handle> handle, bool paused);

    bool deviceOpen_ = false;
    bool deviceTried_ = false;
    std::unique_ptr<Music> music_;
    MusicState musicState_ = MusicState::Stopped;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    std::vector<HeldEffect> held_; ///< Until the device is first tried.

    std::map<std::string, std::shared_ptr<Mix_Chunk>, std::less<>> effects_;
    std::vector<Channel> channels_; ///< Empty without a device.
    Handle lastHandle_ = 0;
    float effectsVolume_ = 1;
};

} // namespace engine
