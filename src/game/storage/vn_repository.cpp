#include "game/storage/vn_repository.h"

#include "common/stored_file.h"
#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "game/entity/vn_entity.h"
#include "game/net/vn_json.h"
#include "game/storage/vn_file_controller.h"
#include "game/storage/vn_file_utils.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace velorn {
namespace {

/// The size word exceeds the text's length by a random amount below this.
constexpr int kSlackRange = 200;

/// What the server cannot give back: the account, and the server that it lives on; how far the player has come in the
/// tutorial, which only this device counts; the player's sound settings.
constexpr VnEntityId kCopiedEntities[] = {VnEntityId::Default, VnEntityId::User, VnEntityId::Tutorial,
                                          VnEntityId::Audio};
constexpr std::string_view kCopySuffix = ".bak";

/// Whether the last write failed, and whether the player has heard of it since.
struct Health {
    bool failing = false;
    bool told = false;
};

Health& health()
{
    static Health health;
    return health;
}

std::string pathOf(const VnEntity& entity)
{
    return VnFileController::repositoryPath() + common::repositoryFileName(static_cast<int>(entity.entityId()));
}

bool keepsCopy(const VnEntity& entity)
{
    return std::ranges::find(kCopiedEntities, entity.entityId()) != std::end(kCopiedEntities);
}

/// The stored record, or a none value when the bytes hold none for this entity.
engine::Value storedRecord(const std::optional<std::string>& file, std::string_view key)
{
    const auto capacity = file ? common::sizeWord(*file) : std::nullopt;
    const auto text = capacity ? VnFileUtils::decryptRepositoryData(
                                     std::string_view(*file).substr(common::kSizeWordLength), *capacity, key)
                               : std::nullopt;
    engine::Value record = text ? VnJson::JSONObjectWithString(*text) : engine::Value();
    return record.ifDictionary() ? std::move(record) : engine::Value();
}

/// The copy that the game comes with, for the master tables: none for the player's own files.
std::optional<std::string> packagedCopy(const VnEntity& entity)
{
    const std::string name = "repo/" + common::repositoryFileName(static_cast<int>(entity.entityId()));
    const engine::Files& files = engine::Files::instance();
    return files.exists(name) ? files.read(name) : std::nullopt;
}

} // namespace

bool VnRepository::saveEntity(const VnEntity& entity)
{
    const std::string text = entity.encodeToJson();
    if (text.empty())
        return false;
    VnRandTool::initRandom();
    const int slack = VnRandTool::makeRandom() % kSlackRange;
    const std::string key = md5FromEntity(entity);
    const std::string path = pathOf(entity);
    // Each write waits for the disk, and many a save changes nothing.
    std::optional<std::string> file = engine::readBytes(path);
    if (!file || common::decodeRepositoryFile(*file, key) != text) {
        file = common::encodeRepositoryFile(text, key, slack);
        if (!file) {
            engine::log("cannot save " + path + ": the text does not compress");
            return false;
        }
        if (!writeFile(path, *file))
            return false;
    }
    if (keepsCopy(entity) && engine::readBytes(path + std::string(kCopySuffix)) != file)
        writeFile(path + std::string(kCopySuffix), *file);
    return true;
}

bool VnRepository::loadEntity(VnEntity& entity)
{
    const std::string path = pathOf(entity);
    const std::string key = md5FromEntity(entity);
    const auto file = engine::readBytes(path);
    engine::Value record = storedRecord(file, key);
    bool found = file.has_value();
    if (!record.ifDictionary() && keepsCopy(entity)) {
        const std::string copyPath = path + std::string(kCopySuffix);
        const auto copy = engine::readBytes(copyPath);
        found = found || copy;
        record = storedRecord(copy, key);
        if (copy && record.ifDictionary()) {
            engine::log(path + " cannot be read: its last good copy takes its place");
            writeFile(path, *copy);
        } else if (found) {
            engine::log("neither " + path + " nor its copy can be read");
        }
    }
    // A damaged master table would leave every unit, item or dungeon blank until the masters are fetched again. The
    // game's own copy may be older than the one downloaded, but it is whole. The damaged file stays for the next
    // master update or repair to replace.
    if (!record.ifDictionary() && found) {
        record = storedRecord(packagedCopy(entity), key);
        if (record.ifDictionary())
            engine::log(path + " cannot be read: the game's own copy stands in");
    }
    if (const auto* dictionary = record.ifDictionary())
        entity.decodeDictionary(*dictionary);
    return found;
}

std::string VnRepository::md5FromEntity(const VnEntity& entity)
{
    return common::repositoryKey(static_cast<int>(entity.entityId()));
}

bool VnRepository::writeFile(const std::string& path, std::string_view bytes)
{
    // The folder may have been deleted under the running game: it is made again, as at the start.
    bool written = engine::writeBytesAtomically(path, bytes);
    if (!written && errno == ENOENT) {
        std::error_code failure;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
        written = !failure && engine::writeBytesAtomically(path, bytes);
    }
    if (written) {
        health() = {};
        return true;
    }
    engine::log("cannot save " + path + ": " + std::strerror(errno));
    health().failing = true;
    return false;
}

bool VnRepository::takeUntoldFailure()
{
    if (!health().failing || health().told)
        return false;
    health().told = true;
    return true;
}

} // namespace velorn
