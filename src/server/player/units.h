#pragma once

#include "common/masters.h"
#include "server/core/record.h"
#include "server/player/player.h"

namespace server {

class Context;
class World;

const common::masters::Unit& masterOf(const World& world, const Unit& unit);

/// Gives the acting player a new unit, whether or not the box has room. The reference lasts until the next one.
Unit& addUnit(Context& context, int masterId, int level = 1);

/// The same with a unit drawn by the gacha's rates.
Unit& addDrawnUnit(Context& context, const common::masters::Gacha& gacha);

/// Raises the level as far as the experience reaches. What goes beyond the highest level is lost.
void addUnitExp(const World& world, Unit& unit, int exp);

/// A unit as its owner's lists have it.
Json unitJson(const World& world, const Unit& unit);

} // namespace server
