/*
 * Maps server paths to files in the download directory, fetches those that are missing and writes
 * them there, so later calls find them on disk.
 */
#include "game/net/served_picture.h"

#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/net/transfer.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/vn_string_tool.h"

#include <utility>

namespace velorn {

void fetchServedPictures(const std::vector<std::string>& paths,
                         std::function<void(std::vector<std::optional<std::string>> files)> done)
{
    std::vector<std::optional<std::string>> files;
    std::vector<std::size_t> missing;
    std::vector<std::string> addresses;
    const std::string& origin = VnGameManager::getInstance().getDataVersionEntity().downloadURL();
    for (const std::string& path : paths) {
        // Slashes become underscores, which keeps the files in one flat directory: event/top.png
        // is stored as event_top.png.
        std::string file = VnFileController::downloadPath() + VnStringTool::replaceString(path, '/', '_');
        if (!engine::Files::instance().exists(file)) {
            // The size before the append is the index this file is about to get. With the second
            // of three files absent, missing holds 1.
            missing.push_back(files.size());
            addresses.push_back(origin + path);
        }
        files.emplace_back(std::move(file));
    }
    if (missing.empty()) {
        // With nothing to fetch, done runs before this function returns.
        done(std::move(files));
        return;
    }
    fetchFiles(std::move(addresses), [files = std::move(files), missing = std::move(missing), done = std::move(done)](
                                         const std::vector<std::optional<std::string>>& fetched) mutable {
        for (std::size_t at = 0; at < missing.size(); ++at) {
            std::optional<std::string>& file = files[missing[at]];
            // Entry number at of fetched belongs to files[missing[at]]; a failed write counts like
            // a failed fetch.
            if (at >= fetched.size() || !fetched[at] || !engine::writeBytesAtomically(*file, *fetched[at]))
                file.reset();
        }
        done(std::move(files));
    });
}

} // namespace velorn
