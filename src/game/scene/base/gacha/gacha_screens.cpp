/*
 * Registers the gacha menu, the draws and the deck gacha with the table of screens.
 */
#include "game/scene/base/base_screens.h"
#include "game/scene/base/gacha/vn_base_pub_deck_gacha_layer.h"
#include "game/scene/base/gacha/vn_base_pub_gacha_layer.h"
#include "game/scene/base/gacha/vn_base_pub_layer.h"

namespace velorn {

void addGachaScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBasePubLayer>({GachaMenu});
    // Three statuses share one class, whose maker receives the view but not the status.
    screens.add<VnBasePubGachaLayer>({PremiumDraw, EventDraw, PointDraw});
    screens.add<VnBasePubDeckGachaLayer>({DeckGacha});
}

} // namespace velorn
