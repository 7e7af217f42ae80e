#include "game/net/served_picture.h"

#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/net/transfer.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/vn_string_tool.h"

namespace velorn {

std::optional<std::string> fetchServedPicture(std::string_view path)
{
    std::string file = VnFileController::downloadPath() + VnStringTool::replaceString(path, '/', '_');
    if (engine::Files::instance().exists(file))
        return file;

    const std::string& origin = VnGameManager::getInstance().getDataVersionEntity().downloadURL();
    const std::optional<std::string> bytes = fetchBytes(origin + std::string(path));
    if (!bytes || !engine::writeBytesAtomically(file, *bytes))
        return std::nullopt;
    return file;
}

} // namespace velorn
