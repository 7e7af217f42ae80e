/*
 * Carries the route table to and from its stored dictionary through one set of field descriptions,
 * so loading and saving share the same keys, and looks up single routes by id.
 */
#include "game/entity/map/vn_route_master_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Master = VnRouteMasterEntity::RouteMaster;

constexpr auto kRouteFields = fields(field("id", &Master::id), field("to_master_id", &Master::toMasterId),
                                     field("from_master_id", &Master::fromMasterId));

constexpr auto kStoredFields =
    fields(field("my_route_master_list", &VnRouteMasterEntity::routes, listOf(kRouteFields)));

} // namespace

std::optional<engine::Dictionary> VnRouteMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnRouteMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

// Gives a copy, so changing the result leaves the table alone.
Master VnRouteMasterEntity::getRouteMasterWithId(int id) const
{
    return copyOrFresh(findBy(routes, &Master::id, id));
}

} // namespace velorn
