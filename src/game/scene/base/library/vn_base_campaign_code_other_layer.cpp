/*
 * Lists the campaigns and sends the code that the player types for one of them. The list is
 * requested on entry; from then on updateObserver() drives the screen, as it receives both the
 * server's answers and the text from the editor. A touched row stores its campaign's id in the
 * entity and opens a dialog, whose panel opens the editor. The typed code waits in the entity
 * until the dialog is confirmed. Cancelling and a result both clear it, and a success asks for the
 * list again.
 */
#include "game/scene/base/library/vn_base_campaign_code_other_layer.h"

#include "engine/gui/layout_reader.h"
#include "game/entity/home/vn_campaign_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/text_editor.h"
#include "game/platform/vn_device.h"
#include "game/tools/messages.h"
#include "game/tools/vn_emoji_check_tool.h"
#include "game/tools/vn_ng_word_check_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/scroll/vn_scroll_frame.h"

#include <cmath>

namespace velorn {
namespace {

constexpr float kListWidth = 600;
constexpr float kListLeft = 60;
constexpr float kRoomForHint = 30;
constexpr int kCodeLength = 12;
/// The editor has closed by then.
constexpr float kShowCodeDelay = 0.1f;

/// From VnCampaignEntity::kFirstError on.
constexpr std::string_view kRefusals[] = {"GAME_MESS_0006", "GAME_MESS_0007", "GAME_MESS_0008",
                                          "GAME_MESS_0009", "GAME_MESS_0010", "GAME_MESS_0011"};

// A code outside the known range gets the general sentence alone. Within it, the distance from
// kFirstError picks the reason: kFirstError + 2 gives GAME_MESS_0008. The table must therefore
// have an entry for each code up to kLastError.
std::string refusalText(int code)
{
    std::string text = message("GAME_MESS_0004") + "\n\n";
    if (code >= VnCampaignEntity::kFirstError && code <= VnCampaignEntity::kLastError)
        text += message("GAME_MESS_0005", code, message(kRefusals[code - VnCampaignEntity::kFirstError]));
    return text;
}

} // namespace

void VnBaseCampaignCodeOtherLayer::onEnter()
{
    addHeaderWithHint("GAME_WORD_CAMPAIGN_CORD", "OTHER_HINT_CAMPAIGN");
    requestList();
    // Both answers run the same callback, so however this dialog is answered, the player goes back
    // to the menu.
    noCampaignCommand_ = makeCommand([this] { cbNoCampaignDialog(); }, [this] { cbNoCampaignDialog(); });
    inputCommand_ = makeCommand([this] { cbInputCampaignDialog(); }, [this] { cbCancelCampaignDialog(); });
    confirmCommand_ = makeCommand([this] { cbConfirmCampaignDialog(); }, [this] { cbConfirmCampaignDialog(); });
    showTicker("SHORTCUT_MSG_OTHER_CAMPAIGN");
}

VnCampaignEntity& VnBaseCampaignCodeOtherLayer::campaigns() const
{
    return entity<VnCampaignEntity>();
}

void VnBaseCampaignCodeOtherLayer::requestList() const
{
    model()->sendHttpRequest(VnEntityId::Campaign, VnAPI::CampaignList);
}

// The editor's text is looked for first; a subject without it is matched against the two requests
// of this screen, and others are ignored.
void VnBaseCampaignCodeOtherLayer::updateObserver(engine::Object* subject)
{
    if (const std::string* typed = ted::textOf(subject))
        takeCode(*typed);
    else if (answeredApi(subject) == VnAPI::CampaignList)
        createListCampaign();
    else if (answeredApi(subject) == VnAPI::CampaignUse)
        showResult();
}

void VnBaseCampaignCodeOtherLayer::createListCampaign()
{
    // The member is emptied before anything is built, so it stays null when the list is empty or
    // the row layout is missing.
    removeChild(std::exchange(frame_, nullptr));
    if (campaigns().getCampaignList().empty()) {
        getView()->openAttentionDialog(message("GAME_MESS_0002"), noCampaignCommand_);
        return;
    }
    const Widget* model = gui::loadLayout("BaseLayout/campaign_list_col.qvs");
    if (!model)
        return;

    const float fit = VnDevice::getScreenScaleWidthFit();
    // The size is in layout units, hence the division by the screen's scale: with a content height
    // of 830 and a scale of 2, the view is (830 - 30) / 2 = 400 high.
    const engine::Size view{kListWidth, (getResizeContentHeight() - kRoomForHint) / fit};
    frame_ = VnScrollFrame::createWithViewSize(view, view);
    frame_->setGridSize(model->size());
    frame_->setDelegateItem(this);
    frame_->setPosition({kListLeft * fit, std::trunc(kShortcutBarHeight * fit)});
    VnSnapTool::adjustScreen(frame_);
    addChild(frame_);

    for (const VnCampaignEntity::Campaign& campaign : campaigns().getCampaignList()) {
        Widget* cell = model->clone();
        setText(cell, "Image_33/LabelCode", campaign.name);
        VnScrollFrameItem* item = VnScrollFrameItem::create();
        // The tag is the one link from a row back to its campaign; touchedItemEnded() looks the
        // campaign up by it.
        item->setTag(campaign.id);
        item->setSize(cell->size());
        item->addChild(cell);
        frame_->addItem(item, false);
    }
    frame_->resizeForItems(frame_->getItemCount());
    frame_->setVerticalScrollIndicatorOffset({1, 0});
    frame_->correctShowsVerticalScrollIndicator();
}

void VnBaseCampaignCodeOtherLayer::touchedItemEnded(VnScrollFrameItem* item)
{
    // A touch that ended a scroll is no choice, and an id that the entity does not know is
    // ignored.
    const VnCampaignEntity::Campaign* campaign = campaigns().getCampaignFromMid(item->tag());
    if (hasScrolled() || !campaign)
        return;
    if (!campaign->canUse) {
        getView()->openAttentionDialog(message("GAME_MESS_0012"), nullptr);
        return;
    }
    // Stored before the dialog opens, since the callbacks that follow carry no campaign with them.
    campaigns().setSelectCampaignId(campaign->id);
    Widget* dialog = gui::loadLayout("BaseLayout/campaignDialog.qvs");
    Widget* panel = onRelease(dialog, "backPanel/inputPanel", [this] { onEnterTextField(); });
    if (!panel)
        return;
    // Kept weakly because showCode() runs from a timer, by which time the dialog may have gone.
    inputPanel_ = panel->weak();
    getView()->openYesNoDialog(message("GAME_WORD_INPUT_CAMPAIGN_CODE"), {}, inputCommand_, dialog,
                               message("GAME_WORD_CONFIRMATION"), message("TXT_EDIT_BT_CANCAL"));
}

void VnBaseCampaignCodeOtherLayer::onEnterTextField()
{
    ted::openTextEditController(message("GAME_WORD_INPUT_CAMPAIGN_CODE"), this, kCodeLength, true, false);
}

void VnBaseCampaignCodeOtherLayer::takeCode(const std::string& code)
{
    // A refused code is not stored, and the player gets a message instead of the delayed update of
    // the panel.
    if (VnEmojiCheckTool::checkContainEmoji(code) ||
        VnNgWordCheckTool::checkContainNgWord(code, VnNgWordCheckTool::CheckType::Message)) {
        getView()->openAttentionDialog(message("GAME_MESS_0070"), nullptr);
        return;
    }
    campaigns().setInputCode(code);
    scheduleOnce("showCode", kShowCodeDelay, [this] { showCode(); });
}

void VnBaseCampaignCodeOtherLayer::showCode() const
{
    // The pointer is null once the dialog has gone; the code itself is kept in the entity, not in
    // the label.
    Widget* panel = inputPanel_.lock().get();
    setText(panel, "codeLabel", campaigns().getInputCode());
    // The prompt stands in for the code as long as there is none.
    showWidget(panel, "promptLabel", campaigns().getInputCode().empty());
}

void VnBaseCampaignCodeOtherLayer::cbInputCampaignDialog()
{
    if (campaigns().getInputCode().empty())
        getView()->openAttentionDialog(message("GAME_WORD_NOT_FOUND_CAMPAIGN_CODE"), nullptr);
    else
        model()->sendHttpRequest(VnEntityId::Campaign, VnAPI::CampaignUse);
}

void VnBaseCampaignCodeOtherLayer::cbCancelCampaignDialog()
{
    campaigns().clearInputCode();
}

void VnBaseCampaignCodeOtherLayer::showResult()
{
    // Cleared on success and refusal alike. Otherwise the next dialog could be confirmed with the
    // old code without anything being typed.
    campaigns().clearInputCode();
    // Closing the success message requests the list again, which rebuilds the rows; after a
    // refusal they stay as they are.
    if (campaigns().getIsSuccess())
        getView()->openAttentionDialog(message("GAME_MESS_0003"), confirmCommand_);
    else
        getView()->openAttentionDialog(message("GAME_WORD_ERROR"), refusalText(campaigns().getErrorCode()), nullptr);
}

} // namespace velorn
