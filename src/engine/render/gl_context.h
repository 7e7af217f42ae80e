#pragma once

#include "engine/base/geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 2.0 context, on which Graphics has been started. One to a process.
class GlContext {
public:
    /// The size in pixels of the frame that the game is drawn into.
    static constexpr Size kFrameSize{720, 1280};

    /// Opens a hidden window; SDL's video must be running. None when that fails: SDL_GetError() says why.
    static std::unique_ptr<GlContext> open(const std::string& title, Size windowSize, unsigned windowFlags);
    /// Makes sure that there is a context that needs no display. It lasts as long as the process.
    static bool openOffscreen();

    GlContext(SDL_Window* window, void* context) : window_(window), context_(context) {}
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* window() const { return window_; }

private:
    SDL_Window* window_;
    void* context_;
};

} // namespace engine
