#include "host/java_side.h"

#include "host/java/crypt.h"
#include "host/java/memory_used.h"

namespace host {

JavaSide::JavaSide(const HostOptions& options) : activity_(classes_), device_(classes_, options)
{
    defineCrypt(classes_);
    defineMemoryUsed(classes_);
}

} // namespace host
