#pragma once

#include "server/server_test.h"
#include "server/world.h"

#include <gmock/gmock.h>

namespace server {

/// Plays digs over the wire.
class AdventureTest : public ServerTest {
protected:
    /// A dig that the server has started.
    struct Dig {
        const WireClient& digger;
        masters::MissionRef mission;
        Json start;           ///< The body of the answer.
        GameServer* server{}; ///< Whose clock the dig takes its time on.

        /// The arguments of a later request, with the digest that proves them.
        Json proof(const Json& blocks = "") const;
        /// The arguments of "dungeon/end" for a dig that found nothing but what `finds` says. First the clock moves on
        /// by as long as a steady dig to that depth takes, a second a metre.
        Json report(int depth, const Json& finds = Json::object()) const;
        Json end(int depth, const Json& finds = Json::object()) const;
    };

    /// The arguments of "dungeon/start" with the player's active deck and no partner, overridden by `changes`.
    Json startArguments(const WireClient& digger, masters::MissionRef mission, const Json& changes = Json::object());
    Dig startDig(const WireClient& digger, masters::MissionRef mission, const Json& changes = Json::object());
    /// The client digs the mission to its goal.
    Json clear(masters::MissionRef mission, const Json& finds = Json::object());
    /// Marks the mission and all before it as cleared by the client.
    void skipThrough(masters::MissionRef mission);
    void give(const masters::Rewards& rewards);

    /// [{"id", "num"}, ...]
    static Json amounts(const std::vector<masters::Amount>& list);
    /// The value of `key` in each object of the list.
    static std::vector<Json> column(const Json& list, const char* key);
    /// The object of the list whose `key` is `value`; null when there is none.
    static Json rowOf(const Json& list, const Json& value, const char* key = "id");
};

} // namespace server
