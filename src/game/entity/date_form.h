#pragma once

#include "game/entity/fields.h"
#include "game/tools/vn_date_tool.h"

namespace velorn {

/// A time in seconds, which a master table may also give as one of the server's date objects. Written as a number.
struct DateForm {
    static void read(int& seconds, const engine::Value& value)
    {
        if (const auto* object = value.ifDictionary()) {
            VnDateTool::DateTime date;
            seconds = clampToInt(VnDateTool::convertToDateTime(date, *object));
        } else {
            seconds = VnEntity::toIntFromObject(value);
        }
    }
    static engine::Value write(int seconds) { return seconds; }
};
inline constexpr DateForm asDate;

} // namespace velorn
