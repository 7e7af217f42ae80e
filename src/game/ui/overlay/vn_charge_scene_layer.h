#pragma once

#include "game/ui/overlay/vn_overlay_layer.h"

namespace velorn {

/// Blocks the screen while store purchases run.
class VnChargeSceneLayer : public VnOverlayLayer {
public:
    void startPurchase();
    void endPurchase();

protected:
    bool init() override;

private:
    int purchaseCount_ = 0;
};

} // namespace velorn
