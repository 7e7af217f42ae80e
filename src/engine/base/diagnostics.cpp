/*
 * Sends each miss to the one installed listener, or to standard error while there is none.
 */
#include "engine/base/diagnostics.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {

MissListener missListener;

} // namespace

void log(std::string_view line)
{
    // A view need not end in a zero, so its length goes along as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportMiss(std::string_view kind, std::string_view name)
{
    if (missListener)
        missListener(kind, name);
    else
        log("miss (" + std::string(kind) + "): " + std::string(name));
}

void setMissListener(MissListener listener)
{
    missListener = std::move(listener);
}

} // namespace engine
