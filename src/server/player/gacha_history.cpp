/*
 * Compares the day on which a gacha's discount was last used with today, so a used discount comes
 * back when the day changes.
 */
#include "server/player/gacha_history.h"

#include "server/core/context.h"
#include "server/player/player.h"

namespace server {

int discountPrice(Context& context, const common::masters::Gacha& gacha)
{
    const auto& used = context.state<GachaHistory>().discountDay;
    const bool usedToday = used.contains(gacha.id) && used.at(gacha.id) >= context.today();
    // The tutorial's dialog shows the full price.
    return usedToday || !context.player().isPastTutorial() ? 0 : gacha.discountPrice;
}

} // namespace server
