/*
 * Passes frames, input and background changes between the engine, the game's delegate and the Java
 * side. In a frame the Java side is updated first and drawn last, over what the director has
 * drawn. Input is offered to the Java side first, and reaches the game's dispatchers only if it is
 * not taken there. In the background both frames and input are dropped.
 */
#include "host/application.h"

#include "common/pack_directory.h"
#include "engine/audio/audio_player.h"
#include "engine/base/diagnostics.h"
#include "engine/input/key_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/zoomable.h"
#include "engine/io/files.h"
#include "engine/net/http_client.h"
#include "engine/render/gl_context.h"
#include "engine/scene/scene.h"
#include "game/framework/vn_scene_manager.h"
#include "game/net/vn_http_proxy.h"
#include "host/java_side.h"

#include <algorithm>

namespace host {
namespace {

bool showsZoomable(const engine::Node* node)
{
    // An invisible node rules out everything below it, so a zoomable under a hidden parent does
    // not count.
    if (!node || !node->isVisible())
        return false;
    const auto* zoomable = dynamic_cast<const engine::Zoomable*>(node);
    return (zoomable && zoomable->canZoom()) || std::ranges::any_of(node->children(), showsZoomable);
}

} // namespace

Application::Application(const HostOptions& options, std::unique_ptr<engine::Application> delegate)
    : delegate_(std::move(delegate))
{
    engine::Files::instance().setRoots(common::packDirectory() / "app", options.dataDirectory);
    engine::Director::instance().setFrameSize(engine::GlContext::kFrameSize);
    // An empty address leaves the proxy's own default in force.
    if (!options.serverInfoUrl.empty())
        velorn::VnHttpProxy::setDefaultSourceURL(options.serverInfoUrl);
    javaSide_ = std::make_unique<JavaSide>(options);
}

Application::~Application()
{
    // Requests are cancelled before the scenes go, and the pool is drained once the director and
    // the scene manager have let go of their objects. The members are still alive here: delegate_
    // is destroyed after this body, and javaSide_ last, as it is declared first.
    engine::HttpClient::instance().cancelAll();
    engine::Director::instance().shutDown();
    velorn::VnSceneManager::getInstance().releaseController();
    engine::drainAutoreleasePool();
    engine::AudioPlayer::instance().closeDevice();
}

bool Application::launch()
{
    return delegate_->applicationDidFinishLaunching();
}

void Application::step(float seconds)
{
    if (inBackground_)
        return;
    javaSide_->update(seconds);
    pinch_.update();
    engine::Director::instance().step(seconds);
    javaSide_->draw();
}

void Application::framePresented()
{
    // The flag is set before the attempt, so a device that fails to open is not tried again on
    // later frames.
    if (!std::exchange(soundTried_, true) && !engine::AudioPlayer::instance().openDevice())
        engine::log("No sound device: playing in silence.");
}

void Application::handle(const InputEvent& event)
{
    using enum InputEvent::Kind;
    // Noted ahead of the early returns, so that a Lift in the background, or one that the Java
    // side takes, still clears the flag. Otherwise the wheel would stay blocked until the next
    // Lift.
    if (event.kind == Press || event.kind == Lift)
        touching_ = event.kind == Press;
    if (inBackground_)
        return;

    auto& touches = engine::TouchDispatcher::instance();
    if (javaSide_->handle(event)) {
        // A view may have opened under a finger that the game still holds.
        if (event.kind == Lift)
            touches.cancelAll();
        return;
    }
    switch (event.kind) {
    case Press:
        // A real finger ends the wheel's pinch before it goes down itself.
        pinch_.stop();
        touches.press(event.finger, event.location);
        break;
    case Move: touches.move(event.finger, event.location); break;
    case Lift: touches.lift(event.finger, event.location); break;
    case Wheel: handleWheel(event); break;
    case Back: engine::KeyDispatcher::instance().pressBack(); break;
    case Text:
    case Composition:
    case EditKey: break;
    }
}

void Application::enterBackground()
{
    if (std::exchange(inBackground_, true))
        return;
    // Held touches are given up now, because a Lift that comes in the background is not passed on
    // to the game.
    pinch_.stop();
    engine::TouchDispatcher::instance().cancelAll();
    delegate_->applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (std::exchange(inBackground_, false))
        delegate_->applicationWillEnterForeground();
}

void Application::handleWheel(const InputEvent& event)
{
    // Where nothing zooms, two fingers coming down would only dig or press by accident.
    if (!touching_ && showsZoomable(engine::Director::instance().runningScene()))
        pinch_.turn(event.location, event.notches);
}

} // namespace host
