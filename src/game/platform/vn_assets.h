#pragma once

#include "engine/base/object.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/platform/vn_assets_delegate_protocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velorn {

/// Updates one asset package: compares versions on the main thread, then downloads and unpacks on a worker of its own.
/// Destroying it stops the worker and waits for it.
class VnAssets : public engine::Object {
public:
    using ErrorCode = VnAssetsError;
    using Version = VnDataVersionEntity::Version;

    /// For a record of the game manager's data-version entity.
    explicit VnAssets(const Version& version);
    ~VnAssets() override;

    /// Fetches the version file on the HTTP client's thread. `done` gets, on the main thread, false when it names the
    /// installed version or cannot be fetched. A later check makes the answer of an earlier one count for nothing.
    virtual void checkUpdate(std::function<void(bool needsUpdate)> done);
    bool needsUpdate() const { return needsUpdate_; }
    /// Where checkUpdate() looks, and what it makes of the version file that came from there (none: it did not).
    std::string versionAddress() const;
    bool takeServerVersion(const std::optional<std::string>& version);
    /// Starts the worker, when an update is needed and none is running.
    virtual void update();
    /// The share downloaded, as last reported.
    float percent() const;

    /// Whether any package's worker is still downloading or unpacking.
    static bool isAnyWorking();

    /// The installed version.
    std::string getVersion() const;
    void deleteVersion();

    void setDelegate(VnAssetsDelegateProtocol* delegate) { delegate_ = delegate; }
    /// In seconds; 0 leaves it to the transfer library.
    void setConnectionTimeout(int seconds) { connectionTimeout_ = seconds; }
    int getConnectionTimeout() const { return connectionTimeout_; }

    /// Stops the worker and drops what it has not reported yet.
    void finishHelper();
    /// Reports an error with the next frame; nothing before the first update().
    void sendErrorMessage(ErrorCode code);

private:
    class Helper;

    /// Looked up each time, because the entity may rebuild its list. None when it no longer has the package.
    Version* record() const;
    std::string addressOf(const std::string& file) const;

    /// Repository packages unpack where the repository files live, the others into the download folder.
    void checkStoragePath(bool isRepository);

    const Version names_;
    std::string storagePath_;
    std::string serverVersion_;
    bool needsUpdate_ = false;
    int checkCount_ = 0;
    int connectionTimeout_ = 0;
    VnAssetsDelegateProtocol* delegate_ = nullptr;
    std::unique_ptr<Helper> helper_;
};

} // namespace velorn
