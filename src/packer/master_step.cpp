/*
 * Merges the YAML tables of the masters folder into one JSON object and makes from it both the
 * game's encoded files below "repo/" and the server's file. The steps that number the blocks and
 * templates have to run earlier, because their results are merged in here.
 */
#include "common/masters.h"
#include "common/stored_file.h"
#include "packer/master_files.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace packer {
namespace {

using Json = nlohmann::ordered_json;

// Converts a node and all below it; members named "looks" are dropped at every depth.
Json toJson(const YAML::Node& node)
{
    if (node.IsSequence()) {
        Json list = Json::array();
        for (const YAML::Node& element : node)
            list.push_back(toJson(element));
        return list;
    }
    if (node.IsMap()) {
        Json map = Json::object();
        for (const auto& member : node) {
            // A brief for the art is of no use to a program.
            if (member.first.Scalar() != "looks")
                map[member.first.Scalar()] = toJson(member.second);
        }
        return map;
    }
    // yaml-cpp gives quoted scalars the tag "!", and those stay text. A plain 12 or true becomes a
    // number or a boolean, while any other plain scalar, null included, is kept as its text.
    const bool quoted = node.Tag() == "!";
    Json literal = quoted ? Json() : Json::parse(node.Scalar(), nullptr, false);
    return literal.is_number() || literal.is_boolean() ? literal : Json(node.Scalar());
}

} // namespace

void packMasters(Pack& pack)
{
    Json sources = Json::object();
    // Remembered so that only errors from reading these sources stop the step, not those of
    // earlier steps.
    const std::size_t earlierErrors = pack.errors.size();
    pack.forEachSource("masters", ".yaml", [&](const Source& source) {
        for (const auto& table : YAML::Load(source.text)) {
            // emplace() keeps the first table of a name, so a second one is reported instead of
            // replacing it. Marks count lines from 0, hence the 1 added.
            if (!sources.emplace(table.first.Scalar(), toJson(table.second)).second)
                throw SourceError(source.at(table.first.Mark().line + 1), table.first.Scalar() + " is already given");
        }
    });
    if (sources.empty() || pack.errors.size() > earlierErrors)
        return;

    sources["block_kinds"] = pack.blockKinds;
    sources["templates"] = pack.templateIds;
    sources["dig_blocks"] = pack.digBlocks;
    sources["template_cells"] = pack.templateCells;

    const Origin origin{pack.contentDirectory() + "/masters"};
    // Dumped once, so the game's files and the server's file are made from the very same text.
    const std::string merged = sources.dump();
    try {
        for (const auto& [id, text] : masterFiles(common::masters::read(merged))) {
            const auto file = common::encodeRepositoryFile(text, common::repositoryKey(id));
            if (!file)
                throw std::runtime_error("cannot compress " + common::repositoryFileName(id));
            pack.add("repo/" + common::repositoryFileName(id), *file, origin);
        }
    } catch (const std::runtime_error& error) {
        // After merging, a fault can no longer be traced to a line, so the whole folder is named
        // as its place.
        throw SourceError(origin, error.what());
    }
    pack.add(std::string(common::masters::kServerFile), merged, origin);
}

} // namespace packer
