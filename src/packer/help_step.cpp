/*
 * Turns each YAML help source into a .qvs pack entry of JSON, flattening a map from titles to
 * texts, or to maps of subtitled pages, into one list under "data".
 */
#include "packer/pack.h"
#include "packer/steps.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace packer {
namespace {

std::string textOf(const YAML::Node& page, const Source& source)
{
    // yaml-cpp counts lines from zero, hence the added one.
    if (!page.IsScalar())
        throw SourceError(source.at(page.Mark().line + 1), "expected the text of a page");
    return std::string(trimmed(page.Scalar()));
}

} // namespace

void packHelp(Pack& pack)
{
    pack.forEachSource("help", ".yaml", [&](const Source& source) {
        const YAML::Node topics = YAML::Load(source.text);
        if (!topics.IsMap())
            throw SourceError(source.at(), "expected topics under their titles");

        nlohmann::json entries = nlohmann::json::array();
        // The id goes up once for each topic, not for each page: a first topic with pages A and B
        // gives two entries with id 1, and just the first of them carries the title.
        int id = 0;
        for (const auto& topic : topics) {
            nlohmann::json entry{{"id", ++id}, {"title", topic.first.Scalar()}};
            if (!topic.second.IsMap()) {
                entry["content"] = textOf(topic.second, source);
                entries.push_back(entry);
                continue;
            }
            for (const auto& page : topic.second) {
                entry["sub_title"] = page.first.Scalar();
                entry["content"] = textOf(page.second, source);
                entries.push_back(entry);
                // Each entry with a title is listed.
                entry.erase("title");
            }
        }
        pack.add("help/" + source.name + ".qvs", nlohmann::json{{"data", entries}}.dump(), source.at());
    });
}

} // namespace packer
