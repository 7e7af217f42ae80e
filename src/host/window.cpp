/*
 * Opens the game's window through SDL and runs its main loop. Each round of run() waits for the
 * frame's start, hands SDL's events to the application as InputEvents, lets it step, and then
 * presents the picture. Mouse positions are converted from window units to design points on the
 * way in, and the caret's rectangle goes the other way, to SDL's text input. The window owns the
 * GL context and ends SDL's video when it is destroyed.
 */
#include "host/window.h"

#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/scene/director.h"
#include "host/application.h"
#include "host/frame_pacer.h"
#include "host/java_side.h"
#include "host/letterbox.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <thread>

namespace host {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

constexpr const char* kTitle = "Ombry Dungeon";
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;

/// SDL falls back on these when it finds no display, and would then run the game unseen.
constexpr std::array<std::string_view, 3> kBlindDrivers{"offscreen", "dummy", "evdev"};

constexpr std::array<std::pair<SDL_Keycode, Key>, 8> kEditKeys{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
}};

bool startVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // SDL has picked a driver by now. A blind one counts as no display, unless a driver was asked
    // for by the hint, which SDL also reads from the environment.
    const bool chosenByUser = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return chosenByUser || std::ranges::find(kBlindDrivers, SDL_GetCurrentVideoDriver()) == kBlindDrivers.end();
}

engine::Size sizeOf(int width, int height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Size usableScreen()
{
    SDL_Rect bounds{};
    // The design size stands in when SDL cannot tell the display's bounds.
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? sizeOf(bounds.w, bounds.h) : engine::GlContext::kFrameSize;
}

std::string clipboardText()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& press)
{
    const SDL_Keycode code = press.keysym.sym;
    // A held Escape goes back once, since its repeats match nothing below. Ordinary characters
    // yield nothing here; they arrive as SDL_TEXTINPUT.
    if (code == SDLK_ESCAPE && !press.repeat)
        return InputEvent{.kind = Kind::Back};
    if (code == SDLK_v && (press.keysym.mod & KMOD_CTRL))
        return InputEvent{.kind = Kind::Text, .text = clipboardText()};
    for (const auto& [editCode, key] : kEditKeys) {
        if (code == editCode)
            return InputEvent{.kind = Kind::EditKey, .key = key};
    }
    return std::nullopt;
}

} // namespace

void Window::tellCannotStart(const std::string& reason)
{
    const std::string text = "Ombry Dungeon cannot start:\n" + reason + ".";
    // SDL can show this box even before its video has started, so it can report a failed open().
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ombry Dungeon", text.c_str(), nullptr);
}

std::unique_ptr<Window> Window::open(std::string& error)
{
    // The hints come first because SDL reads them when video starts or the window opens. They
    // leave an X11 compositor running and let the screensaver come on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!startVideo()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    auto context =
        engine::GlContext::open(kTitle, openingSize(usableScreen()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!context) {
        error = std::string("cannot open an OpenGL ES 2.0 window: ") + SDL_GetError();
        return nullptr;
    }
    return std::make_unique<Window>(std::move(context));
}

Window::Window(std::unique_ptr<engine::GlContext> context) : context_(std::move(context))
{
    // Many screens count frames, so the display's own rate must not set the pace.
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(context_->window(), kLeastWidth, kLeastHeight);
    // SDL may start text input along with its video; it is to stay off until followCaret() sees a
    // caret.
    SDL_StopTextInput();
    SDL_ShowWindow(context_->window());
}

Window::~Window()
{
    // The context must go while SDL's video still runs; left to the member's own destruction, it
    // would go after the quit.
    context_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(Application& application, int frameLimit)
{
    const engine::Director& director = engine::Director::instance();
    FramePacer pacer;
    // A limit of 0 means none. Frames are counted only under a limit, and rounds spent in the
    // background do not count.
    for (int shown = 0; !closed_ && !director.hasEnded() && (frameLimit == 0 || shown < frameLimit);) {
        const FramePacer::Frame frame = pacer.next(FramePacer::Clock::now(), director.frameInterval());
        std::this_thread::sleep_until(frame.start);

        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, application);
        // Comes after the polling, or the event that brings the window back would never be read.
        if (application.isInBackground())
            continue;
        application.step(frame.seconds);
        followCaret(application.javaSide().editor().caretRect());
        present();
        if (frameLimit > 0) {
            std::printf("frame %d\n", ++shown);
            std::fflush(stdout);
        }
        application.framePresented();
    }
}

void Window::handle(const SDL_Event& event, Application& application)
{
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
        // A minimised window can come back maximised as well as restored.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            application.enterBackground();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            application.enterForeground();
        break;
    case SDL_KEYDOWN:
        if (const auto input = translateKey(event.key))
            application.handle(*input);
        break;
    case SDL_TEXTINPUT: application.handle({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_TEXTEDITING: application.handle({.kind = Kind::Composition, .text = event.edit.text}); break;
    default: handleMouse(event, application);
    }
}

void Window::handleMouse(const SDL_Event& event, Application& application)
{
    constexpr auto kDesignArea = engine::Rect::of({}, engine::GlContext::kFrameSize);
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const engine::Point point = designPoint(event.button.x, event.button.y);
        // A press outside the game's area is dropped together with its moves and its lift. One
        // that began inside is followed even when the mouse leaves the area, so the application
        // still gets the lift.
        mouseDown_ = kDesignArea.contains(point);
        if (mouseDown_)
            application.handle({Kind::Press, point});
    } else if (event.type == SDL_MOUSEMOTION && mouseDown_) {
        application.handle({Kind::Move, designPoint(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        application.handle({Kind::Lift, designPoint(event.button.x, event.button.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        const engine::Point point = designPoint(event.wheel.mouseX, event.wheel.mouseY);
        if (kDesignArea.contains(point))
            application.handle({.kind = Kind::Wheel, .location = point, .notches = event.wheel.preciseY});
    }
}

engine::Point Window::designPoint(int x, int y) const
{
    int width = 0;
    int height = 0;
    // Mouse events count in window units, so this is the window's size and not the drawable's,
    // which present() uses and which can be larger on high-density displays. The half moves the
    // point from the pixel's corner to its middle.
    SDL_GetWindowSize(context_->window(), &width, &height);
    constexpr float kPixelMiddle = 0.5f;
    return designPointAt({static_cast<float>(x) + kPixelMiddle, static_cast<float>(y) + kPixelMiddle},
                         sizeOf(width, height));
}

void Window::followCaret(std::optional<engine::Rect> caret)
{
    const std::optional<engine::Rect> before = std::exchange(caret_, caret);
    // SDL is called only when the caret changes: text input starts when one appears and stops when
    // it goes, and a move just sets the rectangle.
    if (before == caret)
        return;
    if (!caret) {
        SDL_StopTextInput();
        return;
    }
    if (!before)
        SDL_StartTextInput();

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(context_->window(), &width, &height);
    const engine::Rect game = letterbox(sizeOf(width, height));
    const float scale = game.width / engine::GlContext::kFrameSize.width;
    // The caret's y counts upwards, SDL's downwards. With a window 1000 high, `game.y` 100, a
    // scale of 0.5 and the caret's top at 600, the rectangle starts at 1000 - 400 = 600.
    const SDL_Rect place{static_cast<int>(game.x + caret->x * scale),
                         height - static_cast<int>(game.y + caret->top() * scale),
                         static_cast<int>(caret->width * scale), static_cast<int>(caret->height * scale)};
    SDL_SetTextInputRect(&place);
}

void Window::present() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(context_->window(), &width, &height);
    engine::Graphics::instance().present(letterbox(sizeOf(width, height)));
    SDL_GL_SwapWindow(context_->window());
}

} // namespace host
