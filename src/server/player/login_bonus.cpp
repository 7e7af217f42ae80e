/*
 * Grants login bonuses at most once a day and remembers which of them the player has yet to see.
 * Collecting again on the same day grants nothing but still lists the unseen ones, until
 * markLoginBonusSeen takes them off. The next day's grant replaces whatever is left on the list.
 */
#include "server/player/login_bonus.h"

#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kDailyCalendar = 1;
constexpr int kCommemorationCalendar = 2;

struct LoginBonuses {
    static constexpr std::string_view kKey = "login_bonuses";

    int count = 0; ///< Days on which they were granted.
    int lastDay = 0;
    std::map<int, int> unseen; ///< The day of the calendar, from 1, by calendar.

    void fields(auto field)
    {
        field("count", count);
        field("last_day", lastDay);
        field("unseen", unseen);
    }
};

const masters::Rewards& rewardsOf(const World& world, int calendarId, int day)
{
    return (calendarId == kDailyCalendar ? world.dailyBonus : world.commemorationBonus).at(day - 1);
}

} // namespace

Json collectLoginBonuses(Context& context)
{
    const World& world = context.world();
    LoginBonuses& bonuses = context.state<LoginBonuses>();
    if (context.player().isPastTutorial() && bonuses.lastDay < context.today()) {
        // The daily calendar repeats: with 7 days in it, a count of 6 gives day 7 and a count of 7
        // gives day 1 again.
        bonuses.unseen = {{kDailyCalendar, bonuses.count % static_cast<int>(world.dailyBonus.size()) + 1}};
        // This calendar runs only once, and is left out when the count has reached its length.
        if (bonuses.count < std::ssize(world.commemorationBonus))
            bonuses.unseen[kCommemorationCalendar] = bonuses.count + 1;
        for (const auto& [calendarId, day] : bonuses.unseen)
            grant(context, rewardsOf(world, calendarId, day));
        ++bonuses.count;
        bonuses.lastDay = context.today();
    }

    Json body = emptyBody();
    for (const auto& [calendarId, day] : bonuses.unseen)
        body["bonus"].push_back({{"id", calendarId}, {"day", day}, {"rewards", rewardsOf(world, calendarId, day)}});
    return body;
}

void markLoginBonusSeen(Context& context, int calendarId)
{
    context.state<LoginBonuses>().unseen.erase(calendarId);
}

} // namespace server
