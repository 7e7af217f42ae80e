/*
 * Handles the class-up calls and stores what they bring. The list call fills recipes; the exec
 * call sends unitId, which must be set beforehand, and fills result. Either answer is saved at
 * once. The recipes can then be looked up by unit id, as a copy or as a pointer.
 */
#include "game/entity/unit/vn_class_up_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Entity = VnClassUpEntity;
using Condition = Entity::Conditions;
using Recipe = Entity::ClassUp;
using Result = Entity::ClassUpResult;

constexpr auto kConditionFields =
    fields(field("id", &Condition::id), field("num", &Condition::num), field("required", &Condition::required),
           field("satisfy", &Condition::satisfy));

constexpr auto kRecipeFields =
    fields(field("id", &Recipe::unitId), field("lv", &Recipe::lv), field("coin", &Recipe::coin),
           field("next_id", &Recipe::nextId), field("classup", &Recipe::classup),
           field("conditions", &Recipe::conditions, listOf(kConditionFields)));

// Both halves use the keys "id" and "unit_master_id", and the two groups keep them apart. This set
// reads the exec answer and also takes part in the file format below, so a key changed here
// affects both.
constexpr auto kResultFields = fields(
    group("before", fields(field("id", &Result::beforeId), field("unit_master_id", &Result::beforeUnitMasterId))),
    group("after", fields(field("id", &Result::afterId), field("unit_master_id", &Result::afterUnitMasterId))),
    field("materials", &Result::materials, listOf(asText)));

constexpr auto kFileFields = fields(field("u_id", &Entity::unitId), flattened(&Entity::result, kResultFields),
                                    field("my_list", &Entity::recipes, listOf(kRecipeFields)));

} // namespace

std::optional<engine::Dictionary> VnClassUpEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnClassUpEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

std::optional<engine::Dictionary> VnClassUpEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    // The list call has nothing to send, yet returns an empty dictionary; nullopt is the answer
    // for calls that this entity does not handle.
    case VnAPI::ClassUpList: return engine::Dictionary();
    case VnAPI::ClassUpExec: return engine::Dictionary{{"u_id", unitId.id}};
    default: return std::nullopt;
    }
}

void VnClassUpEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Dictionary& body = response["body"].dictionary();
    switch (api) {
    case VnAPI::ClassUpList: listOf(kRecipeFields).read(recipes, body["units"]); break;
    // Fills result alone. The recipes stay as the last list answer gave them, until the list is
    // requested again.
    case VnAPI::ClassUpExec: kResultFields.read(result, body); break;
    // Returns past the save, so an answer that changed nothing here does not write the file.
    default: return;
    }
    save();
}

Recipe VnClassUpEntity::getClassUpWithId(const VnID& id) const
{
    // The copy stays valid when a later answer replaces recipes. It does not tell a missing recipe
    // from a fresh one; the pointer version does.
    return copyOrFresh(getClassUpWithId2(id));
}

const Recipe* VnClassUpEntity::getClassUpWithId2(const VnID& id) const
{
    return findBy(recipes, &Recipe::unitId, id);
}

} // namespace velorn
