#pragma once

// The game's world as content/masters describes it. The packer writes the client's master files from these
// records and the server plays by them, so the two cannot disagree. docs/masters.md explains the sources.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace common::masters {

/// Records in the order of their source, each with an `id`.
template <typename Record>
struct Table : std::vector<Record> {
    /// The record with that id, or null.
    const Record* find(int id) const
    {
        for (const Record& record : *this) {
            if (record.id == id)
                return &record;
        }
        return nullptr;
    }
};

enum class RewardType {
    Coins = 1,
    OmbryCoins = 2,
    GachaPoints = 3,
    Item = 4,
    Unit = 5,
    GachaTickets = 6,
    GachaDraw = 7,
    Stamina = 8,
    LegacySouls = 9,
    Experience = 10,
};

struct Reward {
    RewardType type = RewardType::Coins;
    int id = 0; ///< The item, unit or gacha; 0 for the other types.
    int num = 0;
};
using Rewards = std::vector<Reward>;

/// An id with a count, a weight or a percentage.
struct Amount {
    int id = 0;
    int num = 0;
};

/// One mission of one dungeon. Dungeon 0 stands for "from the start".
struct MissionRef {
    int dungeon = 0;
    int index = 0;
};

// ---- Units ----

enum class Job { Fencer = 1, Magician = 2, MartialArtist = 3, Thief = 4 };

struct StatRange {
    int min = 0;       ///< At level 1.
    int max = 0;       ///< At the unit's highest level.
    double growth = 1; ///< The exponent of the curve between the two: below 1 grows early.
};

struct Unit {
    int id = 0; ///< Also the number of its pictures and of its entry in the book.
    std::string name;
    Job job = Job::Fencer;
    int rarity = 1;
    int cost = 0;
    int maxLevel = 1;
    int growType = 1;  ///< Its table in Masters::unitLevels, from 1.
    int baseExp = 0;   ///< Experience that it gives as a material, per level.
    int basePrice = 0; ///< Coins that it sells for, per level.
    StatRange vital, attack, shield;
    double critical = 0;
    int activeSkill = 0;
    int passiveSkill = 0;
    int nextId = 0; ///< What it becomes by class-up; 0 at the end of a line.
    int classUpCoins = 0;
    std::vector<Amount> classUpJewels;

    /// The level, 1 to 5, of the souls that turn into it.
    int soulLevel() const { return (rarity + 1) / 2; }
};

/// The parts of every unit's picture that the screens cut out, as x, y, width and height.
struct Portrait {
    std::vector<int> icon, strip, cutIn;
};

struct SkillEffect {
    int type = 0;
    int target = 0;
    int value = 0;
};

inline constexpr int kFirstActiveSkill = 10000;

struct Skill {
    int id = 0;
    std::string name, info;
    int icon = 0;
    int level = 1;
    SkillEffect first;
    SkillEffect second; ///< Of an active skill: its third parameter, its cool-down in milliseconds and its cost.
};

struct UserLevel {
    int level = 1;
    int exp = 0; ///< The total that reaches this level.
    int maxStamina = 0;
    int maxDeckCost = 0;
    int maxFriends = 0;
};

/// What a new account holds.
struct Starter {
    std::vector<int> deck;  ///< Four unit ids, the leader first.
    std::vector<int> spare; ///< Units outside the deck.
    Rewards rewards;
};

// ---- Items and treasures ----

enum class ItemType {
    Ore = 1,
    Artifact = 2,
    Lithograph = 3,
    Chest = 4,
    Soul = 5,
    Materia = 6,
    Jewel = 7,
    LithographPiece = 8,
    VehiclePart = 9,
    Vehicle = 10,
    EventPoint = 11,
};

/// So many of something, given up for rewards.
struct Trade {
    int required = 0;
    int times = 0; ///< How often it can be made before the next one takes over; 0 for ever.
    Rewards rewards;
};

struct Item {
    int id = 0;
    ItemType type = ItemType::Ore;
    std::string name, info;
    int price = 0;
    int maxStack = 0;
    std::vector<Trade> trades; ///< Of event points: the prizes that they buy, in order.
};

enum class SeriesType { Article = 1, Lithograph = 2, Vehicle = 3 };

struct TreasureSeries {
    int id = 0;
    SeriesType type = SeriesType::Article;
    int rarity = 1;
    std::string name;
    std::vector<int> parts;
    std::vector<Trade> trades; ///< `required` counts each part.
};

struct Monster {
    int id = 0;
    std::string name, info;
};

// ---- The map ----

struct Map {
    int id = 0;
    std::string name;
    int event = 0; ///< 0 for a normal map.
    int previous = 0;
    int next = 0;
};

struct DungeonGroup {
    int id = 0;
    std::string name;
};

struct Route {
    int id = 0;
    int from = 0;
    int to = 0;
};

enum class BonusKind { Blocks = 0, Items = 1, Monsters = 2, Depth = 4, Energy = 5 };

/// A mission's side goal; there is none when `target` is 0.
struct BonusMission {
    BonusKind kind = BonusKind::Blocks;
    int id = 0;
    int target = 0;
    Rewards rewards;
};

enum class ConditionType { Rank = 1, Quest = 2, Item = 3 };

struct PlayCondition {
    ConditionType type = ConditionType::Rank;
    int id = 0;
    int num = 0;
};

struct Mission {
    int id = 0;
    int index = 0; ///< Within its dungeon, from 1.
    std::string name;
    MissionRef after; ///< The mission whose clearing opens this one.
    int stamina = 0;
    int exp = 0;
    int startDepth = 0;
    int goalDepth = 0;
    Rewards rewards; ///< For the first clear; for every clear in a dungeon that chains its missions.
    BonusMission bonus;
    std::vector<PlayCondition> conditions;
};

enum class DungeonKind { Normal = 0, Endless = 1, Event = 2, Trial = 3, Daily = 4 };

struct Dungeon {
    int id = 0;
    std::string name, info;
    DungeonKind kind = DungeonKind::Normal;
    int map = 0;
    int group = 0;
    int number = 0; ///< Within its group, from 1.
    int x = 0;
    int y = 0;
    int balloon = 0;
    std::vector<int> vehicles;  ///< Any one of these items lets the player in.
    std::vector<int> treasures; ///< What its chests hold.
    std::vector<int> souls;     ///< The units that its souls turn into.
    std::vector<Amount> jewels; ///< What critical hits on ore release, by weight.
    std::vector<Mission> missions;

    /// The mission with that index, or null.
    const Mission* mission(int index) const;
    /// Whether one dig may go on from a mission's goal into the next mission.
    bool chainsMissions() const { return kind == DungeonKind::Event || kind == DungeonKind::Trial; }
};

struct Segment {
    int environment = 0;
    std::vector<Amount> templates; ///< Template ids, each laid `num` times.
    std::vector<Amount> blocks;    ///< Block kinds with their percentages.
    int rows = 0;                  ///< What its templates lay: so many rows...
    std::map<int, int> cells;      ///< ...of so many cells of each block kind, the random ones among them.
};

/// A kind of block of the dig, as far as what it holds goes.
struct DigBlock {
    int kind = 0;
    int type = 0;
    int param = 0;
    int cost = 0; ///< Its hit points.
    int level = 0;
    int color = 0; ///< Of an enemy: the energy that beating it by hand gives.
};

/// What the dig builds a dungeon's blocks from.
struct Shaft {
    int id = 0; ///< Its dungeon.
    int background = 0;
    int loop = 1; ///< How many of the last segments repeat.
    std::vector<Segment> segments;
};

// ---- Gachas, quests and calendars ----

enum class GachaKind { Points = 1, Premium = 2, Event = 3 };

struct GachaRate {
    int rarity = 0;
    int percent = 0;        ///< A gacha's rates add up to 100.
    std::vector<int> units; ///< Equally likely.
};

struct Gacha {
    int id = 0; ///< Both the group master id and the group id.
    GachaKind kind = GachaKind::Points;
    std::string title;
    std::string background; ///< Below the asset download address.
    int price = 0;          ///< In points for GachaKind::Points, else in Ombry coins; 0 when it takes neither.
    int discountPrice = 0;  ///< For the day's first single draw; 0 for none.
    int tickets = 0;        ///< Per draw; 0 when it takes none.
    Amount item;            ///< Per draw; id 0 when it takes none.
    int series = 0;         ///< The treasure series that pays for a draw. Such a gacha is not in the menu.
    std::vector<int> pickup;
    std::vector<GachaRate> rates;
};

enum class QuestGoal {
    CompleteQuests = 1,
    ClearMission = 2,
    CollectItem = 3,
    EditDeck = 4,
    DrawGacha = 5,
    OwnTreasure = 6,
    ClearBonus = 7,
    Rescue = 8,
    DigWithFriend = 9,
    CompleteDailyQuests = 101,
    ClearMissionToday = 102,
    BreakBlocks = 201,
    DefeatMonsters = 202,
    DigMetres = 203,
    GainEnergy = 204,
    UseSkills = 205,
    CriticalHits = 206,
};

struct Quest {
    int id = 0;
    std::string name;
    bool daily = false;
    MissionRef after; ///< The mission whose clearing hands it out.
    int hours = 0;    ///< The time allowed; 0 for no limit.
    QuestGoal goal = QuestGoal::CompleteQuests;
    int subject = 0; ///< The dungeon, item, gacha, block kind or monster of the goal; else 0.
    int mission = 0; ///< The mission index, when the subject is a dungeon.
    int target = 1;
    Rewards rewards;
};

struct Tutorial {
    int id = 0;
    std::string name;
    Rewards rewards;
};

/// When a story is told. The client asks around a dig, and starts the others by itself.
enum class StoryMoment { Opening = 1, BeforeDig = 4, AfterDig = 5, Lithograph = 6 };

struct Story {
    int id = 0;
    StoryMoment moment = StoryMoment::Opening;
    MissionRef after;
    int item = 0; ///< The lithograph that tells it.
    Rewards rewards;
};

struct Event {
    int id = 0;
    int type = 0;
    std::string name;
    std::vector<int> items;
    std::vector<int> dungeons;
};

struct RankingPrize {
    int rank = 0; ///< For this rank and the better ones that no earlier prize covers.
    Rewards rewards;
};

struct Ranking {
    std::string title, caption, info;
    std::vector<RankingPrize> prizes;
};

struct Tip {
    std::string title, info;
};

struct Masters {
    Table<Unit> units;
    Portrait portrait;
    /// `unitLevels[growType - 1][level - 1]` is the total experience that reaches the level.
    std::vector<std::vector<int>> unitLevels;
    Table<Skill> skills;
    std::vector<UserLevel> userLevels; ///< Level 1 first.
    Starter starter;
    Table<Item> items;
    Table<TreasureSeries> series;
    Table<Monster> monsters;
    Table<Map> maps;
    Table<DungeonGroup> groups;
    Table<Dungeon> dungeons;
    Table<Route> routes;
    Table<Shaft> shafts;
    std::map<int, DigBlock> digBlocks; ///< By kind.
    Table<Gacha> gachas;               ///< In the menu's order.
    Table<Quest> quests;
    Table<Tutorial> tutorials;
    std::vector<Rewards> dailyBonus;         ///< Day 1 first; it starts over after the last.
    std::vector<Rewards> commemorationBonus; ///< Day 1 first; it is given once.
    Table<Story> stories;
    Table<Event> events;
    Ranking ranking;
    std::vector<Tip> tips;
    std::vector<int> loadingImages;
};

/// Where the packer leaves the merged sources for the server, below the pack directory.
inline constexpr std::string_view kServerFile = "server/masters.json";

/// Reads a reward as the sources write it ("coins 500", "item 70001 3"). Throws std::runtime_error for anything else.
Reward parseReward(std::string_view text);

/// Reads the sources of content/masters, merged into one JSON object.
/// Throws std::runtime_error, naming the record, when something is missing or malformed.
Masters read(std::string_view json);

} // namespace common::masters
