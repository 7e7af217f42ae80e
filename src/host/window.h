#pragma once

#include "engine/base/geometry.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {
class GlContext;
}

namespace host {

class Application;

/// The desktop window: the mouse is a finger, the wheel a pinch, Esc the back key, and minimising sends the game to the
/// background. It can be resized freely; the game keeps its shape between black bars.
class Window {
public:
    /// None, with the reason in `error`, when there is no display or no OpenGL ES on it.
    static std::unique_ptr<Window> open(std::string& error);
    /// Tells the player in a small window of its own why the game cannot start, and waits until it is closed. Does
    /// nothing where there is no display.
    static void tellCannotStart(const std::string& reason);

    explicit Window(std::unique_ptr<engine::GlContext> context);
    ~Window();

    /// Runs the application, at the director's frame rate whatever the display's, until the window is closed or the
    /// game ends itself. With a limit, also ends after that many frames, and writes a line to standard output as each
    /// is shown, by which a benchmark times the start.
    void run(Application& application, int frameLimit = 0);

private:
    void handle(const SDL_Event& event, Application& application);
    void handleMouse(const SDL_Event& event, Application& application);
    engine::Point designPoint(int x, int y) const;
    /// The input method is on only while the editor is open, and puts its suggestions by the caret.
    void followCaret(std::optional<engine::Rect> caret);
    void present() const;

    std::unique_ptr<engine::GlContext> context_;
    std::optional<engine::Rect> caret_;
    bool closed_ = false;
    bool mouseDown_ = false;
};

} // namespace host
