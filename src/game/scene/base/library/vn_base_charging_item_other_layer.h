#pragma once

#include "game/scene/base/library/other_menu_page.h"

namespace velorn {

/// How many of the player's Ombry coins were bought, and how many were given.
class VnBaseChargingItemOtherLayer : public OtherMenuPage {
protected:
    void onEnter() override;
};

} // namespace velorn
