#pragma once

#include "engine/base/object.h"
#include "game/platform/vn_assets_delegate_protocol.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velorn {

class VnAssets;

/// Updates all asset packages, a few at a time. Its delegate gets onSuccess() when the last one is installed, and
/// onFail() for each one that fails; after a failure there is no final word.
class VnAssetsManager final : public VnAssetsDelegateProtocol {
public:
    static constexpr int kMaxRunning = 8;

    VnAssetsManager();
    VnAssetsManager(const VnAssetsManager&) = delete;
    VnAssetsManager& operator=(const VnAssetsManager&) = delete;
    ~VnAssetsManager();

    void setDelegate(VnAssetsDelegateProtocol* delegate) { delegate_ = delegate; }
    /// Stores the address in the data-version entity, and builds the list of packages anew.
    void setDownloadURL(std::string url);

    /// Asks for every package's version on the HTTP client's thread. `done` gets, on the main thread, true when any
    /// needs an update; it is never called once the manager is gone or a newer check has begun.
    void checkUpdate(std::function<void(bool anyNeedsUpdate)> done);
    void updateStart() { updateNext(); }
    /// The number of packages that need an update, and of those that are being updated now.
    int total() const { return total_; }
    int running() const { return running_; }

    /// Makes every package count as not installed, and saves that.
    void deleteVersion();
    /// Stops the updates that are running.
    void clearAllAssetList();

    // From the packages.
    void onError(VnAssetsError code) override;
    void onProgress(float percent) override;
    void onSuccess() override;
    void onFail() override;

private:
    void setupAssetList();
    void setupDownloadParameter();
    void updateNext();
    /// A package is installed: start the next one, or tell how the whole update went.
    void handleResult();

    std::vector<engine::Ref<VnAssets>> packages_;
    int remaining_ = 0;
    int total_ = 0;
    int running_ = 0;
    bool succeeding_ = true;
    VnAssetsDelegateProtocol* delegate_ = nullptr;
    std::size_t next_ = 0;
    struct Check;
    std::shared_ptr<Check> check_;
};

} // namespace velorn
