#pragma once

#include <cstdint>
#include <string>

// Days begin at midnight in the server's time zone.

namespace server {

/// Seconds since the epoch, or a span of them.
using Seconds = std::int64_t;

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;

/// Days since 1 January 1970.
int dayOf(Seconds time);

Seconds startOfDay(Seconds time);

/// Months since January of the year 0.
int monthOf(Seconds time);

/// "2026-03-14 09:30"
std::string dateText(Seconds time);

} // namespace server
