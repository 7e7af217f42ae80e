#include "game/platform/vn_assets_manager.h"

#include "game/app/vn_game_manager.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_assets.h"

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
    clearAllAssetList();
    dataVersions().setDownloadURL(std::move(url));
    setupAssetList();
    setupDownloadParameter();
}

void VnAssetsManager::setupAssetList()
{
    for (std::size_t index = 0; index < dataVersions().versions.size(); ++index) {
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

bool VnAssetsManager::checkUpdate()
{
    setupDownloadParameter();
    for (VnAssets* package : packages_) {
        // What an earlier update left behind must not count in this one's progress.
        package->finishHelper();
        total_ += package->checkUpdate();
    }
    remaining_ = total_;
    return total_ > 0;
}

void VnAssetsManager::updateNext()
{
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
    if (delegate_)
        delegate_->onTotalProgress(finished, total_ > 0 ? sum / static_cast<float>(total_) : sum);
}

void VnAssetsManager::onSuccess()
{
    --running_;
    --remaining_;
    dataVersions().save();
    if (remaining_ > 0)
        updateNext();
    else if (delegate_ && succeeding_)
        delegate_->onSuccess();
    else
        onFail();
}

void VnAssetsManager::onFail()
{
    if (delegate_)
        delegate_->onFail();
}

} // namespace velorn
