#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace server {

class Call;

struct Endpoint {
    std::string_view path;
    /// Answers the body, or throws a `Refusal`.
    nlohmann::json (*handler)(Call&);
    bool needsSession = true;
};

using Endpoints = std::vector<Endpoint>;

// Each family has a file of its own, and a line in endpoints.cpp.
Endpoints userEndpoints();
Endpoints shopEndpoints();
Endpoints chargeEndpoints();
Endpoints tutorialEndpoints();
Endpoints unitEndpoints();
Endpoints deckEndpoints();
Endpoints classUpEndpoints();
Endpoints gachaEndpoints();
Endpoints friendEndpoints();
Endpoints mailEndpoints();
Endpoints codeEndpoints();
Endpoints newsEndpoints();
Endpoints mapEndpoints();
Endpoints dungeonEndpoints();
Endpoints victimEndpoints();
Endpoints questEndpoints();
Endpoints treasureEndpoints();
Endpoints collectionEndpoints();
Endpoints rankingEndpoints();
Endpoints scenarioEndpoints();

/// None for a path that is not served.
const Endpoint* findEndpoint(std::string_view path);

} // namespace server
