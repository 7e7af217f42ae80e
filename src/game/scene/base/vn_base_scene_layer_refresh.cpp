// The server lists that a switch asks for, and the flags that their answers clear.

#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/base/vn_base_scene_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using Stale = NeedUpdateKind;
using CollectionType = VnCollectionEntity::COLLECTION_TYPE;

// Ties the answer to a request to the flag that it makes obsolete.
struct Refresh {
    VnAPI api;
    Stale flag;
};

// Read by noteRefresh alone. Collections and quests are missing here because their answers need
// more than the clearing of one flag.
constexpr Refresh kRefreshes[] = {
    {VnAPI::UserData, Stale::UserData},  {VnAPI::ShopList, Stale::ShopList},
    {VnAPI::DeckList, Stale::DeckList},  {VnAPI::DeckActive, Stale::ActiveDeck},
    {VnAPI::UnitList, Stale::UnitList},  {VnAPI::ClassUpList, Stale::ClassUpList},
    {VnAPI::ItemList, Stale::ItemList},  {VnAPI::MapList, Stale::MapContent},
    {VnAPI::MapListAll, Stale::AllMaps}, {VnAPI::GachaList, Stale::GachaList},
    {VnAPI::VictimList, Stale::Victims}, {VnAPI::FriendList, Stale::FriendList},
};

/// These screens spend the player's money without learning the new balance.
bool changesAccount(Status status)
{
    // requestRefreshes applies this to the screen being left, so the new balance is fetched on the
    // way out.
    return status == Status::ClassUpEffect || status == Status::PremiumDraw || status == Status::EventDraw ||
           status == Status::PointDraw;
}

// The request takes no argument, so the category has to be set first. noteRefresh reads it again
// to tell which collection has been answered.
void requestCollection(VnBaseSceneModel& model, CollectionType type)
{
    model.entity<VnCollectionEntity>().category = type;
    model.requestCollectionList();
}

// The quests, mails, banners, recommendations and victims are asked for at each visit. The user
// data, the maps and the gacha list wait for their flags, and the tutorial list is asked for until
// the tutorial is finished.
void requestForHome(VnBaseSceneModel& model, const VnFllowEntity& selections)
{
    model.requestQuestList(false);
    model.requestMailList();
    model.requestBannerList();
    model.requestRecommendList();
    model.requestVictimCheck();
    if (!model.entity<VnTutorialEntity>().isFinishedTutorial())
        model.requestTutorialList();
    if (selections.needsUpdate(Stale::UserData))
        model.syncUser();
    if (selections.needsUpdate(Stale::AllMaps))
        model.syncMapAll();
    if (selections.needsUpdate(Stale::GachaList))
        model.requestGachaList();
}

void requestForNotices(VnBaseSceneModel& model, const VnFllowEntity& selections)
{
    model.requestBannerList();
    model.requestInfomationList();
    // An id above zero means that one notice was picked, and its detail is fetched along with the
    // list. The id has to be stored before the request, which takes no argument.
    if (selections.selectedInfoId > 0) {
        model.entity<VnInfomationEntity>().infoId = selections.selectedInfoId;
        model.requestInfomationDetail();
    }
}

void requestForBook(VnBaseSceneModel& model, const VnFllowEntity& selections)
{
    // The stored number is read as a collection type. Units and monsters are fetched only when
    // their flags are up; for other types nothing is requested here.
    const auto type = static_cast<CollectionType>(selections.selectCollectionType);
    if ((type == CollectionType::Unit && selections.needsUpdate(Stale::UnitList)) ||
        (type == CollectionType::Monster && selections.needsUpdate(Stale::MonsterCollection)))
        requestCollection(model, type);
}

// Asks for what the coming screen shows. Lists guarded by a flag are skipped while they are up to
// date, and the unguarded ones are fetched at every visit. A status without a case needs nothing.
void requestFor(Status status, VnBaseSceneModel& model, const VnFllowEntity& selections)
{
    const auto refreshUnits = [&] {
        if (selections.needsUpdate(Stale::UnitList))
            model.requestUnitList();
    };
    // Asks for the decks before the units, each by its own flag, so a stale deck list does not
    // bring the units with it.
    const auto refreshDecksAndUnits = [&] {
        if (selections.needsUpdate(Stale::DeckList))
            model.requestDeckList();
        refreshUnits();
    };

    switch (status) {
    case Status::Home: requestForHome(model, selections); break;
    case Status::GachaMenu:
        refreshUnits();
        model.requestGachaList();
        model.requestItemList();
        break;
    case Status::UnitList:
    case Status::UnitSale:
    case Status::Composition:
    case Status::DetailAfterClassUp: refreshUnits(); break;
    case Status::CompositionBaseList:
    case Status::CompositionMaterialList:
        // Needs no flag: the price of a composition is compared with the player's coins, so the
        // balance is fetched at each visit.
        model.syncUser();
        refreshUnits();
        break;
    case Status::ClassUpBaseList:
        refreshDecksAndUnits();
        // Always: a dig or a sale changes what is possible, and raises no flag for it.
        model.requestClassUpList();
        break;
    case Status::ClassUpEffect:
        refreshDecksAndUnits();
        // Unlike the list of bases above, this screen goes by the flag, which finishMemberChange
        // raises when a deck has changed.
        if (selections.needsUpdate(Stale::ClassUpList))
            model.requestClassUpList();
        break;
    case Status::JewelList:
    case Status::ClassUpWithBase:
        // Both screens need the jewels as a collection and the items as a list, so two requests
        // are made.
        requestCollection(model, CollectionType::Jewel);
        model.requestItemList();
        break;
    case Status::DeckEdit: refreshDecksAndUnits(); break;
    case Status::Quests: model.requestQuestList(false); break;
    case Status::Shop:
        if (selections.needsUpdate(Stale::ShopList))
            model.requestUserShopList();
        break;
    case Status::TodoList: model.requestRecommendList(); break;
    case Status::FriendList:
        model.requestFriendList();
        model.requestInviteProgress();
        break;
    case Status::MessageSend: model.requestFriendList(); break;
    case Status::Notices: requestForNotices(model, selections); break;
    case Status::BookByType: requestForBook(model, selections); break;
    default: break;
    }
}

} // namespace

// Runs while currentStatus_ still names the screen being left and nextStatus_ the one to come. The
// old screen decides about the balance, the new one about the lists.
void VnBaseSceneLayer::requestRefreshes()
{
    VnBaseSceneModel& requests = *model<VnBaseSceneModel>();
    const auto& selections = entity<VnFllowEntity>();
    if (changesAccount(currentStatus_))
        requests.syncUser();
    if (selections.needsUpdate(Stale::ActiveDeck)) {
        // The request sends the deck that editDeckNo names. Its number counts from one, so a
        // stored index of 0 means deck 1.
        entity<VnDigDeckEntity>().editDeckNo = selections.selectDeckIndex + 1;
        requests.requestSetActiveDeck();
    }
    requestFor(nextStatus_, requests, selections);
}

// A flag is cleared by the answer and not by the request, so a list that was asked for but never
// arrived is still stale at the next switch.
void VnBaseSceneLayer::noteRefresh(VnAPI api)
{
    auto& selections = entity<VnFllowEntity>();
    // An answer to UnitList, for example, finds its row and lowers the UnitList flag. An api
    // outside the table falls through to the special cases, and one that matches neither changes
    // no flag.
    if (const Refresh* refresh = std::ranges::find(kRefreshes, api, &Refresh::api); refresh != std::end(kRefreshes)) {
        selections.setNeedUpdate(refresh->flag, false);
    } else if (api == VnAPI::CollectionList) {
        // The book's page of units is not the list of the player's own, whose flag therefore stays.
        if (entity<VnCollectionEntity>().category == CollectionType::Monster)
            selections.setNeedUpdate(Stale::MonsterCollection, false);
    } else if (api == VnAPI::QuestList) {
        auto& quests = entity<VnQuestEntity>();
        // The shortcut's mark for new quests is worked out from the list that has just arrived,
        // and the quest entity is saved afterwards.
        getView<VnBaseSceneView>()->setShortcutNewText(VnShortcutId::Quest, quests.isExistNewQuest(true));
        quests.save();
    }
    selections.save();
}

} // namespace velorn
