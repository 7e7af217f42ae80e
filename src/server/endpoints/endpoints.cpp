#include "server/endpoints/endpoints.h"

#include <map>

namespace server {
namespace {

constexpr Endpoints (*kFamilies[])() = {
    userEndpoints,       // user/, bonus/, pushnotification/, sysinfo/
    shopEndpoints,       // shop/, exchange/
    chargeEndpoints,     // charge/
    tutorialEndpoints,   // tutorial/
    unitEndpoints,       // unit/, item/list
    deckEndpoints,       // deck/
    classUpEndpoints,    // classup/
    gachaEndpoints,      // gacha/
    friendEndpoints,     // friend/, partner/
    mailEndpoints,       // mail/
    codeEndpoints,       // invite/, campaign/
    newsEndpoints,       // infomation/, banner/, recommend/
    mapEndpoints,        // map/
    dungeonEndpoints,    // dungeon/
    victimEndpoints,     // victim/
    questEndpoints,      // quest/
    treasureEndpoints,   // treasure/, item/trade
    collectionEndpoints, // collection/
    rankingEndpoints,    // ranking/
    scenarioEndpoints,   // scenario/
};

std::map<std::string_view, Endpoint> gatherEndpoints()
{
    std::map<std::string_view, Endpoint> endpoints;
    for (const auto family : kFamilies) {
        for (const Endpoint& endpoint : family())
            endpoints.emplace(endpoint.path, endpoint);
    }
    return endpoints;
}

} // namespace

const Endpoint* findEndpoint(std::string_view path)
{
    static const auto kEndpoints = gatherEndpoints();
    const auto found = kEndpoints.find(path);
    return found != kEndpoints.end() ? &found->second : nullptr;
}

} // namespace server
