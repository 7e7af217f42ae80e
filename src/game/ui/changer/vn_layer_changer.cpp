/*
 * Replaces a layer through a temporary node under the same parent. start() puts the changer there
 * and onEnter() adds the new layer; hideOutShowIn() then swaps their visibility, and finish()
 * removes the changer, which leads to the clean-up in onExit().
 */
#include "game/ui/changer/vn_layer_changer.h"

#include "game/ui/touch/vn_layer.h"

namespace velorn {

VnLayerChanger* VnLayerChanger::create(float duration, engine::Node* oldLayer, engine::Node* newLayer)
{
    auto* changer = engine::make<VnLayerChanger>(duration, oldLayer, newLayer);
    return changer->start() ? changer : nullptr;
}

VnLayerChanger::VnLayerChanger(float duration, engine::Node* oldLayer, engine::Node* newLayer)
    : duration_(duration), oldLayer_(oldLayer), newLayer_(newLayer)
{
}

bool VnLayerChanger::start()
{
    if (!oldLayer_ || !oldLayer_->parent())
        return false;
    oldLayer_->parent()->addChild(this, oldLayer_->zOrder(), oldLayer_->tag());
    return true;
}

void VnLayerChanger::hideOutShowIn()
{
    if (newLayer_)
        newLayer_->setVisible(true);
    if (oldLayer_)
        oldLayer_->setVisible(false);
}

void VnLayerChanger::finish()
{
    if (newLayer_)
        newLayer_->setZOrder(zOrder());
    removeFromParent();
}

void VnLayerChanger::onEnter()
{
    // For an old layer at z order 5 the changer also has 5, and the new layer enters at 4, behind
    // both, until finish() raises it to 5.
    parent()->addChild(newLayer_, zOrder() - 1, tag());
}

void VnLayerChanger::onExit()
{
    // Emptied before the removal, so a repeated exit does not remove the layer twice.
    if (oldLayer_)
        std::exchange(oldLayer_, nullptr)->removeFromParent();
    // The new layer may start the next change at once, and must then be the only one found under the tag.
    setTag(kNoTag);
    if (auto* layer = dynamic_cast<VnLayer*>(newLayer_.get()))
        layer->onExitLayerChanger();
}

} // namespace velorn
