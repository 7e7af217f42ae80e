#pragma once

#include "packer/layout/placement.h"

namespace packer::layout {

/// The stored form of a placed layout and its animations.
std::string writeJson(const Box& root, const Library& library, const LayoutResources& resources);

} // namespace packer::layout
