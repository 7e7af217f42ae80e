#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/platform/sound_ids.h"
#include "game/ui/hub/vn_hub_layer.h"

#include <array>

namespace velorn {

class VnArmature;

/// What the presentations of a composition and of a class-up share: up to five things gather round the base unit and
/// spiral into it, until a white flash. The back key does nothing here.
class SpiralEffectLayer : public VnHubLayer {
public:
    void start() override;

protected:
    struct Resources {
        std::string_view layout;
        std::string_view background;
        std::string_view spiral;
    };

    /// Builds the stage around the selected base unit.
    void build(const Resources& resources, std::function<void()> onSkip);
    void onExit() override;

    /// A hidden armature of the screens' folder, at the middle of the screen unless it has a parent of its own.
    VnArmature* addArmature(std::string_view name, int z, engine::Node* parent = nullptr);
    /// Shows an armature and plays a movement; none is allowed.
    static void play(VnArmature* armature, std::string_view movement);
    /// Polls, and calls `then` once the armature's movement has ended.
    void whenComplete(VnArmature* armature, std::function<void()> then);
    /// The next step of the presentation; there is only ever one waiting.
    void after(float seconds, std::function<void()> step) { scheduleOnce("next step", seconds, std::move(step)); }

    /// Makes the widget one of the things that circle, from the starting angle of its slot (0 to 4).
    void addOrbiter(Widget* widget, std::size_t slot);
    /// Brings them to their places on the ring, and then calls `then`.
    void gather(std::function<void()> then);
    /// `course` moves a point whose x is the degrees to turn in a frame, and whose y is the radius.
    void startSpiral(engine::Ref<engine::Action> course, std::function<void()> onOpened = {});
    void speedSpiralUp();
    /// Stops everything that is scheduled, and the course.
    void interrupt();
    /// The things stay where they are.
    void stopSpiral();
    /// Stops and hides the spiral and the things.
    void endSpiral();
    void flashWhite(VnArmature* flash);

    void startLoop(VnSeId sound);
    void stopLoops();

    VnDigUnitEntity::Unit base_;
    VnUILayer* root_ = nullptr;
    VnArmature* background_ = nullptr;
    VnArmature* sparkle_ = nullptr;

private:
    struct Orbiter {
        Widget* widget;
        float startAngle;
    };

    void turnSpiral();
    /// Raises a speed a little in every frame, up to `limit`.
    void accelerate(std::string_view name, float limit, std::function<void(float speed)> apply);

    std::vector<Orbiter> orbiters_;
    std::array<VnArmature*, 4> spirals_{};
    engine::Node* driver_ = nullptr;
    float angle_ = 0;
    std::vector<int> loops_;
};

} // namespace velorn
