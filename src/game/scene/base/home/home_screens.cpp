/*
 * Ties four values of kVnBaseStatus to the layer types that show them, one status to each: the
 * home top, the quest list, the shop and the to-do list.
 */
#include "game/scene/base/base_screens.h"
#include "game/scene/base/home/vn_base_headquarters_quest_list_layer.h"
#include "game/scene/base/home/vn_base_headquarters_shop_buy_layer.h"
#include "game/scene/base/home/vn_base_headquarters_todo_list_layer.h"
#include "game/scene/base/home/vn_base_top_select_layer.h"

namespace velorn {

void addHomeScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseTopSelectLayer>({Home});
    screens.add<VnBaseHeadquartersQuestListLayer>({Quests});
    screens.add<VnBaseHeadquartersShopBuyLayer>({Shop});
    screens.add<VnBaseHeadquartersTodoListLayer>({TodoList});
}

} // namespace velorn
