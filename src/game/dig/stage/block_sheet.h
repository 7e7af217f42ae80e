#pragma once

#include "game/dig/dig_geometry.h"

/// Where the graphics of blocks lie in a dungeon's block sheet.
namespace velorn::block_sheet {

constexpr int kColumns = 8;
constexpr int kRows = 16;
constexpr float kGraphicSize = 128;
/// The scale at which a graphic fills a cell of the field.
constexpr float kScale = kCellSize / kGraphicSize;

/// The top left corner, in pixels.
constexpr engine::Point corner(int graphic)
{
    return Cell{graphic % kColumns, graphic / kColumns}.point() * kGraphicSize;
}

/// What a single sprite of the graphic shows.
constexpr engine::Rect spriteRect(int graphic)
{
    return engine::Rect::of(corner(graphic) + engine::Point{0.1f, 0.1f}, {128.8f, 128.8f});
}

} // namespace velorn::block_sheet
