#pragma once

#include "engine/render/image.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace screens {

struct Tile {
    std::string caption;
    engine::Image image;
};

/// What a node draws within `area` of the screen, on a plain ground.
engine::Image photograph(engine::Node& node, engine::Rect area, engine::Color ground);

/// Sets captioned tiles in rows, at 1 / `reduction` of their size, on as many sheets of at most `tallest` as they need.
std::vector<engine::Image> makeSheets(const std::vector<Tile>& tiles, int reduction, int tallest);

} // namespace screens
