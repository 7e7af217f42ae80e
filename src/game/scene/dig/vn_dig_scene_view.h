#pragma once

#include "game/framework/vn_scene_view.h"

#include <memory>
#include <string>

namespace velorn {

class dig_system;
enum class SubMissonKind;

/// The scene of one dig. It owns the dig state, and shows in turn the loading, play and result layers.
class VnDigSceneView : public VnSceneView {
public:
    VnDigSceneView();
    ~VnDigSceneView() override;

    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override;
    void updateObserver(engine::Object* subject) override;

    dig_system& getDigSystem() const { return *system_; }

    /// Appends the wording of a bonus mission to the two lines, which also read well joined without a separator.
    /// Answers whether the dig has achieved it.
    bool checkSubMission(std::string& line1, std::string& line2, SubMissonKind kind, int id, int target);

    /// Says that the dig cannot start, and then returns to the world map.
    void openEventEndDialog();

private:
    void setupDigSystem();
    void swapMainLayer(VnSceneLayer* next);
    void leaveTutorialDig();
    std::string nameOfTarget(SubMissonKind kind, int id);
    void cbCloseDialog();

    std::unique_ptr<dig_system> system_;
    engine::Ref<VnDialogCommand> command_;
};

} // namespace velorn
