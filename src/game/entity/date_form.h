#pragma once

#include "game/entity/vn_entity.h"
#include "game/tools/vn_date_tool.h"

#include <algorithm>
#include <climits>

namespace velorn {

/// A time in seconds, which a master table may also give as one of the server's date objects. Written as a number.
struct DateForm {
    static void read(int& seconds, const engine::Value& value)
    {
        if (const auto* object = value.ifDictionary()) {
            VnDateTool::DateTime date;
            const std::int64_t exact = VnDateTool::convertToDateTime(date, *object);
            seconds = static_cast<int>(std::clamp<std::int64_t>(exact, INT_MIN, INT_MAX));
        } else {
            seconds = VnEntity::toIntFromObject(value);
        }
    }
    static engine::Value write(int seconds) { return seconds; }
};
inline constexpr DateForm asDate;

} // namespace velorn
