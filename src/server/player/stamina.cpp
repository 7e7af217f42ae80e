/*
 * Works out stamina on demand from a stored amount and a time stamp, with no timer running.
 * Reading, spending, adding and reporting each go through settle first, so they start from an
 * amount that is up to date.
 */
#include "server/player/stamina.h"

#include "server/core/context.h"
#include "server/player/player.h"
#include "server/world.h"

namespace server {
namespace {

/// Credits the cycles that have passed. What has run of the present cycle is kept.
Player& settle(Context& context)
{
    Player& player = context.player();
    // A stamp later than now counts as now, which keeps the cycles from going negative.
    const Seconds since = std::min(player.staminaTime, context.now());
    const Seconds cycles = (context.now() - since) / kStaminaCycle;
    const int ceiling = maxStamina(context);
    player.stamina = static_cast<int>(std::min<Seconds>(player.stamina + cycles, ceiling));
    // After 7 minutes, 2 points are credited and the stamp moves on by 6, leaving 1 minute towards
    // the next. At the ceiling the stamp follows the clock, so a full cycle starts with the
    // spending.
    player.staminaTime = player.stamina < ceiling ? since + cycles * kStaminaCycle : context.now();
    return player;
}

} // namespace

int currentStamina(Context& context)
{
    return settle(context).stamina;
}

int maxStamina(Context& context)
{
    return context.world().userLevel(context.player().level).maxStamina;
}

bool spendStamina(Context& context, int points)
{
    Player& player = settle(context);
    if (points < 0 || player.stamina < points)
        return false;
    player.stamina -= points;
    return true;
}

void addStamina(Context& context, int points)
{
    Player& player = settle(context);
    player.stamina += std::min(points, maxStamina(context) - player.stamina);
}

void refillStamina(Context& context)
{
    addStamina(context, maxStamina(context));
}

Json staminaReport(Context& context)
{
    const Player& player = settle(context);
    const int ceiling = maxStamina(context);
    return {
        {"now_value", player.stamina},
        {"max_value", ceiling},
        {"cycle_sec", kStaminaCycle},
        {"next_sec", player.stamina < ceiling ? player.staminaTime + kStaminaCycle - context.now() : 0},
    };
}

} // namespace server
