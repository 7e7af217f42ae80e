/*
 * Packs the dig blocks and their templates into two files, a text list of titles and a binary
 * record file, and puts the same numbers into the pack's digBlocks and templateCells.
 * packDigBlocks() drives it. The block sources are read first, because they fill pack.blockKinds,
 * through which the signs in the templates become kind numbers. Blocks sit in a map ordered by
 * kind, templates in reading order, where the place counted from 1 is the id; both orders carry
 * over into the record file.
 */
#include "packer/dig/record_writer.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <yaml-cpp/yaml.h>

namespace packer {
namespace {

constexpr int kKindCount = 2048;
/// The game finds a name by the place of its record, and only this many have one; so these kinds all get a record.
constexpr int kNamedKinds = 80;
constexpr std::size_t kGraphicCount = 5;
// Cannot be mistaken for a kind, since readBlocks() refuses negative ones.
constexpr int kEndOfBlocks = -1;
constexpr std::size_t kSectionHeaderSize = 4;
constexpr std::size_t kRecordHeaderSize = 32;
constexpr std::size_t kTemplateWidth = 7;
constexpr std::size_t kMaxTemplateCells = 360;

// A default Block, with five zeros and five graphics of -1, is the filler for a kind below
// kNamedKinds that no source describes.
struct Block {
    std::string title;
    /// Type, parameter, colour, cost and level.
    std::vector<int> numbers = std::vector<int>(5);
    std::vector<int> graphics = std::vector<int>(kGraphicCount, -1);
};

using Blocks = std::map<int, Block>;

struct Template {
    std::string name;
    std::vector<int> kinds;
};

Origin originOf(const Source& source, const YAML::Node& node)
{
    // yaml-cpp counts lines from 0.
    return source.at(node.Mark().line + 1);
}

Block readBlock(const Source& source, const YAML::Node& row, const YAML::Node& types)
{
    const YAML::Node type = types[row["type"].as<std::string>()];
    if (!type)
        throw SourceError(originOf(source, row), "there is no such type");

    Block block{.title = row["title"].as<std::string>(""), .numbers = {type.as<int>()}};
    // The order of these keys is the order in numbers, which packDigBlocks() and recordFile() rely
    // on. A missing key gives 0, and a value that does not fit 16 bits makes the conversion throw.
    for (const char* key : {"param", "color", "cost", "level"})
        block.numbers.push_back(row[key] ? row[key].as<std::int16_t>() : 0);
    if (row["graphics"])
        block.graphics = row["graphics"].as<std::vector<int>>();
    if (block.graphics.empty() || block.graphics.size() > kGraphicCount)
        throw SourceError(originOf(source, row), "a block has one to five graphics");
    // The last graphic fills the places left over: [12, 13] becomes [12, 13, 13, 13, 13]. int{}
    // makes a copy, so the fill value does not refer into the vector that is being resized.
    block.graphics.resize(kGraphicCount, int{block.graphics.back()});
    return block;
}

void readBlocks(const Source& source, Blocks& blocks, Pack& pack)
{
    const YAML::Node file = YAML::Load(source.text);
    for (const auto& entry : file["blocks"]) {
        const int kind = entry.second["kind"].as<int>();
        if (kind < 0 || kind >= kKindCount || blocks.contains(kind))
            throw SourceError(originOf(source, entry.first), "that kind is taken, or out of range");
        if (!pack.blockKinds.emplace(entry.first.Scalar(), kind).second)
            throw SourceError(originOf(source, entry.first), entry.first.Scalar() + " is already given");
        blocks[kind] = readBlock(source, entry.second, file["types"]);
    }
}

int kindOfSign(const Origin& origin, char sign, const YAML::Node& own, const YAML::Node& legend, const Pack& pack)
{
    const std::string key(1, sign);
    // A template's own signs go before the legend of its file.
    const YAML::Node name = own && own[key] ? own[key] : legend[key];
    const auto kind = name ? pack.blockKinds.find(name.Scalar()) : pack.blockKinds.end();
    if (kind == pack.blockKinds.end())
        throw SourceError(origin, "'" + key + "' stands for no block");
    return kind->second;
}

void readTemplates(const Source& source, std::vector<Template>& templates, Pack& pack)
{
    const YAML::Node file = YAML::Load(source.text);
    for (const auto& entry : file["templates"]) {
        const Origin origin = originOf(source, entry.first);
        const YAML::Node body = entry.second;
        // The reference holds until the next emplace_back, which comes only with the next
        // template.
        Template& pattern = templates.emplace_back(Template{.name = entry.first.Scalar()});
        for (const std::string& row : splitWords(body["rows"].as<std::string>())) {
            if (row.size() != kTemplateWidth)
                throw SourceError(origin, "the row " + row + " is not 7 cells wide");
            for (const char sign : row)
                pattern.kinds.push_back(kindOfSign(origin, sign, body["with"], file["legend"], pack));
        }
        // 51 rows are 357 cells and fit; 52 would be 364.
        if (pattern.kinds.size() > kMaxTemplateCells)
            throw SourceError(origin, "a template has at most 51 rows");
        // The template is already in the list, so the size is its id counted from 1, the same
        // number that recordFile() and packDigBlocks() arrive at.
        if (!pack.templateIds.emplace(pattern.name, static_cast<int>(templates.size())).second)
            throw SourceError(origin, pattern.name + " is already given");
    }
}

std::string nameFile(const Blocks& blocks)
{
    std::string text;
    for (const auto& [kind, block] : blocks) {
        if (!block.title.empty())
            text += std::to_string(kind) + "," + block.title + "\n";
    }
    return text;
}

std::string recordFile(const Blocks& blocks, const std::vector<Template>& templates)
{
    RecordWriter file;
    file.zeros(kSectionHeaderSize);
    // Each record is eleven 16-bit values: the kind, five numbers and five graphics.
    for (const auto& [kind, block] : blocks) {
        file.int16(kind);
        for (const int number : block.numbers)
            file.int16(number);
        for (const int graphic : block.graphics)
            file.int16(graphic);
    }
    file.int16(kEndOfBlocks);

    file.zeros(kSectionHeaderSize);
    file.int16(static_cast<int>(templates.size()));
    int id = 0;
    for (const Template& pattern : templates) {
        file.text(pattern.name, kRecordHeaderSize);
        file.int16(++id);
        file.int16(kTemplateWidth);
        // Each row was checked to be 7 cells wide, so the division leaves no remainder.
        file.int16(static_cast<int>(pattern.kinds.size() / kTemplateWidth));
        for (const int kind : pattern.kinds)
            file.int16(kind);
    }

    // No segment patterns: the segments come from the server.
    file.zeros(kSectionHeaderSize);
    file.int16(0);
    return file.bytes();
}

} // namespace

void packDigBlocks(Pack& pack)
{
    Blocks blocks;
    pack.forEachSource("dig", "blocks.yaml", [&](const Source& source) { readBlocks(source, blocks, pack); });
    // Without blocks, neither file is written and the templates are not read.
    if (blocks.empty())
        return;
    // try_emplace leaves the kinds that were read as they are. With 0 to 79 all present, the order
    // of the map puts the record of each of these kinds at the place of its number.
    for (int kind = 0; kind < kNamedKinds; ++kind)
        blocks.try_emplace(kind);

    std::vector<Template> templates;
    pack.forEachSource("dig", "templates.yaml", [&](const Source& source) { readTemplates(source, templates, pack); });

    for (const auto& [kind, block] : blocks) {
        const std::vector<int>& numbers = block.numbers;
        pack.digBlocks[std::to_string(kind)] = {{"type", numbers[0]},
                                                {"param", numbers[1]},
                                                {"color", numbers[2]},
                                                {"cost", numbers[3]},
                                                {"level", numbers[4]}};
    }
    int id = 0;
    for (const Template& pattern : templates) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::object();
        for (const int kind : pattern.kinds) {
            // A kind met for the first time gives a null value, which becomes 1; later cells add
            // to it. Three cells of kind 12 end as "12": 3.
            nlohmann::ordered_json& count = cells[std::to_string(kind)];
            count = count.is_number() ? count.get<int>() + 1 : 1;
        }
        pack.templateCells[std::to_string(++id)] = {{"rows", pattern.kinds.size() / kTemplateWidth}, {"cells", cells}};
    }

    const Origin origin{pack.contentDirectory() + "/dig/blocks.yaml"};
    pack.add("dig/blocks.qvd", nameFile(blocks), origin);
    pack.add("dig/dungeon.qvd", recordFile(blocks, templates), origin);
}

} // namespace packer
