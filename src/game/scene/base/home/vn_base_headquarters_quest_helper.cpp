/*
 * Turns a quest's id and counters into a condition sentence, a progress text and reward rows. A
 * quest id leads to its master record, whose goal picks a row in a constant table; that row fixes
 * the message key, how many values the master must supply and which words fill the message. The
 * first value is then resolved to a name through the entity that suits the goal. A quest without a
 * master gives an empty result, so callers need no check of their own before asking.
 */
#include "game/scene/base/home/vn_base_headquarters_quest_helper.h"

#include "engine/gui/layout_reader.h"
#include "game/entity/collection/vn_monster_master_entity.h"
#include "game/entity/gacha/vn_gacha_master_entity.h"
#include "game/entity/map/vn_dungeon_master_entity.h"
#include "game/framework/vn_model.h"
#include "game/scene/base/home/reward_text.h"
#include "game/tools/messages.h"
#include "game/tools/vn_string_tool.h"

#include <algorithm>

namespace velorn {
namespace {

/// What a condition's message is filled with.
enum class Words { Target, TitleTarget, Subject, SubjectTarget, SubjectMissionTarget };

// `valuesNeeded` guards the reads of `values[0]` and `values[1]` further down. A row whose words
// use the subject must therefore ask for at least 1 value, and one with SubjectMissionTarget for
// at least 2.
struct Wording {
    QuestGoal goal;
    std::size_t valuesNeeded;
    std::string_view key;
    Words words;
};

// Searched by goal, so a goal belongs here once. A new goal whose words use the subject also needs
// a case in `subjectName`, unless its first value is a dungeon id.
constexpr Wording kWordings[] = {
    {QuestGoal::CompleteQuests, 2, "GAME_MESS_0018", Words::TitleTarget},
    {QuestGoal::CompleteDailyQuests, 2, "GAME_MESS_0018", Words::TitleTarget},
    {QuestGoal::ClearMission, 3, "GAME_MESS_0019", Words::SubjectMissionTarget},
    {QuestGoal::ClearMissionToday, 3, "GAME_MESS_0019", Words::SubjectMissionTarget},
    {QuestGoal::CollectItem, 2, "GAME_MESS_0017", Words::SubjectTarget},
    {QuestGoal::EditDeck, 0, "GAME_MESS_0016", Words::Target},
    {QuestGoal::DrawGacha, 2, "GAME_MESS_0015", Words::SubjectTarget},
    {QuestGoal::OwnTreasure, 2, "GAME_MESS_0014", Words::Subject},
    {QuestGoal::ClearBonus, 3, "GAME_MESS_0020", Words::SubjectMissionTarget},
    {QuestGoal::Rescue, 0, "GAME_MESS_0013", Words::Target},
    {QuestGoal::DigWithFriend, 0, "GAME_MESS_0021", Words::Target},
    {QuestGoal::BreakBlocks, 1, "GAME_MESS_0022", Words::SubjectTarget},
    {QuestGoal::DefeatMonsters, 1, "GAME_MESS_0023", Words::SubjectTarget},
    {QuestGoal::DigMetres, 0, "GAME_MESS_0024", Words::Target},
    {QuestGoal::GainEnergy, 0, "GAME_MESS_0025", Words::Target},
    {QuestGoal::UseSkills, 0, "GAME_MESS_0184", Words::Target},
    {QuestGoal::CriticalHits, 0, "GAME_MESS_0185", Words::Target},
};

} // namespace

VnBaseHeadquartersQuestHelper::VnBaseHeadquartersQuestHelper(VnModel& model) : model_(model)
{
    // `subjectName` reads these block names for BreakBlocks, so they are set up before the first
    // question can come.
    initBlockInfo();
}

VnBaseHeadquartersQuestHelper::Condition VnBaseHeadquartersQuestHelper::conditionOf(int questId) const
{
    const auto* master = model_.entity<VnQuestMasterEntity>().getMaster(questId);
    if (!master)
        return {};
    // A number that QuestGoal does not list, such as 10, survives the cast and later matches no
    // wording.
    Condition condition{static_cast<QuestGoal>(master->achieveType), {}};
    // The text "12,3" becomes the values 12 and 3; an empty text leaves the list empty.
    if (!master->achieveValues.empty())
        condition.values = VnStringTool::splitInt(master->achieveValues, ',');
    return condition;
}

std::vector<Reward> VnBaseHeadquartersQuestHelper::rewardsOf(int questId) const
{
    const auto* master = model_.entity<VnQuestMasterEntity>().getMaster(questId);
    // Returns a copy, so the caller's list does not depend on the master record.
    return master ? master->rewards : std::vector<Reward>();
}

std::string VnBaseHeadquartersQuestHelper::subjectName(QuestGoal goal, int id) const
{
    switch (goal) {
    case QuestGoal::CollectItem:
    case QuestGoal::OwnTreasure: {
        const auto* item = model_.entity<VnItemMasterEntity>().getItemMasterFromId(id);
        return item ? item->name : std::string();
    }
    case QuestGoal::DrawGacha: {
        const auto* gacha = model_.entity<VnGachaMasterEntity>().getGachaGroupMasterFromId(id);
        return gacha ? gacha->title : std::string();
    }
    case QuestGoal::BreakBlocks: return getBlockName(id);
    case QuestGoal::DefeatMonsters: return model_.entity<VnMonsterMasterEntity>().getMonsterMasterWithId(id).name;
    // With the wording table as it is, ClearMission, ClearMissionToday and ClearBonus come here,
    // and their first value is a dungeon id.
    default: return model_.entity<VnDungeonMasterEntity>().getDungeonMasterWithId(id).dungeonName;
    }
}

std::optional<std::string> VnBaseHeadquartersQuestHelper::createQuestConditionString(const Quest& quest) const
{
    const auto [goal, values] = conditionOf(quest.id);
    const Wording* wording = std::ranges::find(kWordings, goal, &Wording::goal);
    // The count is tested before anything reads `values`. ClearMission with only "12,3" has 2 of
    // its 3 values and so gets no text.
    if (wording == std::end(kWordings) || values.size() < wording->valuesNeeded)
        return std::nullopt;
    // Has to return before `values[0]` is read: these rows need no values, so the list may be
    // empty.
    if (wording->words == Words::Target)
        return message(wording->key, quest.max);
    if (wording->words == Words::TitleTarget)
        return message(wording->key, quest.name, quest.max);

    const std::string subject = subjectName(goal, values[0]);
    if (wording->words == Words::Subject)
        return message(wording->key, subject);
    if (wording->words == Words::SubjectTarget)
        return message(wording->key, subject, quest.max);
    // ClearMission with the values 12, 3, 1 and a quest maximum of 5 is filled with the name of
    // dungeon 12, then 3, then 5.
    return message(wording->key, subject, values[1], quest.max);
}

std::string VnBaseHeadquartersQuestHelper::progressText(const Quest& quest)
{
    return formatText("%d/%d", quest.now, quest.max);
}

void VnBaseHeadquartersQuestHelper::setupQuestRewardItem(Widget* widget, int questId) const
{
    if (!widget)
        return;
    // `y` starts at the top edge and drops by a row's height before that row is placed. In a
    // widget 300 high, rows of 80 land at 220 and then 140.
    float y = widget->size().height;
    for (const Reward& reward : rewardsOf(questId)) {
        Widget* row = gui::loadLayout("BaseLayout/questRewardCol.qvs");
        if (!row)
            return;
        setText(row, "Label_Count", message("GAME_PARAM_X_INT", reward.num));
        setText(row, "Label_Title", rewardName(reward));
        VnWidgetFactory::setRewardImage(row->find("Image_Item"), reward);
        y -= row->size().height;
        row->setScale(widget->size().width / row->size().width);
        row->setPosition({0, y});
        widget->addChild(row);
    }
}

} // namespace velorn
