#pragma once

namespace velorn {

enum class VnAssetsError {
    CreateFile,   ///< Storage refuses to hold the zip or what it unpacks to, for another reason than room.
    Network,      ///< A transfer failed or stalled.
    NoNewVersion, ///< Not a failure.
    Uncompress,
    StorageFull, ///< The package would leave too little room for the saves, or the disk is full.
};

/// Hears, on the main thread, how the update of one asset package goes, or of all of them.
class VnAssetsDelegateProtocol {
public:
    virtual void onError(VnAssetsError /*code*/) {}
    /// From one package.
    virtual void onProgress(float /*percent*/) {}
    /// From the manager: how many packages have arrived, and the average share of those that need an update.
    virtual void onTotalProgress(int /*finished*/, float /*percent*/) {}
    virtual void onSuccess() {}
    virtual void onFail() {}

protected:
    ~VnAssetsDelegateProtocol() = default;
};

} // namespace velorn
