#include "game/entity/user/vn_user_entity.h"

#include "common/settings.h"
#include "engine/io/settings_store.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/fields.h"
#include "game/net/vn_crypt.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_device.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"

#include <algorithm>

namespace velorn {
namespace {

using Pattern = common::ScramblePattern;

constexpr const char* kSessionKey = "kkk";
constexpr const char* kCipherKeyKey = "ccc";
constexpr const char* kPatternKey = "spt";

constexpr auto kPatternFields =
    fields(field("mar", &Pattern::operations, listOf(asText)), field("xar", &Pattern::keys, listOf(asText)),
           field("sar", &Pattern::permutations, listOf(listOf(asText))));

} // namespace

struct VnUserEntity::Stored {
    // The pattern is stored between these two, by getScrambleDictionaryData() and decodeScrambleDataFromDictionary().
    static constexpr auto kFieldsBeforePattern =
        fields(flattened(&VnUserEntity::account_,
                         fields(field("uid", &Account::userId), field("udid", &Account::udid),
                                field("varnex_uuid", &Account::varnexUuid), field("did", &Account::deviceToken),
                                field("varnex_tag_name", &Account::varnexTagName))),
               field("code", &VnUserEntity::code_),
               flattened(&VnUserEntity::account_,
                         fields(field("invite_uid", &Account::inviteUid), field("name", &Account::name))));
    static constexpr auto kFieldsAfterPattern =
        fields(flattened(&VnUserEntity::account_, fields(field("shoud_down_load", &Account::shoudDownload, asDigit),
                                                         field("boot_count", &Account::bootCount))));
};

VnUserEntity::VnUserEntity() : VnEntity(kId)
{
    setup();
}

void VnUserEntity::setup()
{
    account_ = Account();
    untradables.clear();
    load();
}

std::optional<engine::Dictionary> VnUserEntity::encodeToDictionary() const
{
    const VnHttpProxy& proxy = VnHttpProxy::getInstance();
    engine::Dictionary dictionary{{kSessionKey, proxy.session()}, {kCipherKeyKey, proxy.cipherKey()}};
    Stored::kFieldsBeforePattern.writeTo(*this, dictionary);
    // A pattern is kept only beside the session that it was handed out to: once that is forgotten, the server would
    // refuse the pattern at every login.
    if (auto pattern = getScrambleDictionaryData(); pattern && account_.usesServerPattern && !proxy.session().empty())
        dictionary.set(kPatternKey, std::move(*pattern));
    Stored::kFieldsAfterPattern.writeTo(*this, dictionary);
    return dictionary;
}

void VnUserEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    if (const auto* session = dictionary[kSessionKey].ifString())
        VnHttpProxy::getInstance().setSession(*session);
    if (const auto* key = dictionary[kCipherKeyKey].ifString())
        VnHttpProxy::getInstance().setCipherKey(*key);
    Stored::kFieldsBeforePattern.read(*this, dictionary);
    Stored::kFieldsAfterPattern.read(*this, dictionary);
    // Without its session a pattern can only be refused; so the login goes under the built-in one.
    if (!VnHttpProxy::getInstance().session().empty())
        decodeScrambleDataFromDictionary(dictionary[kPatternKey]);
}

std::optional<engine::Dictionary> VnUserEntity::getScrambleDictionaryData() const
{
    if (!account_.pattern)
        return std::nullopt;
    return kPatternFields.write(*account_.pattern);
}

void VnUserEntity::decodeScrambleDataFromDictionary(const engine::Value& stored)
{
    if (!stored.ifDictionary())
        return;
    Pattern pattern;
    for (const engine::Value& operation : stored["mar"].array())
        pattern.operations.push_back(toIntFromObject(operation));
    listOf(asText).read(pattern.keys, stored["xar"]);
    for (const engine::Value& permutation : stored["sar"].array()) {
        if (permutation.ifArray())
            listOf(asText).read(pattern.permutations.emplace_back(), permutation);
    }
    finalizeScramblePattern(std::move(pattern));
}

void VnUserEntity::makeNewUDID()
{
    account_.udid = VnDevice::getUUID();
}

void VnUserEntity::makeNewVarnexUUID()
{
    account_.varnexUuid = VnDevice::getVarnexUUID();
}

void VnUserEntity::saveCoreDataToUserDefault() const
{
    if (account_.udid.empty() || account_.varnexUuid.empty())
        return;
    engine::settings_store::set(kCoreDataSetting,
                                VnCrypt::encrypt(account_.udid + account_.varnexUuid, common::settings::kCoreDataKey));
}

void VnUserEntity::resetID()
{
    account_.userId = 0;
    account_.udid.clear();
    account_.varnexUuid.clear();
    account_.name.clear();
    resetSessionAndCryptKey();
}

std::string VnUserEntity::getInviteCodeSring() const
{
    return VnStringTool::make9DigitString(code_);
}

std::string VnUserEntity::getInviteCodeDigitString() const
{
    return formatText("%09d", code_);
}

int VnUserEntity::getScrambleType() const
{
    return account_.usesServerPattern ? VnHttpProxy::kScrambleWithCurrent : VnHttpProxy::kScrambleWithDefault;
}

void VnUserEntity::resetSessionAndCryptKey()
{
    account_.usesServerPattern = false;
    VnHttpProxy::getInstance().resetSessionAndCipherKey();
}

bool VnUserEntity::finalizeScramblePattern(Pattern pattern)
{
    if (!VnHttpProxy::getInstance().setCurrentPattern(pattern))
        return false;
    account_.pattern = std::move(pattern);
    account_.usesServerPattern = true;
    return true;
}

void VnUserEntity::readStamina(const engine::Dictionary& report)
{
    fields(field("cycle_sec", &Account::staminaRecoverCycle), field("next_sec", &Account::nextStaminaUpdateTime),
           field("max_value", &Account::staminaMax), field("now_value", &Account::stamina))
        .read(account_, report);

    account_.staminaFullTime = 0;
    if (account_.nextStaminaUpdateTime < 1)
        return;
    const std::int64_t pointsAfterNext =
        std::max<std::int64_t>(std::int64_t{account_.staminaMax} - account_.stamina - 1, 0);
    account_.staminaFullTime = VnGameManager::getInstance().getServerTime() + account_.nextStaminaUpdateTime +
                               clampToInt(pointsAfterNext * account_.staminaRecoverCycle);
}

std::int64_t VnUserEntity::secondsToFullStamina() const
{
    return account_.staminaFullTime - VnGameManager::getInstance().getServerTime();
}

int VnUserEntity::getStaminaNow() const
{
    const std::int64_t rest = secondsToFullStamina();
    const std::int64_t missing = std::int64_t{account_.staminaMax} - account_.stamina;
    if (rest <= 0 || missing <= 0)
        return account_.staminaMax;
    std::int64_t recovered = clampToInt(missing * account_.staminaRecoverCycle) - rest;
    if (account_.staminaRecoverCycle > 0)
        recovered /= account_.staminaRecoverCycle;
    return std::min(clampToInt(account_.stamina + recovered), account_.staminaMax);
}

int VnUserEntity::getStaminaPercent() const
{
    if (account_.staminaMax <= 0)
        return 0;
    const auto now = static_cast<float>(getStaminaNow());
    return static_cast<int>(now / static_cast<float>(account_.staminaMax) * 100);
}

int VnUserEntity::getStaminaRestFullTime() const
{
    const std::int64_t rest = secondsToFullStamina();
    return rest > 0 && account_.staminaRecoverCycle > 0 ? static_cast<int>(rest % account_.staminaRecoverCycle) : 0;
}

} // namespace velorn
