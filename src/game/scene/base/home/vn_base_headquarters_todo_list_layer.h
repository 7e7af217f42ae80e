#pragma once

#include "game/entity/home/vn_recommend_entity.h"
#include "game/scene/base/home/quest_tab.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// What the player could do now, each with a way to the place where it is done.
class VnBaseHeadquartersTodoListLayer : public VnHubLayer {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;

protected:
    void onEnter() override;

private:
    using Recommend = VnRecommendEntity::Recommend;

    void setupList();
    void addEntries(VnRecommendEntity::RECOMMEND_TYPE type);
    void addEntry(const Recommend& entry);
    /// `icon` names one of the kit's. Without a `jump`, the cell only informs.
    void addCell(std::string_view icon, std::string_view text, int endTime, std::function<void()> jump);

    void cbBack() { openScreen(kVnBaseStatus::Home); }
    void gotoDungeon(int event);
    void gotoExchange() { openScreen(kVnBaseStatus::Home); }
    void gotoGacha() { openScreen(kVnBaseStatus::GachaMenu); }
    void gotoNews() { openScreen(kVnBaseStatus::Notices); }
    void gotoDailyQuest() { gotoQuests(QuestTab::Daily); }
    void gotoAcceptQuest() { gotoQuests(QuestTab::Accepted); }
    void gotoQuestReward() { gotoQuests(QuestTab::Achieved); }
    void gotoQuests(QuestTab tab);

    VnUILayer* root_ = nullptr;
};

} // namespace velorn
