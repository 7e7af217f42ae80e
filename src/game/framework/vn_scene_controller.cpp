/*
 * Joins a scene's model and view, and carries its requests from sending to outcome.
 * sendHttpRequest() builds a request, and resendHttpRequest() registers it and reports its start
 * to the loading overlay; onSuccess() and onFail() report its end. Requests stacked after a
 * failure wait in errorStack_ until they are sent again or cleared. Overlays are looked up through
 * the view at each use, and a call that finds none skips its display step.
 */
#include "game/framework/vn_scene_controller.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/net/response_body.h"
#include "game/net/vn_http_proxy.h"
#include "game/net/vn_http_request.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_charge_scene_layer.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_system_scene_layer.h"

namespace velorn {
namespace {

constexpr float kSceneFadeSeconds = 0.2f;

VnLoadingSceneLayer* loadingLayerOf(const VnSceneView* view)
{
    return view ? view->getLoadingLayer() : nullptr;
}

VnSystemSceneLayer* systemLayerOf(const VnSceneView* view)
{
    return view ? view->getSystemLayer() : nullptr;
}

VnChargeSceneLayer* chargeLayerOf(const VnSceneView* view)
{
    return view ? view->getChargeLayer() : nullptr;
}

} // namespace

VnSceneController::VnSceneController() = default;

VnSceneController::~VnSceneController()
{
    // Something else may hold the model for a moment longer.
    if (model_)
        model_->forgetController();
}

// Needs model_ to be set already. view_ is assigned before the view initialises, so that calls
// back into this controller find it. On failure it is cleared again, which makes runScene() and
// changeScene() return false.
bool VnSceneController::initView(VnSceneView& view)
{
    view_ = &view;
    if (!view.initWithControllerModel(this, model_)) {
        view_ = nullptr;
        return false;
    }
    model_->registerObserver(view_);
    return true;
}

bool VnSceneController::runScene()
{
    if (view_)
        engine::Director::instance().runScene(view_);
    return view_ != nullptr;
}

bool VnSceneController::changeScene()
{
    if (view_)
        engine::Director::instance().replaceScene(view_, kSceneFadeSeconds);
    return view_ != nullptr;
}

// With no delegate, no entity or no request from the proxy, nothing is sent and the loading
// overlay is not started, so no end is owed to it.
void VnSceneController::sendHttpRequest(VnHttpDelegate* delegate, VnEntity* entity, VnAPI api)
{
    const auto request = delegate && entity ? VnHttpProxy::getInstance().makeHttpRequest(*entity, api) : nullptr;
    if (!request)
        return;
    request->setDelegate(delegate);
    // The qualified name bypasses an override of resendHttpRequest(), so a derived controller's
    // special handling of resends does not apply to a first send.
    VnSceneController::resendHttpRequest(request, entity->entityId());
}

void VnSceneController::resendHttpRequest(VnHttpRequest* request, VnEntityId /*id*/)
{
    if (!request)
        return;
    VnSceneManager::getInstance().registerAndSendHttpRequest(request);
    if (auto* loading = loadingLayerOf(view_))
        loading->startRequest();
}

void VnSceneController::stackErrorHttpRequest(VnHttpRequest* request)
{
    if (request)
        errorStack_.emplace_back(request);
}

void VnSceneController::sendStackErrorHttpRequest()
{
    // The stack is emptied before the first send, so a request that is stacked during the loop
    // lands in the new stack and does not disturb the iteration. With A and B kept, if A were
    // stacked again at once, B would still be sent and A would wait for the next retry. The
    // exchanged vector keeps the requests alive meanwhile.
    for (VnHttpRequest* request : std::exchange(errorStack_, {}))
        resendHttpRequest(request, request->getEntityId());
}

void VnSceneController::clearStackErrorHttpRequest()
{
    errorStack_.clear();
}

void VnSceneController::rebuildHttpRequest(const VnHttpRequest& request)
{
    // Sending comes before endRequest(), so the overlay's count for a single request goes 1, 2, 1
    // and does not touch 0 in between.
    model_->sendHttpRequest(request.delegate(), request.getEntityId(), request.getAPI());
    if (auto* loading = loadingLayerOf(view_))
        loading->endRequest();
}

void VnSceneController::updateStamina()
{
    VnGameManager& game = VnGameManager::getInstance();
    if (game.isValidUser())
        sendHttpRequest(model_, &game.getUserEntity(), VnAPI::UserRecoveryStamina);
}

// The loading overlay is told of the end even when the answer names no entity that the model can
// supply; the payload is then dropped. Unwrapping changes the response in place and must precede
// fetchResponseBody(), which reads the payload under "body".
void VnSceneController::onSuccess(engine::Dictionary& response, VnAPI api)
{
    if (auto* loading = loadingLayerOf(view_))
        loading->endRequest();
    VnEntity* entity = model_->getEntity(VnSceneManager::getEntityId(&response));
    unwrapResponseBody(response);
    if (entity)
        entity->fetchResponseBody(response, api);
}

void VnSceneController::onFail(VnEntityId /*id*/, std::string_view message, bool withoutRetry)
{
    if (auto* loading = loadingLayerOf(view_)) {
        loading->endRequest();
        loading->openConnectErrorDialog(message, withoutRetry);
    }
}

void VnSceneController::onMaintenance()
{
    if (auto* loading = loadingLayerOf(view_))
        loading->clearRequest();
}

void VnSceneController::onBan()
{
    if (auto* loading = loadingLayerOf(view_))
        loading->openBanUserDialog();
}

void VnSceneController::onInquiry()
{
    if (auto* loading = loadingLayerOf(view_))
        loading->openInquiryDialog();
}

void VnSceneController::onNewVersion()
{
    if (auto* loading = loadingLayerOf(view_))
        loading->openNewVersionDialog();
}

void VnSceneController::onUnknownAccount(std::string_view reason)
{
    // The server's words for the two reasons that the player is told of.
    using enum VnLoadingSceneLayer::AccountLoss;
    // The match is exact, so any other text, an empty one included, gives Unknown.
    const auto loss = reason == "damaged" ? Damaged : reason == "this device has an account" ? FileLost : Unknown;
    if (auto* loading = loadingLayerOf(view_))
        loading->openUnknownAccountDialog(loss);
}

void VnSceneController::showOverTheDay()
{
    if (auto* system = systemLayerOf(view_))
        system->openDayDialog(message("GAME_WORD_DATE_UPDATE"), message("GAME_MESS_0123"));
}

void VnSceneController::showNewDataUpdate()
{
    if (auto* system = systemLayerOf(view_))
        system->openNewDataDialog(message("GAME_WORD_DATA_UPDATE"), message("GAME_MESS_0123_DATA"));
}

void VnSceneController::showMaintenanceCommon()
{
    if (auto* system = systemLayerOf(view_))
        system->openMaintenanceDialog(message("GAME_WORD_MAINTENANCE"), message("GAME_MESS_0124"));
}

void VnSceneController::showMaintenance()
{
    if (auto* system = systemLayerOf(view_)) {
        system->openRetryDialog(message("GAME_WORD_MAINTENANCE"), message("GAME_MESS_0125"),
                                message("GAME_WORD_UPDATE"));
    }
}

void VnSceneController::openDialogWithMessageID(std::string_view id)
{
    if (auto* system = systemLayerOf(view_))
        system->openDialog({}, message(id), message("GAME_WORD_RETURN"));
}

bool VnSceneController::isVisibleSystemLayer() const
{
    const auto* system = systemLayerOf(view_);
    // The order of the tests matters: a system layer was found only if there is a view, so view_
    // can be dereferenced after the first test. Without a layer the answer is true, as for a
    // blocked screen.
    return !system || !view_->isRunning() || system->isVisible();
}

void VnSceneController::setTouchEnabled(bool enabled)
{
    // A dialog that opened while the touches were off still waits for its answer.
    if (auto* system = systemLayerOf(view_))
        system->setVisible(!enabled || system->hasDialog());
}

// The transaction and signature go into the shared user entity before the send, because the
// request is built from that entity. Without a valid user nothing is stored or sent.
void VnSceneController::verifyReciept(int /*itemId*/, std::string_view transactionId, std::string_view signature)
{
    VnGameManager& game = VnGameManager::getInstance();
    if (!game.isValidUser())
        return;
    VnUserEntity& user = game.getUserEntity();
    user.setTransactionId(std::string(transactionId));
    user.setSignature(std::string(signature));
    sendHttpRequest(model_, &user, VnAPI::ChargeVerify);
}

void VnSceneController::chargeStart()
{
    if (auto* blocker = chargeLayerOf(view_))
        blocker->startPurchase();
}

void VnSceneController::chargeEnd()
{
    if (auto* blocker = chargeLayerOf(view_))
        blocker->endPurchase();
}

// Calls the main layer directly instead of notifying through the model, so the scene's other
// observers do not hear of it. The cast gives null for a missing view, a missing layer or a layer
// that is no observer, and the response is then ignored.
void VnSceneController::chargeRecieveResponse()
{
    if (auto* observer = dynamic_cast<VnObserver*>(view_ ? view_->getMainLayer() : nullptr))
        observer->updateObserver(engine::make<VnChargeResponse>());
}

// Only raises a flag on the model's news entity; it sends no request and notifies no observer, so
// the flag takes effect when something reads it.
void VnSceneController::backInfoList()
{
    model_->entity<VnInfomationEntity>().backRequested = true;
}

void VnSceneController::sendInfoDetail(int newsId)
{
    auto& news = model_->entity<VnInfomationEntity>();
    // The id is stored before the flag is raised, so whoever sees the flag finds the matching id.
    news.infoId = newsId;
    news.detailRequested = true;
}

} // namespace velorn
