#pragma once

#include "server/core/arguments.h"
#include "server/core/context.h"

namespace server {

struct Channel;

/// One request, as its endpoint sees it. The session is already checked: `player()` is the one who asks.
class Call : public Context {
public:
    Call(Realm& realm, const Json& body, const Channel& channel, std::string origin, std::string client)
        : Context(realm, 0), args(body), channel(channel), origin(std::move(origin)), client(std::move(client))
    {
    }

    const Arguments args;
    /// The session, key and pattern with which the request came.
    const Channel& channel;
    /// The server's address as this client reaches it.
    const std::string origin;
    /// The address that the request came from.
    const std::string client;
    /// Keys that stand beside "body" in the answer.
    Json beside = Json::object();
    /// What the request claimed that the server has set right, to be logged once the answer stands.
    std::vector<std::string> notes;
};

} // namespace server
