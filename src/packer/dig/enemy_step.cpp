// content/dig/enemies.yaml -> "dig/enm.qvd". The source's own head describes its format.

#include "common/enemy_script.h"
#include "packer/dig/record_writer.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <sstream>

namespace packer {
namespace {

using namespace common::enemy_file;
using common::EnemyAttack;
using common::EnemyBehaviour;
using common::EnemyCommand;

template <class Value>
using Names = std::map<std::string, Value>;

const Names<EnemyBehaviour> kBehaviours = {{"single", EnemyBehaviour::Single}, {"large", EnemyBehaviour::Large},
                                           {"head", EnemyBehaviour::LongHead}, {"flier", EnemyBehaviour::Flier},
                                           {"reaper", EnemyBehaviour::Reaper}, {"segment", EnemyBehaviour::Segment}};

// There is no word for EnemyCommand::End; readScript() adds it by itself.
const Names<EnemyCommand> kCommands = {
    {"start", EnemyCommand::StartLabel}, {"death", EnemyCommand::DeathLabel}, {"hurt", EnemyCommand::HurtLabel},
    {"restart", EnemyCommand::Restart},  {"pause", EnemyCommand::Pause},      {"animate", EnemyCommand::Animate},
    {"attack", EnemyCommand::Attack},    {"effect", EnemyCommand::Effect},    {"look", EnemyCommand::Flip},
    {"walk", EnemyCommand::Move},        {"ghost", EnemyCommand::Ghost},      {"spider", EnemyCommand::Spider},
    {"sound", EnemyCommand::Sound}};

// `ring` stands for the first of a run of values; readEntry() adds the number that follows the
// word.
const Names<EnemyAttack> kAttacks = {
    {"left", EnemyAttack::Left},
    {"right", EnemyAttack::Right},
    {"below", EnemyAttack::Below},
    {"above", EnemyAttack::Above},
    {"both-sides", EnemyAttack::BothSides},
    {"above-and-below", EnemyAttack::AboveAndBelow},
    {"cross", EnemyAttack::Cross},
    {"large-left", EnemyAttack::LargeLeft},
    {"large-right", EnemyAttack::LargeRight},
    {"large-below", EnemyAttack::LargeBelow},
    {"large-above", EnemyAttack::LargeAbove},
    {"smash-left", EnemyAttack::SmashLeft},
    {"smash-right", EnemyAttack::SmashRight},
    {"smash-below", EnemyAttack::SmashBelow},
    {"smash-above", EnemyAttack::SmashAbove},
    {"smash-facing", EnemyAttack::SmashFacing},
    {"explode", EnemyAttack::Explode},
    {"shoot", EnemyAttack::Shoot},
    {"meteor", EnemyAttack::Meteor},
    {"ring", EnemyAttack::FirstRing},
    {"quake", EnemyAttack::Quake},
    {"breath", EnemyAttack::Breath},
    {"sling", EnemyAttack::Sling},
    {"hex", EnemyAttack::Hex},
    {"toss", EnemyAttack::Toss},
    {"curse", EnemyAttack::Curse},
    {"sweep", EnemyAttack::Sweep},
    {"blast", EnemyAttack::Blast},
};

// readEntry() joins these with a bitwise or, so one `walk` can carry several.
const Names<int> kMoves = {{"left", common::enemy_move::kLeft},
                           {"right", common::enemy_move::kRight},
                           {"hitting", common::enemy_move::kHitting},
                           {"dash", common::enemy_move::kDash}};

// `animate` looks here before it looks at the animations of the source, and these take up no slot
// of the enemy.
const Names<int> kTurningAnimations = {{"face-leader", common::enemy_animation::kFaceLeader},
                                       {"strike-facing", common::enemy_animation::kStrikeFacing}};

const Names<int> kFlips = {{"left", 0}, {"right", 1}};

/// Any wait of two or more lets a walk keep itself going.
constexpr int kWalkWait = 10;
// The first and the last ring both count, hence the 1.
constexpr int kRingCount = static_cast<int>(EnemyAttack::LastRing) - static_cast<int>(EnemyAttack::FirstRing) + 1;

struct Frame {
    int cell = 0;
    int stretchX = 0;
    int stretchY = 0;
};

// picture counts from 0, while the source counts from 1. A default Animation, without frames,
// fills the slots that an enemy leaves unused.
struct Animation {
    int picture = 0;
    std::vector<Frame> frames;
};

// The defaults make an End entry, which serves as the filling of a script.
struct Entry {
    EnemyCommand command = EnemyCommand::End;
    int argument = 0;
    int wait = 0;
};

// Turns one source into the bytes of the enemy file. compile() reads the effects, sounds and
// animations first, because scripts refer to them by name, and then writes one enemy after the
// other. Faults are reported at line_, so goTo() has to be called before the checks on a node. The
// output and the ids gather in the object, so each object is good for one compile().
class EnemyCompiler {
public:
    EnemyCompiler(const Pack& pack, const Source& source) : pack_(pack), source_(source) {}

    std::string compile()
    {
        const YAML::Node file = YAML::Load(source_.text);
        // Either table may be left out; a script that names an effect or a sound is then at fault.
        effects_ = file["effects"].as<Names<int>>(Names<int>{});
        sounds_ = file["sounds"].as<Names<int>>(Names<int>{});
        for (const auto& row : file["animations"]) {
            goTo(row.first);
            animations_[row.first.as<std::string>()] = readAnimation(row.second.as<std::string>());
        }
        out_.text("ENM", kHeaderSize);
        for (const YAML::Node& kind : file["enemies"])
            writeKind(kind);
        return out_.bytes();
    }

private:
    void goTo(const YAML::Node& node) { line_ = node.Mark().line + 1; }

    void require(bool condition, const std::string& fault) const
    {
        if (!condition)
            throw SourceError(source_.at(line_), fault);
    }

    template <class Value>
    const Value& lookUp(const Names<Value>& names, const std::string& name, const std::string& what) const
    {
        // Checked first, so that an unknown name is reported with its line and does not end in
        // std::out_of_range from at().
        require(names.contains(name), "no " + what + " is called \"" + name + "\"");
        return names.at(name);
    }

    // Both limits are allowed values. The whole word has to be the number, so "12x" is refused,
    // and so is the empty text that stands for a missing word.
    int number(const std::string& word, int least, int most) const
    {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        require(error == std::errc{} && end == word.data() + word.size() && value >= least && value <= most,
                "expected a number from " + std::to_string(least) + " to " + std::to_string(most) + ", not \"" + word +
                    "\"");
        return value;
    }

    // Reads the keys first and spreads them into single frames afterwards, since the stretch of a
    // key runs towards that of the next one.
    Animation readAnimation(const std::string& text) const
    {
        struct Key {
            Frame frame;
            int length = 0;
        };
        Animation animation;
        std::vector<Key> keys;
        for (const std::string& word : splitWords(text)) {
            if (word.starts_with("picture=")) {
                animation.picture = number(word.substr(word.find('=') + 1), 1, kMaxPictures) - 1;
                continue;
            }
            Key key;
            const int read = std::sscanf(word.c_str(), "%3d:%3d@%4d,%4d", &key.frame.cell, &key.length,
                                         &key.frame.stretchX, &key.frame.stretchY);
            // sscanf returns how many fields it read: 2 for a cell and its length, 4 with a
            // stretch. A word that ends after X gives 3 and is refused.
            require((read == 2 || read == 4) && key.frame.cell >= 0 && key.frame.cell < kSheetSide * kSheetSide &&
                        key.length > 0 && std::abs(key.frame.stretchX) < kNoStretch &&
                        std::abs(key.frame.stretchY) < kNoStretch,
                    "\"" + word + "\" is not CELL:FRAMES or CELL:FRAMES@X,Y");
            keys.push_back(key);
        }
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const auto& [from, length] = keys[index];
            // The last key runs towards the first, which closes the loop. A single key runs
            // towards itself and keeps its stretch.
            const Frame& to = keys[(index + 1) % keys.size()].frame;
            // The next key's own stretch is not reached here, as that key starts with it. "0:4@0,0
            // 1:2@8,0" gives cell 0 with X at 0, 2, 4, 6 and then cell 1 with X at 8, 4.
            for (int frame = 0; frame < length; ++frame)
                animation.frames.push_back({from.cell, from.stretchX + (to.stretchX - from.stretchX) * frame / length,
                                            from.stretchY + (to.stretchY - from.stretchY) * frame / length});
        }
        // The upper limit matters to writeAnimation(), which subtracts the count from kMaxFrames
        // to get the padding.
        require(!keys.empty() && std::ssize(animation.frames) <= kMaxFrames,
                "an animation has 1 to " + std::to_string(kMaxFrames) + " frames");
        return animation;
    }

    /// The kind's number for the animation; one that it has not used yet takes the next.
    int slotOf(const std::string& name)
    {
        lookUp(animations_, name, "animation");
        // The place is worked out before the name is added, so a new name gets the old size as its
        // number: with idle and walk present, hurt becomes 2.
        const auto slot = std::ranges::find(slots_, name) - slots_.begin();
        if (slot == std::ssize(slots_))
            slots_.push_back(name);
        return static_cast<int>(slot);
    }

    Entry readEntry(const std::vector<std::string>& words)
    {
        constexpr int kLongest = 999999;
        // A missing word becomes empty text, which lookUp() and number() refuse with a fault, so
        // nothing reads past the end of words.
        const auto word = [&](std::size_t index) { return index < words.size() ? words[index] : std::string(); };
        Entry entry{lookUp(kCommands, word(0), "command")};
        switch (entry.command) {
        case EnemyCommand::StartLabel: entry.argument = number(word(1), 0, 100); break;
        case EnemyCommand::Pause:
        case EnemyCommand::Ghost:
        case EnemyCommand::Spider: entry.wait = number(word(1), 1, kLongest); break;
        case EnemyCommand::Animate:
            entry.argument = kTurningAnimations.contains(word(1)) ? kTurningAnimations.at(word(1)) : slotOf(word(1));
            break;
        case EnemyCommand::Attack:
            entry.argument = static_cast<int>(lookUp(kAttacks, word(1), "attack"));
            // `ring 3` gives FirstRing + 2 and needs its number. For the other attacks the third
            // word is an optional wait.
            if (word(1) == "ring")
                entry.argument += number(word(2), 1, kRingCount) - 1;
            else if (words.size() > 2)
                entry.wait = number(word(2), 1, kLongest);
            break;
        case EnemyCommand::Effect: entry.argument = lookUp(effects_, word(1), "effect"); break;
        case EnemyCommand::Sound: entry.argument = lookUp(sounds_, word(1), "sound"); break;
        case EnemyCommand::Flip: entry.argument = lookUp(kFlips, word(1), "side"); break;
        case EnemyCommand::Move:
            // Going at least as far as index 1 makes a bare `walk` fail on its missing word. `walk
            // left dash` sets both flags.
            for (std::size_t index = 1; index < std::max<std::size_t>(words.size(), 2); ++index)
                entry.argument |= lookUp(kMoves, word(index), "way of walking");
            entry.wait = kWalkWait;
            break;
        // `death`, `hurt` and `restart` carry neither argument nor wait.
        default: break;
        }
        return entry;
    }

    std::vector<Entry> readScript(const YAML::Node& lines)
    {
        std::vector<Entry> script;
        for (const YAML::Node& line : lines) {
            goTo(line);
            std::istringstream commands(line.as<std::string>());
            // One line may hold several commands: `pause 10, walk left` gives two entries.
            for (std::string command; std::getline(commands, command, ',');)
                script.push_back(readEntry(splitWords(command)));
        }
        // Strictly below kScriptLength, so that the resize adds at least one End entry and no
        // script runs on without one.
        require(std::ssize(script) < kScriptLength,
                "a script has at most " + std::to_string(kScriptLength - 1) + " commands");
        script.resize(kScriptLength);
        return script;
    }

    void writeKind(const YAML::Node& kind)
    {
        // The animations listed for the enemy take the first numbers, in their order; others that
        // the script names come after them.
        slots_ = kind["animations"].as<std::vector<std::string>>(std::vector<std::string>{});
        // Has to come before the slots are counted and written, because an `animate` command may
        // add to slots_.
        const std::vector<Entry> script = readScript(kind["script"]);

        // Reading the script moved the line on, so it is set back to the enemy for the faults
        // below.
        goTo(kind);
        const int id = number(kind["id"].as<std::string>(), 0, kKindCount - 1);
        require(ids_.insert(id).second, "enemy " + std::to_string(id) + " is given twice");
        require(std::ssize(slots_) <= kAnimationCount,
                "an enemy has at most " + std::to_string(kAnimationCount) + " animations");
        std::vector<Animation> animations;
        animations.reserve(kAnimationCount);
        // Names from the enemy's own list may not have been checked yet, unlike those that came in
        // through slotOf().
        for (const std::string& name : slots_)
            animations.push_back(lookUp(animations_, name, "animation"));
        animations.resize(kAnimationCount);

        const auto name = kind["picture"].as<std::string>();
        require(name.size() < kNameSize, "the picture's name is too long");
        // Unused slots have picture 0 and do not raise the maximum. If the highest picture is 2,
        // the count is 3, and for the name slime the pack must hold slime, slime2 and slime3, even
        // if no animation uses slime2.
        const int pictureCount = std::ranges::max(animations, {}, &Animation::picture).picture + 1;
        for (int picture = 1; picture <= pictureCount; ++picture) {
            const std::string file = "enemy/" + name + (picture > 1 ? std::to_string(picture) : "") + ".qvp";
            require(pack_.pictures.contains(file), "there is no picture " + file);
        }

        // The order of the writes from here on is the layout of the record. Unused slots and
        // script places are written too, so neither part changes its length from one enemy to the
        // next.
        out_.int32(id);
        out_.int32(pictureCount);
        out_.text(name, kNameSize);
        out_.float32(kind["x"].as<float>(0));
        out_.float32(kind["y"].as<float>(0));
        out_.float32(kind["scale"].as<float>(1));
        out_.int32(static_cast<int>(lookUp(kBehaviours, kind["shape"].as<std::string>("single"), "shape")));
        for (const Animation& animation : animations)
            writeAnimation(animation);
        for (const Entry& entry : script) {
            for (const int field : {static_cast<int>(entry.command), entry.argument, entry.wait})
                out_.int32(field);
        }
    }

    void writeAnimation(const Animation& animation)
    {
        // Writes one field of all frames in a row and fills up with zeros to kMaxFrames, so a
        // column has the same length for any animation.
        const auto writeColumn = [&](int Frame::*field, int bias) {
            for (const Frame& frame : animation.frames)
                out_.byte(frame.*field + bias);
            out_.zeros(kMaxFrames - animation.frames.size());
        };
        out_.int32(animation.picture);
        out_.int32(static_cast<int>(animation.frames.size()));
        writeColumn(&Frame::cell, 0);
        // The bias keeps negative stretches out of the byte. readAnimation() holds a stretch
        // strictly between -kNoStretch and kNoStretch, so the stored value is at least 1 and
        // differs from the zeros of the padding; no stretch at all is stored as kNoStretch.
        writeColumn(&Frame::stretchX, kNoStretch);
        writeColumn(&Frame::stretchY, kNoStretch);
    }

    // Both are only referred to, so they have to outlive the compiler.
    const Pack& pack_;
    const Source& source_;
    int line_ = 1;
    Names<int> effects_;
    Names<int> sounds_;
    Names<Animation> animations_;
    // The enemies written so far, to refuse an id that comes twice.
    std::set<int> ids_;
    /// The animations of the kind that is being read, by number.
    std::vector<std::string> slots_;
    RecordWriter out_;
};

} // namespace

void packDigEnemies(Pack& pack)
{
    pack.forEachSource("dig", "enemies.yaml", [&](const Source& source) {
        // Each source gets a compiler of its own, so ids are compared within one source. The enemy
        // pictures have to be in the pack by now, because compile() looks for them there.
        pack.add("dig/enm.qvd", EnemyCompiler(pack, source).compile(), source.at());
    });
}

} // namespace packer
