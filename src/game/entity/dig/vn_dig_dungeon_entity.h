#pragma once

#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/map/vn_mission_master_entity.h"

#include <array>

namespace velorn {

class VnFllowEntity;
class dig_system;

/// The server's side of one dig: it builds the bodies of "dungeon/start", "dungeon/end", "dungeon/retire" and
/// "dungeon/continue" from the dig state, and writes their answers into it. Never saved.
///
/// The later requests carry a digest of the dungeon that was handed out and of the blocks broken in it, which the
/// server works out again.
class VnDigDungeonEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DigDungeon;
    static constexpr int kEnemyKinds = 256;

    VnDigDungeonEntity();

    /// Comes before the first request; neither is owned. `selections` gets the dig's finds and is saved, so it must be
    /// the scene model's own copy: a second one would be overwritten when the scene saves next.
    void setDigSystem(dig_system& system, VnFllowEntity& selections);

    /// The three bodies that report blocks first move them into the dig state's tallies.
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// Reads the enemies' picture names, for the illustrated book.
    void initEnemyFileList();
    /// Empty for an unknown enemy.
    std::string getEnemyFileName(int enemyIndex) const;

private:
    /// The MD5 of a value's JSON text without its white space.
    static std::string digest(const engine::Value& value);

    // In vn_dig_dungeon_entity_start.cpp.
    engine::Dictionary startBody() const;
    void dungeonStart(const engine::Dictionary& body);
    void fillMissionWindow();
    void fillCriticalRewards();
    void normalAddExtendReward(int key);
    void eventAddExtendReward();

    // In vn_dig_dungeon_entity_end.cpp.
    engine::Dictionary endBody() const;
    engine::Dictionary retireBody() const;
    engine::Dictionary continueBody() const;
    engine::Dictionary jewelsByMission() const;
    engine::Array collectedMaterias() const;
    engine::Array collectedResources() const;
    std::string resultDigest(const engine::Dictionary& blocks) const;
    void dungeonEnd(const engine::Dictionary& body);
    void rememberFinds(const engine::Dictionary& body);
    void dungeonContinue(const engine::Value& body);

    bool isItemOfType(int itemId, ItemType type) const;

    dig_system* system_ = nullptr;
    VnFllowEntity* selections_ = nullptr;
    std::string dungeonDigest_;
    std::array<std::string, kEnemyKinds> enemyFileNames_;
    VnItemMasterEntity itemMaster_;
    VnMissionMasterEntity missionMaster_;
};

} // namespace velorn
