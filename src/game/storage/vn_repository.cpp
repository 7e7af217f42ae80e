#include "game/storage/vn_repository.h"

#include "common/stored_file.h"
#include "engine/io/files.h"
#include "game/entity/vn_entity.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/vn_rand_tool.h"

namespace velorn {
namespace {

/// The size word exceeds the text's length by a random amount below this.
constexpr int kSlackRange = 200;

std::string pathOf(const VnEntity& entity)
{
    return VnFileController::repositoryPath() + common::repositoryFileName(static_cast<int>(entity.entityId()));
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
    // Each write waits for the disk, and many a save changes nothing.
    const auto stored = engine::readBytes(pathOf(entity));
    if (stored && common::decodeRepositoryFile(*stored, key) == text)
        return true;
    const auto file = common::encodeRepositoryFile(text, key, slack);
    return file && engine::writeBytesAtomically(pathOf(entity), *file);
}

bool VnRepository::loadEntity(VnEntity& entity)
{
    const auto file = engine::readBytes(pathOf(entity));
    if (!file)
        return false;
    if (const auto text = common::decodeRepositoryFile(*file, md5FromEntity(entity)))
        entity.decodeJson(*text);
    return true;
}

std::string VnRepository::md5FromEntity(const VnEntity& entity)
{
    return common::repositoryKey(static_cast<int>(entity.entityId()));
}

} // namespace velorn
