// The players who rescued the party, and the friend requests that can be sent them.

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/text/label.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/social/mail_rows.h"
#include "game/scene/base/social/vn_base_network_station_message_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/vn_dialog_command.h"

#include <ctime>

namespace velorn {
namespace {

using Screen = VnBaseNetworkStationMessageListLayer;
using RescueLog = VnVictimEntity::RescueLog;

// Splits the stored seconds into local calendar fields with localtime_r, which writes into the
// caller's own struct and not a shared buffer. tm_mon counts from zero, hence the added one: a log
// from 5 January has tm_mon 0 and passes 1 and 5 to the message, followed by the hour and minute.
std::string rescueDate(const RescueLog& log)
{
    const std::time_t seconds = log.rescuedDate;
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return message("GAME_PARAM_MONTH_DAY_HOUR_MINUTE", calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_hour,
                   calendar.tm_min);
}

} // namespace

// Rebuilds the whole list from the stored logs, so calling it again after new data replaces the
// old rows and adds no duplicates. Without a list or a row model it does nothing, and the
// empty-list label is left as it was.
void Screen::setupRescueLogList()
{
    if (!rescueList_ || !rescueRowModel_)
        return;
    rescueList_->removeAllItems();
    const std::vector<RescueLog>& logs = victims().rescueLogs;
    for (int index = 0; index < std::ssize(logs); ++index) {
        const RescueLog& log = logs[index];
        Widget* row = rescueRowModel_->clone();
        row->setTag(index);
        // The handler keeps the row's index and no reference to the log, since the vector may be
        // replaced while the row is still on screen. onTouchDetail looks the log up again.
        const auto openDetail = [this, index](Widget* /*sender*/, gui::Event event) {
            if (event == gui::Event::Ended)
                onTouchDetail(index);
        };
        onTouch(row, {}, openDetail);
        if (Widget* icon = setTouchable(row, "Panel_Icon", true)) {
            addUnitIcon(icon, iconModel_, log.leaderUnitMasterId, log.leaderUnitLevel);
            icon->setTag(log.leaderUnitMasterId);
        }
        setText(row, "Label_Date", rescueDate(log));
        setText(row, "Label_friend_name", log.username);
        setText(row, "Label_WhiteKnightName", message("GAME_PARAM_FAILURE_INT", log.failedNum));
        rescueList_->addItem(row);
    }
    // The labels are stored from slot zero and the tab ids are shifted by one against them: a tab
    // with id 3 has its label in slot 2. A filled list clears the text, so an earlier notice does
    // not stay behind the rows.
    if (engine::Label* label = emptyLabels_[static_cast<int>(VnMailTabId::RescueLog) - 1])
        label->setText(logs.empty() ? message("GAME_MESS_0079") : "");
}

void Screen::onTouchDetail(int index)
{
    const std::vector<RescueLog>& logs = victims().rescueLogs;
    // The index comes from a row that may be older than the current logs, so it is checked against
    // their present size before use.
    if (index < 0 || index >= std::ssize(logs))
        return;
    const RescueLog& log = logs[index];
    Widget* dialog = gui::loadLayout("BaseLayout/rescue_log_dialog.qvs");
    if (!dialog)
        return;
    setTouchable(dialog, {}, false);
    setText(dialog, "Label_Date", rescueDate(log));
    setText(dialog, "Label_Title", message("GAME_MESS_0080", log.username));
    if (Widget* holder = gui::find(dialog, "Panel_PlayerInfo")) {
        const VnWidgetFactory::FriendCard card{
            .masterId = log.leaderUnitMasterId,
            .name = log.username,
            .lastPlay = VnDateTool::dateFromTimeStampWithFormat(log.lastAccess, "%Y-%m-%d %H:%M"),
            .rank = log.lv,
            .unitLevel = log.leaderUnitLevel,
            .unitLevelMax = VnDigUnitEntity::getUnitMasterFromId(log.leaderUnitMasterId).lvMax,
        };
        if (Widget* cell = VnWidgetFactory::createFriendListCell(card, nullptr)) {
            cell->setPosition({0, 0});
            holder->addChild(cell);
        }
    }
    addTo(dialog, "Panel_UnitList", VnWidgetFactory::createDeckWidget(log.deckInfo));

    // A player who is already a friend gets a dialog with just a close button. Anyone else gets
    // the yes/no form, whose yes answer leads to the friend request.
    if (log.isFriend) {
        getView()->openAttentionDialog({}, {}, noticeCommand_, dialog, message("GAME_WORD_CLOSE"));
    } else {
        // The command's tag carries the uid to cbFriendApply_OK, so it has to be set before the
        // dialog can be answered.
        applyCommand_->setTag(log.uid);
        getView()->openYesNoDialog({}, {}, applyCommand_, dialog, message("GAME_WORD_FRIEND_APPLICATION"),
                                   message("GAME_WORD_CLOSE"));
    }
}

void Screen::cbFriendApply_OK(const VnDialogCommand& command)
{
    // A tag below 1 is no player's uid; nothing is stored or sent for it.
    if (command.getTag() < 1)
        return;
    // The request takes no argument, so the chosen uid is put into the friend entity and saved
    // first.
    friends().selectedUid = command.getTag();
    friends().save();
    baseModel()->requestFriendApply();
}

void Screen::showApplyResult()
{
    getView()->openAttentionDialog(message("GAME_WORD_APPLICATION_RESULT"), friends().getApplyResponseString(),
                                   noticeCommand_, nullptr, message("GAME_WORD_CONFIRMATION"));
}

} // namespace velorn
