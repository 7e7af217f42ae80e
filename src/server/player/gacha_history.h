#pragma once

#include "common/masters.h"

#include <map>

namespace server {

class Context;

struct GachaHistory {
    static constexpr std::string_view kKey = "gacha_history";

    std::map<int, int> draws;       ///< By gacha.
    std::map<int, int> discountDay; ///< When the gacha's discount was last used.

    void fields(auto field)
    {
        field("draws", draws);
        field("discount_day", discountDay);
    }
};

/// What a single draw costs the acting player today in place of the price; 0 when there is no discount.
int discountPrice(Context& context, const common::masters::Gacha& gacha);

} // namespace server
