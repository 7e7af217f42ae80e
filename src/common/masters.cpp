/*
 * Turns one JSON text into the game's master tables. Small readers each convert one kind of row,
 * and generic helpers apply them to lists and to tables with unique ids, so that an error names
 * the table and row it came from. Most readers look only at their own row, but units also draw on
 * the rarities, and shafts on the templates and block names. Dungeons need a second pass once
 * their groups are known, which numbers and names them and derives the routes. Bad data ends the
 * whole reading with an exception; no partly filled result is returned.
 */
#include "common/masters.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace common::masters {

namespace {

// Ordered, because the dig places a segment's blocks in the order of its list.
using Json = nlohmann::ordered_json;

// Applies to an item whose row gives no "stack".
constexpr int kDefaultStack = 999;
// Mission ids are the dungeon's id times this plus an index from 1, so the third mission of
// dungeon 12 is 1203. A 101st would get 1301, the id of dungeon 13's first.
constexpr int kMissionIdsPerDungeon = 100;
// Subtracted from an active skill's id to get its icon, so an id of 10001 would give icon 101.
constexpr int kActiveIconOffset = 9900;
constexpr int kMillisecondsPerSecond = 1000;

// Pairs the words of the JSON with enum values. The lists below are namespace-scope objects, so
// their entries live as long as the program, and passing a list by value copies none of them.
template <typename Enum>
using Names = std::initializer_list<std::pair<std::string_view, Enum>>;

// The spelling must match the JSON exactly, blanks and case included. A new reward type that
// carries an id must also be added to `hasId` in `readReward`, or its id would be taken for an
// amount.
const Names<RewardType> kRewardTypes = {{"coins", RewardType::Coins},        {"ombry", RewardType::OmbryCoins},
                                        {"points", RewardType::GachaPoints}, {"item", RewardType::Item},
                                        {"unit", RewardType::Unit},          {"tickets", RewardType::GachaTickets},
                                        {"gacha", RewardType::GachaDraw},    {"stamina", RewardType::Stamina},
                                        {"souls", RewardType::LegacySouls},  {"exp", RewardType::Experience}};
const Names<Job> kJobs = {{"fencer", Job::Fencer},
                          {"magician", Job::Magician},
                          {"martial artist", Job::MartialArtist},
                          {"thief", Job::Thief}};
const Names<ItemType> kItemTypes = {{"ore", ItemType::Ore},
                                    {"artifact", ItemType::Artifact},
                                    {"lithograph", ItemType::Lithograph},
                                    {"chest", ItemType::Chest},
                                    {"soul", ItemType::Soul},
                                    {"materia", ItemType::Materia},
                                    {"jewel", ItemType::Jewel},
                                    {"lithograph piece", ItemType::LithographPiece},
                                    {"vehicle part", ItemType::VehiclePart},
                                    {"vehicle", ItemType::Vehicle},
                                    {"event point", ItemType::EventPoint}};
const Names<SeriesType> kSeriesTypes = {
    {"article", SeriesType::Article}, {"lithograph", SeriesType::Lithograph}, {"vehicle", SeriesType::Vehicle}};
const Names<BonusKind> kBonusKinds = {{"blocks", BonusKind::Blocks},
                                      {"items", BonusKind::Items},
                                      {"monsters", BonusKind::Monsters},
                                      {"depth", BonusKind::Depth},
                                      {"energy", BonusKind::Energy}};
const Names<ConditionType> kConditionTypes = {
    {"rank", ConditionType::Rank}, {"quest", ConditionType::Quest}, {"item", ConditionType::Item}};
const Names<DungeonKind> kDungeonKinds = {{"normal", DungeonKind::Normal},
                                          {"endless", DungeonKind::Endless},
                                          {"event", DungeonKind::Event},
                                          {"trial", DungeonKind::Trial},
                                          {"daily", DungeonKind::Daily}};
const Names<GachaKind> kGachaKinds = {
    {"points", GachaKind::Points}, {"premium", GachaKind::Premium}, {"event", GachaKind::Event}};
const Names<QuestGoal> kQuestGoals = {{"complete quests", QuestGoal::CompleteQuests},
                                      {"clear mission", QuestGoal::ClearMission},
                                      {"collect item", QuestGoal::CollectItem},
                                      {"edit deck", QuestGoal::EditDeck},
                                      {"draw gacha", QuestGoal::DrawGacha},
                                      {"own treasure", QuestGoal::OwnTreasure},
                                      {"clear bonus", QuestGoal::ClearBonus},
                                      {"rescue", QuestGoal::Rescue},
                                      {"dig with friend", QuestGoal::DigWithFriend},
                                      {"complete daily quests", QuestGoal::CompleteDailyQuests},
                                      {"clear mission today", QuestGoal::ClearMissionToday},
                                      {"break blocks", QuestGoal::BreakBlocks},
                                      {"defeat monsters", QuestGoal::DefeatMonsters},
                                      {"dig metres", QuestGoal::DigMetres},
                                      {"gain energy", QuestGoal::GainEnergy},
                                      {"use skills", QuestGoal::UseSkills},
                                      {"critical hits", QuestGoal::CriticalHits}};
const Names<StoryMoment> kStoryMoments = {{"opening", StoryMoment::Opening},
                                          {"before dig", StoryMoment::BeforeDig},
                                          {"after dig", StoryMoment::AfterDig},
                                          {"lithograph", StoryMoment::Lithograph}};

// Searches the list from the front. An unknown word throws instead of falling back to a default,
// so a misspelling in the data stops the reading.
template <typename Enum>
Enum named(Names<Enum> names, const std::string& name)
{
    for (const auto& [candidate, value] : names) {
        if (candidate == name)
            return value;
    }
    throw std::runtime_error("unknown word '" + name + "'");
}

/// The member, or a null that reads as an empty list or map.
const Json& optional(const Json& row, const char* key)
{
    // Shared and static, because callers keep the returned reference and some iterate over it; a
    // temporary would be gone by then.
    static const Json absent;
    // `find` on a null answers `end()`, so a lookup in an absent member is absent too. `readUnit`
    // relies on this for the jewels of a unit without a class-up.
    const auto found = row.find(key);
    return found == row.end() ? absent : *found;
}

template <typename Read>
auto listOf(const Json& rows, Read read)
{
    // The record type is whatever `read` returns; the call inside `decltype` is never run. A null
    // list gives an empty vector.
    std::vector<decltype(read(rows))> records;
    for (const Json& row : rows)
        records.push_back(read(row));
    return records;
}

std::vector<int> numbers(const Json& list)
{
    return listOf(list, [](const Json& number) { return number.get<int>(); });
}

/// Reads the rows of one table, and names the row that is at fault.
template <typename Read>
auto tableOf(const Json& sources, const char* name, Read read)
{
    // As in `listOf`, the type comes from the reader; here its records must have an `id`. A
    // missing table throws from `at`, outside the try, so that message names no row.
    Table<decltype(read(sources))> table;
    for (const Json& row : sources.at(name)) {
        try {
            auto record = read(row);
            // Checked inside the try, so that a duplicate is reported with its row, as in "items
            // 70001: the id is taken".
            if (table.find(record.id))
                throw std::runtime_error("the id is taken");
            table.push_back(std::move(record));
        } catch (const std::exception& error) {
            // Catches every standard exception, so a wrong JSON type, a bad number in `std::stoi`
            // and an unknown word all get the table and id in front. A row without an id shows as
            // null.
            throw std::runtime_error(std::string(name) + " " + optional(row, "id").dump() + ": " + error.what());
        }
    }
    return table;
}

/// {id: num, ...}
std::vector<Amount> amounts(const Json& map)
{
    std::vector<Amount> list;
    // JSON keys are strings, so the ids are converted: {"70001": 3} becomes the pair 70001 and 3.
    // The entries keep the order of the source.
    for (const auto& entry : map.items())
        list.push_back({std::stoi(entry.key()), entry.value()});
    return list;
}

/// "coins 500", or "item 70001" with an optional count.
Reward readReward(const Json& text)
{
    std::istringstream words(text.get<std::string>());
    std::string type;
    int first = 0;
    int second = 1;
    // Reading a last number runs into the end of the text and sets eof, which is how a missing
    // count is told from a bad one: "item 70001" keeps the count 1, while "item 70001 x" throws.
    if (!(words >> type >> first) || !(words.eof() || words >> second))
        throw std::runtime_error("not a reward: " + text.dump());
    const RewardType kind = named(kRewardTypes, type);
    // These types read their first number as an id and the second as a count: "item 70001 3" is
    // three of item 70001. For the others the first number is the amount, so "coins 500" gets the
    // id 0 and the amount 500.
    const bool hasId = kind == RewardType::Item || kind == RewardType::Unit || kind == RewardType::GachaDraw;
    return hasId ? Reward{kind, first, second} : Reward{kind, 0, first};
}

Rewards rewardList(const Json& list)
{
    return listOf(list, readReward);
}

// A row without "rewards" gives an empty list, not an error.
Rewards rewardsOf(const Json& row)
{
    return rewardList(optional(row, "rewards"));
}

// "after" is a pair of a dungeon's id and a mission's index within it. Without one the result is a
// default `MissionRef`.
MissionRef afterOf(const Json& row)
{
    const Json& after = optional(row, "after");
    return after.is_null() ? MissionRef{} : MissionRef{after.at(0), after.at(1)};
}

StatRange readStat(const Json& stat)
{
    // The third number may be left out and is then 1.0.
    return {stat.at(0), stat.at(1), stat.size() > 2 ? stat.at(2).get<double>() : 1.0};
}

Unit readUnit(const Json& source, const Json& rarities)
{
    // Starts from a copy of the rarity's row and lays the unit's own members over it, so a unit
    // need state only what differs. `update` replaces whole members: a unit that gives "vital"
    // must give the full list. The rarity is a number and `dump` makes it the key, so 3 looks up
    // "3".
    Json row = rarities.at(source.at("rarity").dump());
    row.update(source);
    // Refers into `row`, the merged copy, so a class-up may come from the rarity as well. Without
    // one, the next id and the coins are 0 and the jewels empty.
    const Json& classUp = optional(row, "class_up");
    return {.id = row.at("id"),
            .name = row.at("name"),
            .job = named(kJobs, row.at("job")),
            .rarity = row.at("rarity"),
            .cost = row.at("cost"),
            .maxLevel = row.at("levels"),
            .growType = row.at("curve"),
            .baseExp = row.at("exp"),
            .basePrice = row.at("price"),
            .vital = readStat(row.at("vital")),
            .attack = readStat(row.at("attack")),
            .shield = readStat(row.at("shield")),
            .critical = row.at("critical"),
            .activeSkill = row.at("skills").at(0),
            .passiveSkill = row.at("skills").at(1),
            .nextId = classUp.is_null() ? 0 : classUp.at("to").get<int>(),
            .classUpCoins = classUp.is_null() ? 0 : classUp.at("coins").get<int>(),
            .classUpJewels = amounts(optional(classUp, "jewels"))};
}

// Element 0 belongs to level 1, and each element is a total, not the step from the level before.
// With a step of 10, a power of 2 and three levels, the totals are 0, 10 and 40.
std::vector<int> readCurve(const Json& curve)
{
    const double step = curve.at("step");
    const double power = curve.at("power");
    std::vector<int> totals(curve.at("levels").get<std::size_t>());
    for (std::size_t gained = 0; gained < totals.size(); ++gained)
        totals[gained] = static_cast<int>(std::lround(step * std::pow(gained, power)));
    return totals;
}

std::vector<UserLevel> readUserLevels(const Json& curve)
{
    std::vector<UserLevel> levels;
    for (const int exp : readCurve(curve)) {
        // The levels already stored are the levels gained so far: 0 for the first row, which is
        // level 1.
        const int gained = static_cast<int>(levels.size());
        // Each limit is a pair of a starting value and a gain per level, and the gained part is
        // cut to a whole number. [20, 0.5] at level 4 gives 20 + 1 = 21, since 3 * 0.5 = 1.5 loses
        // its fraction.
        const auto limit = [&](const char* key) {
            return curve.at(key).at(0).get<int>() + static_cast<int>(curve.at(key).at(1).get<double>() * gained);
        };
        levels.push_back({gained + 1, exp, limit("stamina"), limit("deck_cost"), limit("friends")});
    }
    return levels;
}

// Takes the first three numbers. An active skill's "does" has a fourth, which `readSkill` fetches
// itself.
SkillEffect readEffect(const Json& effect)
{
    return effect.is_null() ? SkillEffect{} : SkillEffect{effect.at(0), effect.at(1), effect.at(2)};
}

Skill readSkill(const Json& row)
{
    const int id = row.at("id");
    // The icon starts out as the skill's own id, which holds unless the branch below replaces it.
    Skill skill{id,
                row.at("name"),
                row.at("info"),
                id,
                row.value("level", 1),
                readEffect(row.at("does")),
                readEffect(optional(row, "also"))};
    // From this id on, "energy", "cooldown" and a fourth number in "does" are required. They take
    // the place of whatever "also" put in `second`. The cooldown is given in seconds and stored in
    // milliseconds, so 30 becomes 30000.
    if (id >= kFirstActiveSkill) {
        skill.icon = id - kActiveIconOffset;
        skill.second = {row.at("does").at(3), row.at("cooldown").get<int>() * kMillisecondsPerSecond, row.at("energy")};
    }
    return skill;
}

// Shared by items and series. "required" must be there, while "times" falls back to 0 and the
// rewards to none.
Trade readTrade(const Json& row)
{
    return {row.at("required"), row.value("times", 0), rewardsOf(row)};
}

// An item without trades gets an empty list.
Item readItem(const Json& row)
{
    return {row.at("id"),
            named(kItemTypes, row.at("type")),
            row.at("name"),
            row.at("info"),
            row.value("price", 0),
            row.value("stack", kDefaultStack),
            listOf(optional(row, "trades"), readTrade)};
}

// Unlike an item, a series must state its trades; a missing list is an error.
TreasureSeries readSeries(const Json& row)
{
    return {row.at("id"),
            named(kSeriesTypes, row.at("type")),
            row.value("rarity", 1),
            row.at("name"),
            numbers(row.at("parts")),
            listOf(row.at("trades"), readTrade)};
}

/// [word, target] or [word, id, ..., target]: the number at `position`, or 0 when only the target is there.
int subjectOf(const Json& list, std::size_t position)
{
    // The last element is the target and never counts as a subject. At position 1, [word, 5] gives
    // 0 and [word, 70001, 5] gives 70001; position 2 gives 0 for both.
    return position + 1 < list.size() ? list.at(position).get<int>() : 0;
}

BonusMission readBonus(const Json& mission)
{
    // A mission without a bonus gets the default value, and its "bonus_rewards" are then not
    // looked at. With a bonus, they are required.
    const Json& bonus = optional(mission, "bonus");
    if (bonus.is_null())
        return {};
    return {named(kBonusKinds, bonus.at(0)), subjectOf(bonus, 1), bonus.back(),
            rewardList(mission.at("bonus_rewards"))};
}

PlayCondition readCondition(const Json& condition)
{
    // The same layout as a bonus: the word, perhaps an id, and the target at the end.
    return {named(kConditionTypes, condition.at(0)), subjectOf(condition, 1), condition.back()};
}

std::vector<Mission> readMissions(const Json& dungeon)
{
    const int dungeonId = dungeon.at("id");
    std::vector<Mission> missions;
    for (const Json& row : dungeon.at("missions")) {
        // Missions count from 1 in the order of the list, so moving a row in the data changes the
        // mission's index and id.
        const int index = static_cast<int>(missions.size()) + 1;
        // Each mission follows on from the one before it: it is unlocked by that mission and
        // starts at its goal depth. Goals of 50 and 120 give the stretches 0 to 50 and 50 to 120.
        // The first mission starts at 0 and takes its prerequisite from the dungeon's own "after".
        missions.push_back({.id = dungeonId * kMissionIdsPerDungeon + index,
                            .index = index,
                            .name = row.at("name"),
                            .after = missions.empty() ? afterOf(dungeon) : MissionRef{dungeonId, index - 1},
                            .stamina = row.at("stamina"),
                            .exp = row.at("exp"),
                            .startDepth = missions.empty() ? 0 : missions.back().goalDepth,
                            .goalDepth = row.at("goal"),
                            .rewards = rewardsOf(row),
                            .bonus = readBonus(row),
                            .conditions = listOf(optional(row, "needs"), readCondition)});
    }
    // `linkDungeons` takes the first mission of every dungeon without asking, so an empty list has
    // to be refused here.
    if (missions.empty())
        throw std::runtime_error("it has no missions");
    return missions;
}

// The name is left empty and the number unset, because both depend on the group and its other
// dungeons; `linkDungeons` fills them in.
Dungeon readDungeon(const Json& row)
{
    return {.id = row.at("id"),
            .name = {},
            .info = row.at("info"),
            .kind = named(kDungeonKinds, row.value("kind", "normal")),
            .map = row.at("map"),
            .group = row.at("group"),
            .x = row.at("at").at(0),
            .y = row.at("at").at(1),
            .balloon = row.value("balloon", 0),
            .vehicles = numbers(optional(row, "vehicles")),
            .treasures = numbers(row.at("treasures")),
            .souls = numbers(row.at("souls")),
            .jewels = amounts(row.at("jewels")),
            .missions = readMissions(row)};
}

/// Numbers the dungeons within their groups, names them as the detail panel does, and draws the routes.
void linkDungeons(Masters& masters)
{
    // Needs the finished tables of groups and dungeons, since it looks up both, and should run
    // once, as it adds to the numbers and appends the routes.
    for (Dungeon& dungeon : masters.dungeons) {
        const DungeonGroup* group = masters.groups.find(dungeon.group);
        if (!group)
            throw std::runtime_error("dungeons " + std::to_string(dungeon.id) + ": no such group");
        // Counts the dungeons of the group whose ids are not above this one, itself included. Ids
        // 5, 9 and 12 in one group get 1, 2 and 3, in whatever order their rows stand.
        for (const Dungeon& other : masters.dungeons)
            dungeon.number += other.group == dungeon.group && other.id <= dungeon.id;
        // These kinds go by the group's name alone, though they still have a number and still
        // count towards those of the others in the group.
        const bool unnumbered = dungeon.kind == DungeonKind::Endless || dungeon.kind == DungeonKind::Daily;
        dungeon.name = unnumbered ? group->name : group->name + " " + std::to_string(dungeon.number);

        // The first mission's prerequisite is the dungeon's own. A route is drawn when that
        // dungeon exists and lies on the same map, so a prerequisite on another map gives no
        // route.
        const Dungeon* before = masters.dungeons.find(dungeon.missions.front().after.dungeon);
        if (before && before->map == dungeon.map)
            masters.routes.push_back({dungeon.id, before->id, dungeon.id});
    }
}

/// In place of a block kind: its percentage is added to the scroll.
constexpr int kScrollSpeedEntry = 9999;

// Expands the segment's list of templates into ids and counts, and adds up their rows and cells on
// the way, so that the totals always match the list.
Segment readSegment(const Json& row, const Json& sources)
{
    Segment segment;
    segment.environment = sources.at("environments").at(row.value("in", "plain"));
    for (const Json& laid : row.at("lay")) {
        const std::string text = laid;
        // A name may hold blanks, and the count may be left out.
        const std::size_t blank = text.rfind(' ');
        // The whole text is tried as a name first. "big room" is one template if it is listed,
        // while "big room 2" is split at its last blank into that name and the count 2. A template
        // whose own name ends in a number therefore wins over a count.
        const bool counted = blank != std::string::npos && !sources.at("templates").contains(text);
        const int id = sources.at("templates").at(counted ? text.substr(0, blank) : text);
        // The piece passed to `std::stoi` still begins with the blank, which it skips.
        segment.templates.push_back({id, counted ? std::stoi(text.substr(blank)) : 1});
        const Json& laidTemplate = sources.at("template_cells").at(std::to_string(id));
        // Counts the repeats: a template of 8 rows laid 3 times adds 24 rows, and its cells are
        // multiplied in the same way below.
        segment.rows += segment.templates.back().num * laidTemplate.at("rows").get<int>();
        for (const auto& [kind, count] : laidTemplate.at("cells").items())
            segment.cells[std::stoi(kind)] += segment.templates.back().num * count.get<int>();
    }
    // The JSON names the blocks, and the names are turned into kinds here. An unknown name throws.
    for (const auto& block : optional(row, "blocks").items())
        segment.blocks.push_back({sources.at("block_kinds").at(block.key()), block.value()});
    if (row.contains("speed"))
        segment.blocks.push_back({kScrollSpeedEntry, row.at("speed")});
    return segment;
}

Gacha readGacha(const Json& row)
{
    // Written as a map like other amounts, but just its first entry is used further down.
    const std::vector<Amount> items = amounts(optional(row, "item"));
    // The picture's path follows from the id: gacha 7 uses "gacha/background_7.jpg".
    Gacha gacha{.id = row.at("id"),
                .kind = named(kGachaKinds, row.at("kind")),
                .title = row.at("title"),
                .background = "gacha/background_" + row.at("id").dump() + ".jpg",
                .price = row.value("price", 0),
                .discountPrice = row.value("discount", 0),
                .tickets = row.value("tickets", 0),
                .item = items.empty() ? Amount{} : items.front(),
                .series = row.value("series", 0),
                .pickup = numbers(optional(row, "pickup")),
                .rates = {}};
    // Each key is a number, and its value a pair of a number and a list of numbers, which may be
    // empty but not missing.
    for (const auto& rate : row.at("rates").items())
        gacha.rates.push_back({std::stoi(rate.key()), rate.value().at(0), numbers(rate.value().at(1))});
    return gacha;
}

Quest readQuest(const Json& row)
{
    // The goal is a word, up to two numbers and the target. ["clear mission", 12, 3, 1] gives
    // subject 12, mission 3 and target 1, while ["edit deck", 1] leaves subject and mission at 0.
    const Json& goal = row.at("goal");
    return {.id = row.at("id"),
            .name = row.at("name"),
            .daily = row.value("daily", false),
            .after = afterOf(row),
            .hours = row.value("hours", 0),
            .goal = named(kQuestGoals, goal.at(0)),
            .subject = subjectOf(goal, 1),
            .mission = subjectOf(goal, 2),
            .target = goal.back(),
            .rewards = rewardsOf(row)};
}

// A single object rather than a table, so an error in it is reported without a row.
Ranking readRanking(const Json& row)
{
    return {row.at("title"), row.at("caption"), row.at("info"), listOf(row.at("prizes"), [](const Json& prize) {
                return RankingPrize{prize.at("rank"), rewardsOf(prize)};
            })};
}

void readUnits(Masters& masters, const Json& sources)
{
    // The lambda brings in the rarities, because `tableOf` hands a reader nothing but its row.
    masters.units = tableOf(sources, "units", [&](const Json& row) { return readUnit(row, sources.at("rarities")); });
    const Json& portrait = sources.at("portrait");
    masters.portrait = {numbers(portrait.at("icon")), numbers(portrait.at("strip")), numbers(portrait.at("cut_in"))};
    // The curves are a plain list without ids, so their place in the source is what identifies
    // them.
    masters.unitLevels = listOf(sources.at("unit_curves"), readCurve);
    masters.skills = tableOf(sources, "skills", readSkill);
    masters.userLevels = readUserLevels(sources.at("user_curve"));
    const Json& starter = sources.at("starter");
    masters.starter = {numbers(starter.at("deck")), numbers(starter.at("spare")), rewardsOf(starter)};
}

void readMap(Masters& masters, const Json& sources)
{
    masters.maps = tableOf(sources, "maps", [](const Json& row) {
        return Map{row.at("id"), row.at("name"), row.value("event", 0), row.value("previous", 0), row.value("next", 0)};
    });
    masters.groups = tableOf(sources, "groups", [](const Json& row) {
        return DungeonGroup{row.at("id"), row.at("name")};
    });
    masters.dungeons = tableOf(sources, "dungeons", readDungeon);
    // Must come after both the groups and the dungeons are read; with no groups yet, the first
    // dungeon would throw.
    linkDungeons(masters);
    for (const auto& [kind, row] : sources.at("dig_blocks").items()) {
        // The block's kind is the key of the JSON entry and is stored in the record as well. Only
        // the colour may be left out.
        masters.digBlocks[std::stoi(kind)] = {std::stoi(kind), row.at("type"),  row.at("param"),
                                              row.at("cost"),  row.at("level"), row.value("color", 0)};
    }
    // The reader needs the whole source, since a segment refers to templates, environments and
    // block kinds by name.
    masters.shafts = tableOf(sources, "shafts", [&](const Json& row) {
        return Shaft{row.at("id"), row.at("background"), row.value("loop", 1),
                     listOf(row.at("segments"), [&](const Json& segment) { return readSegment(segment, sources); })};
    });
}

void readCalendarAndGuidance(Masters& masters, const Json& sources)
{
    // Each element is itself a list of rewards, and its place in the outer list is its only key.
    masters.dailyBonus = listOf(sources.at("daily_bonus"), rewardList);
    masters.commemorationBonus = listOf(sources.at("commemoration_bonus"), rewardList);
    masters.events = tableOf(sources, "events", [](const Json& row) {
        return Event{row.at("id"), row.at("type"), row.at("name"), numbers(optional(row, "items")),
                     numbers(row.at("dungeons"))};
    });
    masters.ranking = readRanking(sources.at("ranking"));
    masters.tutorials = tableOf(sources, "tutorials", [](const Json& row) {
        return Tutorial{row.at("id"), row.at("name"), rewardsOf(row)};
    });
    // A story without "after" or "item" gets a default `MissionRef` and the item 0.
    masters.stories = tableOf(sources, "stories", [](const Json& row) {
        return Story{row.at("id"), named(kStoryMoments, row.at("when")), afterOf(row), row.value("item", 0),
                     rewardsOf(row)};
    });
    masters.tips = listOf(sources.at("tips"), [](const Json& row) { return Tip{row.at("title"), row.at("info")}; });
    masters.loadingImages = numbers(sources.at("loading_images"));
}

} // namespace

// Takes the index from 1, as missions are numbered, and answers null for 0, a negative number or
// one past the end. The pointer is into `missions` and lasts only while that list is unchanged.
const Mission* Dungeon::mission(int index) const
{
    return index >= 1 && index <= static_cast<int>(missions.size()) ? &missions[index - 1] : nullptr;
}

Reward parseReward(std::string_view text)
{
    // Wraps the text as a JSON string instead of parsing it, so callers pass it without quotes and
    // it goes through the same checks as the rewards in the tables. A malformed text throws.
    return readReward(Json(text));
}

Masters read(std::string_view json)
{
    try {
        const Json sources = Json::parse(json);
        // A local that is returned only when every part has been read, so a failure leaves the
        // caller with an exception and no half-filled tables.
        Masters masters;
        readUnits(masters, sources);
        masters.items = tableOf(sources, "items", readItem);
        masters.series = tableOf(sources, "series", readSeries);
        masters.monsters = tableOf(sources, "monsters", [](const Json& row) {
            return Monster{row.at("id"), row.at("name"), row.at("info")};
        });
        readMap(masters, sources);
        masters.gachas = tableOf(sources, "gachas", readGacha);
        masters.quests = tableOf(sources, "quests", readQuest);
        readCalendarAndGuidance(masters, sources);
        return masters;
    } catch (const Json::exception& error) {
        // JSON errors do not derive from `std::runtime_error`, so they are turned into one here.
        // They reach this point from the parsing itself and from reads outside `tableOf`; errors
        // within a table's rows have been converted already.
        throw std::runtime_error(error.what());
    }
}

} // namespace common::masters
