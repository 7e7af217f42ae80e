/*
 * Turns the master records into the JSON texts that the game loads, keyed by entity id. The row
 * functions shape one record each, listOf() applies them to a table, and masterFiles() puts each
 * result under its key. Numbers go out as strings through text(), apart from start and end dates,
 * which stay JSON numbers. Lists inside a row are either arrays of strings from texts() or one
 * comma-separated string from joined(), and the helpers named flattened() first run records
 * together into plain numbers. Some rows draw on other tables too, as when an item lists the
 * dungeons that yield it.
 */
#include "packer/master_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace packer {

namespace {

using namespace common::masters;
using Json = nlohmann::json;

// The schedules are open from the start of the clock to the last second that the game can count.
constexpr int kAlways = 0;
constexpr int kForever = std::numeric_limits<int>::max();
// A gacha without an end shows no countdown.
constexpr int kNoEnd = 0;
// The kind of a group of "completed_rewards" that the check point screen shows.
constexpr int kShownRewardGroup = 1;

// Written as its number into "activate_type", so the values belong to the file format and cannot
// be renumbered freely.
enum class QuestActivation { AfterMission = 1, Daily = 2 };

/// The game's files hold numbers as text.
template <typename Number>
std::string text(Number number)
{
    // std::to_string does not accept a scoped enum, so an enum goes through int first:
    // QuestActivation::Daily becomes "2".
    if constexpr (std::is_enum_v<Number>)
        return std::to_string(static_cast<int>(number));
    else
        return std::to_string(number);
}

// Calls `write` once per record, in the order of the range; calendarRows(), tipRows() and
// loadingImageRows() count on that for their running numbers.
template <typename Range, typename Write>
Json listOf(const Range& records, Write write)
{
    // Starting from an explicit array makes an empty range come out as [], where a default Json
    // would come out as null.
    Json list = Json::array();
    for (const auto& record : records)
        list.push_back(write(record));
    return list;
}

// Gives an array of strings: 3 and 5 become ["3","5"]. Where a field wants the same numbers in one
// string, joined() is used instead.
Json texts(const std::vector<int>& numbers)
{
    return listOf(numbers, text<int>);
}

std::string joined(const std::vector<int>& numbers)
{
    std::string line;
    // The line is empty only before the first number, so each later one gets a comma in front: 3,
    // 5 and 8 become "3,5,8".
    for (const int number : numbers)
        line += (line.empty() ? "" : ",") + text(number);
    return line;
}

// Runs the pairs together with nothing between them: {7, 2} and {9, 1} become 7, 2, 9, 1. The
// numbers therefore have to be read two at a time, id before count.
std::vector<int> flattened(const std::vector<Amount>& amounts)
{
    std::vector<int> numbers;
    for (const Amount& amount : amounts)
        numbers.insert(numbers.end(), {amount.id, amount.num});
    return numbers;
}

// As for amounts, but in threes: the type's number, the id, the count. Two rewards give six
// numbers, and no rewards give an empty list.
std::vector<int> flattened(const Rewards& rewards)
{
    std::vector<int> numbers;
    for (const Reward& reward : rewards)
        numbers.insert(numbers.end(), {static_cast<int>(reward.type), reward.id, reward.num});
    return numbers;
}

// The key of the count differs between files: quests and tutorials pass "value", treasure series
// pass "info_count".
Json rewardObjects(const Rewards& rewards, const char* countKey)
{
    return listOf(rewards, [&](const Reward& reward) {
        return Json{{"type", text(reward.type)}, {"id", text(reward.id)}, {countKey, text(reward.num)}};
    });
}

// Builds two lists for one file: the units, and the experience tables that their levels are looked
// up in.
Json unitFile(const Masters& masters)
{
    const Json units = listOf(masters.units, [&](const Unit& unit) {
        // The unit's own id also serves as its model and collection id. The three portrait
        // rectangles come from the shared `masters.portrait`, so they are the same in each row.
        Json row{{"master_id", text(unit.id)},
                 {"model_id", text(unit.id)},
                 {"collection_id", text(unit.id)},
                 {"name", unit.name},
                 {"attr", text(unit.job)},
                 {"rare", text(unit.rarity)},
                 {"cost", text(unit.cost)},
                 {"level", "1"},
                 {"type", "0"},
                 {"skill_id_1", text(unit.activeSkill)},
                 {"skill_id_2", text(unit.passiveSkill)},
                 {"class_up_conditions", texts(flattened(unit.classUpJewels))},
                 {"next_master_id", text(unit.nextId)},
                 {"icon_rect", joined(masters.portrait.icon)},
                 {"strip_rect", joined(masters.portrait.strip)},
                 {"cutin_rect", joined(masters.portrait.cutIn)},
                 {"lv_grow_type", text(unit.growType)},
                 {"crit", text(unit.critical)},
                 {"base_exp", text(unit.baseExp)},
                 {"base_price", text(unit.basePrice)},
                 {"lv_max", text(unit.maxLevel)}};
        // Adds three keys to the row for one stat: "vit" gives "vit_min", "vit_max" and
        // "vit_grow_value".
        const auto addStat = [&](const std::string& name, const StatRange& stat) {
            row[name + "_min"] = text(stat.min);
            row[name + "_max"] = text(stat.max);
            row[name + "_grow_value"] = text(stat.growth);
        };
        addStat("vit", unit.vital);
        addStat("atk", unit.attack);
        addStat("sld", unit.shield);
        return row;
    });
    Json levels = Json::array();
    // All tables go into one list, told apart by "grow_type", which counts them from 1. Row ids
    // run on through the tables while the level starts again at 1 in each: after a first table of
    // two entries, the next row has id 3, level 1 and grow_type 2.
    for (std::size_t table = 0; table < masters.unitLevels.size(); ++table) {
        int level = 0;
        for (const int exp : masters.unitLevels[table]) {
            levels.push_back({{"id", text(levels.size() + 1)},
                              {"lv", text(++level)},
                              {"grow_type", text(table + 1)},
                              {"exp", text(exp)}});
        }
    }
    return {{"unit_master_list", units}, {"unit_level_master_list", levels}};
}

Json skillRow(const Skill& skill)
{
    // The array has two entries whatever they hold, the first effect before the second, so their
    // positions stay fixed.
    const Json effects = listOf(std::array{skill.first, skill.second}, [](const SkillEffect& effect) {
        return Json{{"effect_type", text(effect.type)},
                    {"effect_target", text(effect.target)},
                    {"effect_value", text(effect.value)}};
    });
    return {{"id", text(skill.id)},      {"master_id", text(skill.id)}, {"name", skill.name}, {"info", skill.info},
            {"image", text(skill.icon)}, {"level", text(skill.level)},  {"effect", effects}};
}

// The level doubles as the row's id, so a level listed twice would give two rows with the same id.
Json userLevelRow(const UserLevel& level)
{
    return {{"id", text(level.level)},
            {"lv", text(level.level)},
            {"exp", text(level.exp)},
            {"max_stamina", text(level.maxStamina)},
            {"max_deck_cost", text(level.maxDeckCost)},
            {"max_friend_slot", text(level.maxFriends)}};
}

/// Where the game sends a player who looks for the item: each dungeon that yields it, with the first mission to do so.
std::vector<Amount> placesToFind(int itemId, const Masters& masters)
{
    // The type is tested along with the id, so a reward of another type that happens to have an
    // equal id does not count.
    const auto gives = [itemId](const Rewards& rewards) {
        return std::ranges::any_of(
            rewards, [itemId](const Reward& reward) { return reward.type == RewardType::Item && reward.id == itemId; });
    };
    // Amount is used here as a mere pair: `id` holds the dungeon's id and `num` the mission's
    // index.
    std::vector<Amount> places;
    for (const Dungeon& dungeon : masters.dungeons) {
        // Treasures and jewels belong to the dungeon as a whole. When the item is among them, each
        // mission qualifies and the search below stops at the first one.
        const bool anywhere = std::ranges::count(dungeon.treasures, itemId) > 0 ||
                              std::ranges::count(dungeon.jewels, itemId, &Amount::id) > 0;
        // The first mission is the first in the dungeon's list, not the one with the lowest index.
        // If only the second mission's rewards or bonus rewards hold the item, that mission is
        // given. A dungeon without missions adds no place, even when the item is among its
        // treasures.
        const auto first = std::ranges::find_if(dungeon.missions, [&](const Mission& mission) {
            return anywhere || gives(mission.rewards) || gives(mission.bonus.rewards);
        });
        if (first != dungeon.missions.end())
            places.push_back({dungeon.id, first->index});
    }
    return places;
}

// "collection_id" is the item's position in masters.items, counted from 1, so the third item gets
// "3" whatever its id. It is worked out from the address, so `item` must be a reference to an
// element of that vector; a copy would make the subtraction meaningless. "recommend" holds pairs
// of dungeon id and mission index.
Json itemRow(const Item& item, const Masters& masters)
{
    return {{"master_id", text(item.id)},
            {"name", item.name},
            {"info", item.info},
            {"type", text(item.type)},
            {"price", text(item.price)},
            {"max_stack", text(item.maxStack)},
            {"collection_id", text(&item - masters.items.data() + 1)},
            {"recommend", texts(flattened(placesToFind(item.id, masters)))}};
}

// Each trade is split over two arrays built from the same list, so entry n of "trade_conditions"
// belongs with entry n of "trade_rewards". The required number is written in both, as "limit" and
// as "info_count".
Json seriesRow(const TreasureSeries& series)
{
    const auto condition = [](const Trade& trade) {
        return Json{{"limit", text(trade.required)}, {"count", text(trade.times)}};
    };
    // "info_count" occurs at three levels with different contents: the required number here, the
    // count of each reward inside "reward", and the series' parts on the outer row.
    const auto reward = [](const Trade& trade) {
        return Json{{"info_count", text(trade.required)}, {"reward", rewardObjects(trade.rewards, "info_count")}};
    };
    return {{"id", text(series.id)},
            {"type", text(series.type)},
            {"rarity", text(series.rarity)},
            {"name", series.name},
            {"trade_conditions", listOf(series.trades, condition)},
            {"trade_rewards", listOf(series.trades, reward)},
            {"info_count", texts(series.parts)}};
}

// Numbered by position like an item, so `monster` must refer to an element of masters.monsters and
// not to a copy.
Json monsterRow(const Monster& monster, const Masters& masters)
{
    return {{"id", text(monster.id)},
            {"collection_id", text(&monster - masters.monsters.data() + 1)},
            {"name", monster.name},
            {"explain", monster.info}};
}

Json mapRow(const Map& map)
{
    return {{"id", text(map.id)},
            {"event", text(map.event)},
            {"back_id", text(map.previous)},
            {"next_id", text(map.next)},
            {"name", map.name}};
}

Json routeRow(const Route& route)
{
    return {{"id", text(route.id)}, {"from_master_id", text(route.from)}, {"to_master_id", text(route.to)}};
}

// The type and the disabled flag are the same for each group, and its dates keep it open
// throughout.
Json groupRow(const DungeonGroup& group)
{
    return {{"id", text(group.id)}, {"type", "0"},           {"disabled", "false"},
            {"name", group.name},   {"start_date", kAlways}, {"end_date", kForever}};
}

// The segments are left out: the game takes them from the answer that starts a dig.
Json dungeonRow(const Dungeon& dungeon)
{
    // The group's id is written twice, as the icon and as the group itself. "unlimited" is the
    // text "true" or "false", not a JSON boolean.
    return {{"id", text(dungeon.id)},
            {"icon_id", text(dungeon.group)},
            {"x", text(dungeon.x)},
            {"y", text(dungeon.y)},
            {"vehicle_id", texts(dungeon.vehicles)},
            {"dungeon_name", dungeon.name},
            {"explain", dungeon.info},
            {"map_master_id", text(dungeon.map)},
            {"dungeon_group_master_id", text(dungeon.group)},
            {"idx", text(dungeon.number)},
            {"balloon_icon_id", text(dungeon.balloon)},
            {"unlimited", dungeon.kind == DungeonKind::Endless ? "true" : "false"},
            {"type", text(dungeon.kind)}};
}

Json missionRow(const Mission& mission, const Dungeon& dungeon)
{
    // A list that is not empty gets two numbers in front: the group kind and how many rewards
    // follow, counted in rewards and not in numbers. One reward flattened to 2, 5, 3 thus becomes
    // 1, 1, 2, 5, 3. Without rewards there is no header either, and the field is an empty array.
    std::vector<int> rewards = flattened(mission.rewards);
    if (!rewards.empty())
        rewards.insert(rewards.begin(), {kShownRewardGroup, static_cast<int>(mission.rewards.size())});
    const BonusMission& bonus = mission.bonus;
    // Kind, id and target in that order. A target of 0 or less means that the mission has no
    // bonus, and "sub_missions" is then written as an empty array.
    const std::vector<int> subMission{static_cast<int>(bonus.kind), bonus.id, bonus.target};
    const auto condition = [](const PlayCondition& need) {
        return Json{{"type", text(need.type)}, {"id", text(need.id)}, {"num", text(need.num)}};
    };
    // Treasures, souls and jewels come from the dungeon, so they are repeated in the row of each
    // of its missions.
    return {{"id", text(mission.id)},
            {"dungeon_master_id", text(dungeon.id)},
            {"mission_index", text(mission.index)},
            {"name", mission.name},
            {"sub_missions", bonus.target > 0 ? texts(subMission) : Json::array()},
            {"sub_mission_rewards", texts(flattened(bonus.rewards))},
            {"need_stamina", text(mission.stamina)},
            {"exp", text(mission.exp)},
            {"start_depth", text(mission.startDepth)},
            {"goal_depth", text(mission.goalDepth)},
            {"completed_rewards", texts(rewards)},
            {"play_conditions", listOf(mission.conditions, condition)},
            {"treasures", texts(dungeon.treasures)},
            {"souls", texts(dungeon.souls)},
            {"condition_dungeon_master_id", text(mission.after.dungeon)},
            {"condition_mission_index", text(mission.after.index)},
            {"critical_rewards", texts(flattened(dungeon.jewels))}};
}

// Two plain loops keep the rows in one flat list; a nested listOf() would give a list of lists.
// Each row names its dungeon, so nothing is lost by that.
Json missionRows(const Masters& masters)
{
    Json rows = Json::array();
    for (const Dungeon& dungeon : masters.dungeons) {
        for (const Mission& mission : dungeon.missions)
            rows.push_back(missionRow(mission, dungeon));
    }
    return rows;
}

// Fills two lists side by side: one row for each gacha, and one for each unit that can be drawn
// from it at a given rarity. The latter point back to their gacha through "gacha_group_master_id".
Json gachaFile(const Masters& masters)
{
    Json units = Json::array();
    Json groups = Json::array();
    for (const Gacha& gacha : masters.gachas) {
        // Pairs of rarity and percentage for the whole gacha: 90 percent for rarity 3 and 10 for
        // rarity 4 become "3,90,4,10".
        std::vector<int> rarities;
        for (const GachaRate& rate : gacha.rates) {
            rarities.insert(rarities.end(), {rate.rarity, rate.percent});
            // Within a rarity every unit has the same weight.
            for (const int unit : rate.units) {
                // The size is taken before the row is added, so ids start at 1. They run on across
                // rarities and gachas, and adding a unit to an early gacha shifts all ids after
                // it.
                units.push_back({{"id", text(units.size() + 1)},
                                 {"gacha_group_master_id", text(gacha.id)},
                                 {"rarity", text(rate.rarity)},
                                 {"unit_master_id", text(unit)},
                                 {"probability", "1"}});
            }
        }
        // Priority is the position in masters.gachas, counted from 1, so reordering the sources
        // changes it. An item id or a series of 0 means that the gacha has none, and no number is
        // then written for it.
        groups.push_back({{"id", text(gacha.id)},
                          {"gacha_group_id", text(gacha.id)},
                          {"priority", text(groups.size() + 1)},
                          {"price", text(gacha.price)},
                          {"disable", "0"},
                          {"type", text(gacha.kind)},
                          {"gacha_ticket", text(gacha.tickets)},
                          {"rarities", joined(rarities)},
                          {"pickup", joined(gacha.pickup)},
                          {"background_url", gacha.background},
                          {"items", gacha.item.id ? joined({gacha.item.id, gacha.item.num}) : ""},
                          {"treasureseries", gacha.series ? text(gacha.series) : ""},
                          {"title", gacha.title},
                          {"start_date", kAlways},
                          {"end_date", kNoEnd}});
    }
    return {{"gacha_master_list", units}, {"gacha_group_master_list", groups}};
}

Json questRow(const Quest& quest)
{
    // The mission is left out when it is 0, so the number of values tells the two forms apart:
    // subject 12, mission 3 and target 1 give "12,3,1", without a mission "12,1".
    const std::vector<int> values = quest.mission ? std::vector{quest.subject, quest.mission, quest.target}
                                                  : std::vector{quest.subject, quest.target};
    // "activate_values" carries the preceding mission for daily quests as well; only
    // "activate_type" differs.
    return {{"id", text(quest.id)},
            {"name", quest.name},
            {"activate_type", text(quest.daily ? QuestActivation::Daily : QuestActivation::AfterMission)},
            {"activate_values", joined({quest.after.dungeon, quest.after.index})},
            {"achieve_type", text(quest.goal)},
            {"achieve_values", joined(values)},
            {"rewards", rewardObjects(quest.rewards, "value")}};
}

Json tutorialRow(const Tutorial& tutorial)
{
    return {{"id", text(tutorial.id)}, {"name", tutorial.name}, {"rewards", rewardObjects(tutorial.rewards, "value")}};
}

// Days are not stored in the records: the position in the calendar, from 1, is the day. A day
// without rewards therefore still needs its empty entry, or the later days would move forward. All
// rows of one calendar share `calendarId`.
Json calendarRows(const std::vector<Rewards>& calendar, int calendarId)
{
    int day = 0;
    return listOf(calendar, [&](const Rewards& rewards) {
        // Each reward becomes a string of its own, such as "2,5,3". It is wrapped in a list of one
        // because flattened() takes whole lists.
        const Json lines = listOf(rewards, [](const Reward& reward) { return joined(flattened(Rewards{reward})); });
        return Json{{"day", text(++day)}, {"id", text(calendarId)}, {"rewards", lines}};
    });
}

Json eventRow(const Event& event)
{
    return {{"id", text(event.id)},
            {"type", text(event.type)},
            {"name", event.name},
            {"start_date", kAlways},
            {"end_date", kForever},
            {"event_item_ids", texts(event.items)},
            {"dungeon_master_ids", texts(event.dungeons)}};
}

// The map reports a story by its scenario id and the treasure table by its row's id, so the two are the same.
Json storyRow(const Story& story)
{
    return {{"id", text(story.id)},
            {"scenario_master_id", text(story.id)},
            {"condition_type", text(story.moment)},
            {"condition_num", text(story.item)},
            {"force", story.moment == StoryMoment::Lithograph ? "true" : "false"}};
}

// Ids follow the order of the tips, so inserting one renumbers those after it.
Json tipRows(const Masters& masters)
{
    int id = 0;
    return listOf(masters.tips, [&](const Tip& tip) {
        return Json{{"id", text(++id)},
                    {"title", tip.title},
                    {"info", tip.info},
                    {"start_date", kAlways},
                    {"end_date", kForever}};
    });
}

// The records are bare unit ids, which become "image_id"; the row's own id is again its position
// from 1.
Json loadingImageRows(const Masters& masters)
{
    int id = 0;
    return listOf(masters.loadingImages, [&](int unit) {
        return Json{{"id", text(++id)}, {"image_id", text(unit)}, {"start_date", kAlways}, {"end_date", kForever}};
    });
}

// A braced list holding one pair of key and value makes an object, not an array, so the text reads
// {"series":[...]}. nlohmann::json sorts the keys of its objects, so equal records give equal
// text.
std::string fileOf(const char* key, const Json& rows)
{
    return Json{{key, rows}}.dump();
}

} // namespace

std::map<int, std::string> masterFiles(const Masters& masters)
{
    // The lambdas for items and monsters supply the second argument that listOf() does not pass.
    // They must take the record by reference, because the row functions work out its position from
    // its address.
    const Json items = listOf(masters.items, [&](const Item& item) { return itemRow(item, masters); });
    const Json monsters =
        listOf(masters.monsters, [&](const Monster& monster) { return monsterRow(monster, masters); });
    // Both calendars share one file, told apart by their key and by the id on their rows, 1 or 2.
    const Json calendars{{"bonus", calendarRows(masters.dailyBonus, 1)},
                         {"bonus_commem", calendarRows(masters.commemorationBonus, 2)}};
    // Files 301, 505 and 508 hold two lists each and are dumped as they are; the others hold one
    // list under the key given to fileOf(). The key "master_list" serves 501, 515 and 516, so only
    // the entity id tells those apart.
    return {
        {4, fileOf("skill_master_list", listOf(masters.skills, skillRow))},
        {301, calendars.dump()},
        {501, fileOf("master_list", listOf(masters.quests, questRow))},
        {502, fileOf("my_dungeon_master_list", listOf(masters.dungeons, dungeonRow))},
        {503, fileOf("my_item_master_list", items)},
        {505, unitFile(masters).dump()},
        {506, fileOf("my_route_master_list", listOf(masters.routes, routeRow))},
        {507, fileOf("my_map_master_list", listOf(masters.maps, mapRow))},
        {508, gachaFile(masters).dump()},
        {509, fileOf("my_mission_master_list", missionRows(masters))},
        {511, fileOf("my_user_level_list", listOf(masters.userLevels, userLevelRow))},
        {512, fileOf("my_monster_list", monsters)},
        {513, fileOf("series", listOf(masters.series, seriesRow))},
        {515, fileOf("master_list", listOf(masters.tutorials, tutorialRow))},
        {516, fileOf("master_list", listOf(masters.events, eventRow))},
        {517, fileOf("my_ss_master_list", listOf(masters.stories, storyRow))},
        {518, fileOf("my_dg_master_list", listOf(masters.groups, groupRow))},
        {600, fileOf("my_loading_tips_master_list", tipRows(masters))},
        {601, fileOf("my_loading_image_master_list", loadingImageRows(masters))},
    };
}

} // namespace packer
