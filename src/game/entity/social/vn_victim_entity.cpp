/*
 * Keeps three sides of rescue: other players' requests in one dungeon, the state of the player's
 * own request, and the log of who answered it. VictimAdd is built from the dig set with
 * setDigSystem(), and its answer goes straight back into that dig as a wait, so the pointer must
 * stay valid until then or be reset. VictimList replaces the victims and VictimCheck updates the
 * status; both save. VictimLogs fills a list that lives in memory only.
 */
#include "game/entity/social/vn_victim_entity.h"

#include "game/dig/dig_system.h"
#include "game/entity/fields.h"
#include "game/net/vn_api.h"
#include "game/tools/messages.h"

namespace velorn {
namespace {

using engine::Dictionary;
using engine::Value;
using Log = VnVictimEntity::RescueLog;
using Status = VnVictimEntity::VictimStatus;
using Victim = VnVictimEntity::Victim;

/// A wait of 0 says that the request was taken, so an answer that says nothing has to read as a short wait.
constexpr int kUnansweredWait = 1;

// Serves both the server's list and the file.
constexpr auto kVictimFields = fields(
    field("uid", &Victim::uid), field("um_id", &Victim::umId), field("sm_id", &Victim::smId),
    field("depth", &Victim::depth), field("timeleft", &Victim::timeLeft), field("mission_index", &Victim::missionIndex),
    field("username", &Victim::username), field("message", &Victim::message));

// Shared by the check and the file, so a number added here is both taken from the server and
// stored.
constexpr auto kStatusNumbers =
    fields(field("status", &Status::status), field("dm_id", &Status::dmId),
           field("mission_index", &Status::missionIndex), field("depth", &Status::depth), field("um_id", &Status::umId),
           field("sm_id", &Status::smId), field("timeleft", &Status::timeLeft));
// The name is kept in the file but never read back, neither from it nor from a check.
constexpr auto kReportedStatusFields = fields(kStatusNumbers, field("message", &Status::message));
// count and informed belong to the file alone. They are worked out on this side in
// copyToVictimStatusNetwork(), and a check does not bring them.
constexpr auto kStoredStatusFields =
    fields(kStatusNumbers, field("count", &Status::count), field("message", &Status::message),
           writeOnly(field("username", &Status::username)), field("informed", &Status::informed));

constexpr auto kRescuerFields =
    fields(field("username", &Log::username), field("last_access", &Log::lastAccess), field("lv", &Log::lv),
           field("friend", &Log::isFriend, asBoolean), field("uid", &Log::uid),
           field("leader_unit_master_id", &Log::leaderUnitMasterId), field("leader_unit_level", &Log::leaderUnitLevel));

constexpr auto kLogFields =
    fields(field("rescued_date", &Log::rescuedDate), group("rescued_by_user", kRescuerFields),
           field("deck_info", &Log::deckInfo, listOf(asText)), field("failed_num", &Log::failedNum));

void convertRescueLog(std::vector<Log>& logs, const Value& object)
{
    // The record is added only once the entry is known to be an object, so other entries leave no
    // blank rescue in the log.
    if (object.ifDictionary())
        kLogFields.read(logs.emplace_back(), object);
}

/// The mission of the list's key, unless that is 0; then the victim's own.
void copyToVictim(Victim& victim, const Value& object, int missionIndex)
{
    kVictimFields.read(victim, object);
    // With the key 3, a victim that names mission 5 ends up with 3; with the key 0 it keeps 5.
    if (missionIndex != 0 && object.ifDictionary())
        victim.missionIndex = missionIndex;
}

constexpr auto kStoredFields =
    fields(field("my_victim_list", &VnVictimEntity::victims, listOf(kVictimFields)),
           field("select_index", &VnVictimEntity::selectIndex), field("dm_id", &VnVictimEntity::dmId),
           field("my_victim_status", &VnVictimEntity::status, kStoredStatusFields));

Dictionary callForHelp(const dig_system& system)
{
    // The first unit of the deck counts as the leader, so the deck needs one when help is called
    // for.
    const auto& leader = system.deck.units.front();
    return {{"dm_id", asText.write(system.dungeonId)},
            {"mission_index", asText.write(system.missionNo)},
            {"depth", asText.write(static_cast<int>(system.getDigDepth()))},
            {"um_id", asText.write(leader.masterId)},
            {"sm_id", asText.write(leader.skillIds.front())},
            {"message", system.rescue.message}};
}

} // namespace

// The namespace is spelled out because inside the class the plain name means the member. The text
// is a default, which the file or a check can replace.
VnVictimEntity::VictimStatus::VictimStatus() : message(velorn::message("GAME_WORD_THANK_YOU")) {}

std::optional<engine::Dictionary> VnVictimEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnVictimEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

std::optional<Dictionary> VnVictimEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::VictimList: return Dictionary{{"dm_id", dmId}};
    // Without a dig the request has an empty body, and the answer is ignored below.
    case VnAPI::VictimAdd: return system_ ? callForHelp(*system_) : Dictionary();
    case VnAPI::VictimCheck:
    case VnAPI::VictimLogs: return Dictionary();
    default: return std::nullopt;
    }
}

void VnVictimEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const Value& body = response["body"];
    switch (api) {
    case VnAPI::VictimList: applyVictimList(body["dungeon"]); break;
    case VnAPI::VictimAdd:
        // A body gives its timeleft, where 0 means that the request was taken; no body gives 1, so
        // a lost answer is not mistaken for success.
        if (system_)
            system_->rescueRequestWait = body.ifDictionary() ? toIntFromObject(body["timeleft"]) : kUnansweredWait;
        break;
    case VnAPI::VictimCheck:
        copyToVictimStatusNetwork(body["victim"]);
        save();
        break;
    case VnAPI::VictimLogs:
        if (body.ifDictionary()) {
            // Rebuilt only when a body came, so a failed request keeps the earlier log.
            rescueLogs.clear();
            for (const Value& log : body["logs"].array())
                convertRescueLog(rescueLogs, log);
        }
        break;
    default: break;
    }
}

void VnVictimEntity::applyVictimList(const Value& dungeon)
{
    // An answer without a dungeon leaves the dungeon, its victims and the file untouched.
    if (!dungeon.ifDictionary())
        return;
    dmId = toIntFromObject(dungeon["dm_id"]);
    victims.clear();
    for (const auto& [key, object] : dungeon["victims"].dictionary()) {
        // dmId is set when the record is made, because the field table does not read it from the
        // victim.
        copyToVictim(victims.emplace_back(Victim{.dmId = dmId}), object, toIntFromObject(key));
    }
    save();
}

void VnVictimEntity::copyToVictimStatusNetwork(const Value& object)
{
    if (!object.ifDictionary())
        return;
    // Kept aside first, since the read below overwrites it and the comparison needs both.
    const RequestState before = status.status;
    kReportedStatusFields.read(status, object);
    if (status.status == before) {
        // A Waiting request with count 0 that is again reported as Waiting gets count 1, and
        // informed stays as it was, so nothing is announced twice. If the next check says Rescued,
        // count returns to 0 and informed to false. The sum is made in 64 bits and clamped, so it
        // cannot wrap.
        status.count = clampToInt(status.count + std::int64_t{1});
    } else {
        status.count = 0;
        status.informed = false;
    }
}

Victim VnVictimEntity::getVictimFromUid(int uid) const
{
    // Returned by value, so changing the result does not change the list. A fresh record has uid
    // 0.
    return copyOrFresh(findBy(victims, &Victim::uid, uid));
}

Victim VnVictimEntity::getVictimFromMissionIndex(int missionIndex) const
{
    return copyOrFresh(findBy(victims, &Victim::missionIndex, missionIndex));
}

} // namespace velorn
