/*
 * Packs the sources that are text or are copied unchanged: pages, plain files, fonts, messages and
 * story scripts. Each step walks its folder with forEachSource and hands its output to the pack
 * with the origin it came from. Pages, files and stories give an output each, while the messages
 * of many files are merged into one table that also stays in the pack.
 */
#include "common/settings.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace packer {
namespace {

/// A story script's word ends at a blank, a comma, a bracket or a semicolon, and a spoken line must be one word. So
/// those characters give way to others that look like them.
std::string asOneWord(std::string_view line)
{
    static const std::map<char, std::string_view> kLookalikes = {{' ', "\u00A0"}, {'\t', "\u00A0"}, {',', "\u201A"},
                                                                 {';', "\u037E"}, {'(', "\uFF08"},  {')', "\uFF09"}};

    std::string word;
    bool inQuotes = false;
    // Going byte by byte leaves UTF-8 whole, since no byte of a longer character equals one of the
    // ASCII keys.
    for (const char c : line) {
        // Quotes alternate: the first opens, the second closes, and so on through the line.
        if (c == '"')
            word += (inQuotes = !inQuotes) ? "\u201C" : "\u201D";
        else if (const auto lookalike = kLookalikes.find(c); lookalike != kLookalikes.end())
            word += lookalike->second;
        else
            word += c;
    }
    // A word that ends in a colon would be a label.
    return word.ends_with(':') ? word + "\u00A0" : word;
}

} // namespace

void packCopies(Pack& pack)
{
    pack.forEachSource("html", "", [&](const Source& page) { pack.add("html/" + page.name, page.text, page.at()); });
    pack.forEachSource("files", "", [&](const Source& file) { pack.add(file.name, file.text, file.at()); });

    const std::string font(common::settings::kFontFile);
    const std::string symbols(common::settings::kSymbolFontFile);
    pack.add("fonts/game.ttf", readFile(font), {font});
    pack.add("fonts/symbols.ttf", readFile(symbols), {symbols});
}

void packMessages(Pack& pack)
{
    // Shared by all the message files, so a key repeated in another file is found too.
    std::map<std::string, Origin> origins;
    pack.forEachSource("messages", ".yaml", [&](const Source& source) {
        const YAML::Node table = YAML::Load(source.text);
        if (!table.IsMap() && !table.IsNull())
            throw SourceError(source.at(), "expected lines of KEY: text");
        for (const auto& row : table) {
            const auto key = row.first.as<std::string>();
            // The parser's mark counts lines from 0, an Origin from 1.
            const Origin origin = source.at(row.first.Mark().line + 1);
            // A key with nothing after its colon is null, not a scalar, and is refused here as
            // well.
            if (!row.second.IsScalar())
                throw SourceError(origin, key + " is not a text; put it in quotes");
            // A repeated key is noted, not thrown, so the rows after it are still read.
            if (const auto [first, isNew] = origins.emplace(key, origin); !isNew)
                pack.errors.push_back(origin.text() + ": " + key + " is already at " + first->second.text());
            // Scalar() gives the characters as written, so 007 or no stays that text.
            pack.messages.emplace(key, row.second.Scalar());
        }
    });
    pack.add("sysm/sysm.qvs", nlohmann::json(pack.messages).dump(), {pack.contentDirectory() + "/messages"});
}

void packStories(Pack& pack)
{
    pack.forEachSource("stories", ".story", [&](const Source& source) {
        std::string script;
        for (const std::string& line : splitLines(source.text)) {
            // In a comment line the bar means nothing, and npos makes the substr below take the
            // whole line.
            const std::size_t bar = trimmed(line).starts_with("//") ? std::string::npos : line.find('|');
            script += line.substr(0, bar);
            if (bar != std::string::npos)
                script += ' ' + asOneWord(trimmed(line.substr(bar + 1)));
            // One line out for each line in, blank ones included, keeps line numbers equal to the
            // source's.
            script += '\n';
        }
        pack.add("demo/script/" + source.name + ".qvc", script, source.at());
    });
}

} // namespace packer
