#pragma once

#include "common/masters.h"

#include <map>
#include <string>

namespace packer {

/// The JSON text of each master file that the game reads, by entity id.
std::map<int, std::string> masterFiles(const common::masters::Masters& masters);

} // namespace packer
