/*
 * Shows the daily login bonus in two steps on the view's dialog layer: a stamp card, then a detail
 * panel added when the card calls back. Both draw on one calendar, built on entry from the reward
 * list and the user's day. The title's model and view are looked up by type, because the host may
 * be the map instead.
 */
#include "game/scene/title/vn_title_daily_bonus_scene_layer.h"

#include "engine/gui/gui.h"
#include "game/entity/user/vn_login_bonus_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/map/vn_map_scene_layer.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"

namespace velorn {

void VnTitleDailyBonusSceneLayer::onEnter()
{
    showHubBars();
    // Comes before the card is made, since the card and its explanation read the calendar.
    calendar_ = BonusCalendar(entity<VnLoginBonusEntity>().dailyCalendar, entity<VnUserEntity>().loginBonus.day);
    getView()->getDialogLayer()->cleanupDialog();
    getView()->getDialogLayer()->openUILayer();
    setupWithInBonusUI();
}

std::string VnTitleDailyBonusSceneLayer::explanation() const
{
    return message("DAILY_BONUS_MSG_EXPLAIN", calendar_.finalRewardLines());
}

void VnTitleDailyBonusSceneLayer::setupWithInBonusUI()
{
    card_ = engine::make<BonusCard>(
        calendar_, calendar_.length() / BonusCard::kDaysPerPage, explanation(), [this] { onRewardInfoDetail(); }, true);
    getView()->getDialogLayer()->addWidget(card_);
}

void VnTitleDailyBonusSceneLayer::onRewardInfoDetail()
{
    // A second tap on the card would add another detail panel and send the read request again.
    card_->setEnabled(false);
    setupOverBonusUI();
    markBonusSeen(entity<VnUserEntity>(), LoginBonusKind::Daily);
    // Over the map there may be no title model; the bonus is then marked as seen without this
    // request.
    if (auto* title = model<VnTitleSceneModel>())
        title->requestLoginBonusRead();
}

void VnTitleDailyBonusSceneLayer::setupOverBonusUI()
{
    Widget* detail = VnSnapTool::snap(gui::loadLayout("title/DAILY_BONUS_DETAIL.qvs"), VnSnapTool::PLACE::Centre);
    getView()->getDialogLayer()->addWidget(detail);
    onRelease(detail, "Button_Next", [this, detail] {
        setTouchable(detail, "Button_Next", false);
        nextButtonEvent();
    });
    setText(detail, "Label_Detail_Info_Title", explanation());

    const int today = calendar_.dayIndex();
    // A day index of 0 or less leaves the label empty; day 3 puts 3 into the message.
    setText(detail, "Label_Date_Count", today > 0 ? message("GAME_PARAM_THE_FIRST_DAY", today) : "");
    if (const Reward* reward = calendar_.firstRewardOf(today)) {
        addTo(detail, "Panel_Reward_Item",
              VnWidgetFactory::createRewardCell(VnWidgetFactory::getRewardItemName(*reward), *reward));
    }

    std::string nextNames;
    // One name to a line: two rewards give two lines, and a day without rewards leaves the text
    // empty.
    for (const Reward& reward : calendar_.rewardsOf(calendar_.nextDay()))
        nextNames += VnWidgetFactory::getRewardItemName(reward) + '\n';
    setText(detail, "Label_Reward_Next_Text", nextNames.empty() ? "" : message("DAILY_BONUS_MSG_NEXT", nextNames));
    if (const Reward* reward = calendar_.firstRewardOf(calendar_.nextDay()))
        VnWidgetFactory::setRewardImage(gui::find(detail, "Image_Reward_Next"), *reward);
}

void VnTitleDailyBonusSceneLayer::nextButtonEvent()
{
    // On the title the dialog layer is closed here before the ranking; over the map the parent
    // layer takes over.
    if (auto* title = getView<VnTitleSceneView>()) {
        title->getDialogLayer()->closeUILayer(false);
        title->goRanking();
    } else if (auto* map = dynamic_cast<VnMapSceneLayer*>(parent())) {
        map->finishedFirstLoginBonus();
    }
}

} // namespace velorn
