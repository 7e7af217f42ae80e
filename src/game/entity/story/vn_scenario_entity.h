#pragma once

#include "game/entity/vn_entity.h"
#include "game/scene/demo/vn_layer_demo.h"

namespace velorn {

class VnFllowEntity;
class VnSceneView;

void changeToNextScene(VnLayerDemo::NEXT_SCENE next);

/// Asks the server which story is due, starts it, and reports it as read. Nothing is kept from scene to scene.
class VnScenarioEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Scenario;
    // The two values of `scenarioMasterId` that name no story.
    static constexpr int kNotChecked = -1;
    static constexpr int kNoAnswer = -2;

    enum class ConditionType { None = 0, OnMap = 3, BeforeDig = 4, AfterDig = 5 };

    VnScenarioEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override { return engine::Dictionary(); }
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// Plays the due story on `view`. When none is due it goes to the next scene at once, and answers none.
    VnLayerDemo* startScenario(VnSceneView* view, VnLayerDemo::NEXT_SCENE next, bool showNarrator) const;
    /// The same for an item's story; an id below 1 has none.
    static VnLayerDemo* startScenarioWithItemMasterID(VnSceneView* view, int itemMasterId, VnLayerDemo::NEXT_SCENE next,
                                                      bool showNarrator);

    /// Flags the list that a reward has changed. False when it changes none, or without `selectionsToMark`.
    bool checkReward(const engine::Dictionary& reward);

    /// The story to play and to report.
    int scenarioMasterId = kNotChecked;
    /// All that the last "scenario/check" named.
    std::vector<int> scenarioMasterIds;
    ConditionType conditionType = ConditionType::None;
    int conditionNum = 0;
    /// Borrowed for the next "scenario/read", whose rewards raise its flags.
    VnFllowEntity* selectionsToMark = nullptr;

private:
    void applyCheck(const engine::Value& body);
    void applyRewards(const engine::Array& rewards);
};

} // namespace velorn
