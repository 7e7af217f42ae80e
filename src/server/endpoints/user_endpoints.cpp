#include "server/adventure.h"
#include "server/core/call.h"
#include "server/core/database.h"
#include "server/core/realm.h"
#include "server/core/session.h"
#include "server/core/text.h"
#include "server/endpoints/endpoints.h"
#include "server/player/account.h"
#include "server/player/login_bonus.h"
#include "server/player/player.h"
#include "server/player/social.h"
#include "server/player/stamina.h"
#include "server/world.h"

#include <cstdio>

namespace server {
namespace {

constexpr std::size_t kMaxNameLength = 10;
constexpr int kEarliestBirthYear = 1900;

enum class NameStatus { Accepted = 0, BadLength = 10007, BadCharacter = 10008, Taken = 10011 };
enum class InheritStatus { Moved = 1, NothingClaimed = 2 };

std::string deviceIdOf(const Call& call)
{
    std::string deviceId = call.args.text("udid");
    require(!deviceId.empty(), "the device has no id");
    return deviceId;
}

std::string birthText(int month)
{
    if (month == 0)
        return "NONE";
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d", month / 12, month % 12 + 1);
    return text.data();
}

/// What a registration and a login both answer.
Json startSession(Call& call)
{
    Player& player = call.player();
    player.loginDay = call.today();
    player.lastAccess = call.now();
    const SessionKeys keys = openSession(call, call.channel);

    Json body = collectLoginBonuses(call);
    body["ss"] = keys.session;
    body["bb"] = keys.key;
    body["varnex_tag_name"] = "OD" + std::to_string(player.code);
    call.beside["uid"] = player.uid;
    call.beside["extra"]["no_name"] = player.name.empty() ? 1 : 0;
    return body;
}

/// The account that this device played before, which a new one would leave behind; 0 for none.
int formerAccountOf(Call& call, const std::string& deviceId, const std::string& portalId)
{
    const auto uid = portalId.empty() ? std::nullopt : call.database().resolve(Alias::PortalId, portalId);
    if (!uid || *uid == 0)
        return 0;
    const Player* player = call.findPlayer(*uid);
    const bool isThisDevices = call.stateOf<Account>(*uid).deviceDigest == digestOf(deviceId);
    return player && !player->simulated && isThisDevices ? *uid : 0;
}

Json regist(Call& call)
{
    Throttle& signUps = call.throttle(Limit::SignUp);
    require(signUps.waitFor(call.client, call.now()) == 0, "too many sign-ups from one address");
    const std::string deviceId = deviceIdOf(call);
    const std::string portalId = call.args.text("varnex_uuid");
    // A device whose saved game was lost would leave its account behind without a word. Its first sign-up is answered
    // as a lost account, so that the game offers the transfer code; one that comes again is what the player chose.
    if (const int former = formerAccountOf(call, deviceId, portalId);
        former != 0 && call.database().resolve(Alias::ToldOfFormerAccount, deviceId) != former) {
        call.database().setAlias(Alias::ToldOfFormerAccount, deviceId, former);
        call.beside["error"] = {{"code", static_cast<int>(ErrorCode::AccountUnknown)},
                                {"message", kFormerAccountMessage}};
        return emptyBody();
    }
    call.database().removeAliases(Alias::ToldOfFormerAccount, formerAccountOf(call, deviceId, portalId));
    signUps.count(call.client, call.now());
    createAccount(call, deviceId, portalId);
    return startSession(call);
}

Json login(Call& call)
{
    call.actAs(call.args.integer("uid"));
    // An honest game asks this too: its account may have moved to another device, or been lost with the server's data
    // (and its id given to somebody else since), or this may be another server. The code lets the game offer a new
    // account or a transfer, and is the same whether the id is somebody's or nobody's.
    if (call.state<Account>().deviceDigest != digestOf(deviceIdOf(call))) {
        const bool lostWithDamage =
            call.database().followsDamagedState() || call.database().hasSetAsideDocuments(call.uid());
        throw Refusal{lostWithDamage ? kDamagedAccountMessage : "the account is not this device's",
                      ErrorCode::AccountUnknown};
    }
    // A claim outlives its "user/inherit", whose answer may get lost, until the new device is seen to have the account.
    if (!call.state<Account>().hasTransferCode)
        call.database().removeAliases(Alias::PortalClaim, call.uid());

    Json body = startSession(call);
    body["untradables"] = Json::array();
    return body;
}

Json inherit(Call& call)
{
    const std::string portalId = call.args.text("varnex_uuid");
    const auto uid = call.database().resolve(Alias::PortalClaim, portalId);
    if (!uid)
        return {{"status", InheritStatus::NothingClaimed}};

    call.actAs(*uid);
    bindDevice(call, deviceIdOf(call), portalId);
    return {{"status", InheritStatus::Moved}, {"uid", *uid}, {"udid", deviceIdOf(call)}};
}

Json scramble(Call& call)
{
    const common::ScramblePattern pattern = renewPattern(call, call.channel);
    std::string operations;
    for (const int number : pattern.operations)
        operations += (number < 10 ? "0" : "") + std::to_string(number);
    return {{"ke", pattern.keys}, {"sh", pattern.permutations}, {"sq", operations}};
}

Json data(Call& call)
{
    const Player& player = call.player();
    const Account& account = call.state<Account>();
    const masters::UserLevel& level = call.world().userLevel(player.level);
    const int month = monthOf(call.now());
    return {
        {"name", player.name},
        {"code", player.code},
        {"lv", player.level},
        {"exp", player.exp},
        {"stamina", staminaReport(call)},
        {"coin", player.coins},
        {"ombry_coins", goldJson(player)},
        {"gacha_point", player.gachaPoints},
        {"gacha_ticket", player.gachaTickets},
        {"legacy_soul", player.legacySouls},
        {"friend_max", level.maxFriends},
        {"max_deck_cost", level.maxDeckCost},
        {"max_unit", player.maxUnits},
        {"varnex", account.hasTransferCode ? 1 : 0},
        {"birth_year_month", birthText(account.birthMonth)},
        {"charge_this_month", account.chargedIn(month)},
        {"max_charge_this_month", account.chargeLimitIn(month)},
        {"invite_uid", account.inviter},
        {"is_open_ranking", isRankingOpen(call)},
    };
}

NameStatus judgeName(Call& call, const std::string& name)
{
    if (isBlank(name) || characterCount(name) > kMaxNameLength)
        return NameStatus::BadLength;
    if (hasHiddenCharacter(name) || hasCombiningAccent(name))
        return NameStatus::BadCharacter;
    // Nor may it look like another's.
    if (call.database().holderOfName(foldedName(name), call.uid()))
        return NameStatus::Taken;
    return NameStatus::Accepted;
}

Json changeName(Call& call)
{
    const std::string name = call.args.text("name");
    const NameStatus status = judgeName(call, name);
    if (status == NameStatus::Accepted)
        call.player().name = name;
    return {{"status", status}};
}

Json setBirth(Call& call)
{
    const std::string text = call.args.text("birth_year_month");
    require(text.size() == std::string_view("1999-12").size(), "not a year and a month");
    const int year = toInteger(text.substr(0, 4));
    const int month = year * 12 + toInteger(text.substr(5)) - 1;
    require(year >= kEarliestBirthYear && month <= monthOf(call.now()) && birthText(month) == text, "no such birth");

    // It sets the spending limit, so it cannot be changed.
    Account& account = call.state<Account>();
    require(account.birthMonth == 0 || account.birthMonth == month, "the birth is already known");
    account.birthMonth = month;
    return emptyBody();
}

Json simpleData(Call& call)
{
    return profileJson(call, required(call.findPlayer(call.args.integer("target_uid")), "no such player"));
}

Json checkPortal(Call& call)
{
    return {{"varnex", call.state<Account>().hasTransferCode ? 1 : 0}};
}

Json readBonus(Call& call)
{
    markLoginBonusSeen(call, call.args.integer("lbsm_id"));
    return emptyBody();
}

Json acknowledge(Call&)
{
    return emptyBody();
}

} // namespace

Endpoints userEndpoints()
{
    return {
        {.path = "user/regist", .handler = regist, .needsSession = false},
        {.path = "user/login", .handler = login, .needsSession = false},
        {.path = "user/inherit", .handler = inherit, .needsSession = false},
        {.path = "sysinfo/hello", .handler = acknowledge, .needsSession = false},
        {"user/scramble", scramble},
        {"user/data", data},
        {"user/change_name", changeName},
        {"user/birth_year_month", setBirth},
        {"user/simple_data", simpleData},
        {"user/check_varnex", checkPortal},
        {"user/recovery_stamina", [](Call& call) { return staminaReport(call); }},
        {"bonus/receive", [](Call& call) { return collectLoginBonuses(call); }},
        {"bonus/read", readBonus},
        // This server pushes no notifications, so it keeps no token.
        {"pushnotification/identifier", acknowledge},
    };
}

} // namespace server
