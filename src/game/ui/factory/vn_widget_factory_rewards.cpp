/*
 * Turns a reward, or a condition for playing, into the words and pictures that the screens show.
 * One table gives each listed reward type its message key and its picture, and both the naming and
 * the picture methods read it. Items and units differ: their table picture is only a frame, and an
 * icon made from the reward's id goes inside it. createRewardCell joins title, picture and count,
 * and leaves the picture to setRewardImage.
 */
#include "engine/gui/layout_reader.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

constexpr std::string_view kFramePicture = "item_icon/item_reward_frame.qvp";
constexpr std::string_view kFramedIconName = "rewardIcon";

// An empty nameKey or picture means that the type has none, so callers test for emptiness before
// they use either.
struct RewardLook {
    REWARD_TYPE type = REWARD_TYPE::None;
    std::string_view nameKey;
    std::string_view picture;
};

RewardLook lookOf(REWARD_TYPE type)
{
    static constexpr RewardLook kLooks[] = {
        {REWARD_TYPE::Coin, "SYS_NAME_COIN", "item_icon/item_bonus_coin.qvp"},
        {REWARD_TYPE::OmbryCoin, "SYS_NAME_OMBRYCOIN", "item_icon/item_bonus_ombry_coin.qvp"},
        {REWARD_TYPE::GachaPoint, "SYS_NAME_GACHA_PT", "item_icon/item_bonus_gacha_point.qvp"},
        {REWARD_TYPE::Item, "SYS_NAME_ITEM", kFramePicture},
        {REWARD_TYPE::Unit, "SYS_NAME_UNIT", kFramePicture},
        {REWARD_TYPE::GachaTicket, "SYS_NAME_GACHA_TICKET", "item_icon/item_bonus_gacha_ticket.qvp"},
        {REWARD_TYPE::Stamina, "SYS_NAME_STAMINA", "item_icon/item_bonus_stamina.qvp"},
        {REWARD_TYPE::LegacySoul, "SYS_NAME_LEGACY_SOUL", "item_icon/item_bonus_legacy_soul.qvp"},
        {REWARD_TYPE::Exp, "", "item_icon/item_bonus_exp.qvp"},
    };
    for (const RewardLook& look : kLooks) {
        if (look.type == type)
            return look;
    }
    // A type without a row gets the defaults: no name key and no picture.
    return {};
}

bool isFramed(const Reward& reward)
{
    return reward.type == REWARD_TYPE::Item || reward.type == REWARD_TYPE::Unit;
}

// Serves item and unit masters alike; an id without a master arrives here as null and gets the
// "not applicable" word.
template <class Master>
std::string nameOf(const Master* master)
{
    return master ? master->name : message("GAME_WORD_NOT_APPLICABLE");
}

} // namespace

// Names the kind of reward, not the thing itself: two different items get the same word. Exp and
// types without a row give an empty string.
std::string VnWidgetFactory::getRewardItemName(const Reward& reward)
{
    const std::string_view key = lookOf(reward.type).nameKey;
    return key.empty() ? std::string() : message(key);
}

// Names the very item or unit behind the id, which getRewardItemName does not. Other types ignore
// the id, and one without a key, such as Exp, gets the fallback message instead of an empty
// string.
std::string VnWidgetFactory::getStringRewardText(REWARD_TYPE type, int id, const VnItemMasterEntity& items,
                                                 const VnDigUnitMasterEntity& units)
{
    if (type == REWARD_TYPE::Item)
        return nameOf(items.getItemMasterFromId(id));
    if (type == REWARD_TYPE::Unit)
        return nameOf(units.getUnitMasterFromId2(id));
    const std::string_view key = lookOf(type).nameKey;
    return message(key.empty() ? "GAME_WORD_AN_APPLICABLE_REWARD_IS_SEEDLESS" : key);
}

void VnWidgetFactory::setRewardImage(Widget* image, const Reward& reward)
{
    const std::string_view picture = lookOf(reward.type).picture;
    if (picture.empty() || !setPicture(image, {}, picture))
        return;
    // The icon of an earlier call has to go before the test for a frame, or a widget reused for
    // coins after an item would keep the item's icon.
    image->removeChild(image->findOptional(kFramedIconName));
    if (!isFramed(reward))
        return;

    image->setTouchEnabled(false);
    Widget* icon = nullptr;
    if (reward.type == REWARD_TYPE::Item) {
        icon = createDungeonItemIcon(reward.id, image);
    } else {
        icon = createUnitIconWithWidget(reward.id, image);
        // Fitting can scale the two axes differently. The horizontal scale is used for both, so
        // 0.5 by 0.6 becomes 0.5 by 0.5 and the unit is not stretched.
        icon->setScale(icon->scaleX());
    }
    // The next call finds the icon to remove by this name.
    icon->setName(std::string(kFramedIconName));
    image->addChild(icon);
}

Widget* VnWidgetFactory::createRewardCell(std::string_view title, const Reward& reward)
{
    Widget* cell = gui::loadLayout("title/REWARD_ITEM_COLUMN.qvs");
    setText(cell, "Panel_Head/Label_Title", title);
    Widget* frame = enableWidget(cell, "Image_Item_Frame", isFramed(reward));
    if (isFramed(reward))
        setPicture(frame, {}, kFramePicture);
    setRewardImage(gui::find(cell, "Image_Item"), reward);
    setText(cell, "Panel_Foot/AtlasLabel_Count", message("GAME_PARAM_S_INT", reward.num));
    return cell;
}

std::string VnWidgetFactory::getPlayConditionString(const VnItemMasterEntity& items, PlayCondition kind, int id,
                                                    int value)
{
    switch (kind) {
    case PlayCondition::UserRank: return message("PLAY_CONDITION_USER_RANK", value);
    case PlayCondition::Quest: return message("PLAY_CONDITION_QUEST", id, value);
    case PlayCondition::Item: {
        const auto* item = items.getItemMasterFromId(id);
        // An item without a master leaves its name blank in the sentence, while the value is still
        // shown.
        return message("PLAY_CONDITION_ITEM", item ? item->name : std::string(), value);
    }
    }
    return {};
}

} // namespace velorn
