#include "game/entity/item/vn_item_master_entity.h"

#include "game/entity/item/item_fields.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/tools/messages.h"

namespace velorn {
namespace {

using Item = VnItemMasterEntity::ItemMaster;
using Reccomend = VnItemMasterEntity::Reccomend;

/// One flat list of integers, taken two at a time; an odd last one is dropped.
struct PairsForm {
    static void read(std::vector<Reccomend>& places, const engine::Value& value)
    {
        std::vector<int> numbers;
        asIntList.read(numbers, value);
        places.clear();
        for (std::size_t i = 0; i + 2 <= numbers.size(); i += 2)
            places.push_back({numbers[i], numbers[i + 1]});
    }

    static engine::Value write(const std::vector<Reccomend>& places)
    {
        std::vector<int> numbers;
        for (const auto& [dungeonId, missionIndex] : places)
            numbers.insert(numbers.end(), {dungeonId, missionIndex});
        return asIntList.write(numbers);
    }
};

constexpr auto kItemFields = fields(kItemKindFields, field("collection_id", &Item::collectionId),
                                    field("recommend", &Item::recommend, PairsForm()));

constexpr auto kFileFields = fields(field("my_item_master_list", &VnItemMasterEntity::items, listOf(kItemFields)));

/// The message of each reward type, from REWARD_TYPE::Coin on.
constexpr const char* kRewardFormats[] = {
    "REWARD_FORMAT_COIN",        "REWARD_FORMAT_OMBRYCOIN",    "REWARD_FORMAT_POINT", "REWARD_FORMAT_ITEM",
    "REWARD_FORMAT_UNIT",        "REWARD_FORMAT_GACHA_TICKET", "REWARD_FORMAT_GACHA", "REWARD_FORMAT_STAMINA",
    "REWARD_FORMAT_LEGACY_SOUL", "REWARD_FORMAT_EXP",
};

} // namespace

std::optional<engine::Dictionary> VnItemMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnItemMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

const Item* VnItemMasterEntity::getItemMasterFromId(int masterId) const
{
    return findBy(items, &Item::masterId, masterId);
}

const Item* VnItemMasterEntity::getItemMasterFromType(ItemType type) const
{
    return findBy(items, &Item::type, type);
}

std::vector<Item> VnItemMasterEntity::getItemMasterListFromType(ItemType type) const
{
    return filterBy(items, &Item::type, type);
}

std::string VnItemMasterEntity::getRewardContentString(const Reward& reward,
                                                       const VnDigUnitMasterEntity& unitMaster) const
{
    if (reward.type < REWARD_TYPE::Coin || reward.type > REWARD_TYPE::Exp)
        return {};
    const char* key = kRewardFormats[static_cast<int>(reward.type) - 1];
    const auto named = [&](const auto* kind) { return kind ? message(key, kind->name, reward.num) : std::string(); };
    switch (reward.type) {
    case REWARD_TYPE::Item: return named(getItemMasterFromId(reward.id));
    case REWARD_TYPE::Unit: return named(unitMaster.getUnitMasterFromId2(reward.id));
    default: return message(key, reward.num);
    }
}

} // namespace velorn
