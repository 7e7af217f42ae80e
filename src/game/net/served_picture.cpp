#include "game/net/served_picture.h"

#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/net/transfer.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/vn_string_tool.h"

namespace velorn {

void fetchServedPicture(std::string_view path, std::function<void(std::optional<std::string> file)> done)
{
    std::string file = VnFileController::downloadPath() + VnStringTool::replaceString(path, '/', '_');
    if (engine::Files::instance().exists(file)) {
        done(std::move(file));
        return;
    }
    const std::string& origin = VnGameManager::getInstance().getDataVersionEntity().downloadURL();
    fetchFile(origin + std::string(path),
              [file = std::move(file), done = std::move(done)](const std::optional<std::string>& bytes) {
                  const bool kept = bytes && engine::writeBytesAtomically(file, *bytes);
                  done(kept ? std::optional(file) : std::nullopt);
              });
}

} // namespace velorn
