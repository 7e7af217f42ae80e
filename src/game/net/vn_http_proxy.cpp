/*
 * Builds the POST behind each game API call and sorts the error codes that come back. The server
 * information, fetched from the selected source row, sets the API address; makeHttpRequest puts it
 * before the API's path, so it has to be applied before requests are built. A body goes from JSON
 * through scrambling and Base64 into the header dictionary, which is then encrypted and sent
 * beside the session. The scramble type is read from the user entity, while the patterns, session
 * and cipher key are held here.
 */
#include "game/net/vn_http_proxy.h"

#include "common/settings.h"
#include "engine/base/digest.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/local/vn_default_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/net/transfer.h"
#include "game/net/vn_crypt.h"
#include "game/net/vn_http_request.h"
#include "game/net/vn_json.h"
#include "game/platform/vn_assets_manager.h"
#include "game/platform/vn_device.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"

namespace velorn {
namespace {

constexpr std::string_view kBoundary = "vnBoundary";
constexpr int kDeviceType = 2;

struct ServerSource {
    std::string url;
    std::string_view name;
};

// Built on first use and never shortened, so front() finds a row at every call.
std::vector<ServerSource>& serverSources()
{
    static std::vector<ServerSource> sources{{std::string(common::settings::kServerInfoUrl), "本番環境"}};
    return sources;
}

// Returns a copy, so that a missing row can be answered with a fresh empty one: with the single
// row above, 0 finds it, while -1 and 1 do not.
ServerSource serverSource(int index)
{
    return index >= 0 && index < VnHttpProxy::getUrlInfoNums() ? serverSources()[index] : ServerSource();
}

/// The fields of the server-information file, in their order.
enum InformationField : std::size_t { kApiUrl, kDownloadUrl, kMaintenanceUrl, kServerMode, kReviewFlag };

VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

} // namespace

VnHttpProxy& VnHttpProxy::getInstance()
{
    static VnHttpProxy instance;
    return instance;
}

VnHttpProxy::VnHttpProxy()
{
    // A saved index that no longer names a row is ignored, which leaves the selection at the
    // member's initial 0.
    setServerSourceIndex(loadedEntity<VnDefaultEntity>().serverIndex);
    initDefaultScrambleSettings();
    resetSessionAndCipherKey();
}

void VnHttpProxy::initDefaultScrambleSettings()
{
    // Only the base part is given, so isSet stays false: this pattern did not come from the
    // server.
    defaultPattern_ = {common::ScramblePattern::builtIn()};
}

void VnHttpProxy::resetSessionAndCipherKey()
{
    session_.clear();
    cipherKey_ = common::settings::kCipherKey;
}

void VnHttpProxy::setupServerInformation(std::shared_ptr<VnAssetsManager> assetsManager,
                                         std::function<void(bool received)> done)
{
    if (!assetsManager) {
        // Calling an empty std::function would throw, hence the test here and in the callback.
        if (done)
            done(false);
        return;
    }
    // Capturing this bare rests on the proxy being a function-local static, which lives until the
    // program exits.
    fetchServerInformation([this, assetsManager = std::move(assetsManager),
                            done = std::move(done)](const std::optional<std::string>& text) {
        if (text)
            applyServerInformation(*text, *assetsManager);
        // Called after the text has been applied, so that done can already use the new addresses.
        if (done)
            done(text.has_value());
    });
}

void VnHttpProxy::fetchServerInformation(std::function<void(std::optional<std::string> text)> received) const
{
    fetchFile(getSourceServerURL(serverSourceIndex_), std::move(received));
}

// Fields count by position and the later ones may be left out. With two fields, kDownloadUrl (1)
// is below the size and is read, but kMaintenanceUrl (2) is not, so the maintenance address, the
// mode and the review flag keep their old values.
void VnHttpProxy::applyServerInformation(const std::string& text, VnAssetsManager& assetsManager)
{
    const std::vector<std::string> fields = VnStringTool::split(text, ',');
    loadedEntity<VnDefaultEntity>().save();

    VnGameManager& game = VnGameManager::getInstance();
    setApiUrlBase(fields[kApiUrl]);
    if (fields.size() > kDownloadUrl)
        assetsManager.setDownloadURL(fields[kDownloadUrl]);
    if (fields.size() > kMaintenanceUrl)
        game.setMaintenanceUrl(fields[kMaintenanceUrl]);
    // Any text but exactly "sandbox" means production, an empty field included; the review flag
    // below leans the other way and needs exactly "submit".
    if (fields.size() > kServerMode)
        game.setProduction(fields[kServerMode] != "sandbox");
    if (fields.size() > kReviewFlag)
        game.setUnderReview(fields[kReviewFlag] == "submit");
    // Comes last, so that the production mode and the review flag are already set when purchases
    // are prepared.
    game.setupPurchase();
}

int VnHttpProxy::getUrlInfoNums()
{
    return static_cast<int>(serverSources().size());
}

std::string VnHttpProxy::getApiSettingName(int index)
{
    return std::string(serverSource(index).name);
}

std::string VnHttpProxy::getSourceServerURL(int index)
{
    return serverSource(index).url;
}

std::string VnHttpProxy::getDefaultSourceURL()
{
    return serverSources().front().url;
}

// Rewrites row 0 in place whichever row is selected; its name stays, and a fetch already under way
// keeps the old address.
void VnHttpProxy::setDefaultSourceURL(std::string url)
{
    serverSources().front().url = std::move(url);
}

std::string VnHttpProxy::getSettingServerName() const
{
    return getApiSettingName(serverSourceIndex_);
}

void VnHttpProxy::setServerSourceIndex(int index)
{
    if (index >= 0 && index < getUrlInfoNums())
        serverSourceIndex_ = index;
}

// The "vm" member tells the receiver how the body is scrambled. encodeScramble reads the same user
// entity value again later, so the type must not change between the two calls for one request.
engine::Dictionary VnHttpProxy::makeHttpHeader(const VnEntity& entity)
{
    const int dataVersion = VnGameManager::getInstance().getDataVersionEntity().urlDataVersion();
    return {
        {"os_name", VnDevice::getOSName()},
        {"os_ver", VnDevice::getOSVersion()},
        {"dev_model", VnDevice::getDeviceModel()},
        {"req_id", VnDevice::getUUID()},
        {"device_type", kDeviceType},
        {"uid", user().getUserId()},
        {"ent_id", static_cast<int>(entity.entityId())},
        {"vm", user().getScrambleType()},
        {"cp_env", engine::Dictionary{{"prg", VnGameManager::kProgramVersion}, {"data", dataVersion}}},
    };
}

// The length counts the bytes of the content alone, without the line break that follows it: "abc"
// is announced as 3.
std::string VnHttpProxy::makeMultiPart(std::string_view content, std::string_view boundary, std::string_view name)
{
    return formatText("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\nContent-Length: %d\r\n\r\n%s\r\n",
                      boundary, name, content.size(), content);
}

engine::Ref<VnHttpRequest> VnHttpProxy::makeHttpRequest(const VnEntity& entity, VnAPI api) const
{
    engine::Dictionary header = makeHttpHeader(entity);
    auto body = entity.fetchRequestBody(api);
    if (!body)
        return nullptr;
    const std::string bodyText = VnJson::convertObject(std::move(*body));
    // Scrambled bytes need not be text, and convertObject escapes only quotes and backslashes, so
    // they enter the JSON as Base64.
    header.set("vb", engine::encodeBase64(encodeScramble(bodyText)));
    // The digest is of the plain JSON, before scrambling. Both members come from the one bodyText,
    // so they cannot disagree about its formatting.
    header.set("vh", engine::md5Hex(bodyText));
    // Uses up the header, so "vb" and "vh" must be set before this.
    const std::string encryptedHeader = VnCrypt::encrypt(VnJson::convertObject(std::move(header)));

    auto request = engine::makeRef<VnHttpRequest>();
    request->method = engine::HttpRequest::Method::Post;
    request->url = apiUrlBase_ + std::string(apiPath(api));
    request->headers = {formatText("Content-Type: multipart/form-data; boundary=%s", kBoundary)};
    // The server expects the last boundary without its closing dashes.
    request->body = makeMultiPart(session_, kBoundary, "ss") + makeMultiPart(encryptedHeader, kBoundary, "dd") +
                    formatText("--%s\r\n", kBoundary);
    request->setAPI(api);
    request->setEntityId(entity.entityId());
    return request;
}

// The checks run in order of precedence: a required program version hides new data, and new data
// hides the code. A ban announced together with a higher minimum version is therefore sorted as
// NewProgramRequired. Those early answers also skip checkErrorCode, and with it the session reset.
VnResponseClass VnHttpProxy::checkError(VnApiError error, VnEntityId entityId)
{
    VnGameManager& game = VnGameManager::getInstance();
    if (game.versions().minimumProgram > VnGameManager::kProgramVersion)
        return VnResponseClass::NewProgramRequired;
    // A reference, so that the title scene's false is written to the entity. Elsewhere the flag is
    // left standing, and later answers are sorted as new data until something clears it.
    bool& newData = game.getDataVersionEntity().newData;
    // The title scene is about to download the new data anyway.
    if (VnSceneManager::getInstance().isNowTitleController())
        newData = false;
    return newData ? VnResponseClass::NewMasterData : checkErrorCode(error, entityId);
}

VnResponseClass VnHttpProxy::checkErrorCode(VnApiError error, VnEntityId entityId)
{
    // Tested before the code, so with these ids even VnApiError::None is a failure, and an expired
    // session is not reset.
    if (entityId == VnSceneManager::kNoEntityId || entityId == VnSceneManager::kNoResponse)
        return VnResponseClass::FailureWithoutRetry;
    switch (error) {
    case VnApiError::None:
    case VnApiError::AlsoSuccess: return VnResponseClass::Success;
    case VnApiError::Refused9004:
    case VnApiError::Refused90004:
    case VnApiError::Refused90005: return VnResponseClass::FailureWithoutRetry;
    case VnApiError::Inquiry: return VnResponseClass::Inquiry;
    case VnApiError::Banned: return VnResponseClass::Banned;
    case VnApiError::AccountUnknown: return VnResponseClass::UnknownAccount;
    // The session is reset before the retry result is returned, so that a repeated request does
    // not carry the expired one.
    case VnApiError::SessionExpired: user().resetSessionAndCryptKey(); break;
    case VnApiError::ServerStorageFull: break;
    }
    // Also reached by a code that the switch does not list.
    return VnResponseClass::FailureWithRetry;
}

bool VnHttpProxy::setCurrentPattern(const common::ScramblePattern& pattern)
{
    if (!pattern.isValid())
        return false;
    currentPattern_ = {pattern, true};
    return true;
}

// The type is looked up at each call and not kept with a request, so bytes decode properly only
// while the type and the pattern are still those they were encoded with.
std::string VnHttpProxy::encodeScramble(std::string_view text) const
{
    switch (user().getScrambleType()) {
    case kScrambleWithDefault: return encodeScrambleWithDefault(text);
    case kScrambleWithCurrent: return encodeScrambleWithCurrent(text);
    default: return std::string(text);
    }
}

std::string VnHttpProxy::decodeScramble(std::string_view bytes) const
{
    switch (user().getScrambleType()) {
    case kScrambleWithDefault: return decodeScrambleWithDefault(bytes);
    case kScrambleWithCurrent: return decodeScrambleWithCurrent(bytes);
    default: return std::string(bytes);
    }
}

std::string VnHttpProxy::encodeScrambleWithDefault(std::string_view text) const
{
    return encodeScrambleWithPattern(text, defaultPattern_);
}

std::string VnHttpProxy::decodeScrambleWithDefault(std::string_view bytes) const
{
    return decodeScrambleWithPattern(bytes, defaultPattern_);
}

std::string VnHttpProxy::encodeScrambleWithCurrent(std::string_view text) const
{
    return encodeScrambleWithPattern(text, currentPattern_);
}

std::string VnHttpProxy::decodeScrambleWithCurrent(std::string_view bytes) const
{
    return decodeScrambleWithPattern(bytes, currentPattern_);
}

std::string VnHttpProxy::encodeScrambleWithPattern(std::string_view text, const common::ScramblePattern& pattern)
{
    return common::scramble(text, pattern);
}

// Whatever trim takes off the ends is lost, so a round trip is exact only for texts without such
// ends, as a JSON object is. The unscrambled path in decodeScramble does not trim.
std::string VnHttpProxy::decodeScrambleWithPattern(std::string_view bytes, const common::ScramblePattern& pattern)
{
    return VnStringTool::trim(common::unscramble(bytes, pattern));
}

} // namespace velorn
