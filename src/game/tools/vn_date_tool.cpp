/*
 * Turns date texts into seconds and seconds into texts, with the game manager's server time as
 * "now". Date texts go through parseDate(), which keeps "no date" apart from a real time; the
 * public methods turn that into 0 or an empty string. The span methods test days, hours and
 * minutes in falling order, so the first unit that fits picks the message. Nothing is stored
 * between calls, but results depend on the process's time zone.
 */
#include "game/tools/vn_date_tool.h"

#include "engine/base/value.h"
#include "game/app/vn_game_manager.h"
#include "game/tools/messages.h"

#include <cstdlib>
#include <ctime>

namespace velorn {
namespace {

constexpr std::size_t kMaxDateLength = 63;

std::optional<std::int64_t> parseDate(std::string_view text)
{
    std::tm calendar{};
    // strptime() needs a terminated string, which a view does not promise, hence the copy. It
    // answers null unless the whole pattern matches; text after the seconds is not looked at.
    if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &calendar))
        return std::nullopt;
    // The text does not say whether summer time applies; the calendar knows.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

std::tm localCalendar(std::time_t seconds)
{
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

} // namespace

std::int64_t VnDateTool::getNowTime(bool localize)
{
    const std::int64_t now = VnGameManager::getInstance().getServerTime();
    if (!localize)
        return now;
    std::tm calendar = localCalendar(now);
    // The calendar still carries the summer-time flag that localtime_r() set, so an hour that
    // occurs twice in autumn maps back to the same second.
    return std::mktime(&calendar);
}

std::int64_t VnDateTool::getConvertTime(std::string_view text)
{
    return parseDate(text).value_or(0);
}

std::int64_t VnDateTool::convertToDateTime(DateTime& dateTime, const engine::Dictionary& object)
{
    // A field that is no string leaves what `dateTime` already held, and the seconds answered
    // below then come from that older date.
    if (const std::string* date = object["date"].ifString())
        dateTime.date = *date;
    if (const std::string* timezone = object["timezone"].ifString())
        dateTime.timezone = *timezone;
    const engine::Value& type = object["timezone_type"];
    // The type may arrive as a number or as text: both 3 and "3" give 3.
    dateTime.timezoneType = type.ifInt() ? *type.ifInt() : std::atoi(type.string().c_str());
    return getConvertTime(dateTime.date);
}

std::string VnDateTool::dateFromTimeStampWithFormat(std::int64_t seconds, const std::string& format)
{
    const std::tm calendar = localCalendar(seconds);
    char text[kMaxDateLength + 1];
    // strftime() answers the length without the terminator, or 0 when the result does not fit. The
    // length must be passed on, because the buffer's content is unspecified in that case.
    return {text, std::strftime(text, sizeof text, format.c_str(), &calendar)};
}

std::string VnDateTool::dateFromTimeStamp(std::int64_t seconds)
{
    return dateFromTimeStampWithFormat(seconds, "%Y-%m-%d %H:%M");
}

std::string VnDateTool::convertRestDateString(std::int64_t seconds)
{
    // Units are rounded down: 172799 seconds, one short of two days, count as 1 day.
    if (seconds >= kDay)
        return message("GAME_PARAM_ANOTHER_INT_DAY", seconds / kDay);
    if (seconds >= kHour)
        return message("GAME_PARAM_ANOTHER_INT_HOUR", seconds / kHour);
    if (seconds >= kMinute)
        return message("GAME_PARAM_ANOTHER_INT_MINUTE", seconds / kMinute);
    return message(seconds > 0 ? "GAME_WORD_FINISHED_SOON" : "GAME_WORD_END");
}

std::string VnDateTool::convertRestDateString2(std::int64_t seconds)
{
    // Each remainder drops the larger units first: 93784 seconds are 1 day, 93784 % 86400 / 3600 =
    // 2 hours and 93784 % 3600 / 60 = 3 minutes.
    const std::int64_t hours = seconds % kDay / kHour;
    const std::int64_t minutes = seconds % kHour / kMinute;
    if (seconds >= kDay)
        return message("GAME_PARAM_INT_HOUR_INT_MINUTE_LATER_A_DAY", seconds / kDay, hours, minutes);
    if (seconds >= kHour)
        return message("GAME_PARAM_INT_HOUR_INT_MINUTE_LATER", hours, minutes);
    if (seconds >= kMinute)
        return message("GAME_PARAM_INT_MINUTE_LATER", minutes);
    return seconds > 0 ? message("GAME_PARAM_INT_SECOND_LATER", seconds) : message("GAME_PARAM_0_SECONDS_LATER");
}

std::string VnDateTool::convertDiffDateInt(std::int64_t time, bool future, std::optional<std::string_view> nowText)
{
    const std::int64_t span = future ? time - getNowTime() : getNowTime() - time;
    const std::string suffix = message(future ? "GAME_WORD_THE_BACK" : "GAME_WORD_THE_FRONT");
    if (span >= kDay)
        return message("GAME_PARAM_INT_DAY_STR", span / kDay, suffix);
    if (span >= kHour)
        return message("GAME_PARAM_INT_HOUR_STR", span / kHour, suffix);
    // Division truncates towards zero, so every span from -59 to 59 seconds falls through to
    // `nowText` or the default message.
    if (span / kMinute != 0)
        return message("GAME_PARAM_INT_MINUTE_STR", span / kMinute, suffix);
    return nowText ? std::string(*nowText) : message("GAME_WORD_UNDER_LOGIN");
}

std::string VnDateTool::convertDiffDateString(std::string_view date, bool future,
                                              std::optional<std::string_view> nowText)
{
    // Asks parseDate() and not getConvertTime(), whose 0 could not be told from the first second
    // of 1970.
    const auto time = parseDate(date);
    return time ? convertDiffDateInt(*time, future, nowText) : std::string();
}

std::string VnDateTool::convertDiffDateMapChipString(std::int64_t time)
{
    const std::int64_t span = time - getNowTime();
    if (span >= kDay)
        return message("GAME_PARAM_C_S_INT_SM", span / kDay);
    if (span >= kHour)
        return message("GAME_PARAM_C_S_INT_EB", span / kHour);
    return span > 0 ? message("GAME_PARAM_C_S_INT_Q", span / kMinute) : std::string();
}

std::string VnDateTool::convertDiffDateMapChipString(std::string_view date)
{
    const auto time = parseDate(date);
    return time ? convertDiffDateMapChipString(*time) : std::string();
}

} // namespace velorn
