#pragma once

#include "game/dig/dungeon_resource.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/ui/widgets.h"

namespace velorn {

class VnModel;

/// What completes a quest: the master's `achieveType`.
enum class QuestGoal {
    None = 0,
    CompleteQuests = 1,
    ClearMission = 2,
    CollectItem = 3,
    EditDeck = 4,
    DrawGacha = 5,
    OwnTreasure = 6,
    ClearBonus = 7,
    Rescue = 8,
    DigWithFriend = 9,
    CompleteDailyQuests = 101,
    ClearMissionToday = 102,
    BreakBlocks = 201,
    DefeatMonsters = 202,
    DigMetres = 203,
    GainEnergy = 204,
    UseSkills = 205,
    CriticalHits = 206,
};

/// Puts a quest into words and pictures. Conditions and rewards come from the quest master.
class VnBaseHeadquartersQuestHelper {
public:
    using Quest = VnQuestEntity::Quest;

    struct Condition {
        QuestGoal goal = QuestGoal::None;
        /// What the goal is about, mostly an id first.
        std::vector<int> values;
    };

    explicit VnBaseHeadquartersQuestHelper(VnModel& model);

    void initBlockInfo() { blocks_.initName(); }
    std::string getBlockName(int id) const { return blocks_.getBlockName(id); }
    /// No goal and no rewards for a quest that the master lacks.
    Condition conditionOf(int questId) const;
    std::vector<Reward> rewardsOf(int questId) const;

    /// None for an unknown goal and for too few values.
    std::optional<std::string> createQuestConditionString(const Quest& quest) const;
    static std::string progressText(const Quest& quest);
    /// Fills the widget from its top with a row for each reward.
    void setupQuestRewardItem(Widget* widget, int questId) const;

private:
    /// The name of what the goal's first value stands for; empty when there is no such thing.
    std::string subjectName(QuestGoal goal, int id) const;

    VnModel& model_;
    DungeonResource blocks_;
};

} // namespace velorn
