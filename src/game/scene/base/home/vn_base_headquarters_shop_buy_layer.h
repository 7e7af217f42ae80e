#pragma once

#include "game/entity/home/vn_exchange_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The values of VnFllowEntity::selectedTabShop.
enum class VnShopTabId { Purchase = 1, Exchange = 2, UnitBox = 3 };

/// The shop: premium currency for money, rewards for souls, and room in the unit box for premium currency.
class VnBaseHeadquartersShopBuyLayer : public VnHubLayer, public VnObserver {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void tabButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    using Offer = VnExchangeEntity::Exchange;

    void setupTabs();
    void changeTab(VnShopTabId tab);

    void setupUnitBox();
    /// `done` right after an expansion.
    void setUnitExtendWidget(bool done);
    void cbUnitExpandOK();
    void cbBuyOmbryCoinOK() { changeTab(VnShopTabId::Purchase); }
    void onUnitBoxAnswer();

    void showOffers();
    void showOffer(Widget* cell, const Offer& offer);
    void confirmExchange(const Offer& offer);
    void cbExchangeConfirmYes();
    void onExchangeAnswer();
    void announceExchange();
    void cbReloadExchange();

    VnShopTabId tab_ = VnShopTabId::Purchase;
    VnUILayer* root_ = nullptr;
    engine::Node* purchase_ = nullptr;
    Widget* unitBox_ = nullptr;
    /// An exchange has been made, and waits for the account's new balances.
    bool exchanged_ = false;
};

} // namespace velorn
