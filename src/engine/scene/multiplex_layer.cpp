/*
 * Keeps its layers in a list of references and swaps which one is its child.
 */
#include "engine/scene/multiplex_layer.h"

namespace engine {

MultiplexLayer::MultiplexLayer(std::vector<Ref<Layer>> layers) : layers_(std::move(layers))
{
    switchTo(0);
}

void MultiplexLayer::switchTo(std::size_t index)
{
    if (index >= layers_.size())
        return;
    // Removal ends the old layer's actions and timers, but the list keeps the layer for a later
    // switch.
    removeChild(std::exchange(shown_, layers_[index]));
    addChild(shown_);
}

} // namespace engine
