#pragma once

// What the tables of loading tips and loading images share. Include this in source files only.

#include "game/app/vn_game_manager.h"
#include "game/entity/fields.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_rand_tool.h"

namespace velorn {

/// A date text or seconds; written as seconds.
struct DateTextForm : NumberForm {
    static void read(int& seconds, const engine::Value& value)
    {
        seconds = value.ifString() ? clampToInt(VnDateTool::getConvertTime(value.string()))
                                   : VnEntity::toIntFromObject(value);
    }
};

template <class Row>
constexpr auto kSeasonFields = fields(field("start_date", &Row::startDate, DateTextForm()),
                                      field("end_date", &Row::endDate, DateTextForm()));

/// One of the rows that are valid by the server's clock, or none.
template <class Row>
const Row* pickInSeason(const std::vector<Row>& rows)
{
    const std::int64_t now = VnGameManager::getInstance().getServerTime();
    std::vector<const Row*> valid;
    for (const Row& row : rows) {
        if (row.startDate < now && now < row.endDate)
            valid.push_back(&row);
    }
    return valid.empty() ? nullptr : valid[VnRandTool::randBinaryTreeFromRange(0, static_cast<int>(valid.size()))];
}

} // namespace velorn
