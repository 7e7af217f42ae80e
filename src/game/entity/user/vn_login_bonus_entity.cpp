#include "game/entity/user/vn_login_bonus_entity.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/item/reward_fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"

namespace velorn {
namespace {

/// An array of texts "type,id,num". One text may hold several rewards.
struct RewardTextsForm {
    static void read(std::vector<Reward>& rewards, const engine::Value& value)
    {
        rewards.clear();
        for (const engine::Value& text : value.array()) {
            for (const Reward& reward : rewardsFromTriples(VnStringTool::splitInt(text.string(), ',')))
                rewards.push_back(reward);
        }
    }

    static engine::Value write(const std::vector<Reward>& rewards)
    {
        engine::Array texts;
        for (const Reward& reward : rewards)
            texts.emplace_back(formatText("%d,%d,%d", reward.type, reward.id, reward.num));
        return texts;
    }
};

constexpr auto kDayFields = fields(field("day", &LoginBonus::day), field("id", &LoginBonus::id),
                                   field("rewards", &LoginBonus::rewards, RewardTextsForm()));

constexpr auto kFileFields =
    fields(field("bonus", &VnLoginBonusEntity::dailyCalendar, listOf(kDayFields)),
           field("bonus_commem", &VnLoginBonusEntity::commemorationCalendar, listOf(kDayFields)));

} // namespace

std::optional<engine::Dictionary> VnLoginBonusEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnLoginBonusEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
    for (auto* calendar : {&dailyCalendar, &commemorationCalendar}) {
        for (LoginBonus& day : *calendar)
            day.flag = 1;
    }
}

std::optional<engine::Dictionary> VnLoginBonusEntity::fetchRequestBody(VnAPI api) const
{
    if (api != VnAPI::BonusRead)
        return std::nullopt;
    return engine::Dictionary{{"lbsm_id", static_cast<int>(VnGameManager::getInstance().getUserEntity().lbsmId)}};
}

} // namespace velorn
