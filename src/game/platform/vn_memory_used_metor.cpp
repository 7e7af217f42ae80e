/*
 * Reads three memory figures from Java as 64-bit integers and hands them out as doubles, from
 * which the header derives kilobytes and megabytes.
 */
#include "game/platform/vn_memory_used_metor.h"

#include "engine/java/java.h"
#include "game/platform/java_classes.h"

namespace velorn {
namespace {

using engine::java::Method;
using java_class::kMemoryUsed;

constexpr Method getAvailableBytes_JNI{kMemoryUsed, "getAvailableMemory", "()J"};
constexpr Method getUsedMemoryBytes_JNI{kMemoryUsed, "getUsedMemory", "()J"};
constexpr Method getMaxMemoryBytes_JNI{kMemoryUsed, "getMaxMemory", "()J"};

double figure(const Method& method)
{
    // The call must ask for 64 bits to match the J in the descriptors. As a double, 1536 bytes
    // later become 1.5 kilobytes instead of 1.
    return static_cast<double>(engine::java::call<std::int64_t>(method));
}

} // namespace

double VnMemoryUsedMetor::getAvailableBytes()
{
    return figure(getAvailableBytes_JNI);
}

double VnMemoryUsedMetor::getUsedMemoryBytes()
{
    return figure(getUsedMemoryBytes_JNI);
}

double VnMemoryUsedMetor::getMaxMemoryBytes()
{
    return figure(getMaxMemoryBytes_JNI);
}

} // namespace velorn
