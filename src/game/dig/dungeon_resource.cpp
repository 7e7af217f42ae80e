/*
 * Loads the block names and the record file that describe a dig. The three sections of the record
 * file are read one after another through one reader, so their order is fixed by the file. load()
 * parses everything into locals and checks it before it fills the block table and then packs the
 * cells of the templates. Later lookups go by template id or by name number.
 */
#include "game/dig/dungeon_resource.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "game/dig/dig_block.h"
#include "game/dig/record_reader.h"

#include <algorithm>
#include <optional>

namespace velorn {

namespace {

constexpr std::string_view kNameFile = "dig/blocks.qvd";
constexpr std::string_view kRecordFile = "dig/dungeon.qvd";

constexpr std::size_t kSectionHeaderSize = 4;
constexpr std::size_t kRecordHeaderSize = 32;
constexpr int kEndOfBlocks = -1;
/// Names go by a record's place in the file, not by its kind, and only this many records have one.
constexpr int kNamedRecords = 80;
constexpr int kMaxPatternEntries = 50;

struct BlockRecord {
    int kind = 0;
    BLOCK_STATE state;
};

/// Anything below '0' counts as a negative digit, which is how a minus sign ends the list of names.
int readNameNumber(std::string_view digits)
{
    // The text -1 gives -3, then -3 * 10 + 1 = -29, which is below 0. The clamp keeps a long run
    // of digits from overflowing.
    int number = 0;
    for (const char digit : digits)
        number = std::clamp(number * 10 + (digit - '0'), -dig_block::kKindCount, dig_block::kKindCount);
    return number;
}

std::vector<BlockRecord> readBlockSection(RecordReader& reader)
{
    reader.skip(kSectionHeaderSize);
    std::vector<BlockRecord> records;
    while (std::ssize(records) < dig_block::kKindCount && !reader.isTruncated()) {
        const int kind = reader.int16();
        if (kind == kEndOfBlocks)
            break;
        BLOCK_STATE state;
        // The order here is the order in the file; swapping two members would load each with the
        // other's number.
        for (int* number : {&state.type, &state.param, &state.color, &state.cost, &state.level})
            *number = reader.int16();
        for (int& graphic : state.grp)
            graphic = reader.int16();
        records.push_back({kind, std::move(state)});
    }
    return records;
}

/// The cells still hold bare kinds: packing them takes the block table.
std::optional<std::vector<MapTemplate>> readTemplateSection(RecordReader& reader)
{
    reader.skip(kSectionHeaderSize);
    std::vector<MapTemplate> templates(std::max(reader.int16(), 0));
    for (MapTemplate& pattern : templates) {
        reader.skip(kRecordHeaderSize);
        pattern.id = reader.uint16();
        pattern.width = reader.uint16();
        pattern.height = reader.uint16();
        // Two 16-bit sizes can multiply to 4294836225, too much for a 32-bit int, so the product
        // is taken in 64 bits. The height has its own limit because a width of 0 would let any
        // height pass the cell limit.
        const std::int64_t cellCount = std::int64_t{pattern.width} * pattern.height;
        if (cellCount > MapTemplate::kMaxCells || pattern.height > MapTemplate::kMaxCells)
            return std::nullopt;
        pattern.cells.resize(cellCount);
        for (int& cell : pattern.cells)
            cell = reader.uint16();
    }
    return templates;
}

std::optional<std::vector<SegmentPattern>> readPatternSection(RecordReader& reader)
{
    reader.skip(kSectionHeaderSize);
    std::vector<SegmentPattern> patterns(std::max(reader.int16(), 0));
    for (SegmentPattern& pattern : patterns) {
        reader.skip(kRecordHeaderSize);
        const int entryCount = reader.uint16();
        if (entryCount > kMaxPatternEntries)
            return std::nullopt;
        pattern.resize(entryCount);
        // Braces evaluate their items from left to right, so the three numbers keep the file's
        // order; function arguments would not promise that.
        for (auto& entry : pattern)
            entry = {reader.uint16(), reader.uint16(), reader.uint16()};
    }
    return patterns;
}

} // namespace

void DungeonResource::release_dungeon()
{
    // The names and the table of block kinds are left as they are.
    segmentList.reset();
    templates_.clear();
    segmentPatterns_.clear();
}

void DungeonResource::initName()
{
    const std::optional<std::string> file = engine::Files::instance().read(kNameFile);
    if (!file)
        return;

    names_.assign(dig_block::kKindCount, {});
    std::string_view rest = *file;
    for (int count = 0; count < dig_block::kKindCount && !rest.empty(); ++count) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The + 1 takes the newline too. The last line may lack one, so the cut is limited to what
        // is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));

        const std::size_t comma = line.find(',');
        const int number = readNameNumber(line.substr(0, comma));
        if (number < 0)
            break;
        if (comma != std::string_view::npos && dig_block::isKind(number))
            names_[number] = line.substr(comma + 1);
    }
}

std::string DungeonResource::getBlockName(int number) const
{
    return number >= 0 && number < std::ssize(names_) ? names_[number] : std::string();
}

bool DungeonResource::load()
{
    // The names have to be there before the blocks take theirs below, and new ones stay even if
    // the record file then fails.
    initName();
    const std::optional<std::string> file = engine::Files::instance().read(kRecordFile);
    if (!file)
        return false;

    RecordReader reader(*file);
    std::vector<BlockRecord> blocks = readBlockSection(reader);
    auto templates = readTemplateSection(reader);
    auto patterns = readPatternSection(reader);
    if (!templates || !patterns || reader.isTruncated()) {
        engine::reportMiss("unreadable", kRecordFile);
        return false;
    }

    for (int place = 0; place < std::ssize(blocks); ++place) {
        if (place < kNamedRecords)
            blocks[place].state.name = getBlockName(place);
        dig_block::setBlockState(blocks[place].kind, std::move(blocks[place].state));
    }
    // Has to follow the loop above, which fills the table that packing uses. A number that is no
    // kind becomes an unfilled cell.
    for (MapTemplate& pattern : *templates) {
        for (int& cell : pattern.cells)
            cell = dig_block::get(dig_block::isKind(cell) ? cell : block_kind::kUnfilled);
    }
    templates_ = std::move(*templates);
    segmentPatterns_ = std::move(*patterns);
    return true;
}

// The pointer leads into templates_, so a later successful load() or a release_dungeon() leaves it
// dangling.
const MapTemplate* DungeonResource::getMapTemplate(int id) const
{
    const auto found = std::ranges::find(templates_, id, &MapTemplate::id);
    return found == templates_.end() ? nullptr : &*found;
}

} // namespace velorn
