// The search tab: friend codes, the inviter's code and the invitation rewards.

#include "engine/gui/image_view.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/text_editor.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/social/friend_code.h"
#include "game/scene/base/social/vn_base_network_station_friend_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <map>

namespace velorn {
namespace {

using ButtonType = VnBaseNetworkStationFriendListLayer::MULTI_BUTTON_TYPE;
using SearchStatus = VnFriendEntity::SearchStatus;
using InviteReward = VnFriendInviteMasterEntity::InviteReward;

// The wait that refreshCodeLabelLater hands to scheduleOnce between storing a code and redrawing
// its label.
constexpr float kLabelDelay = 0.1f;
// A row looks for Panel_1 to Panel_5 and the reward index advances by five per row. Were the
// layout to have fewer panels than this, the rewards of the missing places would be skipped, not
// moved to the next row.
constexpr int kRewardsInRow = 5;
/// Leaves the frame of a reward's place in sight.
constexpr float kRewardIconInset = 10;
/// The reward dialog has room for two.
constexpr int kRewardSlots = 2;

// The keys are widget names from the layouts, the same ones setupSearchInvite passes to
// wireButtons. A button whose name is not listed here is ignored by multiButtonEvent.
const std::map<std::string, ButtonType, std::less<>> kButtonTypes = {
    {"copyButton", ButtonType::Copy},
    {"searchButton", ButtonType::Search},
    {"inviteButton", ButtonType::Invite},
};

// Gives the message key for a search that failed for a reason the player can be told. Other
// statuses, Found among them, give an empty key, which onSearchAnswer takes as nothing to
// announce. The views point at string literals, so they stay valid after the return.
std::string_view refusalOf(SearchStatus status)
{
    switch (status) {
    case SearchStatus::NotFound: return "NOT_FOUND_USER_ERROR";
    case SearchStatus::WrongForm: return "INPUT_9CODE_FORMAT_ERROR";
    case SearchStatus::OwnCode: return "CANT_USE_MINE_INVITE_CODE_ERROR";
    default: return {};
    }
}

// Maps the server's invitation error to a message key. An empty key means an error without a text
// of its own, and onInviteAnswer still opens a dialog for it.
std::string_view refusalOfInvitation(int error)
{
    switch (error) {
    case VnFriendInviteMasterEntity::kErrorAlreadyInvited: return "ALREADY_SET_INVITE_CODE_ERROR";
    case VnFriendInviteMasterEntity::kErrorOwnCode: return "CANT_USE_MINE_INVITE_CODE_ERROR";
    case VnFriendInviteMasterEntity::kErrorUserNotFound: return "NOT_FOUND_USER_ERROR";
    default: return {};
    }
}

// Switches the dialog between its single place and its numbered pair of places, then fills the
// ones in use. The texts run parallel to the rewards, so there must be at least as many of them as
// there are rewards shown. With no reward at all, both sets stay hidden.
void showRewards(Widget* dialog, const InviteReward& reward, const std::vector<std::string>& texts)
{
    // A reward of three items gives 2 here, so its third item is left out of the dialog.
    const int count = std::min(static_cast<int>(reward.rewards.size()), kRewardSlots);
    Widget* pictures = gui::find(dialog, "Panel_RewardList");
    Widget* captions = gui::find(dialog, "Panel_Reward");
    showWidget(pictures, "Image_Reward", count == 1);
    showWidget(captions, "Label_RewardInfo", count == 1);
    // The numbered places appear as a pair or not at all; a single reward uses the unnumbered
    // place instead.
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        showWidget(pictures, formatText("Image_Reward_%02d", slot), count == kRewardSlots);
        showWidget(captions, formatText("Label_RewardInfo_%02d", slot), count == kRewardSlots);
    }
    if (count == 1) {
        VnWidgetFactory::setRewardImage(gui::find(pictures, "Image_Reward"), reward.rewards[0]);
        setText(captions, "Label_RewardInfo", texts[0]);
    }
    // The count is part of the loop condition, so the body runs for two rewards and is skipped for
    // none or one. Slots are numbered from 1 in the layout and from 0 in the data: slot 2 shows
    // rewards[1] with texts[1].
    for (int slot = 1; count == kRewardSlots && slot <= kRewardSlots; ++slot) {
        VnWidgetFactory::setRewardImage(gui::find(pictures, formatText("Image_Reward_%02d", slot)),
                                        reward.rewards[slot - 1]);
        setText(captions, formatText("Label_RewardInfo_%02d", slot), texts[slot - 1]);
    }
}

} // namespace

// Fills searchList_ from the top down: the search menu, the invitation menu, then the reward rows.
// searchList_ must exist and underReview_ must be settled before the call. If the search menu does
// not load, the invitations are left out as well.
void VnBaseNetworkStationFriendListLayer::setupSearchInvite()
{
    const auto& user = entity<VnUserEntity>();
    Widget* search = gui::loadLayout("BaseLayout/friendSearchMenu.qvs");
    if (!search)
        return;
    searchList_->addItem(search);
    Widget* seek = gui::find(search, "seekPanel");
    setText(seek, "yourIdUnderPanel/idLabel", user.getInviteCodeSring());
    // Both names are keys of kButtonTypes, by which multiButtonEvent tells the presses apart.
    wireButtons(seek, {"copyButton", "searchButton"});
    onRelease(seek, "searchIdUnderPanel", [this] { onEnterSeekField(); });
    searchCodeLabel_ = gui::find(seek, "searchIdField");
    onRelease(seek, "pasteButton", [this] { onPasteFriendSearch(); });

    // Leaving here keeps the invitation widgets at null and adds no reward rows.
    if (underReview_)
        return;
    Widget* invite = gui::loadLayout("BaseLayout/friendInviteMenu.qvs");
    if (!invite)
        return;
    searchList_->addItem(invite);
    Widget* panel = gui::find(invite, "invitePanel");
    inviteArea_ = gui::find(panel, "inviteCodeUnderPanel");
    inviteCodeLabel_ = gui::find(panel, "inviteCodeField");
    inviteButton_ = gui::find(panel, "inviteButton");
    invitePasteButton_ = gui::find(panel, "pasteButton");
    // An inviter's uid above 0 means that one is already registered. The area is then locked and
    // gets no handlers, so no second code can be entered, pasted or sent from here.
    if (user.getInviteUid() > 0) {
        lockInviteArea();
    } else {
        onRelease(inviteArea_, {}, [this] { onEnterInviteField(); });
        wireButtons(panel, {"inviteButton"});
        onRelease(invitePasteButton_, {}, [this] { onPasteFriendInvite(); });
    }
    // Comes after the menu has been added, so that the rows follow it in the list; the menu is
    // passed along for its title.
    setupRewardList(invite);
}

// Lays the rewards out in rows of five and writes how many are completed. Twelve rewards make
// three rows, since 0, 5 and 10 are below 12 and 15 is not; in the third row, places 3 to 5 are
// disabled.
void VnBaseNetworkStationFriendListLayer::setupRewardList(Widget* inviteMenu)
{
    const auto& invites = entity<VnFriendInviteMasterEntity>();
    const int count = static_cast<int>(invites.rewardList.size());
    // The model is only cloned and joins no parent, so the Ref holds it until the method ends. If
    // it does not load, the loop makes no rows but the title below is still set.
    const engine::Ref<Widget> rowModel = gui::loadLayout("BaseLayout/friend_invite_col.qvs");
    for (int row = 0; rowModel && row * kRewardsInRow < count; ++row) {
        Widget* line = rowModel->clone();
        for (int place = 1; place <= kRewardsInRow; ++place) {
            Widget* panel = gui::find(line, formatText("Panel_%d", place));
            // Places count from 1 and rewards from 0: row 1, place 3 is reward 7.
            const int index = row * kRewardsInRow + place - 1;
            if (!panel) {
                continue;
            } else if (index >= count) {
                // A place past the last reward is disabled, whereas a reward with icon 0 keeps its
                // empty panel and gets no touch handler.
                disableWidget(panel, {});
            } else if (const int icon = invites.rewardList[index].iconId; icon > 0) {
                auto* image = engine::make<gui::ImageView>();
                image->setPicture(formatText("item_icon/item_bonus_%02d.qvp", icon));
                // The inset comes off both sides: a panel 100 wide leaves 80 for the icon,
                // starting 10 in.
                const engine::Rect box = panel->localBounds();
                panel->addChild(
                    fitted(image, engine::Rect{box.x + kRewardIconInset, box.y + kRewardIconInset,
                                               box.width - 2 * kRewardIconInset, box.height - 2 * kRewardIconInset}));
                // The tag carries the reward's index to onSelectReward, which receives nothing but
                // the touched panel.
                panel->setTag(index);
                onTouch(panel, {}, [this](Widget* sender, gui::Event event) {
                    if (event == gui::Event::Ended)
                        onSelectReward(sender);
                });
            }
        }
        searchList_->addItem(line);
    }
    setText(inviteMenu, "Label_INVITE_TITLE",
            message("GAME_PARAM_INVITATION_PEOPLE_INT_PER_INT", invites.completedCount(), count));
}

// Opens the details of the reward whose index the panel carries as its tag. The list is read again
// from the entity at the press, so the index is checked against its present size.
void VnBaseNetworkStationFriendListLayer::onSelectReward(const Widget* sender)
{
    const auto& invites = entity<VnFriendInviteMasterEntity>();
    const int index = sender->tag();
    if (index < 0 || index >= std::ssize(invites.rewardList))
        return;
    Widget* dialog = gui::loadLayout("BaseLayout/friend_invite_reward_dialog.qvs");
    if (!dialog)
        return;
    dialog->setTouchEnabled(false);
    const InviteReward& reward = invites.rewardList[index];
    showRewards(dialog, reward,
                reward.getRewardContentString(VnEntityManager::master<VnItemMasterEntity>(),
                                              VnEntityManager::master<VnDigUnitMasterEntity>()));
    // The place in the list serves as the number of people invited: index 0 is announced as 1,
    // index 4 as 5.
    setText(dialog, "Panel_Reward/Label_InviteUser", message("GAME_PARAM_THE_INT_PEOPLES", index + 1));
    setText(dialog, "Label_ReceiveResult", message(reward.completed ? "GAME_MESS_0143" : "GAME_MESS_0144"));
    getView()->openAttentionDialog("", "", nullptr, dialog, message("GAME_WORD_CLOSE"));
}

// Codes.

int& VnBaseNetworkStationFriendListLayer::codeOf(CodeTarget target)
{
    // Whatever is not Invite falls to the search code, None included, so callers must rule out
    // None first, as takeTypedCode does.
    return target == CodeTarget::Invite ? inviteCode_ : searchCode_;
}

void VnBaseNetworkStationFriendListLayer::onEnterSeekField()
{
    // Set before the editor opens, because the text comes back through updateObserver without
    // saying which field it is for.
    editing_ = CodeTarget::Search;
    ted::openTextEditController(message("GAME_WORD_INPUT_9CODE"), this, kFriendCodeDigits, true, true);
}

void VnBaseNetworkStationFriendListLayer::onEnterInviteField()
{
    // Marks the inviter's field as the one takeTypedCode will fill when the text comes back.
    editing_ = CodeTarget::Invite;
    ted::openTextEditController(message("GAME_WORD_INPUT_INVITATION_ID"), this, kFriendCodeDigits, true, true);
}

// Stores the typed code in the field that opened the editor. An unreadable text replaces an
// earlier code with 0, unlike pasteCode, which keeps the earlier one.
void VnBaseNetworkStationFriendListLayer::takeTypedCode(const std::string& text)
{
    // Taking the target also clears it, so a further text is dropped until a field is opened
    // again.
    const CodeTarget target = std::exchange(editing_, CodeTarget::None);
    if (target == CodeTarget::None)
        return;
    const std::optional<int> code = readFriendCode(text);
    codeOf(target) = code.value_or(0);
    if (!code)
        getView()->openAttentionDialog(message("GAME_MESS_0168"), nullptr);
    // Done for a refused text too, so that the label goes back to its prompt along with the code.
    refreshCodeLabelLater(target);
}

// Takes the code from the clipboard. When it cannot be read, the method stops before the
// assignment, so the earlier code and its label stay as they were.
void VnBaseNetworkStationFriendListLayer::pasteCode(CodeTarget target)
{
    const std::string pasted = VnDevice::getClipText();
    // An empty clipboard counts as unreadable without being parsed, and leads to the same dialog.
    const std::optional<int> code = pasted.empty() ? std::nullopt : readFriendCode(pasted);
    if (!code) {
        getView()->openAttentionDialog(message("ERR_PASTE_STRING"), nullptr);
        return;
    }
    codeOf(target) = *code;
    refreshCodeLabelLater(target);
}

// The two fields use different timer names, which keeps their redraws apart. The lambda carries
// the target and not the code, so showCode writes whatever the field holds when the delay is over.
void VnBaseNetworkStationFriendListLayer::refreshCodeLabelLater(CodeTarget target)
{
    scheduleOnce(target == CodeTarget::Invite ? "inviteLabel" : "searchLabel", kLabelDelay,
                 [this, target] { showCode(target); });
}

// Writes the stored code in its nine-digit form, or the prompt when the code is 0, the value for
// none.
void VnBaseNetworkStationFriendListLayer::showCode(CodeTarget target)
{
    const int code = codeOf(target);
    setText(target == CodeTarget::Invite ? inviteCodeLabel_ : searchCodeLabel_, {},
            code > 0 ? VnStringTool::make9DigitString(code) : message("GAME_MESS_0167"));
}

void VnBaseNetworkStationFriendListLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    // An event other than the end of a press is turned into the not-found result, so the one check
    // below rejects both it and an unknown name.
    const auto found = event == gui::Event::Ended ? kButtonTypes.find(sender->name()) : kButtonTypes.end();
    if (found == kButtonTypes.end())
        return;
    switch (found->second) {
    case ButtonType::Copy: copyOwnCode(); break;
    case ButtonType::Search: searchByCode(); break;
    case ButtonType::Invite: registerInviter(); break;
    }
}

// Copies the digit form of the code, which comes from another method than the form shown in
// idLabel.
void VnBaseNetworkStationFriendListLayer::copyOwnCode()
{
    VnDevice::clipPasteText(entity<VnUserEntity>().getInviteCodeDigitString());
    getView()->openAttentionDialog(message("GAME_MESS_0063"), nullptr);
}

// The request takes no argument: the code travels in the friend entity, so it has to be set and
// saved before the request is made. The answer comes back through updateObserver to
// onSearchAnswer.
void VnBaseNetworkStationFriendListLayer::searchByCode()
{
    if (searchCode_ < 1) {
        getView()->openAttentionDialog(message("GAME_MESS_0166"), nullptr);
        return;
    }
    auto& friends = entity<VnFriendEntity>();
    friends.searchCode = searchCode_;
    friends.save();
    baseModel()->requestFriendIdSearch();
}

// Sends the inviter's code as a plain number, without leading zeros: 12345 goes out as those five
// digits. A code below 1 means that none was entered, and the player is told so instead.
void VnBaseNetworkStationFriendListLayer::registerInviter()
{
    if (inviteCode_ < 1)
        getView()->openAttentionDialog(message("GAME_MESS_0166"), nullptr);
    else
        baseModel()->requestInputInviteCode(std::to_string(inviteCode_));
}

// Serves two kinds of subject: the text editor with a typed code, and the server's answers. The
// text is tried first, and what is not a text is sorted by the API it answers.
void VnBaseNetworkStationFriendListLayer::updateObserver(engine::Object* subject)
{
    if (const std::string* typed = ted::textOf(subject)) {
        takeTypedCode(*typed);
        return;
    }
    switch (answeredApi(subject)) {
    case VnAPI::FriendSearchByCode: onSearchAnswer(); break;
    case VnAPI::InviteAdd: onInviteAnswer(); break;
    case VnAPI::UserData:
        // User data may arrive for other reasons, so the success dialog opens only if
        // onInviteAnswer is waiting for it. Reading the flag clears it, which gives one dialog per
        // accepted invitation.
        if (std::exchange(awaitsInviteUserData_, false)) {
            getView()->openAttentionDialog(message("GAME_MESS_0169"), message("GAME_MESS_0170"), inviteSuccessCommand_,
                                           nullptr, message("GAME_WORD_OK"));
        }
        break;
    default: break;
    }
}

void VnBaseNetworkStationFriendListLayer::onSearchAnswer()
{
    auto& friends = entity<VnFriendEntity>();
    // The stored file lacks the search, which the entity keeps.
    friends.load();
    // Three ways out: a found player opens the detail screen, a refusal with a text is announced
    // and clears the code, and another status leaves both the screen and the code alone.
    if (friends.searchStatus == SearchStatus::Found) {
        openScreen(kVnBaseStatus::FriendSearchDetail);
    } else if (const std::string_view refusal = refusalOf(friends.searchStatus); !refusal.empty()) {
        getView()->openAttentionDialog(message(refusal), nullptr);
        searchCode_ = 0;
        showCode(CodeTarget::Search);
    }
}

// Success is not announced here. It sets the flag and asks for the user data, and the dialog
// follows when updateObserver receives them. An error is announced at once and clears the code.
void VnBaseNetworkStationFriendListLayer::onInviteAnswer()
{
    const int error = entity<VnFriendInviteMasterEntity>().error;
    if (error < 1) {
        // Set before the request, so that the answer finds the flag in place.
        awaitsInviteUserData_ = true;
        baseModel()->requestUserData();
        return;
    }
    const std::string_view refusal = refusalOfInvitation(error);
    getView()->openAttentionDialog(refusal.empty() ? std::string() : message(refusal), nullptr);
    inviteCode_ = 0;
    showCode(CodeTarget::Invite);
}

// Brings the open screen to the same state that setupSearchInvite gives it on a later visit, when
// the user data already name an inviter.
void VnBaseNetworkStationFriendListLayer::onConfirmSuccessInvite()
{
    lockInviteArea();
}

// Shared by the first set-up and by the confirmation of a new inviter. It works on the widgets
// that setupSearchInvite looked up, so it must come after those lookups. Typing, pasting and
// sending are all shut off together.
void VnBaseNetworkStationFriendListLayer::lockInviteArea()
{
    setText(inviteCodeLabel_, {}, message("GAME_WORD_REGISTERED"));
    setTouchable(inviteArea_, {}, false);
    setPressable(inviteButton_, {}, false);
    setPressable(invitePasteButton_, {}, false);
}

} // namespace velorn
