#include "game/platform/vn_memory_used_metor.h"

#include "engine/java/java.h"
#include "game/platform/java_classes.h"

namespace velorn {
namespace {

double figure(std::string_view method)
{
    return static_cast<double>(engine::java::call<std::int64_t>({java_class::kMemoryUsed, method, "()J"}));
}

} // namespace

double VnMemoryUsedMetor::getAvailableBytes()
{
    return figure("getAvailableMemory");
}

double VnMemoryUsedMetor::getUsedMemoryBytes()
{
    return figure("getUsedMemory");
}

double VnMemoryUsedMetor::getMaxMemoryBytes()
{
    return figure("getMaxMemory");
}

} // namespace velorn
