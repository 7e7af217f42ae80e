#pragma once

#include "game/entity/quest/vn_quest_master_entity.h"

namespace velorn {

/// The player's quests, and the flags behind their "new" badges.
///
/// Only the flags are kept in the file, and the scenes save them once they have set the badge; each scene that shows
/// the quests asks for the list again.
class VnQuestEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Quest;
    static constexpr int kNoTimeLimit = -1;

    enum class QuestKind { Normal, Daily };
    /// An achieved quest still has its reward waiting.
    enum class Status { None, InProgress, Achieved, Completed };

    /// Of the master's fields, only the id and the name are filled.
    struct Quest : VnQuestMasterEntity::QuestMaster {
        bool isNew() const { return unread && status == Status::InProgress; }

        bool unread = true;
        QuestKind kind = QuestKind::Normal;
        Status status = Status::None;
        int timeLeft = kNoTimeLimit;
        /// Progress, and its goal.
        int now = 0;
        int max = 0;
    };

    VnQuestEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    const Quest* getQuestFromId(int id) const;
    /// By its place in the list.
    const Quest* getAcceptQuest(int index) const;
    bool isExistAchieveQuest() const;
    /// With `useFlag`, the saved flag counts as well as the list.
    bool isExistNewQuest(bool useFlag) const;
    bool isExistNewQuestWithKind(QuestKind kind) const;
    /// Whether a quest of that kind is in progress.
    bool isExistQuestWithKind(QuestKind kind) const;

    /// Whether either notice bit of questLeadFlag is set.
    bool hasNotice() const { return (questLeadFlag & 0b11) != 0; }

    void readQuest(int id);
    void completeQuest(int id);

    std::vector<Quest> quests;
    /// The quests that ran out of time, and those that were received, since the list before.
    std::vector<int> timeoutIds;
    std::vector<int> newReceivedIds;
    /// What the server wants the quest screen to point out.
    int questLeadFlag = 0;
    bool existNewQuest = false;
    /// While set, a list leaves questLeadFlag alone.
    bool isNotUpdateFlag = false;

    int readQuestId = 0;
    int completeQuestId = 0;
    bool updateOnly = false;

private:
    void applyList(const engine::Dictionary& body);
};

} // namespace velorn
