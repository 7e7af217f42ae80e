/*
 * Runs a scene and supplies layers that write their callbacks into one log shared through the
 * fixture. A callback goes through note(), which records it and then runs the reaction a test may
 * have hung on that event. Tests advance the director by hand and compare what events() gives
 * them.
 */
#pragma once

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace engine {

/// A running scene, and layers that write down what happens to them.
class SceneGraphTest : public testing::Test {
protected:
    struct Probe : Layer {
        Probe(SceneGraphTest& owner, std::string probeName) : test(owner), name(std::move(probeName)) {}

        void note(const std::string& event)
        {
            test.events_.push_back(name + " " + event);
            // The event is logged before its reaction runs, so whatever the reaction sets off
            // stands later in the log.
            if (const auto reaction = on.find(event); reaction != on.end())
                reaction->second();
        }

        // A layer must already be running when it enters; if not, the event gets another name and
        // the expected lists no longer match.
        void onEnter() override { note(isRunning() ? "enter" : "enter while not running"); }
        void onTransitionFinished() override { note("shown"); }
        void onExit() override { note("exit"); }
        void update(float /*seconds*/) override { note("update"); }
        void keyBackClicked() override { note("back"); }
        bool touchBegan(const Touch& /*touch*/) override
        {
            note("began");
            return claims;
        }
        void touchMoved(const Touch& /*touch*/) override { note("moved"); }
        void touchEnded(const Touch& /*touch*/) override { note("ended"); }
        void touchCancelled(const Touch& /*touch*/) override { note("cancelled"); }
        void touchLost(const Touch& /*touch*/) override { note("lost"); }
        void touchesBegan(std::span<const Touch> /*touches*/) override { note("all began"); }

        SceneGraphTest& test;
        std::string name;
        std::map<std::string, std::function<void()>> on;
        bool claims = true;
    };

    void SetUp() override
    {
        Director::instance().runScene(scene);
        step();
    }

    void TearDown() override { Director::instance().shutDown(); }

    Probe* probe(std::string name) { return make<Probe>(*this, std::move(name)); }

    /// A probe in the scene, with its arrival already forgotten.
    Probe* stagedProbe(std::string name)
    {
        Probe* staged = probe(std::move(name));
        scene->addChild(staged);
        // Drops everything logged and not yet read, not only this probe's arrival.
        events();
        return staged;
    }

    static void step(int frames = 1)
    {
        // A fixed sixtieth of a second lets tests count time in steps: 30 are half a second.
        for (int i = 0; i < frames; ++i)
            Director::instance().step(1.0f / 60);
    }

    /// What has happened since the last call.
    std::vector<std::string> events() { return std::exchange(events_, {}); }

    // Made before SetUp() runs, which hands it to the director.
    Scene* scene = make<Scene>();

private:
    std::vector<std::string> events_;
};

} // namespace engine
