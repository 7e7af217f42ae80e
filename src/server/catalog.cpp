/*
 * Parses the packed sources on the first call; if that throws, the next call tries again.
 */
#include "server/catalog.h"

#include "server/world.h"

namespace server {

const Catalog& catalog()
{
    static const Catalog packed = Json::parse(readPackedSources()).at("catalog");
    return packed;
}

} // namespace server
