#pragma once

#include "server/core/calendar.h"

#include <nlohmann/json_fwd.hpp>

// The acting player's stamina, which comes back by one point a cycle up to the ceiling of the player's level.

namespace server {

class Context;

inline constexpr Seconds kStaminaCycle = 3 * kMinute;

int currentStamina(Context& context);
int maxStamina(Context& context);

/// Takes `points`, or answers false and takes nothing.
[[nodiscard]] bool spendStamina(Context& context, int points);
void addStamina(Context& context, int points);
void refillStamina(Context& context);

/// "now_value", "max_value", "cycle_sec" and "next_sec".
nlohmann::json staminaReport(Context& context);

} // namespace server
