/*
 * Turns score text into sounds with timed notes and hands the encoding of each to the pack. Two
 * passes run over the sources: the first collects the voices of all files, the second reads the
 * sounds, so a voice may be defined in a later file than its use. Within a file, text is cut into
 * statements, which go in order to one reader that keeps the current sound, its timing and the
 * phrases met so far. A sound is completed when the next one begins or the file ends, and its loop
 * and recipe are made then.
 */
#include "packer/sound/score_reader.h"

#include "packer/art/expression.h"
#include "packer/pack.h"
#include "packer/sound/ogg.h"
#include "packer/steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace packer {
namespace {

using Words = std::vector<std::string>;

constexpr double kLongestSeconds = 180;
// Applies to one word. Repeats inside a phrase multiply with those of the word that plays it.
constexpr double kMostRepeats = 256;
// In hertz. The synthesiser divides by a note's frequency and sizes a string's buffer from it, so
// this also bounds that buffer, to some 5500 samples.
constexpr double kLowestPitch = 8;

/// "head words: notes", with the lines that continue it.
struct Statement {
    Origin origin;
    Words head;
    Words notes;
};

/// How a track is played, apart from its voice.
struct Timing {
    /// The seconds that one word of notes lasts.
    double step = 0.1;
    /// The share of its steps for which a note is held.
    double gate = 1;
    double start = 0;
    double transpose = 0;
    /// The steps between two bar lines; 0 leaves them unchecked.
    double bar = 0;
};

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                            {"square", Wave::Square}, {"saw", Wave::Saw},
                                            {"noise", Wave::Noise},   {"string", Wave::String}};
const std::map<std::string, double Voice::*> kVoiceSettings = {
    {"gain", &Voice::gain},         {"attack", &Voice::attack},
    {"decay", &Voice::decay},       {"sustain", &Voice::sustain},
    {"release", &Voice::release},   {"lowpass", &Voice::lowpass},
    {"highpass", &Voice::highpass}, {"sweep", &Voice::sweep},
    {"duty", &Voice::duty},         {"fm", &Voice::fm},
    {"ratio", &Voice::ratio},       {"vibrato", &Voice::vibrato},
    {"rate", &Voice::rate},         {"detune", &Voice::detune}};
const std::map<std::string, double Timing::*> kTimingSettings = {{"step", &Timing::step},
                                                                 {"gate", &Timing::gate},
                                                                 {"start", &Timing::start},
                                                                 {"transpose", &Timing::transpose},
                                                                 {"bar", &Timing::bar}};
const std::map<std::string, double Score::*> kScoreSettings = {{"volume", &Score::volume}, {"reverb", &Score::reverb}};

/// Applies a word "name=number" when the table has that name.
template <typename T>
bool applySetting(const std::string& word, const std::map<std::string, double T::*>& settings, T& target)
{
    const std::size_t equals = word.find('=');
    const auto setting = settings.find(word.substr(0, equals));
    // False means that the word is not for this table, which lets the caller try another one
    // before it complains.
    if (equals == std::string::npos || setting == settings.end())
        return false;
    const double value = toNumber(word.substr(equals + 1));
    // These two count semitones and may go down as well as up.
    if (value < 0 && setting->first != "transpose" && setting->first != "detune")
        throw std::runtime_error(setting->first + " cannot be negative");
    target.*setting->second = value;
    return true;
}

void applyToTrack(const std::string& word, Voice& voice, Timing& timing)
{
    if (const auto wave = kWaves.find(word); wave != kWaves.end())
        voice.wave = wave->second;
    else if (!applySetting(word, kVoiceSettings, voice) && !applySetting(word, kTimingSettings, timing))
        throw std::runtime_error("'" + word + "' is neither a voice, a wave nor a setting");
}

/// Cuts what follows `mark` off a word and answers it as a number.
double cutNumber(std::string& word, char mark, double otherwise)
{
    // The search is for the last mark, and all that follows it must be the number. Suffixes are
    // therefore cut from the right, and a note has to be written in the order "a4:2!0.5^12*3": two
    // steps, level 0.5, an octave up, three times.
    const std::size_t place = word.rfind(mark);
    if (place == std::string::npos)
        return otherwise;
    const double number = toNumber(word.substr(place + 1));
    word.erase(place);
    return number;
}

/// "a4", "f#3", "bb2" or hertz.
double frequencyOf(const std::string& pitch)
{
    // The place of a letter is its distance from c in semitones, with blanks for the black keys: c
    // is 0, e is 4, a is 9.
    constexpr std::string_view kScale = "c d ef g a b";
    constexpr double kSemitonesToA4 = 57;
    const std::size_t degree = pitch.size() < 2 ? std::string_view::npos : kScale.find(pitch[0]);
    if (degree == std::string_view::npos)
        return toNumber(pitch);
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const double octave = toNumber(pitch.substr(accidental == 0 ? 1 : 2));
    // For "a4" the sum is 48 + 9 - 57 = 0, which leaves 440. For "bb2" it is 24 + 11 - 1 - 57 =
    // -23, about 116.5 hertz.
    return 440 * std::exp2((12 * octave + static_cast<double>(degree) + accidental - kSemitonesToA4) / 12);
}

/// Turns one track's words into notes.
class TrackReader {
public:
    TrackReader(const Timing& timing, const std::map<std::string, Words>& phrases) : timing_(timing), phrases_(phrases)
    {
    }

    // Plays words one after another and calls itself for a phrase. Transpositions add up on the
    // way down: "$riff^12" inside a phrase played with "^-5" sounds 7 semitones higher. The depth
    // limit turns a phrase that plays itself into an error instead of endless recursion.
    void read(const Words& words, double transpose, int depth = 0)
    {
        constexpr int kDeepest = 16;
        for (std::string word : words) {
            const double repeats = std::min(cutNumber(word, '*', 1), kMostRepeats);
            const double shift = transpose + cutNumber(word, '^', 0);
            // A repeat of 0 leaves the word out, and a fraction rounds up: 2.5 plays three times.
            for (int i = 0; i < repeats; ++i) {
                if (!word.starts_with('$'))
                    readWord(word, shift);
                else if (const auto phrase = phrases_.find(word.substr(1));
                         phrase != phrases_.end() && depth < kDeepest)
                    read(phrase->second, shift, depth + 1);
                else
                    throw std::runtime_error("the phrase " + word + " is unknown, or plays itself");
            }
        }
    }

    // How far the words have come, rests included but without the track's start offset.
    double seconds() const { return steps_ * timing_.step; }
    const std::vector<Note>& notes() const { return notes_; }

private:
    void readWord(std::string word, double transpose)
    {
        if (word == "|") {
            // The distance to the nearest multiple of the bar, on either side. The tolerance lets
            // through sums of fractions: with a bar of 8, 15.99 steps pass and 15.5 do not.
            if (timing_.bar > 0 && std::abs(std::remainder(steps_, timing_.bar)) > 0.02)
                throw std::runtime_error("a bar line after " + fromNumber(steps_) + " steps");
            return;
        }
        const double level = cutNumber(word, '!', 1);
        const double steps = cutNumber(word, ':', 1);
        const double length = steps * timing_.step * timing_.gate;
        // Rests and ties are checked as well, so every word that passes moves the track forward.
        if (length <= 0 || timing_.start + seconds() + length > kLongestSeconds)
            throw std::runtime_error("a note has no length, or the track is too long");

        // A tie adds whole steps, without the gate, to all notes of the last chord. With a step of
        // 0.1 and a gate of 0.5, "c4 -" lasts 0.05 + 0.1 = 0.15 seconds. After a rest the chord is
        // empty, so a tie prolongs the silence.
        if (word == "-") {
            for (std::size_t i = chordStart_; i < notes_.size(); ++i)
                notes_[i].length += steps * timing_.step;
        } else {
            chordStart_ = notes_.size();
            std::ranges::replace(word, '+', ' ');
            for (const std::string& pitch : word == "." ? Words() : splitWords(word))
                addNote(pitch, length, level, std::exp2(transpose / 12));
        }
        // Moved on last, because the notes of a chord take their common start from the steps
        // before it.
        steps_ += steps;
    }

    void addNote(const std::string& pitch, double length, double level, double factor)
    {
        // "a3>a4" glides from 220 to 440 hertz. The transposition applies to both ends, and to
        // pitches given in hertz.
        const std::size_t glide = pitch.find('>');
        const double from = factor * frequencyOf(pitch.substr(0, glide));
        const double to = glide == std::string::npos ? from : factor * frequencyOf(pitch.substr(glide + 1));
        if (std::min(from, to) < kLowestPitch || std::max(from, to) > kSampleRate)
            throw std::runtime_error("'" + pitch + "' cannot be heard");
        notes_.push_back({timing_.start + seconds(), length, from, to, level});
    }

    const Timing& timing_;
    const std::map<std::string, Words>& phrases_;
    std::vector<Note> notes_;
    // Index of the first note of the latest chord; equal to the number of notes after a rest.
    std::size_t chordStart_ = 0;
    double steps_ = 0;
};

// Blank lines and comments yield nothing but are still counted, so that origins name the right
// line.
std::vector<Statement> statementsOf(const Source& source)
{
    std::vector<Statement> statements;
    for (int number = 0; const std::string& whole : splitLines(source.text)) {
        ++number;
        const std::string line = trimmed(whole.substr(0, whole.find("//")));
        if (line.empty())
            continue;
        // The leading bar stays among the words, so a continued line also checks that the bar
        // before it is full.
        if (line.starts_with('|') && !statements.empty()) {
            std::ranges::copy(splitWords(line), std::back_inserter(statements.back().notes));
            continue;
        }
        // The first colon ends the head and later ones belong to notes: "lead: c4:2" has the head
        // "lead" and the note "c4:2". Without a colon the whole line is the head.
        const std::size_t colon = std::min(line.find(':'), line.size());
        statements.push_back({source.at(number), splitWords(line.substr(0, colon)),
                              splitWords(line.substr(std::min(colon + 1, line.size())))});
        // Later code reads the first word of the head without looking whether there is one.
        if (statements.back().head.empty())
            throw SourceError(source.at(number), "a track needs a voice");
    }
    return statements;
}

/// Gathers the statements of one file into sounds.
class SoundReader {
public:
    explicit SoundReader(const std::map<std::string, Words>& voices) : voices_(voices) {}

    void read(const Statement& statement)
    {
        const std::string& keyword = statement.head[0];
        const bool begins = keyword == "effect" || keyword == "music";
        if ((begins || keyword == "phrase") && statement.head.size() < 2)
            throw std::runtime_error("the name is missing");
        if (begins)
            begin(statement, keyword == "music");
        else if (keyword == "phrase")
            phrases_[statement.head[1]] = statement.notes;
        else if (keyword != "voice")
            addTrack(statement);
    }

    // Completes the last sound and gives the sounds away, so it is called once, after the last
    // statement.
    std::vector<Sound> finish()
    {
        endSound();
        return std::move(sounds_);
    }

private:
    void begin(const Statement& statement, bool music)
    {
        // Must come before the flag changes, which until then describes the sound being ended.
        endSound();
        music_ = music;
        timing_ = {};
        Sound& sound = sounds_.emplace_back(Sound{statement.head[1], statement.origin});
        // At tempo=120 a step lasts 30 / 120 = 0.25 seconds. The lower limit of 1 keeps a tempo of
        // 0 from dividing by zero.
        for (const std::string& word : Words(statement.head.begin() + 2, statement.head.end())) {
            // A step is half a beat.
            if (word.starts_with("tempo="))
                timing_.step = 30 / std::max(toNumber(word.substr(word.find('=') + 1)), 1.0);
            else if (!applySetting(word, kScoreSettings, sound.score) && !applySetting(word, kTimingSettings, timing_))
                throw std::runtime_error("a sound has no setting '" + word + "'");
        }
    }

    void addTrack(const Statement& statement)
    {
        if (sounds_.empty())
            throw std::runtime_error("a track must follow 'effect' or 'music'");
        Voice voice;
        // A copy, so that settings in a track's head do not reach the tracks after it.
        Timing timing = timing_;
        // A voice's name stands for the words that define it. Words apply from left to right, so
        // "lead decay=1" takes the voice and then overrides its decay.
        for (const std::string& word : statement.head) {
            const auto named = voices_.find(word);
            for (const std::string& setting : named == voices_.end() ? Words{word} : named->second) {
                applyToTrack(setting, voice, timing);
                // The expanded settings are recorded rather than the voice's name, so the recipe
                // changes when the voice does, even if that is defined in another file.
                sounds_.back().recipe += setting + ' ';
            }
        }
        if (voice.release > kLongestSeconds)
            throw std::runtime_error("the release is too long");

        TrackReader reader(timing, phrases_);
        reader.read(statement.notes, timing.transpose);
        if (reader.notes().empty())
            throw std::runtime_error("the track has no notes");
        sounds_.back().score.tracks.push_back({voice, reader.notes()});
        // Stays in step with the score's tracks: the same index means the same track.
        trackSeconds_.push_back(reader.seconds());
    }

    // Completes the sound begun last, if there is one. Needed before another begins and at the end
    // of the file.
    void endSound()
    {
        if (sounds_.empty())
            return;
        Sound& sound = sounds_.back();
        // Carries the sound's own place, since this is noticed only at a later statement or after
        // the last one.
        if (sound.score.tracks.empty())
            throw SourceError(sound.origin, sound.path + " has no tracks");
        // Comes before the recording below, which takes in the loop length and the repeated notes.
        if (music_)
            fillLoop(sound.score);
        trackSeconds_.clear();

        // Adds the raw bytes of a value, so no digits are lost to formatting. This suits values
        // without padding, such as a note made up of doubles; padding bytes could differ between
        // equal scores.
        const auto record = [&](const auto& value) {
            sound.recipe.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        record(std::array{sound.score.loopLength, sound.score.volume, sound.score.reverb});
        for (const Track& track : sound.score.tracks) {
            // The count shows where one track's notes end and the next one's begin.
            record(track.notes.size());
            std::ranges::for_each(track.notes, record);
        }
    }

    /// The shorter tracks repeat for as long as the longest plays.
    void fillLoop(Score& score) const
    {
        // Keeps rounding in the sums of steps from adding a further copy right at the loop's end.
        constexpr double kTolerance = 0.001;
        score.loopLength = std::ranges::max(trackSeconds_);
        for (std::size_t i = 0; i < score.tracks.size(); ++i) {
            // A copy, because the loop below appends to the very list it repeats.
            const std::vector<Note> once = score.tracks[i].notes;
            for (double shift = trackSeconds_[i]; shift < score.loopLength - kTolerance; shift += trackSeconds_[i])
                for (Note note : once) {
                    note.start += shift;
                    if (note.start < score.loopLength - kTolerance)
                        score.tracks[i].notes.push_back(note);
                }
        }
    }

    const std::map<std::string, Words>& voices_;
    std::map<std::string, Words> phrases_;
    std::vector<Sound> sounds_;
    bool music_ = false;
    Timing timing_;
    std::vector<double> trackSeconds_;
};

/// Calls `read` with each statement, and gives what it throws the statement's place.
void forEachStatement(const Source& source, const std::function<void(const Statement&)>& read)
{
    for (const Statement& statement : statementsOf(source)) {
        try {
            // An error that already has a place keeps it; any other gets that of the statement.
            read(statement);
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            throw SourceError(statement.origin, error.what());
        }
    }
}

} // namespace

void ScoreReader::readVoices(const Source& source)
{
    forEachStatement(source, [&](const Statement& statement) {
        if (statement.head[0] != "voice")
            return;
        if (statement.head.size() < 3)
            throw std::runtime_error("expected 'voice NAME WAVE settings...'");
        const Words words(statement.head.begin() + 2, statement.head.end());
        // Applied to a voice that is thrown away, so a bad word is reported where it is defined.
        // Waves and settings are accepted here, but not the names of other voices.
        Voice voice;
        Timing timing;
        for (const std::string& word : words)
            applyToTrack(word, voice, timing);
        // The names are shared by all files, so the same name in two of them is an error too.
        if (!voices_.emplace(statement.head[1], words).second)
            throw std::runtime_error("there is already a voice '" + statement.head[1] + "'");
    });
}

std::vector<Sound> ScoreReader::readSounds(const Source& source) const
{
    SoundReader reader(voices_);
    forEachStatement(source, [&](const Statement& statement) { reader.read(statement); });
    return reader.finish();
}

void packSounds(Pack& pack)
{
    ScoreReader reader;
    pack.forEachSource("sounds", ".score", [&](const Source& source) { reader.readVoices(source); });
    pack.forEachSource("sounds", ".score", [&](const Source& source) {
        for (const Sound& sound : reader.readSounds(source))
            pack.addCostly(
                sound.path + ".ogg", sound.recipe,
                [score = sound.score] { return encodeOgg(synthesise(score), kSampleRate); }, sound.origin);
    });
}

} // namespace packer
