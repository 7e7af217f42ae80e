#pragma once

namespace engine {

/// A node that two fingers can zoom. A host without a touch screen only imitates a pinch while one is shown.
class Zoomable {
public:
    virtual bool canZoom() const = 0;

protected:
    ~Zoomable() = default;
};

} // namespace engine
