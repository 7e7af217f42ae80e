#include "host/letterbox.h"

#include "engine/render/gl_context.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr engine::Size kFrame = engine::GlContext::kFrameSize;
constexpr float kShareOfScreen = 0.9f;

} // namespace

engine::Rect letterbox(engine::Size window)
{
    const engine::Size exact = kFrame * std::min(window.width / kFrame.width, window.height / kFrame.height);
    const float width = std::max(1.0f, std::round(exact.width));
    const float height = std::max(1.0f, std::round(exact.height));
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

engine::Point designPointAt(engine::Point pointer, engine::Size window)
{
    const engine::Rect box = letterbox(window);
    return {(pointer.x - box.x) * kFrame.width / box.width,
            (window.height - pointer.y - box.y) * kFrame.height / box.height};
}

engine::Size openingSize(engine::Size usableScreen)
{
    const engine::Size fitting = letterbox(usableScreen * kShareOfScreen).size();
    return fitting.height < kFrame.height ? fitting : kFrame;
}

} // namespace host
