#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

class VnAssets;

/// The downloadable asset packages with the version installed of each, and the data version that the server announces.
/// Owned by the game manager.
class VnDataVersionEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DataVersion;

    /// One package. Its two addresses are file names below the download folder.
    struct Version {
        std::string packageUrl;
        std::string versionUrl;
        /// "0" stands for none.
        std::string currentVersion;
        std::string downloadedVersion;
        /// The zip's local name while it downloads.
        std::string temporaryFile;
        /// False for a package that the game no longer has.
        bool enabled = true;
        /// Whether it unpacks into the repository directory.
        bool isRepository = false;
    };

    VnDataVersionEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// The record of a package that has never been downloaded; none past the end of the package table.
    static std::optional<Version> makeVersion(std::size_t index);
    /// Appends a record for every package.
    void initializeVersionList();
    void clearAllVersionList() { versions.clear(); }
    /// Clears the new-data flag, and brings a list that an older program saved in line with the package table.
    void updateVersionList();

    /// An updater that works on record `index`; none past the list or for a disabled record.
    VnAssets* makeAssetFromIndex(std::size_t index);

    const std::string& downloadURL() const { return downloadUrl_; }
    /// Saves.
    void setDownloadURL(std::string url);
    /// Names the download folder.
    int urlDataVersion() const { return urlDataVersion_; }
    /// Outside the title scene, where the update is about to run anyway, a change is saved and raises `newData`.
    void setUrlDataVersion(int version);

    std::vector<Version> versions;
    bool newData = false;

private:
    struct Stored;

    void dropIgnoreVersion();
    void detectNewVersion();

    int urlDataVersion_ = 1;
    std::string downloadUrl_;
};

} // namespace velorn
