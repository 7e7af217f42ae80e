/*
 * Builds the bodies of the two story calls and applies their answers. A check sends the condition
 * fields and picks scenarioMasterId from the answer; startScenario plays that id, and the read
 * call sends it back. The rewards in the read answer then raise flags in selectionsToMark, so the
 * caller has to set that pointer before the answer arrives.
 */
#include "game/entity/story/vn_scenario_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

// Currencies, stamina and experience all live in the user data, so they share one kind. A type
// without a case here gives nullopt, which checkReward turns into false.
std::optional<NeedUpdateKind> listChangedBy(REWARD_TYPE type)
{
    switch (type) {
    case REWARD_TYPE::Coin:
    case REWARD_TYPE::OmbryCoin:
    case REWARD_TYPE::GachaPoint:
    case REWARD_TYPE::Stamina:
    case REWARD_TYPE::Exp: return NeedUpdateKind::UserData;
    case REWARD_TYPE::Item: return NeedUpdateKind::ItemList;
    case REWARD_TYPE::Unit: return NeedUpdateKind::UnitList;
    case REWARD_TYPE::GachaTicket:
    case REWARD_TYPE::Gacha: return NeedUpdateKind::GachaList;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<engine::Dictionary> VnScenarioEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::ScenarioCheck:
        return engine::Dictionary{{"condition_type", static_cast<int>(conditionType)}, {"condition_num", conditionNum}};
    case VnAPI::ScenarioRead: return engine::Dictionary{{"sm_id", scenarioMasterId}};
    default: return std::nullopt;
    }
}

void VnScenarioEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    if (api == VnAPI::ScenarioCheck)
        applyCheck(response["body"]);
    else if (api == VnAPI::ScenarioRead)
        applyRewards(response["body"]["rewards"].array());
}

void VnScenarioEntity::applyCheck(const engine::Value& body)
{
    if (!body.ifDictionary()) {
        // A negative id makes startScenario go straight to the next scene, and -2 keeps this case
        // apart from "not checked yet".
        scenarioMasterId = kNoAnswer;
    } else if (const engine::Value& ids = body["scenariomaster_ids"]; ids.ifArray()) {
        listOf(asText).read(scenarioMasterIds, ids);
        // front() on an empty vector is undefined, so an empty list keeps the id held before.
        if (!scenarioMasterIds.empty())
            scenarioMasterId = scenarioMasterIds.front();
    }
}

void VnScenarioEntity::applyRewards(const engine::Array& rewards)
{
    bool marked = false;
    // The |= evaluates checkReward for each reward, where a short-circuiting || would stop
    // flagging lists after the first hit.
    for (const engine::Value& reward : rewards)
        marked |= checkReward(reward.dictionary());
    // checkReward answers true only with selectionsToMark set, so the pointer is not null here.
    // One save covers the flags of the whole answer.
    if (marked) {
        selectionsToMark->save();
        selectionsToMark = nullptr;
    }
}

bool VnScenarioEntity::checkReward(const engine::Dictionary& reward)
{
    const auto kind = listChangedBy(static_cast<REWARD_TYPE>(toIntFromObject(reward["type"])));
    if (!kind || !selectionsToMark)
        return false;
    selectionsToMark->setNeedUpdate(*kind);
    return true;
}

} // namespace velorn
