#pragma once

#include "game/framework/vn_controller.h"
#include "game/framework/vn_scene_model.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
}

namespace velorn {

class VnHttpRequest;
class VnSceneView;

/// What the main layer's updateObserver() gets when the server has answered a purchase.
struct VnChargeResponse : engine::Object {
    int received = 1;
};

/// The controller of a scene. It owns the model, sends the scene's requests, and turns each outcome that the scene
/// manager reports into an entity's update or a dialog. The view owns the controller, which therefore lives on until
/// its scene has faded out.
///
/// A derived controller only has to name its model and view; see VnSkeletonSceneController.
class VnSceneController : public VnController {
public:
    VnSceneController();
    ~VnSceneController() override;

    virtual bool init() = 0;

    VnSceneView* view() const { return view_; }
    VnSceneModel* model() const { return model_; }
    std::uint32_t sceneId() const { return sceneId_; }

    /// Shows the view as the first scene, or fades to it. False without a view.
    bool runScene();
    bool changeScene();

    // Requests. The loading overlay blocks the screen while they run.

    void sendHttpRequest(VnHttpDelegate* delegate, VnEntity* entity, VnAPI api);
    virtual void resendHttpRequest(VnHttpRequest* request, VnEntityId id);
    /// Keeps a failed request until the player retries or gives up.
    virtual void stackErrorHttpRequest(VnHttpRequest* request);
    /// Sends the kept requests again, in the order in which they failed.
    virtual void sendStackErrorHttpRequest();
    virtual void clearStackErrorHttpRequest();
    /// Sends a request of the model again, built anew with the session and key that hold now. The loading overlay goes
    /// on counting it as one.
    void rebuildHttpRequest(const VnHttpRequest& request);
    std::size_t stackedRequestCount() const { return errorStack_.size(); }
    /// Asks for the current stamina, when the player has an account.
    void updateStamina();

    // Outcomes.

    /// Unwraps the scrambled payload into "body", and hands the answer to the entity that it names.
    virtual void onSuccess(engine::Dictionary& response, VnAPI api);
    virtual void onFail(VnEntityId id, std::string_view message, bool withoutRetry);
    virtual void onMaintenance();
    virtual void onBan();
    virtual void onInquiry();
    virtual void onNewVersion();
    /// The server knows no account of this device's, with the reason that it gave: the loading overlay offers a new
    /// game or a transfer.
    virtual void onUnknownAccount(std::string_view reason);

    // The system dialog overlay.

    void showOverTheDay();
    void showNewDataUpdate();
    /// Leads to the maintenance scene.
    void showMaintenanceCommon();
    /// Offers to send the kept requests again, so that a dig survives a maintenance.
    void showMaintenance();
    void openDialogWithMessageID(std::string_view id);
    /// Also true when the view is not running: either way, the screens should not take input.
    bool isVisibleSystemLayer() const;
    /// Turns touches off by showing the overlay, which swallows them.
    void setTouchEnabled(bool enabled);

    // Store purchases.

    void verifyReciept(int itemId, std::string_view transactionId, std::string_view signature);
    /// The screen is blocked until every started purchase has ended.
    void chargeStart();
    void chargeEnd();
    void chargeRecieveResponse();

    // What the news page asks for from inside the web view.

    void backInfoList();
    void sendInfoDetail(int newsId);

protected:
    /// The whole init() of most controllers: makes the model and the view, and joins the three.
    template <class Model, class View>
    bool initScene()
    {
        model_ = createWithController<Model>(this);
        return model_ && initView(*engine::make<View>());
    }

private:
    friend class VnSceneManager;
    friend class VnSceneView;

    bool initView(VnSceneView& view);

    VnSceneView* view_ = nullptr;
    engine::Ref<VnSceneModel> model_;
    std::vector<engine::Ref<VnHttpRequest>> errorStack_;
    std::uint32_t sceneId_ = 0;
};

} // namespace velorn
