#include "game/ui/overlay/vn_charge_scene_layer.h"

namespace velorn {
namespace {

constexpr int kBackdropOpacity = 96;

} // namespace

bool VnChargeSceneLayer::init()
{
    takeTouchesAt(overlay_priority::kCharge);
    addBackdrop(kBackdropOpacity);
    return true;
}

void VnChargeSceneLayer::startPurchase()
{
    ++purchaseCount_;
    setVisible(true);
}

void VnChargeSceneLayer::endPurchase()
{
    // A purchase that the store delivers again ends without having started.
    if (purchaseCount_ > 0)
        --purchaseCount_;
    setVisible(purchaseCount_ > 0);
}

} // namespace velorn
