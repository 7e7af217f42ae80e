/*
 * Shows one player's profile and carries out what its buttons ask. onEnter() settles mode_ first,
 * because shownFriend(), the button captions, the meaning of a press and the way back all depend
 * on it. The button handlers only send requests to the server side; what follows, such as a change
 * of screen or new captions, waits for updateObserver(). The player shown is read afresh from
 * VnFriendEntity at each use, so the screen keeps no copy that could go stale.
 */
#include "game/scene/base/social/vn_base_network_station_friend_favorite_layer.h"

#include "engine/gui/layout_reader.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/social/vn_friend_tab_id.h"
#include "game/scene/base/vn_base_scene_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using Status = kVnBaseStatus;

constexpr engine::Color kFavoriteBlue{30, 144, 255};
constexpr engine::Color kCrimson{220, 20, 60};
constexpr engine::Color kLockedGrey{64, 64, 64};
// A search result's buttons: the request is the main action.
constexpr engine::Color kApplyGold{245, 184, 61};
constexpr engine::Color kDeclineTeal{47, 168, 154};

/// What a button of the profile says, in what colour, and whether it can be pressed.
struct ButtonLook {
    std::string_view text;
    engine::Color color;
    bool touchable = true;
};

void paint(Widget* button, const ButtonLook& look)
{
    if (!button)
        return;
    setText(button, "btn_label_shadow", message(look.text));
    setText(button, "btn_label_white", message(look.text));
    button->setColor(look.color);
    // The caption stays white on a colour, and dims with a button that cannot be pressed.
    button->setSharesColor(!look.touchable);
    button->setTouchEnabled(look.touchable);
}

// Lays the player's own values over the unit's master record. The favourite mark comes from the
// user part of the data, not from the unit part, so copy() is followed by a separate assignment.
VnDigUnitEntity::Unit leaderOf(const VnFriendEntity::Friend& player)
{
    VnDigUnitEntity::Unit unit = VnDigUnitEntity::getUnitMasterFromId(player.unit.masterId);
    unit.copy(player.unit);
    unit.crit = player.unit.crit;
    unit.favorite = player.user.favorite;
    return unit;
}

} // namespace

void VnBaseNetworkStationFriendFavoriteLayer::onEnter()
{
    mode_ = status();
    const VnBaseSceneLayer* main = baseView() ? baseView()->baseLayer() : nullptr;
    // updateObserver() stored the mode in friendReturnStatus before it opened the unit's detail.
    // It is taken back only when that detail is the current status and the value is one of this
    // screen's two modes, so a leftover value cannot change the mode on another route here.
    if (const auto back = static_cast<Status>(selections().friendReturnStatus);
        main && main->currentStatus() == Status::DetailFromFriendDetail &&
        (back == Status::FriendDetail || back == Status::FriendSearchDetail)) {
        mode_ = back;
    }
    deleteCommand_ = makeCommand([this] { cbFriendDelete_OK(); }, [this] { cbFriendDelete_Cancell(); });
    confirmCommand_ = makeCommand([this] { cbFriendConfirm_OK(); }, [this] { cbFriendConfirm_OK(); });

    VnUILayer* root = addHeader(kPlainHeader, message("GAME_WORD_FRIEND_INFORMATION"));
    layout_ = root ? gui::loadLayout("BaseLayout/friendInfoMenu.qvs") : nullptr;
    if (!layout_)
        return;
    deployAdjustContentPanel(layout_, Place::Centre);
    root->addWidget(layout_);
    addTo(layout_, "friendStatusWindow", gui::loadLayout("BaseLayout/friendStatusPanel.qvs"));
    wireButtons(layout_, {"favoriteButton", "friendCancellButton", "imagePanel"});
    setButtonStatus();
    showProfile(shownFriend());
    balloon_ = addSkillBalloon(root, VnDevice::getVisibleSize().centre() - root->position());
}

VnFriendEntity::Friend VnBaseNetworkStationFriendFavoriteLayer::shownFriend() const
{
    const auto& friends = entity<VnFriendEntity>();
    // A search result is not looked up by uid, because it is kept apart in searchResult and the
    // player found need not be a friend.
    return showsSearchResult() ? friends.searchResult : friends.getFriendFromUid(friends.selectedUid);
}

void VnBaseNetworkStationFriendFavoriteLayer::showProfile(const Friend& player)
{
    // The master may be null; the name then comes from the player's own data and the crit text is
    // made for 0.
    const VnDigUnitMasterEntity::UnitMaster* master =
        VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(player.unit.masterId);
    setText(layout_, "levelLabel", message("GAME_PARAM_RANK_P_INT", player.user.lv));
    setText(layout_, "nameLabel", player.user.name);
    setText(layout_, "idLabel", VnStringTool::make9DigitString(player.user.code));
    setText(layout_, "unitNameLabel", master ? master->name : player.unit.name);
    setText(layout_, "hpValueLabel", formatText("%d", player.unit.vital));
    setText(layout_, "atkValueLabel", formatText("%d", player.unit.attack));
    setText(layout_, "defValueLabel", formatText("%d", player.unit.sld));
    setText(layout_, "critValueLabel", critStarText(master ? master->crit : 0));
    showSkill("skillImageA", player.unit.skillIds[0]);
    showSkill("skillImageB", player.unit.skillIds[1]);

    Widget* holder = gui::find(layout_, "imagePanel");
    const engine::Ref<Widget> model = holder ? gui::loadLayout("BaseLayout/unitIconBaseCell.qvs") : nullptr;
    if (!model)
        return;
    Widget* icon = model->clone();
    // The icon itself takes no touch, as the press is handled on imagePanel, which onEnter() wired
    // as a button.
    setTouchable(icon, {}, false);
    VnWidgetFactory::setUnitIconAllStatusForFriendSort(icon, leaderOf(player), VnFriendEntity::SortType::UnitLv);
    holder->addChild(fitted(icon, holder));
}

void VnBaseNetworkStationFriendFavoriteLayer::showSkill(std::string_view name, int skillId)
{
    // An id of 0 or less means an empty slot: no icon is added and no touch handler is set.
    Widget* holder = skillId > 0 ? gui::find(layout_, name) : nullptr;
    if (!holder)
        return;
    const auto& skills = entity<VnDigSkillEntity>();
    holder->addChild(VnWidgetFactory::createSkillIconImageWithWidget(skills, skillId, holder));
    // The handler reaches balloon_ through this at the time of the touch. onEnter() creates the
    // balloon only after the profile, so a copy taken here would be null on first opening.
    onTouch(holder, {}, [this, &skills, skillId](Widget*, gui::Event event) {
        followSkillTouch(balloon_, event, skills, skillId);
    });
}

// Called on entry and again once a favourite change is answered, so each branch sets the text,
// colour and touchability of both buttons and leaves nothing of the previous look.
void VnBaseNetworkStationFriendFavoriteLayer::setButtonStatus()
{
    Widget* favorite = gui::find(layout_, "favoriteButton");
    Widget* cancel = gui::find(layout_, "friendCancellButton");
    if (showsSearchResult()) {
        paint(favorite, {"GAME_WORD_FRIEND_APPLICATION", kApplyGold});
        paint(cancel, {"GAME_WORD_DO_NOT_APPLY", kDeclineTeal});
    } else if (shownFriend().user.favorite == 0) {
        paint(favorite, {"GAME_WORD_FAVORITE_REGISTRATION", kFavoriteBlue});
        paint(cancel, {"GAME_WORD_FRIEND_DELETION", kCrimson});
    } else {
        // A favourite has to be given up before the friend can be removed.
        paint(favorite, {"GAME_WORD_FAVORITE_CANCELLATION", kCrimson});
        paint(cancel, {"GAME_WORD_FRIEND_DELETION", kLockedGrey, false});
    }
}

void VnBaseNetworkStationFriendFavoriteLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // The same two buttons mean different things in the two modes, so each name is tested together
    // with showsSearchResult() first and alone after it. A new button also has to be added to the
    // names in onEnter().
    const std::string& name = sender->name();
    if (name == "imagePanel")
        openUnitDetail();
    else if (name == "friendCancellButton" && showsSearchResult())
        openScreen(Status::FriendSearch);
    else if (name == "friendCancellButton")
        openDeleteDialog();
    else if (name == "favoriteButton" && showsSearchResult())
        applyForFriend();
    else if (name == "favoriteButton")
        toggleFavorite();
}

void VnBaseNetworkStationFriendFavoriteLayer::openDeleteDialog()
{
    Widget* dialog = gui::loadLayout("BaseLayout/friendDeleteDialog.qvs");
    // The friend's card goes into this panel; without it no dialog opens, so no deletion can be
    // confirmed.
    Widget* holder = gui::find(dialog, "listCellPanel");
    if (!holder)
        return;
    const Friend player = shownFriend();
    const VnDigUnitMasterEntity::UnitMaster* master =
        VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(player.unit.masterId);
    const VnWidgetFactory::FriendCard card{
        .masterId = player.unit.masterId,
        .name = player.user.name,
        .lastPlay = VnDateTool::convertDiffDateInt(player.user.lastAccess),
        .rank = player.user.lv,
        .unitLevel = player.unit.level,
        .unitLevelMax = master ? master->lvMax : 0,
    };
    holder->addChild(VnWidgetFactory::createFriendListCell(card, holder));
    getView()->openYesNoDialog("", "", deleteCommand_, dialog);
}

void VnBaseNetworkStationFriendFavoriteLayer::cbFriendDelete_OK()
{
    baseModel()->requestFriendDelete();
}

void VnBaseNetworkStationFriendFavoriteLayer::toggleFavorite()
{
    auto& friends = entity<VnFriendEntity>();
    // 0 becomes 1 and any other value becomes 0. This is the wished value only: the buttons keep
    // their look until the answer arrives and setButtonStatus() reads the friend again.
    friends.favoriteValue = shownFriend().user.favorite == 0 ? 1 : 0;
    friends.save();
    baseModel()->requestFriendFavorite();
}

void VnBaseNetworkStationFriendFavoriteLayer::openUnitDetail()
{
    const int uid = shownFriend().user.uid;
    selections().selectFriendId = uid;
    selections().save();
    entity<VnUserEntity>().setOtherUDID(uid);
    if (VnHubMainLayer* main = hubMainLayer())
        main->enableShortcutButton(false);
    // The detail opens only when this request is answered, in updateObserver(); the chosen uid is
    // stored and the shortcut button disabled before it is sent.
    model()->sendHttpRequest(VnEntityId::User, VnAPI::UserSimpleData);
}

void VnBaseNetworkStationFriendFavoriteLayer::applyForFriend()
{
    auto& friends = entity<VnFriendEntity>();
    // From here on selectedUid names the player found, not a friend picked in the list; it is
    // saved before the request is sent.
    friends.selectedUid = friends.searchResult.user.uid;
    friends.save();
    baseModel()->requestFriendApply();
}

void VnBaseNetworkStationFriendFavoriteLayer::updateObserver(engine::Object* subject)
{
    auto& friends = entity<VnFriendEntity>();
    switch (answeredApi(subject)) {
    case VnAPI::UserSimpleData:
        // onEnter() reads this on the way back to restore the mode.
        selections().friendReturnStatus = static_cast<int>(mode_);
        selections().save();
        openScreen(Status::DetailFromFriendDetail);
        break;
    case VnAPI::FriendDelete:
        friends.selectedUid = 0;
        friends.save();
        selections().rememberNeedUpdateKindSave(NeedUpdateKind::FriendList);
        openScreen(Status::FriendList);
        break;
    case VnAPI::FriendFavorite:
        selections().rememberNeedUpdateKindSave(NeedUpdateKind::FriendList);
        // The screen stays open, so the buttons are repainted: once the friend is a favourite, the
        // deletion button turns grey and cannot be pressed.
        setButtonStatus();
        break;
    case VnAPI::FriendApply:
        getView()->openAttentionDialog(message("GAME_WORD_APPLICATION_RESULT"), friends.getApplyResponseString(),
                                       confirmCommand_, nullptr, message("GAME_WORD_CONFIRMATION"));
        break;
    default: break;
    }
}

void VnBaseNetworkStationFriendFavoriteLayer::cbFriendConfirm_OK()
{
    openScreen(Status::FriendSearch);
}

void VnBaseNetworkStationFriendFavoriteLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // The list screen picks its tab from this value when it opens, so it is saved before the
    // screen changes.
    selections().selectedTabFriend =
        static_cast<int>(showsSearchResult() ? VnFriendTabId::Search : VnFriendTabId::List);
    selections().save();
    openScreen(showsSearchResult() ? Status::FriendSearch : Status::FriendList);
}

} // namespace velorn
