/*
 * Fills a scrolling list with what the player could do now, and takes the player to the place a
 * cell stands for. onEnter lays out header, bar and list, then setupList asks VnRecommendEntity
 * for its entries kind by kind; addEntry turns an entry into icon, text and jump, and addCell
 * builds the cell. The list view and its cell model must be in place before setupList runs,
 * because cells are added to currentListView(). A jump that needs a tab or an event stores it in
 * selections() before the screen changes.
 */
#include "game/scene/base/home/vn_base_headquarters_todo_list_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/base/home/reward_text.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using Kind = VnRecommendEntity::RECOMMEND_TYPE;

/// The line that counts the entries, below the header.
constexpr float kCountBarHeight = 34;

// The types of event, by which the world map knows which of its maps to open.
constexpr int kScheduledEvent = 1;
constexpr int kGuerrillaEvent = 2;
constexpr int kWeeklyEvent = 3;

} // namespace

void VnBaseHeadquartersTodoListLayer::onEnter()
{
    root_ = addHeader("BaseLayout/toDoEntryPanel.qvs", message("GAME_WORD_RECOMMENDED_LIST"));
    const Widget* header = gui::find(root_, "entryPanel");
    if (!header)
        return;
    // One value serves twice: with the header at y 800, the list is set up with 766 and the bar is
    // put at y 766. Change both together, or bar and list no longer meet.
    const float listHeight = header->position().y - kCountBarHeight;
    if (Widget* bar = root_->find("Image_whitebar"))
        bar->setY(listHeight);

    gui::ListView* list = setupListView(listHeight);
    list->setItemModel(gui::loadLayout("BaseLayout/toDoListCell.qvs"));
    root_->addWidget(list);
    setupSlider(root_);

    // The home screen shows the badge on its to-do button while this flag is set, so entering the
    // list puts the badge out.
    entity<VnRecommendEntity>().updated = false;
    setupList();
    changeInvisibleSlider();
}

void VnBaseHeadquartersTodoListLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        cbBack();
}

// Cells are added in the order of these calls, so the order of the kinds is the order of the list.
// News is no recommendation entry and is slipped in by hand before the discount gacha.
void VnBaseHeadquartersTodoListLayer::setupList()
{
    for (const Kind kind : {Kind::Event, Kind::GuerrillaDungeon, Kind::RewardExchange, Kind::QuestReward,
                            Kind::DailyQuest, Kind::WeeklyDungeon, Kind::UnreadQuest, Kind::GachaPoints})
        addEntries(kind);
    if (entity<VnInfomationEntity>().newNews)
        addCell("flag", message("TODO_MSG_NEWS"), 0, [this] { gotoNews(); });
    addEntries(Kind::DiscountGacha);

    currentListView()->arrange();
    const int count = currentListView()->itemCount();
    setText(root_, "possessionValueLabel", message("GAME_PARAM_INT_CASE", count));
    // With nothing to list, a dialog takes the place of the cells. Both commands are the same
    // function, so either one leads back to Home.
    if (count == 0) {
        const auto leave = [this] { cbBack(); };
        getView()->openAttentionDialog(message("GAME_MESS_0045"), makeCommand(leave, leave), nullptr,
                                       message("GAME_WORD_RETURN"));
    }
}

// A kind without entries adds nothing. Three events give three cells, but three quest rewards give
// one.
void VnBaseHeadquartersTodoListLayer::addEntries(Kind type)
{
    for (const Recommend& entry : entity<VnRecommendEntity>().getRecommendListByType(type)) {
        addEntry(entry);
        // All rewards wait on one tab.
        if (type == Kind::QuestReward)
            break;
    }
}

void VnBaseHeadquartersTodoListLayer::addEntry(const Recommend& entry)
{
    const auto add = [&](std::string_view icon, std::string_view text, std::function<void()> jump) {
        addCell(icon, text, entry.timelimit, std::move(jump));
    };

    switch (entry.type) {
    case Kind::Event: {
        // The event may be missing from the master data; the cell then has an empty name and no
        // jump. An event of another type than kScheduledEvent keeps its name but gets no jump
        // either.
        const auto* event = entity<VnEventScheduleMasterEntity>().getMaster(entry.id);
        std::function<void()> jump;
        if (event && event->type == kScheduledEvent)
            jump = [this] { gotoDungeon(kScheduledEvent); };
        add("lantern", message("TODO_MSG_EVENT", event ? event->name : std::string()), jump);
        break;
    }
    case Kind::GuerrillaDungeon:
        add("critical", message("TODO_MSG_GERIRA"), [this] { gotoDungeon(kGuerrillaEvent); });
        break;
    case Kind::RewardExchange:
        add("chest", message("TODO_MSG_REWARD_EXCHANGE", rewardName({entry.mid, REWARD_TYPE::Item, 1})),
            [this] { gotoExchange(); });
        break;
    case Kind::QuestReward: add("gift", message("TODO_MSG_QUEST_REWARD"), [this] { gotoQuestReward(); }); break;
    case Kind::DailyQuest: add("pickaxe", message("TODO_MSG_DAILY_QUEST"), [this] { gotoDailyQuest(); }); break;
    case Kind::WeeklyDungeon:
        add("map", message("TODO_MSG_WEEK_DUNGEON"), [this] { gotoDungeon(kWeeklyEvent); });
        break;
    case Kind::UnreadQuest: add("scroll", message("TODO_MSG_UNREAD_QUEST"), [this] { gotoAcceptQuest(); }); break;
    case Kind::GachaPoints: {
        const int points = VnGameManager::getInstance().getUserEntity().getGachaPoint();
        add("point", message("TODO_MSG_GACHA", message("SYS_NAME_GACHA_PT"), points), [this] { gotoGacha(); });
        break;
    }
    case Kind::DiscountGacha: add("ticket", message("TODO_MSG_DISCOUNT_GACHA"), [this] { gotoGacha(); }); break;
    }
}

void VnBaseHeadquartersTodoListLayer::addCell(std::string_view icon, std::string_view text, int endTime,
                                              std::function<void()> jump)
{
    Widget* cell = currentListView()->addModelItem();
    // An end of 1000 at server time 400 leaves 600 seconds. An endTime below 1 means no limit: the
    // difference is then meaningless, and the label stays blank.
    const std::int64_t secondsLeft = endTime - VnGameManager::getInstance().getServerTime();
    setPicture(cell, "icon", "kit/icon_" + std::string(icon) + ".qvp");
    setText(cell, "toDoLabel", text);
    setText(cell, "lastPlayTimeLabel", endTime < 1 ? "" : VnDateTool::convertRestDateString(secondsLeft));
    if (jump) {
        onRelease(cell, "toDoButton", [cell, jump = std::move(jump)] {
            // The button goes dead before the jump, so a second tap can't start it again while the
            // screen changes. Nothing here revives it.
            setTouchable(cell, "toDoButton", false);
            jump();
        });
    }
}

void VnBaseHeadquartersTodoListLayer::gotoDungeon(int event)
{
    // Has to come before the shortcut, since the map goes by the stored event.
    selections().setDungeonEvent(event);
    getView()->message_shortcut(VnShortcutId::Dungeon);
}

void VnBaseHeadquartersTodoListLayer::gotoQuests(QuestTab tab)
{
    selections().selectedTabQuest = static_cast<int>(tab);
    openScreen(kVnBaseStatus::Quests);
}

} // namespace velorn
