#pragma once

#include "server/game_server.h"

namespace server {

/// An account for tests: see `GameServer::makeStockedAccount`. Beside the starters it owns one unit of every kind at
/// level 1, and a second one at its highest level of every kind that begins a class-up line. Its portal id is its
/// device id.
AccountKeys createStockedAccount(Context& context, const std::string& name, const std::string& deviceId);

} // namespace server
