#pragma once

#include <vector>

namespace packer {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise, String };

/// An instrument. Times are in seconds and frequencies in hertz.
struct Voice {
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.004;
    /// The time in which the level all but reaches `sustain`.
    double decay = 0.4;
    double sustain = 0;
    double release = 0.06;
    /// 0 for no filter.
    double lowpass = 0;
    double highpass = 0;
    /// What the low-pass frequency is multiplied by in the course of a note.
    double sweep = 1;
    /// The share of a square wave's period that is high.
    double duty = 0.5;
    /// How hard the wave is modulated, by a sine of `ratio` times its frequency. It fades with the note.
    double fm = 0;
    double ratio = 2;
    /// In semitones, `rate` times a second.
    double vibrato = 0;
    double rate = 5.5;
    /// A second oscillator, this many semitones higher.
    double detune = 0;
};

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
    /// Where the pitch has glided to by the note's end.
    double endFrequency = 0;
    double level = 1;
};

struct Track {
    Voice voice;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Track> tracks;
    /// Music lasts exactly this long, and what rings on is heard at its start. 0 for an effect, which dies away.
    double loopLength = 0;
    /// The loudest sample, from 0 to 1.
    double volume = 0.7;
    /// The share of the sound that comes back from the cave's walls.
    double reverb = 0;
};

/// Mono samples at kSampleRate.
std::vector<float> synthesise(const Score& score);

} // namespace packer
