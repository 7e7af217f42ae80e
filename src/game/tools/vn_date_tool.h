#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace velorn {

/// The server's dates as seconds since 1970, and spans of time as texts for the player. A date text has the form
/// "2015-03-31 18:00:00" and is read as local time.
class VnDateTool {
public:
    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;
    static constexpr int kDay = 24 * kHour;

    /// A date object of the server.
    struct DateTime {
        std::string date;
        int timezoneType = 0;
        std::string timezone;
    };

    /// The server's clock; `localize` passes it through the local calendar and back.
    static std::int64_t getNowTime(bool localize = false);
    /// 0 for a text that is no date.
    static std::int64_t getConvertTime(std::string_view text);
    /// Fills `dateTime` and answers its seconds, or 0.
    static std::int64_t convertToDateTime(DateTime& dateTime, const engine::Dictionary& object);

    /// By a strftime pattern; empty when the result would be longer than 63 bytes.
    static std::string dateFromTimeStampWithFormat(std::int64_t seconds, const std::string& format);
    static std::string dateFromTimeStamp(std::int64_t seconds);

    /// The time left in its largest unit: "3 days left".
    static std::string convertRestDateString(std::int64_t seconds);
    /// The time left down to the minute: "in 2 h 5 min".
    static std::string convertRestDateString2(std::int64_t seconds);
    /// How long ago `time` was or, with `future`, how far ahead it is. Under a minute it is `nowText`.
    static std::string convertDiffDateInt(std::int64_t time, bool future = false,
                                          std::optional<std::string_view> nowText = std::nullopt);
    /// The same for a date text; empty when it is no date.
    static std::string convertDiffDateString(std::string_view date, bool future = false,
                                             std::optional<std::string_view> nowText = std::nullopt);
    /// The short form of the time left until `time`, for a map chip; empty once it has passed.
    static std::string convertDiffDateMapChipString(std::int64_t time);
    static std::string convertDiffDateMapChipString(std::string_view date);
};

} // namespace velorn
