/*
 * Reads and writes the table of timed events through one set of field forms, finds an event by id,
 * and lists those that have not ended by the server's time.
 */
#include "game/entity/map/vn_event_schedule_master_entity.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/date_form.h"
#include "game/entity/fields.h"

namespace velorn {
namespace {

using Master = VnEventScheduleMasterEntity::EventScheduleMaster;

constexpr auto kEventFields =
    fields(field("id", &Master::id), field("type", &Master::type), field("name", &Master::name),
           field("banner_url", &Master::bannerUrl), field("param1", &Master::param1),
           field("start_date", &Master::startDate, asDate), field("end_date", &Master::endDate, asDate),
           field("event_item_ids", &Master::eventItemIds, listOf(asText)),
           field("dungeon_master_ids", &Master::dungeonMasterIds, listOf(asText)));

constexpr auto kStoredFields = fields(field("master_list", &VnEventScheduleMasterEntity::events, listOf(kEventFields)));

} // namespace

std::optional<engine::Dictionary> VnEventScheduleMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnEventScheduleMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

// Unlike getMasterList(), this also finds events that are over.
const Master* VnEventScheduleMasterEntity::getMaster(int id) const
{
    return findBy(events, &Master::id, id);
}

std::vector<const Master*> VnEventScheduleMasterEntity::getMasterList() const
{
    // Read once, so that every event is compared with the same moment.
    const auto now = VnGameManager::getInstance().getServerTime();
    std::vector<const Master*> unfinished;
    for (const Master& event : events) {
        // An event still counts in the second it ends: with an end of 100 it is listed at 100 and
        // gone at 101. The pointers lead into `events` and fail once that vector changes.
        if (event.endDate >= now)
            unfinished.push_back(&event);
    }
    return unfinished;
}

} // namespace velorn
