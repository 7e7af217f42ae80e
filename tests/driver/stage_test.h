#pragma once

#include "driver/stage.h"
#include "driver/temporary_directory.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace test {

/// The fixture of engine tests: a running, empty scene, and a package that holds only the fonts and what the test adds.
class StageTest : public testing::Test, public Stage {
protected:
    static constexpr const char* kFont = "fonts/game.ttf";

    StageTest();

    engine::Scene& scene() const { return *scene_; }
    /// Makes a node and adds it to the scene.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        T* node = engine::make<T>(std::forward<Args>(args)...);
        scene_->addChild(node);
        return *node;
    }

    void addFile(std::string_view name, std::string_view bytes) const { package_.write(name, bytes); }
    void addPicture(std::string_view name, const engine::Image& image) const;
    void addPicture(std::string_view name, int width, int height, engine::Color color = engine::kWhite) const;

private:
    TemporaryDirectory package_;
    TemporaryDirectory writable_;
    /// The director owns it.
    engine::Scene* scene_;
};

} // namespace test
