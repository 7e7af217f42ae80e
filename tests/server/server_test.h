#pragma once

#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"
#include "server/wire_client.h"

#include <gtest/gtest.h>

namespace server {

inline constexpr int kNotAllowed = static_cast<int>(ErrorCode::NotAllowed);
inline constexpr int kMalformed = static_cast<int>(ErrorCode::Malformed);
inline constexpr int kSessionLost = static_cast<int>(ErrorCode::SessionLost);
inline constexpr int kAccountUnknown = static_cast<int>(ErrorCode::AccountUnknown);

/// A server whose clock stands at noon, and a stocked account that is logged in as `client`.
class ServerTest : public testing::Test {
protected:
    void SetUp() override;

    /// Replaces the server by one with these options and a fixed seed.
    void start(ServerOptions options);
    WireClient logInStocked(const std::string& name);
    /// Registers and names an account.
    WireClient newcomer(const std::string& name);
    void advance(Seconds seconds);

    /// A copy of what is stored.
    Player stateOf(int uid);
    Player player() { return stateOf(client.uid); }
    /// All that the client's player has, to show that a refusal changed nothing.
    Json belongings();
    void change(const std::function<void(Player&)>& work);
    /// Gives the client's player a unit, and answers its id.
    std::string giveUnit(int masterId, int level = 1);

    std::unique_ptr<GameServer> server;
    AccountKeys keys; ///< Of the latest stocked account.
    WireClient client;
};

} // namespace server
