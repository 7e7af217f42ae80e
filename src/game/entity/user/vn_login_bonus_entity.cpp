#include "game/entity/user/vn_login_bonus_entity.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/item/reward_fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"

namespace velorn {
namespace {

/// One text per reward, "type,id,num".
engine::Value convertLoginRewardArray(const std::vector<Reward>& rewards)
{
    engine::Array texts;
    for (const Reward& reward : rewards)
        texts.emplace_back(formatText("%d,%d,%d", reward.type, reward.id, reward.num));
    return texts;
}

engine::Dictionary convertLoginBonusToDictionary(const LoginBonus& day)
{
    return {{"day", formatText("%d", day.day)},
            {"id", formatText("%d", day.id)},
            {"rewards", convertLoginRewardArray(day.rewards)}};
}

engine::Value convertLoginBonusArray(const std::vector<LoginBonus>& calendar)
{
    engine::Array days;
    for (const LoginBonus& day : calendar)
        days.emplace_back(convertLoginBonusToDictionary(day));
    return days;
}

/// A null element ends the calendar; anything else that is not an object is skipped. One reward text may hold several
/// rewards, and an incomplete last group is dropped.
void decodeConvertLoginBonus(std::vector<LoginBonus>& calendar, const engine::Value& value)
{
    for (const engine::Value& element : value.array()) {
        if (element.isNone())
            break;
        if (!element.ifDictionary())
            continue;
        LoginBonus& day = calendar.emplace_back();
        day.flag = 1;
        day.day = VnEntity::toIntFromObject(element["day"]);
        day.id = VnEntity::toIntFromObject(element["id"]);
        for (const engine::Value& text : element["rewards"].array()) {
            if (const std::string* numbers = text.ifString()) {
                for (const Reward& reward : rewardsFromTriples(VnStringTool::splitInt(*numbers, ',')))
                    day.rewards.push_back(reward);
            }
        }
    }
}

} // namespace

void VnLoginBonusEntity::setup()
{
    dailyCalendar.clear();
    commemorationCalendar.clear();
}

std::optional<engine::Dictionary> VnLoginBonusEntity::encodeToDictionary() const
{
    return engine::Dictionary{{"bonus", convertLoginBonusArray(dailyCalendar)},
                              {"bonus_commem", convertLoginBonusArray(commemorationCalendar)}};
}

void VnLoginBonusEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    setup();
    decodeConvertLoginBonus(dailyCalendar, dictionary["bonus"]);
    decodeConvertLoginBonus(commemorationCalendar, dictionary["bonus_commem"]);
}

std::optional<engine::Dictionary> VnLoginBonusEntity::fetchRequestBody(VnAPI api) const
{
    if (api != VnAPI::BonusRead)
        return std::nullopt;
    return engine::Dictionary{{"lbsm_id", static_cast<int>(VnGameManager::getInstance().getUserEntity().lbsmId)}};
}

} // namespace velorn
