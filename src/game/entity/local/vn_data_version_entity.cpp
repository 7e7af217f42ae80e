#include "game/entity/local/vn_data_version_entity.h"

#include "common/asset_packages.h"
#include "game/entity/fields.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_assets.h"
#include "game/tools/text_format.h"

#include <algorithm>

namespace velorn {
namespace {

using Version = VnDataVersionEntity::Version;

constexpr const char* kNoVersion = "0";
constexpr std::string_view kMasterDataPackage = "repo";

constexpr auto kVersionFields =
    fields(field("key_package_url", &Version::packageUrl), field("key_version_url", &Version::versionUrl),
           field("key_cur_version", &Version::currentVersion), field("key_dwn_version", &Version::downloadedVersion),
           field("key_tmp_file", &Version::temporaryFile),
           field("key_is_repo", &Version::isRepository, onlyIf(engine::Value::Kind::String, asDigit)));

std::string fileOf(const std::string& package, std::string_view extension)
{
    return std::string(package).append(common::kPackagePlatformSuffix).append(extension);
}

std::string zipOf(const std::string& package)
{
    return fileOf(package, ".zip");
}

} // namespace

struct VnDataVersionEntity::Stored {
    static constexpr auto kFields =
        fields(field("key_url_version", &VnDataVersionEntity::urlDataVersion_),
               field("key_version_list", &VnDataVersionEntity::versions, listOf(kVersionFields)));
};

std::optional<engine::Dictionary> VnDataVersionEntity::encodeToDictionary() const
{
    return Stored::kFields.write(*this);
}

void VnDataVersionEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    Stored::kFields.read(*this, dictionary);
}

std::optional<Version> VnDataVersionEntity::makeVersion(std::size_t index)
{
    const auto& packages = common::assetPackageNames();
    if (index >= packages.size())
        return std::nullopt;
    const std::string& name = packages[index];
    return Version{.packageUrl = zipOf(name),
                   .versionUrl = fileOf(name, ".v"),
                   .currentVersion = kNoVersion,
                   .downloadedVersion = kNoVersion,
                   .temporaryFile = formatText("dtmp_%s.zip", name),
                   .isRepository = name.starts_with(kMasterDataPackage)};
}

void VnDataVersionEntity::initializeVersionList()
{
    for (std::size_t index = 0; auto version = makeVersion(index); ++index)
        versions.push_back(std::move(*version));
}

void VnDataVersionEntity::updateVersionList()
{
    newData = false;
    dropIgnoreVersion();
    detectNewVersion();
}

// Here and below whole names are compared, as one name may begin with another: "dig", "dig_layout".
void VnDataVersionEntity::dropIgnoreVersion()
{
    for (Version& version : versions) {
        version.enabled = std::ranges::any_of(
            common::assetPackageNames(), [&](const std::string& name) { return zipOf(name) == version.packageUrl; });
    }
}

void VnDataVersionEntity::detectNewVersion()
{
    const std::size_t known = versions.size();
    for (std::size_t index = 0; auto version = makeVersion(index); ++index) {
        if (!findBy(versions, &Version::packageUrl, version->packageUrl))
            versions.push_back(std::move(*version));
    }
    if (versions.size() != known)
        save();
}

VnAssets* VnDataVersionEntity::makeAssetFromIndex(std::size_t index)
{
    if (index >= versions.size() || !versions[index].enabled)
        return nullptr;
    return engine::make<VnAssets>(versions[index]);
}

void VnDataVersionEntity::setDownloadURL(std::string url)
{
    downloadUrl_ = std::move(url);
    save();
}

void VnDataVersionEntity::setUrlDataVersion(int version)
{
    const bool changed = version != urlDataVersion_;
    urlDataVersion_ = version;
    if (changed && !VnSceneManager::getInstance().isNowTitleController()) {
        save();
        newData = true;
    }
}

} // namespace velorn
