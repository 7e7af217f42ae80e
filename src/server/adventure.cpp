#include "server/adventure.h"

namespace server {

std::vector<Recommendation> adventureRecommendations(Context&)
{
    return {};
}

bool isRankingOpen(Context&)
{
    return false;
}

bool spendTreasureSeries(Context&, int)
{
    return false;
}

void noteDeckEdit(Context&) {}

void noteDraws(Context&, int, int) {}

void noteItemGain(Context&, int, int) {}

void stockAdventure(Context&) {}

void endRanking(Context&) {}

} // namespace server
