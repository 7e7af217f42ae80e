/*
 * Turns the server's quest replies into the player's list and badge flags, and answers the
 * questions that screens ask of them. A list reply goes through fetchResponseBody to applyList,
 * which fills the quests, adds their names from the master table and works out the badge; the lead
 * flag is weighed after that. Marking a quest read or completed changes only the records here,
 * while the requests send their own id members, to be set beforehand.
 */
#include "game/entity/quest/vn_quest_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using engine::Value;
using Quest = VnQuestEntity::Quest;

constexpr auto kProgressFields = fields(field("now", &Quest::now), field("max", &Quest::max));

/// Of several conditions, the last is the one shown.
void readProgresses(Quest& quest, const Value& progresses)
{
    // All conditions write to the same two numbers: 1 of 3 followed by 2 of 5 leaves now at 2 and
    // max at 5.
    for (const Value& progress : progresses.array())
        kProgressFields.read(quest, progress);
}

// The progress form has no writer, so it must stay wrapped as read-only.
constexpr auto kQuestList =
    listOf(fields(field("id", &Quest::id), field("unread", &Quest::unread, asBoolean), field("kind", &Quest::kind),
                  field("status", &Quest::status), field("timeleft", &Quest::timeLeft, ifPresent(asText)),
                  readOnly(group("progresses", form(readProgresses, nullptr)))));

constexpr auto kIdList = onlyIf(Value::Kind::Array, listOf(asText));
constexpr auto kIdListFields = fields(field("timeout_ids", &VnQuestEntity::timeoutIds, kIdList),
                                      field("new_received_ids", &VnQuestEntity::newReceivedIds, kIdList));

constexpr auto kFlagForm = onlyIf(Value::Kind::String, asDigit);
constexpr auto kStoredFields =
    fields(field("exist_new_quest", &VnQuestEntity::existNewQuest, kFlagForm),
           field("is_not_update_flag", &VnQuestEntity::isNotUpdateFlag, kFlagForm),
           field("quest_lead_flag", &VnQuestEntity::questLeadFlag, onlyIf(Value::Kind::Integer, asNumber)));

} // namespace

std::optional<engine::Dictionary> VnQuestEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnQuestEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

std::optional<Dictionary> VnQuestEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::QuestList: return Dictionary{{"update_only", updateOnly ? 1 : 0}};
    case VnAPI::QuestComplete: return Dictionary{{"qm_id", completeQuestId}};
    case VnAPI::QuestRead: return Dictionary{{"qm_id", readQuestId}};
    default: return std::nullopt;
    }
}

void VnQuestEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const Dictionary* body = response["body"].ifDictionary();
    if (!body || (api != VnAPI::QuestList && api != VnAPI::QuestComplete))
        return;

    // This must run before the lead flag is tested: it sets existNewQuest afresh from the list,
    // and would wipe out a badge raised earlier.
    if (api == VnAPI::QuestList)
        applyList(*body);
    // A completion takes over the notice even while isNotUpdateFlag is set.
    if (api == VnAPI::QuestComplete || !isNotUpdateFlag)
        questLeadFlag = toIntFromObject((*body)["notice"]);
    // Tests the flag as it now stands, kept or fresh. With a kept flag of 2 and no unread quest,
    // applyList sets the badge to false and this sets it to true again.
    if (questLeadFlag != 0)
        existNewQuest = true;
}

// Without a "received" array only the two id lists are read; the quests and the badge stay as they
// were.
void VnQuestEntity::applyList(const Dictionary& body)
{
    kIdListFields.read(*this, body);
    if (!body["received"].ifArray())
        return;

    kQuestList.read(quests, body["received"]);
    const auto masters = loadedEntity<VnQuestMasterEntity>();
    for (Quest& quest : quests) {
        if (const auto* master = masters.getMaster(quest.id))
            quest.name = master->name;
    }
    existNewQuest = std::ranges::any_of(quests, &Quest::unread);
}

// The pointer leads into the list, so it must not be kept across the next list reply.
const Quest* VnQuestEntity::getQuestFromId(int id) const
{
    return findBy(quests, &Quest::id, id);
}

const Quest* VnQuestEntity::getAcceptQuest(int index) const
{
    return elementAt(quests, index);
}

bool VnQuestEntity::isExistAchieveQuest() const
{
    return findBy(quests, &Quest::status, Status::Achieved) != nullptr;
}

// The list part asks for quests both unread and in progress. An unread quest already achieved
// raises the saved flag in applyList, yet counts here only with `useFlag`.
bool VnQuestEntity::isExistNewQuest(bool useFlag) const
{
    return (useFlag && existNewQuest) || std::ranges::any_of(quests, &Quest::isNew);
}

bool VnQuestEntity::isExistNewQuestWithKind(QuestKind kind) const
{
    return std::ranges::any_of(quests, [kind](const Quest& quest) { return quest.kind == kind && quest.isNew(); });
}

bool VnQuestEntity::isExistQuestWithKind(QuestKind kind) const
{
    return std::ranges::any_of(
        quests, [kind](const Quest& quest) { return quest.kind == kind && quest.status == Status::InProgress; });
}

void VnQuestEntity::readQuest(int id)
{
    for (Quest& quest : quests) {
        if (quest.id == id)
            quest.unread = false;
    }
    // Worked out over the whole list, since others may still be unread: with 3 and 4 unread,
    // reading 3 leaves the flag set.
    existNewQuest = std::ranges::any_of(quests, &Quest::unread);
}

// The unread mark stays, but the quest stops counting as new, because that needs the in-progress
// status.
void VnQuestEntity::completeQuest(int id)
{
    for (Quest& quest : quests) {
        if (quest.id == id)
            quest.status = Status::Completed;
    }
}

} // namespace velorn
