/*
 * Reads the enemy table from its binary file into records, and answers questions about them: the
 * frame for a step, a picture's file name, a label's place in the script. The fields have no tags,
 * so they must be read in exactly the stored order. Counts and indices from the file are brought
 * into range or dropped here, and the users of the records rely on that.
 */
#include "game/dig/enemy/enemy_param.h"

#include "game/dig/record_reader.h"
#include "game/tools/text_format.h"

#include <algorithm>

namespace velorn {

namespace {

using namespace common::enemy_file;

constexpr int kStepsPerFrame = 2;
constexpr float kStretchUnit = 0.01f;

EnemyAnimation readAnimation(RecordReader& reader)
{
    EnemyAnimation animation;
    animation.picture = reader.int32();
    const int frameCount = std::clamp(reader.int32(), 0, kMaxFrames);
    // The three byte rows have their full length whatever the frame count is. All of it is read,
    // so that the reader stands at the next animation.
    const std::string_view cells = reader.bytes(kMaxFrames);
    const std::string_view stretchesX = reader.bytes(kMaxFrames);
    const std::string_view stretchesY = reader.bytes(kMaxFrames);

    // kNoStretch stands for 0: a byte 5 above it gives 0.05, one 5 below gives -0.05. Taken as
    // unsigned, bytes over 127 don't turn negative.
    const auto stretch = [](unsigned char stored) { return static_cast<float>(stored - kNoStretch) * kStretchUnit; };
    for (int frame = 0; frame < frameCount; ++frame) {
        // The remainder keeps the cell on the sheet.
        const int cell = static_cast<unsigned char>(cells[frame]) % (kSheetSide * kSheetSide);
        animation.frames.push_back({cell, stretch(stretchesX[frame]), stretch(stretchesY[frame])});
    }
    return animation;
}

std::vector<EnemyScriptEntry> readScript(RecordReader& reader)
{
    std::vector<EnemyScriptEntry> script;
    // Ends at the End command or at the full length. What is left unread does no harm, as the
    // script is the record's last field and each record has its own reader.
    while (std::ssize(script) < kScriptLength) {
        EnemyScriptEntry entry;
        entry.command = static_cast<EnemyCommand>(reader.int32());
        entry.argument = reader.int32();
        entry.wait = reader.int32();
        if (entry.command == EnemyCommand::End)
            break;
        script.push_back(entry);
    }
    // Put there in both cases, so that a script which fills its whole length ends with End as
    // well.
    script.push_back({EnemyCommand::End});
    return script;
}

tagEnemyParam readRecord(RecordReader reader)
{
    tagEnemyParam record;
    record.index = reader.int32();
    record.pictureCount = std::clamp(reader.int32(), 1, kMaxPictures);
    record.name = reader.text(kNameSize);
    record.offsetX = reader.float32();
    record.offsetY = reader.float32();
    record.scale = reader.float32();
    record.behaviour = static_cast<EnemyBehaviour>(reader.int32());
    for (EnemyAnimation& animation : record.animations)
        animation = readAnimation(reader);
    record.script = readScript(reader);
    return record;
}

} // namespace

EnemyFrame EnemyAnimation::frameAt(int steps) const
{
    // Each frame lasts two steps and the row repeats: with 3 frames, step 5 shows frame 2 and step
    // 6 frame 0 again.
    return frames.empty() ? EnemyFrame{} : frames[static_cast<std::size_t>(steps / kStepsPerFrame) % frames.size()];
}

std::string tagEnemyParam::pictureFile(int picture) const
{
    // The first picture has no number and the second has 2: picture 0 of "a" is a.qvp, picture 1
    // is a2.qvp.
    return picture > 0 ? formatText("enemy/%s%d.qvp", name, picture + 1) : formatText("enemy/%s.qvp", name);
}

std::optional<int> tagEnemyParam::findLabel(EnemyCommand label) const
{
    const auto found = std::ranges::find(script, label, &EnemyScriptEntry::command);
    return found == script.end() ? std::nullopt : std::optional(static_cast<int>(found - script.begin()));
}

std::vector<tagEnemyParam> readEnemyParams(std::string_view file)
{
    RecordReader reader(file);
    reader.skip(kHeaderSize);
    std::vector<tagEnemyParam> records;
    // A last piece shorter than a record is left out.
    while (reader.remaining() >= kRecordSize) {
        tagEnemyParam record = readRecord(RecordReader(reader.bytes(kRecordSize)));
        if (record.index >= 0 && record.index < kKindCount)
            records.push_back(std::move(record));
    }
    return records;
}

} // namespace velorn
