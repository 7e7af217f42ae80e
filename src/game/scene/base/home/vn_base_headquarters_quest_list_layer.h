#pragma once

#include "game/scene/base/home/quest_tab.h"
#include "game/scene/base/home/vn_base_headquarters_quest_helper.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The player's quests in three tabs. A quest's detail leads to where it can be done, or hands out its reward.
class VnBaseHeadquartersQuestListLayer : public VnHubLayer, public VnObserver {
public:
    /// A tap on a quest's row.
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void tabButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    using Quest = VnQuestEntity::Quest;
    using Condition = VnBaseHeadquartersQuestHelper::Condition;

    /// A dungeon, and the number of one of its missions from 1.
    struct Mission {
        int dungeonId;
        int number;
    };

    VnQuestEntity& quests() const { return entity<VnQuestEntity>(); }
    /// What a quest is called in its row and its detail: a daily one goes by its condition.
    void setQuestTitle(Widget* parent, std::string_view label, const Quest& quest) const;

    // The lists.
    void showTab(QuestTab tab);
    void fillList(QuestTab tab, bool tellsOfNoQuest = true);
    void refillLists();
    void addRow(gui::ListView& list, QuestTab tab, const Quest& quest);
    void updateBadges();
    void checkAndOpenNewQuest();
    void setAchievedTab(bool usable);
    void onGoToAcceptList();

    // The detail and the reward.
    void openDetail();
    void closeDetail();
    void setupGoButton(Widget& dialog, const Quest& quest);
    void goToGacha(const Condition& condition);
    void goToDungeon(const Condition& condition);
    std::vector<Mission> placesOfItem(int itemId) const;
    /// None when no series gives that treasure.
    std::optional<std::vector<Mission>> placesOfMissingParts(int treasureId) const;
    void openRewardDialog(int questId);
    void onRewardConfirm();

    std::optional<VnBaseHeadquartersQuestHelper> helper_;
    VnUILayer* root_ = nullptr;
    engine::Ref<Widget> rowModel_;
    /// By tab, from the daily one; each is a child of the list panel too.
    gui::ListView* lists_[3] = {};
    QuestTab tab_ = QuestTab::Accepted;
    /// Set while there is no reward to receive; a tab press then leaves the achieved tab untouchable.
    bool achievedDisabled_ = false;
    VnDialogCommand* rewardCommand_ = nullptr;
    VnDialogCommand* listCommand_ = nullptr;
    /// Completed, and waiting for the account's new balances; 0 for none.
    int rewardedQuestId_ = 0;
};

} // namespace velorn
