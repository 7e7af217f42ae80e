// A quest's detail, the ways that lead from it, and its reward.

#include "engine/gui/layout_reader.h"
#include "game/entity/collection/vn_treasure_master_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/scene/base/home/reward_text.h"
#include "game/scene/base/home/vn_base_headquarters_quest_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"

#include <algorithm>
#include <iterator>

namespace velorn {
namespace {

/// The lists that an item may show up in.
constexpr NeedUpdateKind kStaleAfterItem[] = {NeedUpdateKind::ItemList, NeedUpdateKind::NewArtifacts,
                                              NeedUpdateKind::NewLithographs, NeedUpdateKind::NewVehicles};

void setButton(Widget& dialog, std::string_view name, std::string_view textKey, std::function<void()> action)
{
    // `onRelease` hands back the button that it has wired, and that button gets the text.
    VnWidgetFactory::setDialogButtonText(onRelease(&dialog, name, std::move(action)), message(textKey));
}

} // namespace

void VnBaseHeadquartersQuestListLayer::openDetail()
{
    // The quest is looked up by the stored id and not passed in, so a tap on a read quest and the
    // answer for an unread one share this path.
    const Quest* quest = quests().getQuestFromId(selections().shownQuestId);
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    // The layout is loaded only when both the quest and the overlay exist, so the one test of
    // `dialog` below covers all three.
    Widget* dialog = quest && dialogs ? gui::loadLayout("BaseLayout/questDetail.qvs") : nullptr;
    if (!dialog || !helper_)
        return;

    setQuestTitle(dialog, "Panels/Panel_Title/Label_Title", *quest);
    setText(dialog, "Panel_RemainTime/Label_Remain_Time",
            quest->timeLeft < 0 ? "" : VnDateTool::convertRestDateString(quest->timeLeft));
    showWidget(dialog, "Image_Time", quest->timeLeft > 0);
    if (const std::optional<std::string> condition = helper_->createQuestConditionString(*quest))
        setText(dialog, "Panel_Achieve/Panel/Label_Achieve", *condition);
    setText(dialog, "Panel_Achieve/Panel/Label_Achieve_Num", VnBaseHeadquartersQuestHelper::progressText(*quest));
    Widget* rewards = dialog->find("Panel_Reward/Panel");
    // `setupQuestRewardItem` only adds rows, so what the layout already holds in the panel has to
    // go first. A missing panel is passed on as null, which that method accepts.
    if (rewards)
        rewards->removeAllWidgets();
    helper_->setupQuestRewardItem(rewards, quest->id);
    setButton(*dialog, "Button_Action", "GAME_WORD_CLOSE", [this] { closeDetail(); });
    setupGoButton(*dialog, *quest);

    // The overlay is emptied first, so that a new detail replaces the last one instead of lying on
    // top of it.
    dialogs->cleanupDialog();
    dialogs->addWidget(VnSnapTool::snap(dialog, VnSnapTool::PLACE::Centre));
    dialogs->openUILayer();
}

void VnBaseHeadquartersQuestListLayer::closeDetail()
{
    getView()->getDialogLayer()->closeUILayer(true);
}

void VnBaseHeadquartersQuestListLayer::setupGoButton(Widget& dialog, const Quest& quest)
{
    constexpr std::string_view kGo = "Button_Go";
    // An achieved quest offers its reward whatever its goal is, so this comes before the goal is
    // looked at.
    if (quest.status == VnQuestEntity::Status::Achieved) {
        // The id is copied because the quest itself belongs to the entity, whose list may change
        // while the dialog is open.
        setButton(dialog, kGo, "GAME_WORD_RECEIVE", [this, &dialog, kGo, id = quest.id] {
            // Locked on the first release, so that a second tap cannot send the same completion
            // again.
            setTouchable(&dialog, kGo, false);
            baseModel()->requestQuestComplete(id);
        });
        return;
    }

    // Without a helper, or for a quest that the master lacks, the goal is None and the dialog gets
    // no way to go.
    const Condition condition = helper_ ? helper_->conditionOf(quest.id) : Condition{};
    switch (condition.goal) {
    case QuestGoal::None:
    case QuestGoal::CompleteQuests:
    case QuestGoal::CompleteDailyQuests:
        disableWidget(&dialog, "Button_Go");
        disableWidget(&dialog, "blank_btn2");
        // With the go button switched off, the close button moves to the middle: x becomes 300 in
        // a dialog 600 wide.
        if (Widget* close = dialog.find("blank_btn1"))
            close->setX(dialog.size().width / 2);
        break;
    case QuestGoal::EditDeck:
        setButton(dialog, kGo, "GAME_WORD_PARTY_FORMATION", [this] { openScreen(kVnBaseStatus::DeckEdit); });
        break;
    case QuestGoal::DrawGacha:
        // The condition is captured by copy, since the local one is gone by the time the button is
        // tapped.
        setButton(dialog, kGo, "GAME_WORD_GACHA", [this, condition] { goToGacha(condition); });
        break;
    case QuestGoal::ClearMission:
    case QuestGoal::CollectItem:
    case QuestGoal::OwnTreasure:
    case QuestGoal::ClearBonus:
    case QuestGoal::Rescue:
    case QuestGoal::DigWithFriend:
    case QuestGoal::ClearMissionToday:
    case QuestGoal::BreakBlocks:
    case QuestGoal::DefeatMonsters:
    case QuestGoal::DigMetres:
    case QuestGoal::GainEnergy:
        setButton(dialog, kGo, "GAME_WORD_TO_DUNGEON", [this, condition] { goToDungeon(condition); });
        break;
    // Skills used and critical hits name no place to go, so their button stays as the layout has it.
    case QuestGoal::UseSkills:
    case QuestGoal::CriticalHits: break;
    }
}

void VnBaseHeadquartersQuestListLayer::goToGacha(const Condition& condition)
{
    closeDetail();
    // Without values the id is 0. When no gacha group is found, the stored one stays selected and
    // the menu opens all the same.
    const int id = condition.values.empty() ? 0 : condition.values.front();
    if (const auto* gacha = entity<VnGachaMasterEntity>().getGachaGroupMasterFromId(id))
        selections().gachaGroupId = gacha->gachaGroupId;
    selections().save();
    openScreen(kVnBaseStatus::GachaMenu);
}

auto VnBaseHeadquartersQuestListLayer::placesOfItem(int itemId) const -> std::vector<Mission>
{
    std::vector<Mission> places;
    if (const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(itemId)) {
        // An unknown item and an item without recommended places both give an empty list, and
        // `goToDungeon` treats them alike.
        for (const VnItemMasterEntity::Reccomend& place : item->recommend)
            places.push_back({place.dungeonId, place.missionIndex});
    }
    return places;
}

auto VnBaseHeadquartersQuestListLayer::placesOfMissingParts(int treasureId) const -> std::optional<std::vector<Mission>>
{
    // No series at all gives no value, while a series without places to offer gives an empty list.
    // `goToDungeon` has a different message for each.
    const auto* series = entity<VnTreasureMasterEntity>().getSeriesInfoByReward(treasureId);
    if (!series)
        return std::nullopt;
    std::vector<Mission> places;
    for (const int part : series->partIds) {
        // Only parts that the player has none of count. With parts 11, 12 and 13 in stacks of 1, 0
        // and 0, the places of 12 come first and those of 13 follow.
        if (entity<VnItemEntity>().getItemFromId(part).stack == 0)
            std::ranges::copy(placesOfItem(part), std::back_inserter(places));
    }
    return places;
}

void VnBaseHeadquartersQuestListLayer::goToDungeon(const Condition& condition)
{
    closeDetail();
    // A value that the master leaves out reads as 0, since the number of values is not checked on
    // this path.
    const auto value = [&](std::size_t index) { return index < condition.values.size() ? condition.values[index] : 0; };

    std::vector<Mission> places;
    switch (condition.goal) {
    case QuestGoal::ClearMission:
    case QuestGoal::ClearBonus:
    case QuestGoal::ClearMissionToday: places.push_back({value(0), value(1)}); break;
    case QuestGoal::CollectItem: places = placesOfItem(value(0)); break;
    case QuestGoal::OwnTreasure:
        if (auto found = placesOfMissingParts(value(0))) {
            places = std::move(*found);
            break;
        }
        getView()->openAttentionDialog(
            message("GAME_MESS_0031", value(0), rewardName({value(0), REWARD_TYPE::Item, 1})), nullptr);
        return;
    default:
        // Any dungeon will do.
        baseView()->goToMap();
        return;
    }

    // The first place that exists on the map wins, so the order of the places decides. An empty
    // list goes straight to the message below.
    for (const Mission& place : places) {
        if (entity<VnMapEntity>().isExistDungeonWithId(place.dungeonId, place.number)) {
            selections().selectedMapDungeonId = place.dungeonId;
            // Missions count from 1 in `Mission` but from 0 in the selection: mission 3 is stored
            // as 2.
            selections().selectedMapMissionIndex = place.number - 1;
            selections().setNeedUpdate(NeedUpdateKind::MapForQuest);
            baseView()->goToMap();
            return;
        }
    }
    getView()->openAttentionDialog(
        message(condition.goal == QuestGoal::OwnTreasure ? "GAME_MESS_0032" : "GAME_MESS_0033"), nullptr);
}

void VnBaseHeadquartersQuestListLayer::openRewardDialog(int questId)
{
    if (!helper_)
        return;
    for (const Reward& reward : helper_->rewardsOf(questId)) {
        // Marks the lists that the reward may have changed, so that they are brought up to date
        // when they are next needed. An item marks several, as it can show up in each of them.
        if (reward.type == REWARD_TYPE::Unit)
            selections().setNeedUpdate(NeedUpdateKind::UnitList);
        if (reward.type == REWARD_TYPE::Item) {
            for (const NeedUpdateKind list : kStaleAfterItem)
                selections().setNeedUpdate(list);
        }
    }
    selections().save();

    Widget* result = gui::loadLayout("BaseLayout/questRewardResult.qvs");
    helper_->setupQuestRewardItem(gui::find(result, "Panel_Reward"), questId);
    getView()->openAttentionDialog(message("GAME_MESS_0027"), "", rewardCommand_, result, message("GAME_WORD_OK"));
}

void VnBaseHeadquartersQuestListLayer::onRewardConfirm()
{
    // The answer arrives in `updateObserver`, which refills the tabs and sets the badges and the
    // achieved tab anew. This ends the chain that the receive button began.
    baseModel()->requestQuestList(false);
}

} // namespace velorn
