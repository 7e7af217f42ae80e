#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

class dig_system;

/// Rescue requests: those of other players that wait in one dungeon, the player's own, and who has answered it.
class VnVictimEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Victim;

    enum class RequestState { None, Waiting, Rescued, Expired };

    /// Another player's fallen party.
    struct Victim {
        int uid = 0;
        std::string username;
        /// The dungeon of the list that brought the record. Not saved.
        int dmId = 0;
        int depth = 0;
        /// The master id and the skill of the party's leader.
        int umId = 0;
        int smId = 0;
        int timeLeft = 0;
        std::string message;
        int missionIndex = 0;
    };

    /// The player's own request.
    struct VictimStatus {
        VictimStatus();

        RequestState status = RequestState::None;
        int dmId = 0;
        int missionIndex = 0;
        int depth = 0;
        int umId = 0;
        int smId = 0;
        int timeLeft = 0;
        /// How many checks have repeated this status; 0 when it is new.
        int count = 0;
        /// Set by the world map once it has announced this status.
        bool informed = false;
        std::string username;
        std::string message;
    };

    /// One rescue of the player's party. The player that it describes is the rescuer.
    struct RescueLog {
        int rescuedDate = 0;
        std::string username;
        int uid = 0;
        int lastAccess = 0;
        int failedNum = 0;
        int lv = 0;
        bool isFriend = false;
        int leaderUnitMasterId = 0;
        int leaderUnitLevel = 0;
        std::vector<int> deckInfo;
    };

    VnVictimEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// The dig that "victim/add" asks help for, and that gets the answer. Not owned.
    void setDigSystem(dig_system* system) { system_ = system; }

    /// A fresh record when there is none.
    Victim getVictimFromUid(int uid) const;
    Victim getVictimFromMissionIndex(int missionIndex) const;

    std::vector<Victim> victims;
    /// Not saved.
    std::vector<RescueLog> rescueLogs;
    int selectIndex = 0;
    /// The dungeon whose victims are asked for, or held.
    int dmId = 0;
    VictimStatus status;

private:
    void applyVictimList(const engine::Value& dungeon);
    void copyToVictimStatusNetwork(const engine::Value& object);

    dig_system* system_ = nullptr;
};

} // namespace velorn
