/*
 * Splits a time into local calendar fields and derives day and month numbers, midnight and text
 * from them.
 */
#include "server/core/calendar.h"

#include <array>
#include <ctime>

namespace server {
namespace {

std::tm localTime(Seconds time)
{
    const std::time_t value = time;
    std::tm parts{};
    localtime_r(&value, &parts);
    return parts;
}

} // namespace

int dayOf(Seconds time)
{
    // At an offset of +2 hours, 84600 (23:30 UTC) becomes 91800, which is day 1, not 0.
    return static_cast<int>((time + localTime(time).tm_gmtoff) / kDay);
}

Seconds startOfDay(Seconds time)
{
    std::tm parts = localTime(time);
    parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
    // Lets mktime find out whether summer time holds at midnight, which may differ from `time`.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

int monthOf(Seconds time)
{
    const std::tm parts = localTime(time);
    return (parts.tm_year + 1900) * 12 + parts.tm_mon;
}

std::string dateText(Seconds time)
{
    const std::tm parts = localTime(time);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &parts)};
}

} // namespace server
