// content/dig/effects.txt -> the effect file. The source explains its own words.

#include "common/effect_file.h"
#include "packer/dig/record_writer.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <algorithm>
#include <charconv>

namespace packer {
namespace {

namespace file = common::effect_file;
using common::EffectBlend;
using common::EffectMotion;
using common::ScaleCurve;

// Written for a row that has no texture or names no sound.
constexpr int kNone = -1;

/// The words of one row: `key=value`, or a flag with an empty value.
using Words = std::map<std::string, std::string>;

// An empty name marks a number that no line has used; readRows() relies on this to notice a number
// given twice.
struct Row {
    Origin origin;
    std::string name;
    Words words;
};

struct Texture {
    std::string picture;
    EffectBlend blend = EffectBlend::Premultiplied;

    // Both fields count, so one picture used with and without glow makes two textures.
    bool operator==(const Texture&) const = default;
};

const std::map<std::string, ScaleCurve> kCurves{
    {"constant", ScaleCurve::Constant}, {"shrink", ScaleCurve::Shrink}, {"grow", ScaleCurve::Grow},
    {"swell", ScaleCurve::Swell},       {"pop", ScaleCurve::PopIn},
};

const std::map<std::string, EffectMotion> kMotions{
    {"free", EffectMotion::Free},         {"radial", EffectMotion::Radial},
    {"rise", EffectMotion::Rise},         {"horizontal", EffectMotion::Horizontal},
    {"vertical", EffectMotion::Vertical}, {"flicker", EffectMotion::Flicker},
    {"hover", EffectMotion::Hover},       {"drift", EffectMotion::Drift},
    {"shield", EffectMotion::Shield},     {"tinted", EffectMotion::Tinted},
    {"block", EffectMotion::OnBlock},     {"follow", EffectMotion::Follow},
    {"meteor", EffectMotion::Meteor},     {"fade", EffectMotion::Fade},
    {"toss", EffectMotion::Toss},
};

/// The text before and after the first `separator`.
std::pair<std::string, std::string> cut(const std::string& text, char separator)
{
    const std::size_t at = text.find(separator);
    // Without the separator the whole text comes first and the second part is empty, which is how
    // a bare word becomes a flag.
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

template <class Number>
Number parse(const std::string& text, const Origin& origin)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "12x"
    // is refused. So are an empty text and a value too large for the type, such as 300 for
    // std::uint8_t.
    if (error != std::errc{} || end != text.data() + text.size())
        throw SourceError(origin, "'" + text + "' is not a number");
    return number;
}

/// Hands out each word of a row once, so that what is left at the end is a mistake.
class WordReader {
public:
    // Takes a copy of the words, so handing them out leaves the row itself unchanged.
    explicit WordReader(const Row& row) : origin_(row.origin), words_(row.words) {}

    bool flag(const std::string& key) { return words_.erase(key) > 0; }

    std::string text(const std::string& key, const std::string& otherwise = {})
    {
        // A word that is present without a value yields empty text, not the default, so a bare
        // `life` fails in parse().
        const auto word = words_.extract(key);
        return word ? word.mapped() : otherwise;
    }

    int integer(const std::string& key, int otherwise = 0)
    {
        return parse<int>(text(key, std::to_string(otherwise)), origin_);
    }

    /// "a,b" or "a+b"; what is left out is 0.
    std::pair<float, float> pair(const std::string& key, char separator, const std::string& otherwise = "0")
    {
        // With '+', "2+0.5" gives 2 and 0.5, while "2" gives 2 and 0.
        const auto [first, second] = cut(text(key, otherwise), separator);
        return {parse<float>(first, origin_), second.empty() ? 0 : parse<float>(second, origin_)};
    }

    template <class Choice>
    int choice(const std::string& key, const std::map<std::string, Choice>& choices, const std::string& otherwise)
    {
        const std::string name = text(key, otherwise);
        if (!choices.contains(name))
            throw SourceError(origin_, "no " + key + " is called '" + name + "'");
        return static_cast<int>(choices.at(name));
    }

    /// "0,1*3": a cell for each step, closed by the mark that starts the list again.
    std::string frames()
    {
        std::string list;
        // Each turn takes one item off the front. "0,1*3" appends cell 0 once and cell 1 three
        // times; with the closing mark that makes five bytes.
        for (std::string rest = text("frames"); !rest.empty(); rest = cut(rest, ',').second) {
            const auto [cell, steps] = cut(cut(rest, ',').first, '*');
            const unsigned count = steps.empty() ? 1 : parse<std::uint8_t>(steps, origin_);
            list.append(count, static_cast<char>(parse<std::uint8_t>(cell, origin_)));
        }
        // One byte has to stay free for the restart mark.
        if (list.size() >= file::kFrameListSize)
            throw SourceError(origin_, "the frame list is too long");
        return list.empty() ? list : list + static_cast<char>(file::kFrameRestart);
    }

    void finish() const
    {
        if (!words_.empty())
            throw SourceError(origin_, "unknown word '" + words_.begin()->first + "'");
    }

private:
    Origin origin_;
    Words words_;
};

std::vector<Row> readRows(const Source& source)
{
    // Each number has its place from the start, so an index into rows is the row's number,
    // whatever the order of the lines.
    std::vector<Row> rows(file::kMaxRows);
    int lineNumber = 0;
    for (const std::string& line : splitLines(source.text)) {
        // Counted before blank lines are skipped, so that faults name the right line.
        const Origin origin = source.at(++lineNumber);
        const std::vector<std::string> words = splitWords(cut(line, '#').first);
        if (words.empty())
            continue;
        const auto number = parse<std::size_t>(words[0], origin);
        if (words.size() < 2 || number >= rows.size() || !rows[number].name.empty())
            throw SourceError(origin, "a row needs a number of its own, below 256, and a name");

        Row row{origin, words[1], {}};
        for (std::size_t index = 2; index < words.size(); ++index)
            row.words.insert(cut(words[index], '='));
        // insert does not overwrite, so the row's own words win over those of the model. The model
        // has already taken in the words of its own model, so `like` can be chained. A row cannot
        // name itself, as it enters rows only afterwards.
        if (const auto like = row.words.extract("like")) {
            const auto model = std::ranges::find(rows, like.mapped(), &Row::name);
            if (model == rows.end())
                throw SourceError(origin, "no earlier row is called '" + like.mapped() + "'");
            row.words.insert(model->words.begin(), model->words.end());
        }
        rows[number] = std::move(row);
    }
    return rows;
}

/// A texture has the number of the first row that uses it, so a row's number also says how soon it is loaded.
int textureOf(WordReader& words, const Row& row, std::vector<Texture>& textures, const Pack& pack)
{
    const Texture texture{words.text("pic"), words.flag("glow") ? EffectBlend::Additive : EffectBlend::Premultiplied};
    const auto number = static_cast<int>(std::ranges::find(textures, texture) - textures.begin());
    // Exactly one entry is added per call, so the list stays as long as the number of rows
    // handled, and a new texture lands at its row's number. If rows 0 and 2 use spark, row 1
    // nothing and row 3 smoke, the list is spark, empty, empty, smoke, and the rows get 0, -1, 0
    // and 3.
    textures.push_back(number == std::ssize(textures) ? texture : Texture{});
    if (texture.picture.empty())
        return kNone;
    // The effect pictures have to be in the pack before this step runs.
    if (!pack.pictures.contains("effect/" + texture.picture + ".qvp"))
        throw SourceError(row.origin, "there is no picture effect/" + texture.picture);
    return number;
}

// The order of the writes is the layout of the record. Unused rows pass through here too and come
// out with an empty name and the defaults.
void writeRow(RecordWriter& out, const Row& row, std::vector<Texture>& textures, const Pack& pack)
{
    WordReader words(row);
    const auto writeFlag = [&](const std::string& key) {
        out.byte(words.flag(key) ? 1 : 0);
        out.zeros(file::kFlagPadding);
    };
    const auto writePair = [&](std::pair<float, float> pair) {
        out.float32(pair.first);
        out.float32(pair.second);
    };

    out.text(row.name, file::kLabelSize);
    out.int32(textureOf(words, row, textures, pack));
    out.zeros(file::kReservedSize);
    out.float32(parse<float>(words.text("spread", "0"), row.origin));
    out.int32(words.integer("life"));
    out.int32(words.integer("delay"));
    out.int32(words.choice("curve", kCurves, "constant"));
    writePair(words.pair("size", '+', "1"));
    out.int32(words.choice("motion", kMotions, "free"));
    out.int32(words.integer("attack"));
    writeFlag("hits");
    out.int32(words.integer("sound", kNone));
    writeFlag("front");
    const std::string frames = words.frames();
    // `frame` is taken only when there is no frame list. If both are given it is left over, and
    // finish() reports it.
    out.int32(frames.empty() ? words.integer("frame") : -1);
    out.text(frames, file::kFrameListSize);
    for (const char* key : {"offset", "speed", "pull"})
        writePair(words.pair(key, ','));
    writePair(words.pair("turn", '+'));
    writeFlag("flip");
    words.finish();
}

} // namespace

void packDigEffects(Pack& pack)
{
    pack.forEachSource("dig", "effects.txt", [&pack](const Source& source) {
        std::vector<Texture> textures;
        RecordWriter rows;
        // The rows go into a writer of their own, because writing them fills textures, which the
        // head in front of them needs. They have to be handled in order of their numbers for
        // textureOf() to number the textures correctly.
        for (const Row& row : readRows(source))
            writeRow(rows, row, textures, pack);

        RecordWriter head;
        head.zeros(file::kHeaderSize);
        // No row points to the empty places at the end, so they can go. Those in between stay,
        // since texture numbers are places in this list.
        while (!textures.empty() && textures.back().picture.empty())
            textures.pop_back();
        textures.push_back({"", EffectBlend::End});
        for (const Texture& texture : textures) {
            head.int32(static_cast<int>(texture.blend));
            // An empty place and the closing entry both have no name; the blend tells them apart.
            head.text(texture.picture.empty() ? "" : texture.picture + ".svg", file::kTextureNameSize);
        }
        pack.add(file::kPath, head.bytes() + rows.bytes(), source.at());
    });
}

} // namespace packer
