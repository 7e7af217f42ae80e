// VnSceneManager: sending requests and sorting their answers.

#include "common/settings.h"
#include "engine/net/http_client.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/net/transfer.h"
#include "game/net/vn_crypt.h"
#include "game/net/vn_http_proxy.h"
#include "game/net/vn_http_request.h"
#include "game/net/vn_json.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/scene/maintenance/vn_maintenance_scene_controller.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/tools/messages.h"

#include <algorithm>

namespace velorn {
namespace {

using ConnectState = VnHttpDelegate::ConnectState;

constexpr int kMaintenanceStatus = 503;
constexpr int kNoStatus = 0;
constexpr int kSuccessClass = 2;

int toInt(const engine::Value& value)
{
    return VnEntity::toIntFromObject(value);
}

VnDigSceneController* asDig(VnSceneController* controller)
{
    return dynamic_cast<VnDigSceneController*>(controller);
}

// Only a status that the server gave for its refusal tells the player anything. A connection that never opened has no
// status, and one that broke while the answer came has the status of a success.
std::string transferFailureText(int status)
{
    const bool refused = status != kNoStatus && status / 100 != kSuccessClass;
    return refused ? message("GAME_MESS_0127", status) : message("GAME_MESS_0127_NO_STATUS");
}

// The server's disk is the device's own: the player can make room, and then retry.
std::string failureText(int code)
{
    if (VnApiError{code} == VnApiError::ServerStorageFull)
        return message("GAME_MESS_STORAGE_FULL");
    return message("GAME_MESS_0128", code);
}

/// Whether anything of the player's own connection is left for a reset to forget.
bool holdsOwnSession()
{
    const VnHttpProxy& proxy = VnHttpProxy::getInstance();
    return proxy.cipherKey() != common::settings::kCipherKey || !proxy.session().empty() ||
           VnGameManager::getInstance().getUserEntity().getScrambleType() != VnHttpProxy::kScrambleWithDefault;
}

} // namespace

void VnSceneManager::registerAndSendHttpRequest(VnHttpRequest* request)
{
    if (VnHttpDelegate* delegate = request->delegate()) {
        ++delegate->inFlightCount_;
        delegate->connectState_ = ConnectState::InFlight;
        if (!isExistHttpDelegate(delegate))
            delegates_.push_back(delegate);
    }
    if (!request->onResponse) {
        request->onResponse = [this, request](const engine::HttpResponse& response) {
            onHttpRequestCompleted(*request, response);
        };
    }
    httpClient().send(*request);
}

void VnSceneManager::unregisterHttpDelegate(VnHttpDelegate* delegate)
{
    std::erase(delegates_, delegate);
}

bool VnSceneManager::isExistHttpDelegate(const VnHttpDelegate* delegate) const
{
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool VnSceneManager::isStillConnecting() const
{
    return std::any_of(delegates_.begin(), delegates_.end(), [](const VnHttpDelegate* delegate) {
        return delegate->connectState() == ConnectState::InFlight;
    });
}

void VnSceneManager::onHttpRequestCompleted(VnHttpRequest& request, const engine::HttpResponse& response)
{
    if (VnHttpDelegate* delegate = request.delegate(); delegate && --delegate->inFlightCount_ <= 0)
        delegate->connectState_ = ConnectState::Answered;

    // An outcome may change the scene, and with that let go of the controller that is handling it.
    const engine::Ref<VnSceneController> keepAlive = controller_;
    if (response.status == kMaintenanceStatus) {
        playSound(VnSeId::Error);
        reportMaintenance(request);
        return;
    }
    // An answer too large for any real one is not the server's; a second try would bring the same.
    if (response.tooLarge) {
        playSound(VnSeId::Error);
        reportFailure(request, message("GAME_MESS_0151"), true);
        return;
    }
    if (!response.succeeded) {
        playSound(VnSeId::Error);
        reportFailure(request, transferFailureText(response.status), false);
        return;
    }

    const std::string text = VnCrypt::decrypt(response.body);
    engine::Value envelope = VnJson::JSONObjectWithString(text);
    if (engine::Dictionary* members = envelope.ifDictionary()) {
        sortResponse(request, *members);
        return;
    }
    // An answer under another key means that the server no longer knows this session.
    if (text.empty() && controller_) {
        const bool hadOwnSession = holdsOwnSession();
        VnGameManager::getInstance().getUserEntity().resetSessionAndCryptKey();
        // A login needs no session, so it goes again at once under the built-in key, whose answer can be read.
        if (hadOwnSession && request.getAPI() == VnAPI::UserLogin) {
            controller_->rebuildHttpRequest(request);
            return;
        }
    }
    reportFailure(request, message("GAME_MESS_0151"), true);
}

void VnSceneManager::sortResponse(VnHttpRequest& request, engine::Dictionary& response)
{
    checkEnvFromResponse(response);
    const VnEntityId entityId = getEntityId(&response);
    std::string serverMessage;
    const int code = extractResCode(&response, serverMessage);

    const bool hadOwnSession = holdsOwnSession();
    VnResponseClass outcome = VnHttpProxy::checkError(VnApiError{code}, entityId);
    // A refused session has been forgotten by now, and a login needs none: it goes again once, under the built-in key,
    // and the server then says whether it knows the account.
    if (outcome == VnResponseClass::FailureWithRetry && VnApiError{code} == VnApiError::SessionExpired &&
        hadOwnSession && request.getAPI() == VnAPI::UserLogin && controller_) {
        controller_->rebuildHttpRequest(request);
        return;
    }
    // A dig is played to its end on the data that it began with. The flag stays up for the next scene.
    if (outcome == VnResponseClass::NewMasterData && asDig(controller_))
        outcome = VnHttpProxy::checkErrorCode(VnApiError{code}, entityId);
    if (outcome == VnResponseClass::Success) {
        reportSuccess(request, response, code);
        return;
    }

    if (controller_) {
        switch (outcome) {
        case VnResponseClass::Success: break;
        case VnResponseClass::FailureWithRetry:
            if (auto* dig = asDig(controller_))
                dig->recordFailure(request.getAPI());
            reportFailure(request, failureText(code), false);
            break;
        case VnResponseClass::FailureWithoutRetry: reportFailure(request, message("GAME_MESS_0128", code), true); break;
        case VnResponseClass::Banned: controller_->onBan(); break;
        case VnResponseClass::Inquiry: controller_->onInquiry(); break;
        case VnResponseClass::NewProgramRequired: controller_->onNewVersion(); break;
        case VnResponseClass::NewMasterData: controller_->showNewDataUpdate(); break;
        case VnResponseClass::UnknownAccount: controller_->onUnknownAccount(serverMessage); break;
        }
    }
    if (VnHttpDelegate* delegate = request.delegate())
        delegate->cbNetworkError(code, entityId, request.getAPI());
}

void VnSceneManager::reportMaintenance(VnHttpRequest& request)
{
    VnSceneController* controller = controller_;
    if (!controller)
        return;
    // Reporting a maintenance drops the kept requests, but those of a dig may hold its result.
    auto kept = controller->errorStack_;
    controller->onMaintenance();
    if (asDig(controller)) {
        controller->errorStack_ = std::move(kept);
        controller->stackErrorHttpRequest(&request);
        controller->showMaintenance();
    } else if (auto* title = dynamic_cast<VnTitleSceneController*>(controller)) {
        // The notices are the last of the title and are not needed to play. Another answer may have come since their
        // request was sent, so the request itself is asked as well as the model.
        if (title->isEnableGoMaintenance() && request.getEntityId() != VnEntityId::Infomation)
            title->showMaintenanceCommon();
    } else if (!dynamic_cast<VnMaintenanceSceneController*>(controller)) {
        controller->showMaintenanceCommon();
    }
}

void VnSceneManager::reportFailure(VnHttpRequest& request, std::string_view message, bool withoutRetry)
{
    VnSceneController* controller = controller_;
    if (!controller)
        return;
    controller->onFail(request.getEntityId(), message, withoutRetry);
    if (!withoutRetry)
        controller->stackErrorHttpRequest(&request);
}

void VnSceneManager::reportSuccess(VnHttpRequest& request, engine::Dictionary& response, int code)
{
    const VnEntityId entityId = getEntityId(&response);
    if (controller_)
        controller_->onSuccess(response, request.getAPI());

    VnHttpDelegate* delegate = request.delegate();
    if (!delegate)
        return;
    delegate->result_ = {request.getAPI(), entityId, code};
    delegate->cbNetwork(code, entityId, request.getAPI());
    if (checkOverTheDay(response) && controller_ && !asDig(controller_))
        controller_->showOverTheDay();
}

VnEntityId VnSceneManager::getEntityId(const engine::Dictionary* response)
{
    if (!response)
        return kNoResponse;
    const int* id = (*response)["ent_id"].ifInt();
    return id ? VnEntityId{*id} : kNoEntityId;
}

int VnSceneManager::extractResCode(const engine::Dictionary* response, std::string& message)
{
    if (!response)
        return -1;
    const engine::Value& error = (*response)["error"];
    const int code = toInt(error["code"]);
    if (code != 0)
        message = error["message"].string();
    return code;
}

void VnSceneManager::checkEnvFromResponse(const engine::Dictionary& response)
{
    VnGameManager& game = VnGameManager::getInstance();
    const engine::Value& expected = response["expect_cp"];
    game.setVersions({toInt(expected["prg_min"]), toInt(expected["prg_now"]), toInt(expected["data"])});
    game.setServerTime(toInt(response["date"]));
    game.getDataVersionEntity().setUrlDataVersion(game.versions().data);
}

bool VnSceneManager::checkOverTheDay(const engine::Dictionary& response)
{
    return toInt(response["extra"]["date_change"]) > 0;
}

} // namespace velorn
