// Opening and closing, and the way from a start button to the dig.

#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"

#include "engine/action/actions.h"
#include "engine/gui/page_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_dungeon_group_master_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/digstart/mission_item_list.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/ui/hub/vn_hub_scene_view.h"
#include "game/ui/overlay/vn_purchase_product_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using namespace engine::action;

constexpr float kCutSeconds = 0.3f;
constexpr float kCutDistance = 960;
constexpr int kShopZ = 100;

// The refusals of "shop/stamina_full_charge".
constexpr int kTooFewCoins = 170001;
constexpr int kStaminaFull = 170003;

const VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

// The shift is vertical only: at a screen scale of 1.25 it is 960 * 1.25 = 1200. cutIn starts the
// panel this far from its place, and cutOut moves it by the same amount.
engine::Point cutOffset()
{
    return {0, kCutDistance * VnDevice::getScreenScaleWidthFit()};
}

} // namespace

// Constructor and destructor are defined here because the header only declares MissionItemList,
// and the unique_ptr needs the full type to delete it.
VnDigStartDungeonDetailLayer::VnDigStartDungeonDetailLayer() = default;
VnDigStartDungeonDetailLayer::~VnDigStartDungeonDetailLayer() = default;

bool VnDigStartDungeonDetailLayer::isInCompulsoryTutorial() const
{
    return !entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
}

int VnDigStartDungeonDetailLayer::getMissionStamina(const Mission& mission) const
{
    return isInCompulsoryTutorial() ? 0 : mission.stamina;
}

// A mission of 10 stamina costs 10 as a rule, 0 as a restart after a rescue, and 0 during the
// compulsory tutorial.
int VnDigStartDungeonDetailLayer::startStamina(const Mission& mission) const
{
    return ownRequest(mission) == RequestState::Rescued ? 0 : getMissionStamina(mission);
}

VnVictimEntity::RequestState VnDigStartDungeonDetailLayer::ownRequest(const Mission& mission) const
{
    const VnVictimEntity::VictimStatus& request = entity<VnVictimEntity>().status;
    return request.dmId == dungeon_.id && request.missionIndex == mission.index ? request.status : RequestState::None;
}

VnVictimEntity::Victim VnDigStartDungeonDetailLayer::victimOf(const Mission& mission) const
{
    const auto& victims = entity<VnVictimEntity>();
    // Only the dungeon is compared, not the mission, so a restart earned in one mission hides the
    // victims on all pages of that dungeon.
    const bool mayRestart = victims.status.dmId == dungeon_.id && victims.status.status == RequestState::Rescued;
    if (mayRestart || !entity<VnMapEntity>().isRescueDungeon(dungeon_.id))
        return {};
    return victims.getVictimFromMissionIndex(mission.index);
}

std::string VnDigStartDungeonDetailLayer::title() const
{
    const auto* group = entity<VnDungeonGroupMasterEntity>().getDungeonGroupMasterWithId(dungeon_.dungeonGroupMasterId);
    const std::string name = group ? group->name : std::string();
    // Numbered dungeons read like "Cave 3". Endless and daily ones show the group's name alone,
    // and a missing group counts as an empty name.
    return isInfinity() || dungeon_.type == DungeonType::Daily ? name : formatText("%s %d", name, dungeon_.idx);
}

void VnDigStartDungeonDetailLayer::onEnter()
{
    // The dungeon is loaded first because title() and the header built from it read dungeon_.
    dungeon_ = entity<VnDungeonMasterEntity>().getDungeonMasterWithId(selections().selectDungeon);
    treasures_ = entity<VnMapEntity>().dungeonTreasures;
    addTouchPriorityFromParent();
    root_ = addHeader(kPlainHeader, title(), "BaseLayout/missionSelectMenuParent.qvs");
    mainPanel_ = gui::find(root_, "mainPanel");
    pages_ = gui::find<gui::PageView>(mainPanel_, "page");
    Widget* subPanel = gui::find(root_, "subPanel");
    if (!pages_ || !subPanel)
        return;

    itemList_ = std::make_unique<MissionItemList>(*subPanel, entity<VnItemEntity>());
    setupMenu();
    command_ = makeCommand([this] { onDialogYes(); });
    cutIn();
}

void VnDigStartDungeonDetailLayer::cutIn()
{
    playSound(VnSeId::Slide);
    setTouchable(root_, "backButton", false);
    if (isInCompulsoryTutorial())
        setTint(root_, "backButton", kDisabledTint);

    // The layout's own position is noted before the panel is shifted, since it is where the slide
    // has to end.
    const engine::Point place = mainPanel_->position();
    mainPanel_->setPosition(place + cutOffset());
    mainPanel_->runAction(sequence({moveTo(kCutSeconds, place), call([this] {
                                        // The back button works only once the slide is over. In
                                        // the compulsory tutorial it stays off, so the player
                                        // cannot leave the panel that way.
                                        backAllowed_ = !isInCompulsoryTutorial();
                                        setTouchable(root_, "backButton", backAllowed_);
                                        start();
                                    })}));
}

void VnDigStartDungeonDetailLayer::cutOut()
{
    // Set before the slide starts, so that presses on back or on a start button during its 0.3
    // seconds are ignored.
    leaving_ = true;
    unschedule(kMeterTimer);
    playSound(VnSeId::Cancel);
    setTouchable(root_, "backButton", false);
    mainPanel_->runAction(sequence({moveBy(kCutSeconds, cutOffset()), call([this] {
                                        // The delegate may remove this panel while it handles the
                                        // call. The reference keeps the object, and with it the
                                        // running callback, alive until the call returns.
                                        const engine::Ref<Node> keptAlive = this;
                                        delegate_->selectBackButton();
                                    })}));
}

void VnDigStartDungeonDetailLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    // Cleared ahead of the tests, so that a refused press does not leave the flag set.
    setHandlingBackKey(false);
    if (event != gui::Event::Ended || !backAllowed_ || leaving_ || (shop_ && shop_->isVisible()))
        return;
    cutOut();
}

void VnDigStartDungeonDetailLayer::normalGameButtonEvent(const Mission& mission)
{
    if (leaving_)
        return;
    const bool restart = ownRequest(mission) == RequestState::Rescued;
    // Stamina is tested before the vehicle, so a player who lacks both is asked about stamina
    // first. With 6 stamina, a mission of 10 opens the recovery dialog, while a rescued restart
    // costs 0 and passes.
    if (user().getStaminaNow() < startStamina(mission)) {
        question_ = Question::Recover;
        getView()->openYesNoDialog(message("GAME_MESS_0104", user().getFullChargePrice()), command_, nullptr,
                                   message("GAME_WORD_RECOVER"), message("GAME_WORD_RETURN"));
    } else if (!isHaveDungeonVehicle()) {
        question_ = Question::FindVehicle;
        getView()->openAttentionDialog(message("GAME_MESS_0105", getInfoStringWithNeedVehicle()), command_, nullptr,
                                       message("GAME_WORD_RETURN"));
    } else {
        unschedule(kMeterTimer);
        go(mission, 0, 0, restart, mission.master.playConditions);
    }
}

void VnDigStartDungeonDetailLayer::rescueGameButtonEvent(const Mission& mission)
{
    if (leaving_)
        return;
    const VnVictimEntity::Victim victim = victimOf(mission);
    // A rescue is started without the stamina and vehicle tests of a normal game, and with an
    // empty list it adds no play conditions to the dig.
    go(mission, victim.uid, victim.depth, false, {});
}

void VnDigStartDungeonDetailLayer::go(const Mission& mission, int victimUid, int victimDepth, bool restart,
                                      std::span<const VnMissionMasterEntity::PlayCondition> conditions)
{
    leaving_ = true;
    // The selections are the only way the choice reaches the dig scene, so they are complete
    // before the delegate is told to go. The conditions are appended after
    // initStartingDungeonParam, behind whatever it leaves in the list.
    selections().selectMissionIndex = mission.index;
    selections().initStartingDungeonParam(victimUid, victimDepth, restart);
    selections().playConditions.insert(selections().playConditions.end(), conditions.begin(), conditions.end());
    delegate_->selectGoButton();
}

bool VnDigStartDungeonDetailLayer::isHaveDungeonVehicle() const
{
    // An empty list asks for no vehicle, and an id of 0 stands for going without one. So {0, 7} is
    // met by everybody, while {7, 9} needs at least one of either item in stock.
    return dungeon_.vehicleIds.empty() || std::ranges::any_of(dungeon_.vehicleIds, [this](int id) {
               return id == 0 || entity<VnItemEntity>().getItemFromId(id).stack > 0;
           });
}

std::string VnDigStartDungeonDetailLayer::getInfoStringWithNeedVehicle() const
{
    std::string names;
    for (const int id : dungeon_.vehicleIds)
        names += " " + (id == 0 ? message("GAME_WORD_NONE") : entity<VnItemEntity>().getItemMasterFromId(id).name);
    return names;
}

void VnDigStartDungeonDetailLayer::onDialogYes()
{
    // An answer counts once, so that the button of a later dialog buys nothing.
    switch (std::exchange(question_, Question::None)) {
    case Question::None: break;
    case Question::Recover:
        // The question has just been reset, so the second dialog has to set its own. Recovery thus
        // takes two answers: Recover leads to ConfirmRecovery, and only that one buys.
        question_ = Question::ConfirmRecovery;
        getView()->openYesNoDialog(message("GAME_WORD_CONFIRMATION"), message("GAME_MESS_0036"), command_);
        break;
    case Question::ConfirmRecovery: buyRecovery(); break;
    case Question::FindVehicle:
        selections().saveShortcutId(VnShortcutId::Vehicles);
        getView()->message_shortcut(VnShortcutId::Vehicles);
        break;
    }
}

void VnDigStartDungeonDetailLayer::buyRecovery()
{
    // Paid and free gold count together, and an exact match is enough: 30 paid and 70 free cover a
    // price of 100. The outcome arrives later in updateObserver.
    if (user().getPayGold() + user().getFreeGold() >= user().getFullChargePrice()) {
        model()->requestUserShopStaminaFullCharge();
        return;
    }
    // An earlier shop is still held in shop_ after it was closed, so it is removed before a new
    // one opens.
    removeChild(shop_);
    VnPurchaseProductSceneLayer* shop = VnPurchaseProductSceneLayer::openPopUp(*this, kShopZ, true);
    shop->onClosed = [this] { finishedPurchaseProduct(); };
    shop_ = shop;
    // The system buttons stay off while the shop is open; onClosed turns them on again through
    // finishedPurchaseProduct. Closing the shop does not retry the recovery, so the player has to
    // ask for it again.
    enableSystemButoon(false);
}

void VnDigStartDungeonDetailLayer::finishedPurchaseProduct()
{
    enableSystemButoon(true);
}

void VnDigStartDungeonDetailLayer::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    // Answers to other requests also arrive here and must not bring up the recovery dialog.
    if (api != VnAPI::ShopStaminaFullCharge)
        return;
    showRecoveryResult();
    refreshPageInfoPanel();
    model()->syncUser();
}

void VnDigStartDungeonDetailLayer::showRecoveryResult()
{
    // Too few coins brings no dialog, a full gauge gives GAME_MESS_0038, and other codes give
    // GAME_MESS_0039. The dialog shares command_, but onDialogYes reset question_ before the
    // purchase, so confirming this message does not buy again.
    if (const int error = user().getErrorCode(); error != kTooFewCoins)
        getView()->openAttentionDialog(message(error == kStaminaFull ? "GAME_MESS_0038" : "GAME_MESS_0039"), command_);
}

} // namespace velorn
