/*
 * Takes a VnQuestEntity through list and complete answers and checks the queries behind the quest
 * screen and its badge. Names come from the quest master, while status, progress and time left
 * come from the answers.
 */
#include "game/entity/entity_test.h"
#include "game/entity/quest/vn_quest_entity.h"

namespace velorn {
namespace {

using Kind = VnQuestEntity::QuestKind;

using QuestEntity = EntityTest;

TEST_F(QuestEntity, FollowsQuestsFromNewToCompleted)
{
    installMaster<VnQuestMasterEntity>(R"({"master_list": [{"id": 1, "name": "First steps"}]})");
    VnQuestEntity quests;
    answer(quests, VnAPI::QuestList, R"({"received": [
        {"id": 1, "status": 1, "kind": 1, "unread": "false", "timeleft": 0,
         "progresses": [{"now": 1, "max": 2}, {"now": 3, "max": 4}]},
        {"id": 2, "status": 2, "unread": false}]})");
    // An answer without any keys must leave the quests from the first list in place.
    answer(quests, VnAPI::QuestList, "{}");

    const auto& first = *quests.getAcceptQuest(0);
    // Of several progress entries the last one is shown, here 3 of 4. A timeleft of 0 stays 0,
    // whereas quest 2, which has none, gets kNoTimeLimit.
    EXPECT_EQ(std::tuple(first.name, first.now, first.max, first.timeLeft), std::tuple("First steps", 3, 4, 0));
    EXPECT_EQ(quests.getQuestFromId(2)->timeLeft, VnQuestEntity::kNoTimeLimit);
    EXPECT_TRUE(quests.isExistNewQuestWithKind(Kind::Daily)) << "only a JSON boolean marks a quest as read";
    EXPECT_FALSE(quests.isExistQuestWithKind(Kind::Normal)) << "an achieved quest is not in progress";
    EXPECT_TRUE(quests.isExistAchieveQuest());

    quests.readQuest(1);
    quests.completeQuest(2);
    EXPECT_FALSE(quests.isExistNewQuest(true) || quests.isExistAchieveQuest());
}

TEST_F(QuestEntity, RaisesTheBadgeForANoticeUnlessListsAreToldNotTo)
{
    VnQuestEntity quests;
    // With the flag set, the notice in a list is passed over, but the one in the QuestComplete
    // answer below still counts.
    quests.isNotUpdateFlag = true;
    answer(quests, VnAPI::QuestList, R"({"notice": 1})");
    EXPECT_FALSE(quests.isExistNewQuest(true));

    answer(quests, VnAPI::QuestComplete, R"({"notice": 2})");
    quests.save();
    const auto nextScene = loadedEntity<VnQuestEntity>();
    EXPECT_TRUE(nextScene.isExistNewQuest(true) && nextScene.hasNotice() && nextScene.isNotUpdateFlag);
    // Passing false leaves the notice out of the count, and no quest here is new by itself.
    EXPECT_FALSE(nextScene.isExistNewQuest(false));
}

} // namespace
} // namespace velorn
