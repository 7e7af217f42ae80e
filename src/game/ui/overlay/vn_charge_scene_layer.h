#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// Blocks the screen while store purchases run.
class VnChargeSceneLayer : public VnSceneLayer {
public:
    void startPurchase()
    {
        ++purchaseCount_;
        setVisible(true);
    }

    /// A purchase that the store delivers again ends without having started, so the count stops at 0.
    void endPurchase()
    {
        if (purchaseCount_ > 0)
            --purchaseCount_;
        setVisible(purchaseCount_ > 0);
    }

private:
    int purchaseCount_ = 0;
};

} // namespace velorn
