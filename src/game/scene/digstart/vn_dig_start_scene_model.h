/*
 * Gives the pre-dig screens one call per request, each a fixed pair of entity and api. Requests
 * that are not particular to these screens, such as syncUser(), come from the base class.
 */
#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

/// The requests of the pre-dig scene's screens.
class VnDigStartSceneModel : public VnSceneModel {
public:
    void requestUnitList() { sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitList); }
    void requestItemList() { sendHttpRequest(VnEntityId::Item, VnAPI::ItemList); }
    void requestDeckList() { sendHttpRequest(VnEntityId::DigDeck, VnAPI::DeckList); }
    void requestDeckEdit() { sendHttpRequest(VnEntityId::DigDeck, VnAPI::DeckEdit); }
    void requestPartnerList() { sendHttpRequest(VnEntityId::Friend, VnAPI::PartnerList); }
};

} // namespace velorn
