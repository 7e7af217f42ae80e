/*
 * Registers the three unit layers with the home base's screens, and ties each to the statuses it
 * serves. The list and detail layers serve several statuses.
 */
#include "game/scene/base/base_screens.h"
#include "game/scene/base/unit/vn_base_headquarters_deck_edit_layer.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_detail_layer.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"

namespace velorn {

void addUnitScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseHeadquartersDeckEditLayer>({DeckEdit});
    screens.add<VnBaseHeadquartersUnitListLayer>(
        {UnitList, UnitSale, CompositionBaseList, CompositionMaterialList, ClassUpBaseList, DeckMemberList});
    // A status added here also needs a row in the detail layer's kOpeningsAtHome, or the screen
    // falls back to the player's own unit without swipe or extras.
    screens.add<VnBaseHeadquartersUnitDetailLayer>(
        {DetailFromSale, DetailFromCompositionBase, DetailFromCompositionMaterial, DetailFromClassUpList,
         DetailOfClassUpBase, DetailOfClassUpMaterial, DetailAfterClassUp, DetailFromDeckEdit, DetailFromUnitList,
         DetailFromMemberList, DetailFromMemberList2, DetailFromShop, DetailFromFriendList, DetailFromFriendDetail,
         DetailFromMail, DetailFromBook, DetailFromRanking, DetailFromHome});
}

} // namespace velorn
