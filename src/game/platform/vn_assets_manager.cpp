/*
 * Keeps a list of packages and updates the outdated ones, at most kMaxRunning at a time.
 * setDownloadURL() builds the list, checkUpdate() fetches the version files and counts what is
 * outdated, and updateStart() fills the slots; a package that reports onSuccess() frees its slot
 * for the next. A new check sets the counters and next_ back, and check_ marks the one check whose
 * answer still counts.
 */
#include "game/platform/vn_assets_manager.h"

#include "game/app/vn_game_manager.h"
#include "game/net/transfer.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_assets.h"

#include <utility>

namespace velorn {
namespace {

constexpr float kComplete = 100;

VnDataVersionEntity& dataVersions()
{
    return VnGameManager::getInstance().getDataVersionEntity();
}

} // namespace

VnAssetsManager::VnAssetsManager() = default;

VnAssetsManager::~VnAssetsManager()
{
    clearAllAssetList();
}

void VnAssetsManager::setDownloadURL(std::string url)
{
    // The old packages go first, since setupAssetList() only appends; the new ones are made once
    // the entity holds the new address.
    clearAllAssetList();
    dataVersions().setDownloadURL(std::move(url));
    setupAssetList();
    setupDownloadParameter();
}

void VnAssetsManager::setupAssetList()
{
    for (std::size_t index = 0; index < dataVersions().versions.size(); ++index) {
        // A null result is skipped, so a position in packages_ need not equal the index in the
        // entity's list.
        if (VnAssets* package = dataVersions().makeAssetFromIndex(index)) {
            package->setConnectionTimeout(VnHttpProxy::kConnectTimeout);
            package->setDelegate(this);
            packages_.emplace_back(package);
        }
    }
}

void VnAssetsManager::setupDownloadParameter()
{
    remaining_ = total_ = running_ = 0;
    succeeding_ = true;
    next_ = 0;
}

struct VnAssetsManager::Check {
    std::function<void(bool)> done;
};

void VnAssetsManager::checkUpdate(std::function<void(bool anyNeedsUpdate)> done)
{
    setupDownloadParameter();
    std::vector<std::string> addresses;
    for (VnAssets* package : packages_) {
        // What an earlier update left behind must not count in this one's progress.
        package->finishHelper();
        addresses.push_back(package->versionAddress());
    }
    // The version files come together on a thread of their own, so that the frames go on meanwhile.
    check_ = std::make_shared<Check>(std::move(done));
    // Replies are matched by position, versions[at] for packages_[at]. The weak pointer is tested
    // before `this` is used: once the manager is gone, the list cleared or a newer check begun,
    // lock() gives null and the reply is dropped.
    fetchFiles(std::move(addresses),
               [this, check = std::weak_ptr(check_)](const std::vector<std::optional<std::string>>& versions) {
                   const std::shared_ptr<Check> current = check.lock();
                   if (!current)
                       return;
                   check_.reset();
                   for (std::size_t at = 0; at < versions.size() && at < packages_.size(); ++at)
                       total_ += packages_[at]->takeServerVersion(versions[at]);
                   remaining_ = total_;
                   // The counters are ready by now, so `done` may call updateStart() at once.
                   if (current->done)
                       current->done(total_ > 0);
               });
}

void VnAssetsManager::updateNext()
{
    // next_ keeps its place between calls: with ten outdated packages at 0 to 9, the first call
    // starts 0 to 7, and a success then starts 8.
    for (; next_ < packages_.size() && running_ < kMaxRunning; ++next_) {
        if (packages_[next_]->needsUpdate()) {
            packages_[next_]->update();
            ++running_;
        }
    }
}

void VnAssetsManager::deleteVersion()
{
    for (VnAssets* package : packages_)
        package->deleteVersion();
    dataVersions().save();
}

void VnAssetsManager::clearAllAssetList()
{
    for (VnAssets* package : packages_) {
        package->setDelegate(nullptr);
        package->finishHelper();
    }
    packages_.clear();
    // A check that is under way asked the packages that are gone.
    check_.reset();
}

void VnAssetsManager::onError(VnAssetsError code)
{
    if (code != VnAssetsError::NoNewVersion)
        succeeding_ = false;
    if (delegate_)
        delegate_->onError(code);
}

void VnAssetsManager::onProgress(float /*percent*/)
{
    float sum = 0;
    int finished = 0;
    for (const VnAssets* package : packages_) {
        sum += package->percent();
        finished += package->percent() >= kComplete;
    }
    // With total_ 4 and packages at 100, 100, 50 and 0, the sum 250 becomes 62.5 with 2 finished;
    // the test keeps a total_ of 0 from being a divisor.
    if (delegate_)
        delegate_->onTotalProgress(finished, total_ > 0 ? sum / static_cast<float>(total_) : sum);
}

void VnAssetsManager::onSuccess()
{
    handleResult();
}

void VnAssetsManager::handleResult()
{
    --running_;
    --remaining_;
    if (remaining_ > 0)
        updateNext();
    else if (delegate_ && succeeding_)
        delegate_->onSuccess();
    else
        onFail();
    // The listener may have let the manager go by now.
    dataVersions().save();
}

void VnAssetsManager::onFail()
{
    if (delegate_)
        delegate_->onFail();
}

} // namespace velorn
