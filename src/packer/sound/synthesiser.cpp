/*
 * Renders a score by adding each note into one growing buffer, with an oscillator, filters and an
 * envelope of its own. Reverb, looping, scaling and trimming then work on the whole mix, in that
 * order: the loop has to take in the echoes, and the peak is known only after everything has been
 * added. Random numbers start from a fixed seed, so equal scores give equal samples.
 */
#include "packer/sound/score.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReverbSeconds = 1.6;
// Both the level below which an effect's end is cut off and the least peak to scale by, which
// keeps a silent mix from dividing by zero.
constexpr float kSilence = 0.002F;
/// Pitch, envelope and filter are worked out once for this many samples.
constexpr std::size_t kControlStep = 16;

std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double semitones(double count)
{
    return std::exp2(count / 12);
}

class Oscillator {
public:
    Oscillator(const Voice& voice, double frequency) : voice_(voice)
    {
        if (voice.wave != Wave::String)
            return;
        // One period of the note, and never empty: 440 hertz gives 100 + 1 samples.
        string_.resize(samplesIn(1 / frequency) + 1);
        for (std::size_t i = 0; i < string_.size(); ++i)
            string_[i] =
                0.5 * noise() + 0.7 * std::sin(kTurn * static_cast<double>(i) / static_cast<double>(string_.size()));
    }

    /// `step` is the share of a period that passes in one sample.
    double next(double step, double modulation)
    {
        phase_ += step;
        const bool wrapped = phase_ >= 1;
        phase_ -= std::floor(phase_);
        double phase = phase_;
        if (modulation != 0) {
            modulatorPhase_ += step * voice_.ratio;
            phase += modulation * std::sin(kTurn * modulatorPhase_) / kTurn;
            // Modulation can push the phase below 0 or past 1, and the wave shapes expect a share
            // of a period.
            phase -= std::floor(phase);
        }

        switch (voice_.wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw: return saw(phase, step);
        // Two saws, one shifted by the duty, differ by a constant that jumps twice a period. A
        // duty of 0.25 gives -0.5 for three quarters and 1.5 for the last one, which averages 0.
        case Wave::Square: return saw(phase, step) - saw(std::fmod(phase + voice_.duty, 1), step);
        // A new random value once a period, so the note's frequency sets how coarse the noise is.
        case Wave::Noise: return wrapped ? held_ = noise() : held_;
        case Wave::String: return pluck(wrapped);
        }
        return 0;
    }

private:
    /// The jump is rounded off, or its overtones would fold back as whistles.
    static double saw(double phase, double step)
    {
        const double ramp = 2 * phase - 1;
        // Within one sample of the jump, both sides are bent to meet at 0 instead of leaping from
        // 1 to -1.
        if (phase < step)
            return ramp + std::pow(1 - phase / step, 2);
        return phase > 1 - step ? ramp - std::pow(1 - (1 - phase) / step, 2) : ramp;
    }

    /// One period of noise that is smoothed each time round, as a plucked string loses its overtones.
    double pluck(bool wrapped)
    {
        if (wrapped) {
            const double first = string_.front();
            double before = string_.back();
            for (std::size_t i = 0; i < string_.size(); ++i) {
                const double after = i + 1 < string_.size() ? string_[i + 1] : first;
                // Writes in place but averages old values: the exchange hands on the sample as it
                // was, and the first one is saved for the end of the round.
                before = std::exchange(string_[i], (before + 2 * string_[i] + after) / 4);
            }
        }
        const double place = phase_ * static_cast<double>(string_.size());
        const auto i = static_cast<std::size_t>(place);
        return std::lerp(string_[i % string_.size()], string_[(i + 1) % string_.size()], place - std::floor(place));
    }

    double noise() { return 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1; }

    const Voice& voice_;
    std::minstd_rand random_{12345};
    std::vector<double> string_;
    double phase_ = 0;
    double modulatorPhase_ = 0;
    double held_ = 0;
};

/// One pole of a low-pass filter.
struct Smoother {
    double value = 0;

    // A frequency of 0 gives a share of 0, so the value stays at 0 and a high-pass that subtracts
    // it changes nothing.
    static double shareFor(double frequency) { return 1 - std::exp(-kTurn * frequency / kSampleRate); }
    double next(double input, double share) { return value += share * (input - value); }
};

// A straight attack, then a fall towards the sustain level that has 1.8 % of its way left after
// the decay time, since exp(-4) is 0.018. The release starts at the note's length, even during the
// attack, and reaches 0 at its end.
double envelope(const Voice& voice, double time, double length)
{
    constexpr double kShortest = 0.001;
    constexpr double kDecayConstants = 4;
    const double attack = std::min(time / std::max(voice.attack, kShortest), 1.0);
    const double decay =
        std::exp(-kDecayConstants * std::max(time - voice.attack, 0.0) / std::max(voice.decay, kShortest));
    const double release = std::clamp(1 - (time - length) / std::max(voice.release, kShortest), 0.0, 1.0);
    return attack * std::lerp(voice.sustain, 1.0, decay) * release * release;
}

void play(const Voice& voice, const Note& note, std::vector<float>& samples)
{
    const std::size_t first = samplesIn(note.start);
    const std::size_t count = samplesIn(note.length + voice.release);
    // The last block may run up to 15 samples past the count, hence the spare step.
    samples.resize(std::max(samples.size(), first + count + kControlStep));

    Oscillator main(voice, note.frequency);
    Oscillator second(voice, note.frequency);
    Smoother lowpass[2];
    Smoother rumble;
    const double detune = semitones(voice.detune);
    const double highpassShare = Smoother::shareFor(voice.highpass);
    double level = 0;
    for (std::size_t block = 0; block < count; block += kControlStep) {
        const double time = static_cast<double>(block + kControlStep) / kSampleRate;
        const double progress = std::min(time / note.length, 1.0);
        // The glide is even in pitch, not in hertz: from 220 to 880 it passes 440 halfway. It then
        // holds its end pitch during the release.
        const double step = note.frequency * std::pow(note.endFrequency / note.frequency, progress) *
                            semitones(voice.vibrato * std::sin(kTurn * voice.rate * time)) / kSampleRate;
        const double lowpassShare =
            voice.lowpass > 0 ? Smoother::shareFor(voice.lowpass * std::pow(voice.sweep, progress)) : 1;
        // The level moves in a straight line to the envelope's value at the block's end, so that
        // the blocks are not heard as steps.
        const double slope = (envelope(voice, time, note.length) - level) / kControlStep;

        for (std::size_t i = block; i < block + kControlStep; ++i) {
            level += slope;
            double sample = main.next(step, voice.fm * level);
            if (voice.detune != 0)
                sample = (sample + second.next(step * detune, voice.fm * level)) / 2;
            sample = lowpass[1].next(lowpass[0].next(sample, lowpassShare), lowpassShare);
            sample -= rumble.next(sample, highpassShare);
            samples[first + i] += static_cast<float>(sample * level * note.level * voice.gain);
        }
    }
}

/// Echoes of unrelated lengths that grow duller as they fade, then two stages that smear them.
void addReverb(std::vector<float>& samples, double share)
{
    // Makes room for the echoes to ring on after the last note.
    samples.resize(samples.size() + samplesIn(kReverbSeconds));
    std::vector<double> wet(samples.size());
    for (const double seconds : {0.0311, 0.0379, 0.0433, 0.0497, 0.0571}) {
        std::vector<double> line(samplesIn(seconds));
        // Chosen so that an echo falls to a thousandth in 1.6 seconds, whatever its length. The
        // 0.0311 second line keeps about 0.87 each time round.
        const double feedback = std::pow(0.001, seconds / kReverbSeconds);
        Smoother damping;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Holds what was written one line length ago, so it is read before it is overwritten.
            double& slot = line[i % line.size()];
            wet[i] += slot / 4;
            slot = samples[i] + feedback * damping.next(slot, 0.5);
        }
    }
    for (const double seconds : {0.0071, 0.0023}) {
        constexpr double kSmear = 0.6;
        std::vector<double> line(samplesIn(seconds));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& slot = line[i % line.size()];
            // An all-pass stage: it spreads echoes in time but leaves the balance of frequencies
            // alone. The slot needs both the old input and the new output.
            const double input = std::exchange(wet[i], slot - kSmear * wet[i]);
            slot = input + kSmear * wet[i];
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(share * wet[i]);
}

void foldIntoLoop(std::vector<float>& samples, std::size_t length)
{
    // What rings past the end is added to the start, wrapping more than once if need be. A mix
    // that is too short is filled up with silence.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

} // namespace

std::vector<float> synthesise(const Score& score)
{
    std::vector<float> samples;
    for (const Track& track : score.tracks)
        for (const Note& note : track.notes)
            play(track.voice, note, samples);
    if (score.reverb > 0)
        addReverb(samples, score.reverb);
    if (score.loopLength > 0)
        foldIntoLoop(samples, samplesIn(score.loopLength));

    float peak = kSilence;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The loudest sample lands on the volume: a peak of 2.8 and a volume of 0.7 scale everything
    // by 0.25.
    for (float& sample : samples)
        sample *= static_cast<float>(score.volume) / peak;
    // Music is left alone, as trimming would break its exact length. An effect keeps at least one
    // sample.
    while (score.loopLength == 0 && samples.size() > 1 && std::abs(samples.back()) < kSilence)
        samples.pop_back();
    return samples;
}

} // namespace packer
