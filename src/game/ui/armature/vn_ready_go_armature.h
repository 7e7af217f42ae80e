#pragma once

#include "game/ui/armature/vn_armature.h"

namespace velorn {

/// The banner that opens a dig. When its second movement has ended it starts the game and takes itself away.
class VnReadyGoArmature : public VnArmature {
public:
    static VnReadyGoArmature* createWithFile(std::string_view file, std::string_view name)
    {
        return VnArmature::createWithFile<VnReadyGoArmature>(file, name);
    }

    /// The play layer, whose toGameStart() is called. It must outlive the banner, as its parent does.
    template <class PlayLayer>
    void setMainLayer(PlayLayer* layer)
    {
        startGame_ = [layer] {
            if (layer)
                layer->toGameStart();
        };
    }

protected:
    void cbMovementEvent(Event event, std::string_view movement) override;

private:
    std::function<void()> startGame_;
    bool firstCompleted_ = false;
};

} // namespace velorn
