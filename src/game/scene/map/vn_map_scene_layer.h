#pragma once

#include "game/entity/user/login_bonus.h"
#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/touch/vn_layer_kinds.h"

namespace velorn {

class VnMapSceneModel;
class VnMapWorldMapLayer;

/// The main layer of the world map. A black cover hides the map while its data is fetched and while its page changes.
/// At the end of the compulsory tutorial, the first login bonuses are shown over it.
class VnMapSceneLayer : public VnHubMainLayer, public VnObserver {
public:
    /// Closes the cover, and asks for the account and the current map.
    void startLoading();
    /// Fetches the rest, and then shows the map. Only the first call counts.
    void startContent();
    /// Fetches everything again, and builds the map anew.
    void changeLayer(kVnBaseStatus status);
    /// None until the cover has opened.
    VnMapWorldMapLayer* content() const { return content_; }

    /// The two halves of a page change. The map hears of the end of each.
    void startFadeIn();
    void startFadeOut();

    // The commemoration bonus leads to the daily one, and that to the notices in the home base.
    void createCommemorateBonus();
    void finishedCommemorateBonus();
    void createFirstLoginBonus();
    void finishedFirstLoginBonus();

    void updateObserver(engine::Object* subject) override;

private:
    VnMapSceneModel& requests() const;
    void turnToEventMap();
    void requestRefreshes();
    void showQuestBadge();
    void closeDialog();

    void showCover(bool takesTouches);
    void hideCover();
    void runOnCover(engine::Ref<engine::Action> fade, std::function<void()> then);
    void fadeHalfway();
    void fadeHalfwayRestart();
    void fadeFinish(VnMapWorldMapLayer& content);
    void finishedFadeIn();
    void finishedFadeOut();

    void reportBonusRead(LoginBonusKind kind);

    VnMapWorldMapLayer* content_ = nullptr;
    VnLayerColor* cover_ = nullptr;
    kVnBaseStatus currentStatus_ = kVnBaseStatus::Home;
    kVnBaseStatus nextStatus_ = kVnBaseStatus::Home;
    /// The bonus whose "bonus/read" is on its way.
    LoginBonusKind finishedBonus_ = LoginBonusKind::None;
    bool started_ = false;
    bool waiting_ = false;
};

} // namespace velorn
