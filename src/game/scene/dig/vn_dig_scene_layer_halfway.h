#pragma once

#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"

namespace velorn {

/// Opens at a check point or a goal. A tap goes on, where that is possible, and otherwise ends the run.
class VnDigSceneLayer_halfway : public VnDigHubSceneLayer {
public:
    void openCheckPoint(bool goal, bool goOn)
    {
        goal_ = goal;
        goOn_ = goOn;
        setVisible(true);
    }
    void touchEnded(const engine::Touch& /*touch*/) override
    {
        setVisible(false);
        if (!goal_)
            mainLayer_->clearCheckPoint();
        else if (goOn_)
            mainLayer_->toContinue();
        else
            mainLayer_->toGameOver();
    }

protected:
    void onEnter() override { setupSystem(kOverlayPriority); }

private:
    bool goal_ = false;
    bool goOn_ = false;
};

} // namespace velorn
