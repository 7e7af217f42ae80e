// The requests and answers that concern the account itself.

#include "game/entity/item/reward_fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_device.h"
#include "game/tools/messages.h"

namespace velorn {
namespace {

using Tradable = VnUserEntity::TradableData;

constexpr int kStaminaNotificationId = 1;
/// "sq" spells each number of the operation list with this many digits.
constexpr std::size_t kOperationDigits = 2;

constexpr auto kTradableFields = fields(field("id", &Tradable::id), field("num", &Tradable::num),
                                        field("rewards", &Tradable::rewards, listOf(kRewardFields)));

// The entry's "id" is left out here, because readLoginBonuses uses it to choose which of the two
// bonuses the entry fills.
constexpr auto kReceivedBonusFields =
    fields(field("day", &LoginBonus::day), field("rewards", &LoginBonus::rewards, listOf(kRewardFields)));

} // namespace

// An empty dictionary is a request without parameters. Calls that are not listed go on to
// fetchShopRequestBody, which ends the chain with nullopt for those it does not know either.
std::optional<engine::Dictionary> VnUserEntity::fetchRequestBody(VnAPI api) const
{
    using engine::Dictionary;
    switch (api) {
    case VnAPI::UserData:
    case VnAPI::UserRecoveryStamina:
    case VnAPI::UserScramble:
    case VnAPI::UserCheckVarnex:
    case VnAPI::BonusReceive: return Dictionary();
    case VnAPI::UserRegist:
    case VnAPI::UserInherit: return Dictionary{{"udid", account_.udid}, {"varnex_uuid", account_.varnexUuid}};
    case VnAPI::UserLogin: return Dictionary{{"udid", account_.udid}, {"uid", asText.write(account_.userId)}};
    case VnAPI::UserChangeName: return Dictionary{{"name", account_.tmpName}};
    case VnAPI::UserSimpleData: return Dictionary{{"target_uid", account_.otherUid}};
    case VnAPI::UserBirthYearMonth: return Dictionary{{"birth_year_month", account_.birth}};
    case VnAPI::PushNotificationIdentifier: return Dictionary{{"did", account_.deviceToken}};
    default: return fetchShopRequestBody(api);
    }
}

// The body stays a plain value because its shape depends on the call: "charge/list" brings an
// array, most others a dictionary. `object` is null when it is no dictionary, and the cases that
// test it then change and save nothing.
void VnUserEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    const engine::Dictionary* object = body.ifDictionary();
    switch (api) {
    case VnAPI::UserData:
        if (object) {
            readUserData(*object);
            save();
        }
        break;
    case VnAPI::UserRegist:
        // The new user id stands beside the body at the top of the answer, so readKeyData, which
        // gets only the body, cannot read it.
        account_.userId = toIntFromObject(response["uid"]);
        readKeyData(body);
        save();
        break;
    case VnAPI::UserLogin:
        // "extra" also stands beside the body. Without it the flag keeps its last value.
        if (const auto* extra = response["extra"].ifDictionary())
            isNoName_ = toIntFromObject((*extra)["no_name"]) != 0;
        readKeyData(body);
        listOf(kTradableFields).read(untradables, body["untradables"]);
        save();
        break;
    case VnAPI::UserChangeName:
        // Only the verdict is stored. The account's name stays as it was until setName() or the
        // next "user/data" brings the new one.
        account_.nameError = static_cast<NameError>(resultCode(body, "status"));
        save();
        break;
    case VnAPI::UserRecoveryStamina:
        if (object) {
            // The report must be read before the notification is planned, because the planning
            // compares the new stamina with its maximum.
            readStamina(*object);
            save();
            scheduleStaminaNotification();
        }
        break;
    case VnAPI::UserSimpleData: readOtherPlayer(body); break;
    // Here and for "user/inherit" there is no save() after the call, as both readers save for
    // themselves once they have accepted the answer.
    case VnAPI::UserScramble:
        if (object)
            readScramblePattern(*object);
        break;
    case VnAPI::UserInherit:
        if (object)
            readInherit(*object);
        break;
    case VnAPI::BonusReceive:
        readLoginBonuses(body);
        save();
        break;
    default: fetchShopResponseBody(body, api);
    }
}

void VnUserEntity::readUserData(const engine::Dictionary& body)
{
    // The table stands inside the method because Account is private to the class. A group steps
    // into a nested dictionary: "ombry_coins" with "pay" 5 and "free" 20 sets payGold to 5 and
    // freeGold to 20.
    static constexpr auto kFields =
        fields(field("exp", &Account::exp), field("lv", &Account::level), field("coin", &Account::coin),
               field("gacha_point", &Account::gachaPoint), field("friend_max", &Account::maxFriend),
               field("max_unit", &Account::maxUnit), field("max_deck_cost", &Account::maxDeckCost),
               field("gacha_ticket", &Account::gachaTicket), field("legacy_soul", &Account::legacySoul),
               field("varnex", &Account::varnexEntry), field("charge_this_month", &Account::chargeThisMonth),
               field("max_charge_this_month", &Account::maxChargeThisMonth), field("invite_uid", &Account::inviteUid),
               field("is_open_ranking", &Account::isOpenRanking), field("name", &Account::name),
               field("birth_year_month", &Account::birth),
               group("ombry_coins", fields(field("pay", &Account::payGold), field("free", &Account::freeGold))));

    kFields.read(account_, body);
    // The code is kept outside Account, out of reach of the table above.
    code_ = toIntFromObject(body["code"]);
    // An answer without a stamina report leaves the earlier one in force.
    if (const auto* report = body["stamina"].ifDictionary())
        readStamina(*report);
}

void VnUserEntity::scheduleStaminaNotification() const
{
    if (account_.stamina >= account_.staminaMax)
        return;
    // Cancelling comes first, since after the push it would take away the new notification as
    // well. A delay of 0 or less pushes none.
    VnDevice::cancelAllNotification();
    if (const std::int64_t delay = secondsToFullStamina(); delay > 0)
        VnDevice::pushNotification(kStaminaNotificationId, static_cast<float>(delay),
                                   message("GAME_WORD_STAMINA_ALL_RECOVERED"));
}

// Shared by registration and login, whose callers save afterwards. Key and session are each
// replaced only when the answer holds a string for them, so a missing one leaves the proxy with
// what it has.
void VnUserEntity::readKeyData(const engine::Value& body)
{
    if (const auto* key = body["bb"].ifString())
        VnHttpProxy::getInstance().setCipherKey(*key);
    if (const auto* session = body["ss"].ifString())
        VnHttpProxy::getInstance().setSession(*session);
    asText.read(account_.varnexTagName, body["varnex_tag_name"]);
    readLoginBonuses(body);
}

void VnUserEntity::readLoginBonuses(const engine::Value& body)
{
    // Day 0 tells the screens that there is no daily bonus to show. An empty list is still a list,
    // so it leaves both bonuses as they were.
    if (!body["bonus"].ifArray())
        loginBonus.day = 0;
    for (const engine::Value& received : body["bonus"].array()) {
        const auto kind = static_cast<LoginBonusKind>(toIntFromObject(received["id"]));
        // The cast accepts any number, so ids of other kinds are sorted out here, before one could
        // be taken for a commemoration bonus below.
        if (kind != LoginBonusKind::Daily && kind != LoginBonusKind::Commemoration)
            continue;
        LoginBonus& bonus = kind == LoginBonusKind::Daily ? loginBonus : commemorationBonus;
        // Starts from a fresh bonus, so that nothing of an earlier one remains when the entry
        // lacks a field. If two entries have the same kind, the later one wins.
        bonus = LoginBonus();
        kReceivedBonusFields.read(bonus, received);
    }
}

void VnUserEntity::readOtherPlayer(const engine::Value& body)
{
    // The general copy has to come first, because the critical rate read below replaces the one it
    // sets.
    VnFriendEntity::copyToFriend(otherPlayer, body);
    // This one answer's critical rate holds over the master's. It is a fraction, so it is read as a real number: a
    // whole-number reading would turn every rate below 1 into no stars at all.
    ifPresent(asText).read(otherPlayer.unit.crit, body["unit"]["crit"]);
}

void VnUserEntity::readScramblePattern(const engine::Dictionary& body)
{
    // The pattern is put together in a local, so the one in use is untouched until
    // finalizeScramblePattern has accepted the whole.
    common::ScramblePattern pattern;
    listOf(asText).read(pattern.keys, body["ke"]);
    for (const engine::Value& shuffle : body["sh"].array()) {
        // Each place holds a number; anything else stands for 0.
        std::vector<int> permutation;
        // Standing in with 0 instead of skipping keeps the later numbers at their own places.
        for (const engine::Value& place : shuffle.array())
            permutation.push_back(place.ifInt() ? *place.ifInt() : 0);
        if (!permutation.empty())
            pattern.permutations.push_back(std::move(permutation));
    }

    const std::string& operations = body["sq"].string();
    // Cuts the text into pairs: "010203" gives 1, 2 and 3. With "01020" the last digit has no
    // partner, the loop condition fails at 4, and the digit is dropped. The pairs are read in base
    // ten, so "08" is 8.
    for (std::size_t at = 0; at + kOperationDigits <= operations.size(); at += kOperationDigits)
        pattern.operations.push_back(toIntFromObject(operations.substr(at, kOperationDigits)));

    if (finalizeScramblePattern(std::move(pattern)))
        save();
}

void VnUserEntity::readInherit(const engine::Dictionary& body)
{
    // The status is kept for refusals too, so that inheritStatus() can report them. Only Migrated
    // goes on to change the identity.
    asText.read(account_.inheritStatus, body["status"]);
    if (account_.inheritStatus != InheritStatus::Migrated)
        return;
    account_.userId = toIntFromObject(body["uid"]);
    // The moved account brings the device id it was registered with. "user/login" sends this id
    // together with the user id, so the two must belong to the same account.
    if (const auto* udid = body["udid"].ifString()) {
        account_.udid = *udid;
        save();
    }
}

} // namespace velorn
