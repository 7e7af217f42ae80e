#pragma once

#include "game/framework/vn_http_delegate.h"
#include "game/framework/vn_model.h"

namespace velorn {

/// The model of a scene. Screens never talk to the server themselves: they ask the model to send a request, and are
/// notified when it has succeeded. A derived model that overrides cbNetwork() calls this one first.
class VnSceneModel : public VnModel, public VnHttpDelegate {
public:
    /// The last request that was sent or answered.
    VnEntityId lastEntityId = VnEntityId::Default;
    VnAPI lastApi = VnAPI::None;

    /// Sends the body that the entity builds for the API. Nothing is sent for an id that names no entity.
    void sendHttpRequest(VnHttpDelegate* delegate, VnEntityId id, VnAPI api);
    /// With the model itself as the delegate.
    void sendHttpRequest(VnEntityId id, VnAPI api) { sendHttpRequest(this, id, api); }
    void cbNetwork(int code, VnEntityId id, VnAPI api) override;

    virtual void syncUser() { sendHttpRequest(VnEntityId::User, VnAPI::UserData); }
    /// The birth date does not stay on the device once it is sent.
    void requestUserBirthInput();
    void requestChargeStart() { sendHttpRequest(VnEntityId::User, VnAPI::ChargeStart); }
    void requestChargeList() { sendHttpRequest(VnEntityId::User, VnAPI::ChargeList); }
    void requestUserShopList() { sendHttpRequest(VnEntityId::User, VnAPI::ShopList); }
    void requestUserShopMaxUnitExtend() { sendHttpRequest(VnEntityId::User, VnAPI::ShopMaxUnitExtend); }
    void requestUserShopStaminaFullCharge() { sendHttpRequest(VnEntityId::User, VnAPI::ShopStaminaFullCharge); }
    void requestLoginBonus() { sendHttpRequest(VnEntityId::User, VnAPI::BonusReceive); }
    void requestTutorialList() { sendHttpRequest(VnEntityId::Tutorial, VnAPI::TutorialList); }
    void requestTutorialComplete() { sendHttpRequest(VnEntityId::Tutorial, VnAPI::TutorialComplete); }
    void requestSetActiveDeck() { sendHttpRequest(VnEntityId::DigDeck, VnAPI::DeckActive); }
    void syncMapAll() { sendHttpRequest(VnEntityId::Map, VnAPI::MapListAll); }
    void requestScenarioCheck() { sendHttpRequest(VnEntityId::Scenario, VnAPI::ScenarioCheck); }
    void requestScenarioRead() { sendHttpRequest(VnEntityId::Scenario, VnAPI::ScenarioRead); }
    void requestInfomationList() { sendHttpRequest(VnEntityId::Infomation, VnAPI::InfomationList); }
    void requestInfomationDetail() { sendHttpRequest(VnEntityId::Infomation, VnAPI::InfomationDetail); }

    /// Copies the packaged master tables into the repository, over those that are there.
    static void deployAllMasterData();
};

/// For updateObserver(): the request that has just succeeded, or VnAPI::None when the call has another cause.
///
///     if (answeredApi(subject) == VnAPI::MailList)
///         showMail();
VnAPI answeredApi(const engine::Object* subject);

} // namespace velorn
