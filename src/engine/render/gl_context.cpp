/*
 * Opens a hidden SDL window with an OpenGL ES 2.0 context and starts Graphics on it. The
 * attributes come first, then the window, then the context, and a failure gives back what was made
 * before it. The off-screen variant goes the same way, once in a process.
 */
#include "engine/render/gl_context.h"

#include "engine/base/diagnostics.h"
#include "engine/render/graphics.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<GlContext> GlContext::open(const std::string& title, Size windowSize, unsigned windowFlags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    // SDL's default minor version is 1, and X11 refuses an ES 2.1.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                                          windowFlags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
        return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Compiles shaders and makes a texture, so it needs the context that SDL_GL_CreateContext()
    // has just made current.
    Graphics::instance().start(kFrameSize);
    return std::make_unique<GlContext>(window, context);
}

bool GlContext::openOffscreen()
{
    // Never closed: textures that singletons hold are freed as late as the process's exit.
    static const GlContext* const context = []() -> GlContext* {
        // Set before the video subsystem starts, which is when SDL picks its driver; the override
        // priority also beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        auto opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? open({}, kFrameSize, 0) : nullptr;
        if (!opened)
            log(std::string("No off-screen graphics context: ") + SDL_GetError());
        return opened.release();
    }();
    // A failure is kept as null, so later calls answer false without a second try.
    return context != nullptr;
}

GlContext::~GlContext()
{
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

} // namespace engine
