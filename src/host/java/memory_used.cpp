#include "host/java/memory_used.h"

#include "game/platform/java_classes.h"
#include "host/java/java_classes.h"

#include <fstream>

namespace host {
namespace {

constexpr std::int64_t kKilobyte = 1024;

/// Reads a line such as "MemTotal:  16303284 kB", in bytes; 0 when there is none.
std::int64_t kernelFigure(const char* path, std::string_view label)
{
    std::ifstream file(path);
    std::int64_t kilobytes = 0;
    for (std::string word; file >> word;) {
        if (word == label && file >> kilobytes)
            break;
    }
    return kilobytes * kKilobyte;
}

} // namespace

void defineMemoryUsed(JavaClasses& classes)
{
    using velorn::java_class::kMemoryUsed;

    classes.define(kMemoryUsed, "getAvailableMemory", [] { return kernelFigure("/proc/meminfo", "MemAvailable:"); });
    classes.define(kMemoryUsed, "getUsedMemory", [] { return kernelFigure("/proc/self/status", "VmRSS:"); });
    classes.define(kMemoryUsed, "getMaxMemory", [] { return kernelFigure("/proc/meminfo", "MemTotal:"); });
}

} // namespace host
