// The screen, its tabs and the friend list.

#include "game/scene/base/social/vn_base_network_station_friend_list_layer.h"

#include "engine/gui/button.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/text/label.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

namespace velorn {
namespace {

using Tab = VnFriendTabId;

constexpr int kNoFriendsFontSize = 36;
constexpr int kNoFriendsZ = 5;
constexpr float kHoldSeconds = 0.5f;
constexpr std::string_view kHoldTimer = "longPress";
/// The title is squeezed beside the count and the sort button.
constexpr float kSqueezedTitle = 0.75f;

/// Normal, pressed, and current: the search alone, or with the invitations.
constexpr std::array<std::string_view, 3> kSearchTabPictures = {
    "BaseLayout/texture/friend_tag_search_off.qvp",
    "BaseLayout/texture/friend_tag_search_off_on.qvp",
    "BaseLayout/texture/friend_tag_search_on.qvp",
};
constexpr std::array<std::string_view, 3> kReviewSearchTabPictures = {
    "BaseLayout/texture/friend_tag_search2_off.qvp",
    "BaseLayout/texture/friend_tag_search2_off_on.qvp",
    "BaseLayout/texture/friend_tag_search2_on.qvp",
};

/// What only the friend list shows in the header.
constexpr std::string_view kListHeaderParts[] = {"friendMaxLabel", "friendValueLabel", "sortValueLabel",
                                                 "entryListImage"};

} // namespace

void VnBaseNetworkStationFriendListLayer::onEnter()
{
    underReview_ = VnGameManager::getInstance().isUnderReview();
    inviteSuccessCommand_ = makeCommand([this] { onConfirmSuccessInvite(); }, [this] { onConfirmSuccessInvite(); });

    // Made before anything can return early, because both the path without a list panel and
    // changeListContents() use this label.
    noFriendsLabel_ = engine::make<engine::Label>(message("GAME_MESS_0062"), "fonts/game.ttf", kNoFriendsFontSize);
    noFriendsLabel_->setAlignment(engine::TextAlignment::Centre);
    noFriendsLabel_->setPosition(VnDevice::getVisibleSize().centre());
    noFriendsLabel_->setVisible(false);

    root_ = addHeader("BaseLayout/friendEntryPanel.qvs", message("GAME_WORD_FRIEND"), "BaseLayout/friendTopLayout.qvs");
    Widget* top = root_ ? root_->find("FriendTop") : nullptr;
    Widget* listPanel = gui::find(top, "Panel_List");
    const Widget* measure = gui::find(listPanel, "ListView_Ranker");
    if (!listPanel || !measure) {
        // Without the panel the screen stops here: the label is still added, though hidden, and no
        // lists, slider or balloon are made.
        addChild(noFriendsLabel_, kNoFriendsZ);
        return;
    }
    onRelease(root_, "sortButton", [this] { sortButtonEvent(); });
    deployAdjustContentPanel(top, Place::Top);
    setupTabs();
    resizeListPanel(top, listPanel, gui::find(top, "Panel_Tabs"));

    const float height = measure->size().height;
    friendList_ =
        setupListView(height, engine::ScrollDirection::Vertical, gui::Gravity::Centre, static_cast<int>(Tab::List));
    searchList_ =
        setupListView(height, engine::ScrollDirection::Vertical, gui::Gravity::Centre, static_cast<int>(Tab::Search));
    listPanel->addChild(friendList_);
    listPanel->addChild(searchList_);
    // The rows have to exist before changeListContents() runs below, since it decides from the
    // list's items whether to show the label for an empty list.
    setupFriendList();
    setupSearchInvite();
    setupSlider(listPanel);

    const auto tab = static_cast<Tab>(selections().selectedTabFriend);
    setCurrentListView(static_cast<int>(tab));
    changeListContents(tab);

    balloon_ = addSkillBalloon(root_, VnDevice::getVisibleSize().centre() - root_->position());
    addChild(noFriendsLabel_, kNoFriendsZ);
}

void VnBaseNetworkStationFriendListLayer::setupTabs()
{
    // Any stored value other than Search falls back to List and is written back, because onEnter()
    // reads the selection again later.
    const int tab = selections().selectedTabFriend == static_cast<int>(Tab::Search) ? static_cast<int>(Tab::Search)
                                                                                    : static_cast<int>(Tab::List);
    selections().selectedTabFriend = tab;
    Widget* tabs = root_->find("Panel_Tabs");
    setupGeneralTab(tabs, tab);
    if (auto* search = gui::find<gui::Button>(tabs, "Button_2")) {
        const auto& pictures = underReview_ ? kReviewSearchTabPictures : kSearchTabPictures;
        search->setPictures(pictures[0], pictures[1], pictures[2]);
    }
}

void VnBaseNetworkStationFriendListLayer::resizeListPanel(Widget* top, Widget* listPanel, const Widget* tabs) const
{
    if (!tabs)
        return;
    const float scale = VnDevice::getScreenScaleWidthFit();
    const float oldHeight = listPanel->size().height;
    // The part of the layout's height that the list does not take, in screen units: with heights
    // of 1000 and 700 at scale 1.5 it is 300 * 1.5 = 450.
    const float above = (top->size().height - oldHeight) * scale;
    const float height = (getStatusHeaderOffset(true) - above) / scale - scale * tabs->size().height;
    listPanel->setSize({listPanel->size().width, height});
    // The lost height becomes y, so y plus height still makes the old height: 700 cut to 520 gives
    // y = 180, and 180 + 520 = 700.
    listPanel->setY(oldHeight - height);
}

void VnBaseNetworkStationFriendListLayer::setupFriendList()
{
    const VnFriendEntity::SortType sort = selections().friendSortType;
    if (const std::string name = VnWidgetFactory::friendSortName(sort); !name.empty())
        setText(root_, "sortValueLabel", name);

    // Both templates are loaded once and held by these references until the last row has been
    // built from them.
    const engine::Ref<Widget> cell = gui::loadLayout("BaseLayout/friendListCell2.qvs");
    const engine::Ref<Widget> icon = gui::loadLayout("BaseLayout/unitIconBaseCell.qvs");
    setTouchable(icon, {}, false);
    const VnWidgetFactory::FriendRowModel model{
        .cell = cell,
        .icon = icon,
        .sort = sort,
        .onSkill = [this](Widget* sender, gui::Event event) { skillButtonEvent(sender, event); },
        .onIcon = [this](Widget* sender, gui::Event event) { longPressButtonEvent(sender, event); },
    };

    const std::vector<VnFriendEntity::Friend> friends = entity<VnFriendEntity>().getFriendListWithSortType(sort);
    // The sort button runs this method again, so the old rows go first; otherwise the friends
    // would be listed twice.
    friendList_->removeAllItems();
    for (const VnFriendEntity::Friend& one : friends) {
        Widget* row = VnWidgetFactory::createFriendListCell2(one, entity<VnDigSkillEntity>(), model);
        // The first row that cannot be made ends the list, while the count below still covers all
        // friends returned by the entity.
        if (!row)
            break;
        // skillButtonEvent() finds the friend through this tag on the row.
        row->setTag(one.user.uid);
        // The uid is copied into the handler because friends, to which one refers, is gone once
        // this method returns.
        onRelease(row, {}, [this, uid = one.user.uid] { detailButtonEvent(uid); });
        row->setPosition({});
        friendList_->addItem(row);
    }
    friendList_->jumpToTop();

    const int most = entity<VnUserEntity>().getMaxFriend();
    setText(root_, "friendValueLabel", formatText("%d/%d", static_cast<int>(friends.size()), most));
}

void VnBaseNetworkStationFriendListLayer::sortButtonEvent()
{
    // The order is advanced first, as setupFriendList() reads it back from the selections for both
    // the rows and the label.
    selections().rotateFriendSortType();
    setupFriendList();
    changeInvisibleSlider();
}

void VnBaseNetworkStationFriendListLayer::tabButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender)
        return;
    VnHubLayer::tabButtonEvent(sender, event);
    // The tab's tag is the number of its VnFriendTabId. It is saved so that the screen can open on
    // the same tab next time.
    selections().selectedTabFriend = sender->tag();
    selections().save();
    changeListContents(static_cast<Tab>(sender->tag()));
}

// The header parts that differ between the tabs are set both ways here, so switching back and
// forth leaves nothing behind. A value other than List is treated as the search.
void VnBaseNetworkStationFriendListLayer::changeListContents(VnFriendTabId tab)
{
    const bool onList = tab == Tab::List;
    if (VnSlider* bar = slider(); bar && onList)
        bar->setPercent(0);
    noFriendsLabel_->setVisible(onList && friendList_->items().empty());
    showTicker(onList ? "SHORTCUT_MSG_FRIEND_LIST" : "SHORTCUT_MSG_FRIEND_SEARCH");

    setTouchable(showWidget(root_, "sortButton", onList), {}, onList);
    for (const std::string_view part : kListHeaderParts)
        showWidget(root_, part, onList);
    showWidget(root_, "entrySearchImage", !onList);
    // The title is drawn by two labels, which must have the same scale to stay aligned.
    for (const std::string_view title : {"contentLabel", "contentLabelOver"}) {
        if (Widget* label = gui::find(root_, title))
            label->setScaleX(onList ? kSqueezedTitle : 1);
    }
    const std::string_view searchTitle = underReview_ ? "GAME_WORD_FRIEND_SEARCH" : "GAME_WORD_FRIEND_SEARCH_INVITE";
    VnBaseSceneView::setEntryTitle(root_, message(onList ? "GAME_WORD_FRIEND" : searchTitle));
    changeInvisibleSlider();
}

void VnBaseNetworkStationFriendListLayer::detailButtonEvent(int uid)
{
    auto& friends = entity<VnFriendEntity>();
    friends.selectedUid = uid;
    friends.save();
    openScreen(kVnBaseStatus::FriendDetail);
}

// Tells a tap from a hold on a friend's icon. Began starts a timer of 0.5 seconds: a touch ending
// after 0.3 stops the timer and opens the friend's profile, while at 0.5 onLongPress() opens the
// unit's detail and sets longPressed_, so that the later end of the touch does nothing more.
void VnBaseNetworkStationFriendListLayer::longPressButtonEvent(Widget* sender, gui::Event event)
{
    switch (event) {
    case gui::Event::Began:
        longPressed_ = false;
        // Stored at the start, because the timer's callback does not get the sender.
        selections().selectFriendId = sender->tag();
        selections().save();
        scheduleOnce(kHoldTimer, kHoldSeconds, [this] { onLongPress(); });
        break;
    case gui::Event::Moved:
        if (hasLeft(*sender))
            unschedule(kHoldTimer);
        break;
    // A cancelled touch counts as a tap as well.
    case gui::Event::Ended:
    case gui::Event::Cancelled:
        // Stopped first, so that the hold cannot fire after the tap has already opened another
        // screen.
        unschedule(kHoldTimer);
        if (!longPressed_)
            detailButtonEvent(sender->tag());
        break;
    default: break;
    }
}

void VnBaseNetworkStationFriendListLayer::onLongPress()
{
    longPressed_ = true;
    openScreen(kVnBaseStatus::DetailFromFriendList);
}

void VnBaseNetworkStationFriendListLayer::skillButtonEvent(Widget* sender, gui::Event event)
{
    const engine::Node* row = sender->parent();
    // The uid is taken from the icon's direct parent, which has to be the row that
    // setupFriendList() tagged; without a parent the lookup is made with 0.
    const VnFriendEntity::Friend owner = entity<VnFriendEntity>().getFriendFromUid(row ? row->tag() : 0);
    // skillImageB is the second skill, slot 1; every other name gives slot 0.
    const int slot = sender->name() == "skillImageB" ? 1 : 0;
    followSkillTouch(balloon_, event, entity<VnDigSkillEntity>(), owner.unit.skillIds[slot]);
}

void VnBaseNetworkStationFriendListLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

} // namespace velorn
