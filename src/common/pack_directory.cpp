/*
 * Turns the path that OMBRY_PACK_DIR fixes at compile time into a filesystem path.
 */
#include "common/pack_directory.h"

namespace common {

std::filesystem::path packDirectory()
{
    return OMBRY_PACK_DIR;
}

} // namespace common
