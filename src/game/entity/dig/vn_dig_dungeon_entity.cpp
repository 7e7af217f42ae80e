/*
 * Passes the requests and answers of a dig to the methods that build or read them, and holds the
 * digest and the item type check that those methods share. Until setDigSystem has handed over the
 * dig state, no body is built and no answer is read. Apart from that, it fills a table of enemy
 * picture names from a binary file, and getEnemyFileName looks them up by index.
 */
#include "game/entity/dig/vn_dig_dungeon_entity.h"

#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "game/dig/record_reader.h"
#include "game/entity/fields.h"
#include "game/net/vn_api.h"
#include "game/net/vn_json.h"

namespace velorn {
namespace {

constexpr std::string_view kEnemyFile = "dig/enm.qvd";
constexpr std::size_t kEnemyFileHeaderSize = 4;
constexpr std::size_t kEnemyRecordSize = 9384;
constexpr std::size_t kPictureCountSize = 4;
constexpr std::size_t kMaxEnemyNameLength = 63;

} // namespace

VnDigDungeonEntity::VnDigDungeonEntity() : VnEntity(kId)
{
    itemMaster_.load();
    missionMaster_.load();
}

void VnDigDungeonEntity::setDigSystem(dig_system& system, VnFllowEntity& selections)
{
    system_ = &system;
    selections_ = &selections;
}

std::optional<engine::Dictionary> VnDigDungeonEntity::fetchRequestBody(VnAPI api) const
{
    if (!system_)
        return std::nullopt;
    switch (api) {
    case VnAPI::DungeonStart: return startBody();
    case VnAPI::DungeonEnd: return endBody();
    case VnAPI::DungeonRetire: return retireBody();
    case VnAPI::DungeonContinue: return continueBody();
    default: return std::nullopt;
    }
}

void VnDigDungeonEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    if (!system_)
        return;
    const engine::Dictionary* body = response["body"].ifDictionary();
    // Start and end are skipped when the body is not an object. Continue goes on without one,
    // because dungeonContinue still has to clear its success flag. A retire answer is not read.
    if (api == VnAPI::DungeonStart && body)
        dungeonStart(*body);
    else if (api == VnAPI::DungeonEnd && body)
        dungeonEnd(*body);
    else if (api == VnAPI::DungeonContinue)
        dungeonContinue(response["body"]);
}

std::string VnDigDungeonEntity::digest(const engine::Value& value)
{
    std::string text = VnJson::convertObject(value);
    // White space inside string values goes too, so "a b" counts as "ab".
    std::erase_if(text, [](char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; });
    return engine::md5Hex(text);
}

bool VnDigDungeonEntity::isItemOfType(int itemId, ItemType type) const
{
    const auto* item = itemMaster_.getItemMasterFromId(itemId);
    return item && item->type == type;
}

void VnDigDungeonEntity::initEnemyFileList()
{
    const std::optional<std::string> file = engine::Files::instance().read(kEnemyFile);
    if (!file)
        return;
    RecordReader reader(*file);
    reader.skip(kEnemyFileHeaderSize);
    // Cutting out a whole record moves the reader on by the full size, though just the front of it
    // is used. A partial record at the end is ignored, and an index outside 0 to 255 is skipped.
    while (reader.remaining() >= kEnemyRecordSize) {
        RecordReader record(reader.bytes(kEnemyRecordSize));
        std::string* name = elementAt(enemyFileNames_, record.int32());
        record.skip(kPictureCountSize);
        if (name)
            *name = record.text(kMaxEnemyNameLength);
    }
}

std::string VnDigDungeonEntity::getEnemyFileName(int enemyIndex) const
{
    return copyOrFresh(elementAt(enemyFileNames_, enemyIndex));
}

} // namespace velorn
