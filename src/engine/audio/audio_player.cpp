/*
 * Plays music and effects through SDL_mixer, and keeps account of what was asked for when there is
 * no device. Each call updates the player's own state and touches the mixer only while the device
 * is open. Effects asked for before the first try at opening wait in a list; opening decodes what
 * was read silently, starts the music and then the waiting effects. Once a try has been made,
 * nothing is added to that list.
 */
#include "engine/audio/audio_player.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, one buffer lasts about 23 ms, which is the least delay to reckon
// with.
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
constexpr int kAnyChannel = -1;
// For both kinds of sound. Playing once differs, though: Mix_PlayMusic counts the plays and takes
// 1, Mix_PlayChannel counts the repeats and takes 0.
constexpr int kLoopForever = -1;

// Expects 0 to 1; with the mixer's maximum of 128, 0.5 gives 64.
int toMixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Copies nothing, so the bytes must stay in place for as long as anything reads from the stream.
SDL_RWops* streamOver(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

struct AudioPlayer::Music {
    std::string file;
    std::string bytes; ///< The mixer decodes from these as it plays.
    // Declared after the bytes so that it is destroyed before them.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

// Defined here, where Music is a complete type, as the unique_ptr to it needs.
AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer()
{
    closeDevice();
}

AudioPlayer& AudioPlayer::instance()
{
    static AudioPlayer player;
    return player;
}

bool AudioPlayer::openDevice()
{
    if (deviceOpen_)
        return true;
    // Set even when opening fails: from then on playEffect() no longer holds effects back.
    deviceTried_ = true;
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!opened || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Undoes the start of the subsystem only if that had succeeded, to keep SDL's count even.
        if (opened)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        held_.clear();
        return false;
    }
    // Must be set before the calls below, which pass things on to the mixer only with an open
    // device.
    deviceOpen_ = true;
    channels_.resize(Mix_AllocateChannels(kChannelCount));
    // Hands over a volume that may have been set while there was no mixer to take it.
    setMusicVolume(musicVolume_);
    catchUp();
    return true;
}

void AudioPlayer::catchUp()
{
    // Effects read while there was no device were kept without their sound.
    std::vector<std::string> silent;
    for (const auto& [file, sound] : effects_) {
        if (!sound)
            silent.push_back(file);
    }
    for (const std::string& file : silent) {
        // Without this loadEffect() would find the silent entry and return it again.
        effects_.erase(file);
        loadEffect(file);
    }

    // A piece that fails to decode is gone, so the state must become Stopped: any other state
    // promises that music_ is set.
    if (music_ && !decodeMusic())
        musicState_ = MusicState::Stopped;
    if (musicState_ != MusicState::Stopped) {
        Mix_PlayMusic(music_->stream.get(), musicLoops_ ? kLoopForever : 1);
        if (musicState_ == MusicState::Paused)
            Mix_PauseMusic();
    }

    for (const HeldEffect& effect : std::exchange(held_, {})) {
        const int channel = startEffect(effect.handle, loadEffect(effect.file), effect.loop, effect.gain);
        if (channel >= 0 && effect.paused)
            Mix_Pause(channel);
    }
}

// The order matters: music and effects are stopped and freed while the mixer is still open. A
// second call finds the device closed and leaves SDL alone.
void AudioPlayer::closeDevice()
{
    stopMusic(true);
    stopAllEffects();
    effects_.clear();
    channels_.clear();
    held_.clear();
    if (std::exchange(deviceOpen_, false)) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioPlayer::preloadMusic(std::string_view file)
{
    // The same piece is left as it is, even while it plays. For another file the old piece is
    // dropped before reading, so a missing file leaves no music.
    if (music_ && music_->file == file)
        return;
    stopMusic(true);
    std::optional<std::string> bytes = Files::instance().read(file);
    if (!bytes)
        return;
    // The bytes reach their final place before decoding, since the stream goes on pointing into
    // them.
    music_ = std::make_unique<Music>(Music{std::string(file), std::move(*bytes)});
    if (deviceOpen_)
        decodeMusic();
}

bool AudioPlayer::decodeMusic()
{
    music_->stream.reset(Mix_LoadMUSType_RW(streamOver(music_->bytes), MUS_OGG, SDL_TRUE));
    if (!music_->stream) {
        reportMiss("unreadable", music_->file);
        music_.reset();
    }
    return music_ != nullptr;
}

// Asking for the loaded piece again starts it from the beginning without reading the file anew.
void AudioPlayer::playMusic(std::string_view file, bool loop)
{
    preloadMusic(file);
    if (!music_)
        return;
    musicState_ = MusicState::Playing;
    musicLoops_ = loop;
    if (deviceOpen_)
        Mix_PlayMusic(music_->stream.get(), loop ? kLoopForever : 1);
}

void AudioPlayer::stopMusic(bool unload)
{
    musicState_ = MusicState::Stopped;
    if (deviceOpen_)
        Mix_HaltMusic();
    if (unload)
        music_.reset();
}

void AudioPlayer::pauseMusic()
{
    if (musicState_ != MusicState::Playing)
        return;
    musicState_ = MusicState::Paused;
    if (deviceOpen_)
        Mix_PauseMusic();
}

void AudioPlayer::resumeMusic()
{
    if (musicState_ != MusicState::Paused)
        return;
    musicState_ = MusicState::Playing;
    if (deviceOpen_)
        Mix_ResumeMusic();
}

void AudioPlayer::rewindMusic()
{
    if (deviceOpen_)
        Mix_RewindMusic();
}

bool AudioPlayer::isMusicPlaying() const
{
    // The state stays Playing when a piece runs out by itself, so the mixer is asked too. Without
    // a device the piece counts as playing until it is stopped or paused.
    return musicState_ == MusicState::Playing && (!deviceOpen_ || Mix_PlayingMusic());
}

std::string_view AudioPlayer::currentMusic() const
{
    return musicState_ == MusicState::Stopped ? std::string_view() : music_->file;
}

void AudioPlayer::setMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen_)
        Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

Mix_Chunk* AudioPlayer::loadEffect(std::string_view file)
{
    if (const auto loaded = effects_.find(file); loaded != effects_.end())
        return loaded->second.get();

    // Read even when silent, so that a missing file is noticed on every machine.
    const std::optional<std::string> bytes = Files::instance().read(file);
    // A file that could not be read is not remembered, so the next request tries it again.
    if (!bytes)
        return nullptr;
    // Unlike music, an effect is decoded in full here, so its bytes may go when this method
    // returns.
    Mix_Chunk* sound = deviceOpen_ ? Mix_LoadWAV_RW(streamOver(*bytes), SDL_TRUE) : nullptr;
    if (deviceOpen_ && !sound)
        reportMiss("unreadable", file);
    // A null sound is stored too. It marks a file read without a device, or one that cannot be
    // decoded and so is not reported at every playing.
    effects_.emplace(file, std::shared_ptr<Mix_Chunk>(sound, Mix_FreeChunk));
    return sound;
}

void AudioPlayer::preloadEffect(std::string_view file)
{
    loadEffect(file);
}

// Freeing a sound ends its playing in the mixer. An effect still waiting for the device is not
// lost, as catchUp() loads its file again.
void AudioPlayer::unloadEffect(std::string_view file)
{
    effects_.erase(std::string(file));
}

AudioPlayer::Handle AudioPlayer::playEffect(std::string_view file, bool loop, float gain)
{
    // Runs from 1 to the largest value and then back to 1, without overflow and without reaching
    // 0: the largest leaves a remainder of 0, and 0 + 1 is 1.
    lastHandle_ = lastHandle_ % std::numeric_limits<Handle>::max() + 1;
    Mix_Chunk* sound = loadEffect(file);
    // Only an effect whose file could be read is worth holding; the map has an entry for it even
    // without a sound.
    if (!deviceTried_ && effects_.contains(file)) {
        // As many as could sound at once; the oldest have had their moment.
        if (std::ssize(held_) == kChannelCount)
            held_.erase(held_.begin());
        held_.push_back({lastHandle_, std::string(file), loop, gain});
    } else {
        startEffect(lastHandle_, sound, loop, gain);
    }
    return lastHandle_;
}

// Returns the channel, or -1 when there is no sound or all channels are taken; the effect is then
// dropped. Without a device the sound is null, so the empty channels_ is not indexed.
int AudioPlayer::startEffect(Handle handle, Mix_Chunk* sound, bool loop, float gain)
{
    // The channel is chosen first so that its volume is right from the first sample.
    const int channel = sound ? Mix_GroupAvailable(kAnyChannel) : -1;
    if (channel >= 0) {
        channels_[channel] = {handle, std::clamp(gain, 0.0f, 1.0f)};
        applyVolume(channel);
        Mix_PlayChannel(channel, sound, loop ? kLoopForever : 0);
    }
    return channel;
}

// A channel keeps its handle after the sound ends, until another effect takes it. If 9 has
// followed 7 on a channel, a call for 7 finds nothing and cannot disturb 9.
template <class Operation>
void AudioPlayer::withChannelOf(Handle handle, Operation operation)
{
    if (const auto channel = std::ranges::find(channels_, handle, &Channel::handle); channel != channels_.end())
        operation(static_cast<int>(channel - channels_.begin()));
}

void AudioPlayer::pauseHeld(std::optional<Handle> handle, bool paused)
{
    for (HeldEffect& effect : held_) {
        if (!handle || effect.handle == *handle)
            effect.paused = paused;
    }
}

void AudioPlayer::pauseEffect(Handle handle)
{
    withChannelOf(handle, Mix_Pause);
    pauseHeld(handle, true);
}

void AudioPlayer::resumeEffect(Handle handle)
{
    withChannelOf(handle, Mix_Resume);
    pauseHeld(handle, false);
}

void AudioPlayer::stopEffect(Handle handle)
{
    withChannelOf(handle, Mix_HaltChannel);
    std::erase_if(held_, [handle](const HeldEffect& effect) { return effect.handle == handle; });
}

bool AudioPlayer::isEffectPlaying(Handle handle) const
{
    if (std::ranges::find(held_, handle, &HeldEffect::handle) != held_.end())
        return true;
    const auto channel = std::ranges::find(channels_, handle, &Channel::handle);
    // The handle alone proves nothing, as it outlasts the sound. The mixer counts a paused channel
    // as playing.
    return channel != channels_.end() && Mix_Playing(static_cast<int>(channel - channels_.begin())) != 0;
}

void AudioPlayer::pauseAllEffects()
{
    if (deviceOpen_)
        Mix_Pause(kAnyChannel);
    // The mark goes with the held effects, so that catchUp() starts them paused.
    pauseHeld(std::nullopt, true);
}

void AudioPlayer::resumeAllEffects()
{
    if (deviceOpen_)
        Mix_Resume(kAnyChannel);
    pauseHeld(std::nullopt, false);
}

void AudioPlayer::stopAllEffects()
{
    if (deviceOpen_)
        Mix_HaltChannel(kAnyChannel);
    held_.clear();
}

void AudioPlayer::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Reaches effects that are already sounding; later ones get the new volume in startEffect().
    for (int channel = 0; channel < std::ssize(channels_); ++channel)
        applyVolume(channel);
}

void AudioPlayer::applyVolume(int channel)
{
    // The shared volume and the effect's own gain multiply: 0.5 and 0.5 give 0.25, which is 32 of
    // 128.
    Mix_Volume(channel, toMixerVolume(effectsVolume_ * channels_[channel].gain));
}

} // namespace engine
