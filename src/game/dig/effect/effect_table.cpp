/*
 * Decodes the effect file from front to back: a header, a list of textures closed by a negative
 * blend, then the rows. The reader keeps the place in the bytes, so each field must be read or
 * skipped in the order in which it is stored. A truncated file gives no table at all, while one
 * that ends after a whole row is accepted.
 */
#include "game/dig/effect/effect_table.h"

#include "game/dig/record_reader.h"

#include <algorithm>

namespace velorn {
namespace {

namespace file = common::effect_file;

/// The file names a picture by its source, whose extension is replaced.
std::string pictureFile(std::string_view name)
{
    constexpr std::size_t kExtensionSize = 4;
    // A name with nothing before its extension gives an empty file name; "rock.png" becomes
    // "effect/rock.qvp".
    if (name.size() <= kExtensionSize)
        return {};
    name.remove_suffix(kExtensionSize);
    return "effect/" + std::string(name) + ".qvp";
}

bool readFlag(RecordReader& reader)
{
    const bool flag = !reader.text(1).empty();
    reader.skip(file::kFlagPadding);
    return flag;
}

engine::Point readPoint(RecordReader& reader)
{
    const float x = reader.float32();
    return {x, reader.float32()};
}

tagEffectparam readRow(RecordReader& reader)
{
    tagEffectparam row;
    reader.skip(file::kLabelSize);
    row.texture = reader.int32();
    reader.skip(file::kReservedSize);
    row.spread = reader.float32();
    row.lifetime = reader.int32();
    row.startDelay = reader.int32();
    row.scaleCurve = static_cast<ScaleCurve>(reader.int32());
    row.scale = reader.float32();
    row.scaleRandom = reader.float32();
    row.motion = static_cast<EffectMotion>(reader.int32());
    row.defaultAttack = reader.int32();
    row.hits = readFlag(reader);
    row.sound = reader.int32();
    row.front = readFlag(reader);
    row.frameDuration = reader.int32();
    std::ranges::copy(reader.bytes(row.frames.size()), row.frames.begin());
    // A list that opens with the restart mark has no cell to show, so the picture is shown whole.
    if (row.frames.front() >= file::kFrameRestart)
        row.frameDuration = 0;
    row.offset = readPoint(reader);
    row.velocity = readPoint(reader);
    row.acceleration = readPoint(reader);
    row.rotation = reader.float32();
    row.rotationRandom = reader.float32();
    row.flip = readFlag(reader);
    return row;
}

} // namespace

std::optional<EffectTable> EffectTable::read(std::string_view bytes)
{
    EffectTable table;
    RecordReader reader(bytes);
    reader.skip(file::kHeaderSize);

    while (!reader.isTruncated()) {
        const int blend = reader.int32();
        // The name is read before the blend is tested, because the closing entry has one too, and
        // the rows start after it.
        const std::string_view name = reader.text(file::kTextureNameSize);
        if (blend < 0)
            break;
        // Entries beyond the limit are still read, which keeps the reader in step, but are
        // dropped.
        if (table.textures.size() < file::kMaxTextures)
            table.textures.push_back({static_cast<EffectBlend>(blend), pictureFile(name)});
    }

    // A file with 150 rows fills 0 to 149; the others keep their defaults, including a type of 0.
    for (int number = 0; number < effect_row::kCount && reader.remaining() > 0; ++number) {
        table.rows[number] = readRow(reader);
        table.rows[number].type = number;
    }
    if (reader.isTruncated())
        return std::nullopt;
    return table;
}

} // namespace velorn
