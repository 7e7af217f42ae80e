/*
 * Pays out a finished dig and builds the answer that tells the game what was paid. settleDig()
 * makes a Settlement for the one call. Its constructor finds the dungeon and mission and fixes the
 * depth that counts, and settle() then runs the payments in a set order. The steps share members:
 * the clears and rescues found early decide the partner's points, the quests, the ranking and the
 * saved progress later. Most steps also write their own part of the answer.
 */
#include "server/adventure/dig_run.h"
#include "server/adventure/progress.h"
#include "server/adventure/quests.h"
#include "server/adventure/ranking.h"
#include "server/adventure/rescues.h"
#include "server/adventure/treasures.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"
#include "server/player/social.h"
#include "server/player/tutorials.h"

#include <algorithm>

namespace server {
namespace {

using masters::ItemType;
using masters::QuestGoal;
using masters::RewardType;
using Counts = DigReport::Counts;

// The dig fixes these: a soul of level n is block kind 17 + n, and shows as item 40000 + n.
constexpr int kChestBlock = 17;
constexpr int kSoulLevels = 5;
constexpr int kSoulItemBase = 40000;

// More than this many chests, or souls of one level, are not paid for.
constexpr int kFindLimit = 30;
// An endless dig earns its mission's experience again for each stretch as long as the mission, up to this often.
constexpr int kEndlessExpLimit = 20;
constexpr int kFriendPoints = 100;
constexpr int kStrangerPoints = 40;
constexpr int kSoulsPerRescue = 20;

// A map is sorted by id, so the list is too. No counts give an empty array.
Json countsJson(const Counts& counts)
{
    Json list = Json::array();
    for (const auto& [id, num] : counts)
        list.push_back({{"id", id}, {"num", num}});
    return list;
}

// Holds references to the context, run and report, so it must not outlive them. It serves a single
// settle(), because its totals are never reset.
class Settlement {
public:
    Settlement(Context& context, const DigRun& run, const DigReport& report)
        : context_(context), world_(context.world()), player_(context.player()), progress_(context.state<Progress>()),
          run_(run), report_(report), dungeon_(required(world_.dungeons.find(run.dungeon), "no such dungeon")),
          mission_(required(dungeon_.mission(run.mission), "no such mission")),
          endless_(dungeon_.kind == masters::DungeonKind::Endless), depth_(reachedDepth())
    {
    }

    Json settle()
    {
        // These three are taken before anything is granted. The level-up and the treasure news are
        // differences from them, and would come out empty if they were read after the payments.
        const int levelBefore = player_.level;
        const std::set<int> itemsBefore = player_.knownItems;
        const std::set<int> articlesBefore = tradableArticles();

        payForClears();
        payForBonus();
        sellOre();
        keepFinds();
        openChests();
        wakeSouls();
        payForRescues();
        payForPartner();
        reportTreasures(itemsBefore, articlesBefore);
        // Needs payForClears() to have set exp_. The level is compared with levelBefore only after
        // this.
        grant(context_, masters::Reward{RewardType::Experience, 0, exp_});
        // Before the clears are marked, so that a quest which this dig opens does not count it.
        countTowardsQuestsAndRanking();
        // Has to follow payForClears() as well, which asks whether a mission was already cleared
        // in order to pay its rewards only once.
        markProgress();

        body_["new_jewels"] = countsJson(jewels_);
        body_["eventitems"] = countsJson(eventPoints_);
        body_["new_units"] = newUnits_;
        body_["unlimited"] = endless_;
        // The game takes the new total, not the gain.
        body_["exp"] = player_.exp;
        // A gain of several levels is reported once, with the limits of the level reached.
        if (player_.level > levelBefore) {
            const masters::UserLevel& level = world_.userLevel(player_.level);
            body_["levelup"] = {{"lv", level.level},
                                {"max_stamina", level.maxStamina},
                                {"max_friend_slot", level.maxFriends},
                                {"max_deck_cost", level.maxDeckCost}};
        }
        return body_;
    }

private:
    int reachedDepth() const
    {
        // A report above the starting depth counts as the starting depth. Without an endless
        // dungeon the goal is the floor: with a start at 100 and a goal of 200, a report of 80
        // gives 100 and one of 250 gives 200. Where missions are chained, the last one's goal is
        // the floor.
        const int depth = std::max(report_.depth, run_.startDepth);
        const masters::Mission& last = dungeon_.chainsMissions() ? dungeon_.missions.back() : mission_;
        return endless_ ? depth : std::min(depth, last.goalDepth);
    }

    bool isItem(int id, ItemType type) const
    {
        // An id that the item table lacks is of no type, so callers can pass reported ids and drop
        // the unknown ones.
        const masters::Item* item = world_.items.find(id);
        return item && item->type == type;
    }

    int found(int blockKind) const
    {
        // The limit holds for each block kind by itself, and a kind that was not reported counts
        // as 0.
        const auto count = report_.blocks.find(blockKind);
        return count == report_.blocks.end() ? 0 : std::min(count->second, kFindLimit);
    }

    // The roll is used as an index, so the list must not be empty: at() throws when there is no
    // such element.
    int anyOf(const std::vector<int>& ids) { return ids.at(context_.roll(static_cast<int>(ids.size()))); }

    /// Grants a reward, and lists it where the result screens look for its like.
    void give(const masters::Reward& reward)
    {
        grant(context_, reward);
        if (reward.type == RewardType::Item && isItem(reward.id, ItemType::Jewel))
            jewels_[reward.id] += reward.num;
        if (reward.type == RewardType::Item && isItem(reward.id, ItemType::EventPoint))
            eventPoints_[reward.id] += reward.num;
        // Each copy of a unit gets its own entry, not a count. A unit of soul level 3 is listed
        // with rarity 40003.
        for (int copy = 0; reward.type == RewardType::Unit && copy < reward.num; ++copy)
            newUnits_.push_back(
                {{"id", reward.id}, {"rarity", kSoulItemBase + world_.units.find(reward.id)->soulLevel()}});
    }

    void payForClears()
    {
        Json groups = Json::array();
        // Clears run from the mission that the dig began with down to the depth reached. With
        // chained goals at 100, 200 and 300, a dig that began with the second mission and reached
        // 250 clears only the second.
        for (const masters::Mission& mission : dungeon_.missions) {
            if (mission.index < run_.mission || mission.goalDepth > depth_)
                continue;
            cleared_.push_back(mission.index);
            exp_ += mission.exp;
            // Experience is earned by each clear, but rewards only by the first one, unless the
            // dungeon chains its missions: there they are paid every time.
            if (dungeon_.chainsMissions() || !progress_.hasCleared({dungeon_.id, mission.index})) {
                for (const masters::Reward& reward : mission.rewards)
                    give(reward);
                groups.push_back(mission.rewards);
            }
        }
        // Replaces the sum from the loop, and needs no clear. With 100 experience and a goal of
        // 50, a depth of 120 pays 100 * 120 / 50 = 240, and from depth 1000 on it stays at 2000.
        // Multiplying first keeps the share of an unfinished stretch.
        if (endless_)
            exp_ = mission_.exp * std::min(depth_, kEndlessExpLimit * mission_.goalDepth) / mission_.goalDepth;
        body_["completed_rewards"] = groups;
    }

    void payForBonus()
    {
        const masters::BonusMission& bonus = mission_.bonus;
        // A depth bonus is judged by depth_, which is already held to the goal, and the other
        // kinds by the value in the report. A target of 0 means that there is no bonus to achieve.
        const int value = bonus.kind == masters::BonusKind::Depth ? depth_ : report_.bonusValue;
        bonusAchieved_ = bonus.target > 0 && value >= bonus.target;
        // This goes through grant() and not give(), so jewels and units from a bonus appear under
        // "sub_mission_rewards" and not in the lists of finds.
        if (bonusAchieved_)
            grant(context_, bonus.rewards);
        body_["sub_mission_rewards"] = bonusAchieved_ ? bonus.rewards : masters::Rewards{};
    }

    void sellOre()
    {
        Json sold = Json::array();
        int coins = 0;
        // The added percentage is rounded down: 10 dug at 25 percent make 10 + 250 / 100 = 12,
        // which at a price of 5 sell for 60. Ids that are not ore are skipped.
        for (const auto& [id, dug] : report_.resources) {
            if (!isItem(id, ItemType::Ore))
                continue;
            // The dig shows the ore with what the party's skills add, but reports it without.
            const int num = dug + (run_.collectRates.contains(id) ? dug * run_.collectRates.at(id) / 100 : 0);
            // The lookup cannot fail, since isItem() has just found the id.
            const int rate = world_.items.find(id)->price;
            sold.push_back({{"id", id}, {"num", num}, {"rate", rate}, {"price", num * rate}});
            coins += num * rate;
        }
        give({RewardType::Coins, 0, coins});
        body_["coin"] = {{"num", coins}, {"resources", sold}};
    }

    void keepFinds()
    {
        // give() collects jewels for the answer but not materias, so these are listed here.
        Counts materias;
        for (const auto& [id, num] : report_.jewels) {
            if (num > 0 && isItem(id, ItemType::Jewel))
                give({RewardType::Item, id, num});
        }
        for (const auto& [id, num] : report_.materias) {
            if (num > 0 && isItem(id, ItemType::Materia)) {
                give({RewardType::Item, id, num});
                materias[id] = num;
            }
        }
        body_["new_materias"] = countsJson(materias);
    }

    void openChests()
    {
        Counts treasures;
        // The choices are drawn up afresh for each chest, so that a treasure from the chest before
        // counts as owned. Once nothing is left to choose, the remaining chests give nothing.
        for (int chest = 0; chest < found(kChestBlock); ++chest) {
            // Only artifacts are of use more than once.
            std::vector<int> choices = dungeon_.treasures;
            std::erase_if(choices,
                          [&](int id) { return !isItem(id, ItemType::Artifact) && player_.itemCount(id) > 0; });
            if (choices.empty())
                break;
            const int id = anyOf(choices);
            give({RewardType::Item, id, 1});
            ++treasures[id];
        }
        body_["new_treasures"] = countsJson(treasures);
    }

    /// The dungeon's units of that soul level, or of the nearest level that it has.
    std::vector<int> unitsOfSoul(int level) const
    {
        // If the dungeon has souls of levels 1, 3 and 4, a soul of level 2 is at distances 1, 1
        // and 2, so units of both level 1 and level 3 stay in the draw. dungeon_.souls must not be
        // empty, because std::ranges::min needs at least one element.
        const auto distance = [&](int id) { return std::abs(world_.units.find(id)->soulLevel() - level); };
        const int nearest = distance(std::ranges::min(dungeon_.souls, {}, distance));
        std::vector<int> units = dungeon_.souls;
        std::erase_if(units, [&](int id) { return distance(id) != nearest; });
        return units;
    }

    void wakeSouls()
    {
        // Levels 1 to 5 are block kinds 18 to 22. The limit of 30 applies to each level, so one
        // dig wakes 150 units at most.
        for (int level = 1; level <= kSoulLevels; ++level) {
            for (int soul = 0; soul < found(kChestBlock + level); ++soul)
                give({RewardType::Unit, anyOf(unitsOfSoul(level)), 1});
        }
    }

    bool freed(int uid) const { return std::ranges::count(report_.freedVictims, uid) > 0; }

    void payForRescues()
    {
        // A dig that was no rescue leaves "rescue" out of the answer altogether.
        if (run_.victims.empty())
            return;
        RescueBoard& board = currentRescueBoard(context_);
        Json victims = Json::array();
        Counts materials;
        // Only the victims noted in the run are looked at, so other ids in the report have no
        // effect.
        for (const int uid : run_.victims) {
            RescueRequest& request = board.requests.at(uid);
            // The player may have fallen somewhere else since the dig began.
            const bool stillHere = request.isAt(run_.dungeon, run_.mission);
            if (!freed(uid)) {
                // Adds 1 if the request still lies at this mission, and otherwise 0.
                request.failedAttempts += stillHere;
                continue;
            }
            // A victim who has moved on is not marked as rescued, but the player is still paid for
            // the one freed here.
            if (stillHere)
                rescue(context_, uid, player_, context_.now());
            victims.push_back(victimJson(context_, request));
            victims.back()["primary"] = uid == run_.victims.front();
            // The jewel that the dungeon lists with the largest number, the first of them on a
            // tie. Since it goes through give(), it shows in "new_jewels" as well as among the
            // materials.
            const int jewel = std::ranges::max(dungeon_.jewels, {}, &masters::Amount::num).id;
            give({RewardType::Item, jewel, 1});
            ++materials[jewel];
            ++rescues_;
        }
        const int souls = rescues_ * kSoulsPerRescue;
        give({RewardType::LegacySouls, 0, souls});
        // Success depends on the chosen victim, who comes first. Freeing only the others still
        // earns their jewels and souls.
        body_["rescue"] = {{"succeed", freed(run_.victims.front())},
                           {"victims", victims},
                           {"rewards", {{"classup_materials", countsJson(materials)}, {"legacy_soul", souls}}}};
    }

    bool dugWithFriend() { return run_.partner != 0 && isFriend(context_, run_.partner); }

    void payForPartner()
    {
        // Reads what payForClears() and payForRescues() have left, so it must run after both. A
        // dig with neither a clear nor a rescue earns no points, whoever the partner was.
        const bool succeeded = !cleared_.empty() || rescues_ > 0;
        const int points = !succeeded || run_.partner == 0 ? 0 : dugWithFriend() ? kFriendPoints : kStrangerPoints;
        give({RewardType::GachaPoints, 0, points});
        body_["friend_bonus"] = points;
    }

    // Called before the payments and again after them. The articles that are only in the second
    // set are the news.
    std::set<int> tradableArticles()
    {
        std::set<int> ids;
        for (const masters::TreasureSeries& series : world_.series) {
            if (series.type == masters::SeriesType::Article && canTrade(context_, series))
                ids.insert(series.id);
        }
        return ids;
    }

    /// Puts finished lithographs and vehicles together, and tells the map which series have news.
    void reportTreasures(const std::set<int>& itemsBefore, const std::set<int>& articlesBefore)
    {
        Json news{{"artifacts", Json::array()}, {"lithographs", Json::array()}, {"vehicles", Json::array()}};
        for (const int id : tradableArticles()) {
            if (!articlesBefore.contains(id))
                news["artifacts"].push_back(id);
        }
        for (const masters::TreasureSeries& series : world_.series) {
            if (series.type == masters::SeriesType::Article)
                continue;
            // Kept in a variable because the trade follows at once, and the answer must tell how
            // things stood before it.
            const bool complete = canTrade(context_, series);
            if (complete)
                grant(context_, makeTrade(context_, series));
            Json parts = Json::array();
            bool hasNews = complete;
            for (const int part : series.parts) {
                const bool owned = player_.itemCount(part) > 0;
                // New means owned now and not among the items known before the dig, so a further
                // copy of a known part is no news.
                const bool isNew = owned && !itemsBefore.contains(part);
                parts.push_back({{"id", part}, {"owned", owned}, {"new", isNew}});
                hasNews |= isNew;
            }
            if (hasNews) {
                news[series.type == masters::SeriesType::Vehicle ? "vehicles" : "lithographs"].push_back(
                    {{"id", series.id}, {"complete", complete}, {"parts", parts}});
            }
        }
        body_["treasureseries"] = news;
    }

    void countTowardsQuestsAndRanking()
    {
        // Only the metres below the starting depth count, not the depth itself: from 100 to 250
        // are 150.
        const int metres = depth_ - run_.startDepth;
        for (const int index : cleared_) {
            advanceQuests(context_, QuestGoal::ClearMission, 1, dungeon_.id, index);
            advanceQuests(context_, QuestGoal::ClearMissionToday, 1, dungeon_.id, index);
        }
        for (const auto& [kind, num] : report_.blocks)
            advanceQuests(context_, QuestGoal::BreakBlocks, num, kind);
        int monsters = 0;
        for (const auto& [id, num] : report_.monsters) {
            // A monster that the tables do not know counts neither for quests nor for the tally or
            // the ranking.
            if (num == 0 || !world_.monsters.find(id))
                continue;
            advanceQuests(context_, QuestGoal::DefeatMonsters, num, id);
            progress_.defeatedMonsters[id] += num;
            monsters += num;
        }
        // The flag serves as the amount, 1 or 0. The same holds for the dig with a friend below.
        advanceQuests(context_, QuestGoal::ClearBonus, bonusAchieved_, dungeon_.id, mission_.index);
        advanceQuests(context_, QuestGoal::Rescue, rescues_);
        advanceQuests(context_, QuestGoal::DigWithFriend, !cleared_.empty() && dugWithFriend());
        advanceQuests(context_, QuestGoal::DigMetres, metres);
        advanceQuests(context_, QuestGoal::GainEnergy, report_.energy);
        advanceQuests(context_, QuestGoal::UseSkills, report_.skillUses);
        advanceQuests(context_, QuestGoal::CriticalHits, report_.criticalHits);
        addRankingScore(context_, metres, monsters, rescues_);
    }

    void markProgress()
    {
        for (const int index : cleared_) {
            progress_.markCleared({dungeon_.id, index});
            // The game never reports these: the first tutorials end with the missions of the same number.
            if (dungeon_.id == kTutorialDungeon)
                finishTutorial(context_, index);
        }
        // A reference, so that the last line updates the stored record. The answer is written
        // first and carries the old best: with a best of 120 and a depth of 150 it sends 120 and
        // 150, and then 150 is stored.
        int& best = progress_.dungeons[dungeon_.id].bestDepth;
        body_["reached_depth"] = {best, depth_};
        best = std::max(best, depth_);
    }

    Context& context_;
    const World& world_;
    Player& player_;
    Progress& progress_;
    const DigRun& run_;
    const DigReport& report_;
    const masters::Dungeon& dungeon_;
    const masters::Mission& mission_;
    // Members are initialised in the order of their declaration. reachedDepth() reads the run, the
    // report, the dungeon, the mission and endless_, so depth_ has to stay below them all.
    const bool endless_;
    const int depth_;

    // Filled by payForClears(), and read for the partner's points, the quests and the progress.
    std::vector<int> cleared_; ///< Mission indices.
    bool bonusAchieved_ = false;
    int exp_ = 0;
    int rescues_ = 0;
    // Filled only by give(), and sent once all payments are made.
    Counts jewels_, eventPoints_;
    Json newUnits_ = Json::array();
    Json body_ = Json::object();
};

} // namespace

Json settleDig(Context& context, const DigRun& run, const DigReport& report)
{
    // Each call pays for the ore and the finds anew, so a run is to be settled once.
    return Settlement(context, run, report).settle();
}

} // namespace server
