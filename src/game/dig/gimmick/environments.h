#pragma once

/// The line states: what a segment's rows are like. They are also the kinds of harm that skills can resist.
namespace velorn::environment {

constexpr int kNone = 0;
constexpr int kWater = 1;
constexpr int kLava = 2;
constexpr int kDark = 3;
constexpr int kStone = 4;
constexpr int kCold = 8;
constexpr int kHeal = 12;
constexpr int kChange = 13;
/// Not of any row: the fans, traps and mists of single blocks, which act everywhere.
constexpr int kBlock = 16;
constexpr int kCount = 22;

} // namespace velorn::environment
