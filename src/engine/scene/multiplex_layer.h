#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// Holds several layers and has one of them on stage at a time, at first the first.
class MultiplexLayer : public Layer {
public:
    explicit MultiplexLayer(std::vector<Ref<Layer>> layers = {});

    /// An index beyond the layers changes nothing.
    void switchTo(std::size_t index);

private:
    std::vector<Ref<Layer>> layers_;
    Layer* shown_ = nullptr;
};

} // namespace engine
