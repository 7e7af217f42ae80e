#include "common/encoding.h"
#include "server/adventure/dig_bounds.h"
#include "server/adventure/dig_run.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/rewards.h"
#include "server/player/stamina.h"
#include "server/player/tutorials.h"
#include "server/player/units.h"

#include <algorithm>

namespace server {
namespace {

struct ContinueOffer {
    int type;
    int price;
    int life;
    int energy;
};

constexpr int kFull = -1;
// The first is the one continue that an endless or chained dig allows; other digs choose among the rest.
constexpr std::array<ContinueOffer, 4> kContinueOffers{
    {{1, 3, kFull, kFull}, {2, 1, 50, 20}, {3, 2, 150, 50}, {4, 3, 999, kFull}}};

// The dig has room for this many.
constexpr std::size_t kVictimLimit = 30;
constexpr int kRunNumbers = 1'000'000'000;

// The game hashes its own JSON text less the white space, and keeps the keys in the order in which it got them. That
// text equals ours as long as the dungeon holds nothing but integers, lists and objects that are not empty.
std::string dungeonDigest(const Json& dungeon)
{
    return common::md5Hex(dungeon.dump());
}

/// The game writes the missions' keys in the order of their numbers, where ours would put "10" before "2".
std::string resultDigest(const DigRun& run, const Json& blocks)
{
    nlohmann::ordered_json proof{{"hash", run.digest}, {"blocks", ""}};
    if (blocks.is_object() && !blocks.empty()) {
        std::map<int, const Json*> missions;
        for (const auto& mission : blocks.items())
            missions[toInteger(mission.key())] = &mission.value();
        proof["blocks"] = nlohmann::ordered_json::object();
        for (const auto& [index, counts] : missions)
            proof["blocks"][std::to_string(index)] = *counts;
    }
    return common::md5Hex(proof.dump());
}

Json segmentJson(const masters::Segment& segment)
{
    Json templates = Json::array();
    for (const masters::Amount& laid : segment.templates)
        templates.push_back({{"id", laid.id}, {"length", laid.num}});
    Json blocks = Json::array();
    for (const masters::Amount& block : segment.blocks)
        blocks.push_back({{"id", block.id}, {"probability", block.num}});
    return {{"environment", segment.environment},
            {"templates", templates},
            {"block_probabilities", blocks},
            {"color_probabilities", Json::array()}};
}

Json dungeonJson(Call& call, const DigRun& run, const masters::Mission& mission)
{
    const masters::Shaft& shaft = *call.world().shafts.find(run.dungeon);
    Json segments = Json::array();
    for (const masters::Segment& segment : shaft.segments)
        segments.push_back(segmentJson(segment));
    return {{"id", run.dungeon},
            // Makes the digest this run's own.
            {"run", call.roll(kRunNumbers)},
            {"mission",
             {{"index", mission.index},
              {"from", run.startDepth},
              {"to", mission.goalDepth},
              {"reached_depth", call.state<Progress>().in(run.dungeon).bestDepth}}},
            {"breakpoints", {shaft.background, 0, 0, 0, shaft.loop}},
            {"segments", segments}};
}

/// The master rows of the player's own members, once the party is found to be allowed.
std::vector<const masters::Unit*> checkedParty(Call& call)
{
    std::vector<std::string> members = call.args.texts("units");
    require(members.size() == Player::kDeckSize + 1, "a party has five places");
    // The last is the partner's.
    members.pop_back();
    std::erase(members, "");
    require(!members.empty(), "the party is empty");
    std::vector<const masters::Unit*> party;
    int cost = 0;
    for (const std::string& id : members) {
        require(std::ranges::count(members, id) == 1, "a unit is in the party twice");
        party.push_back(&masterOf(call.world(), required(call.player().findUnit(id), "no such unit")));
        cost += party.back()->cost;
    }
    require(cost <= call.world().userLevel(call.player().level).maxDeckCost, "the party costs too much");
    return party;
}

std::map<int, int> collectRatesOf(const World& world, const std::vector<const masters::Unit*>& party)
{
    constexpr int kCollectRateEffect = 100;
    std::map<int, int> rates;
    for (const masters::Unit* member : party) {
        const masters::Skill* skill = world.skills.find(member->passiveSkill);
        if (!skill)
            continue;
        for (const masters::SkillEffect& effect : {skill->first, skill->second}) {
            if (effect.type == kCollectRateEffect)
                rates[effect.target] += effect.value;
        }
    }
    return rates;
}

/// Enters the chosen victim and the others of that mission in the run, and answers them as the game reads them.
Json placeVictims(Call& call, DigRun& run, int chosen)
{
    std::vector<RescueRequest> requests = answerableRequests(call);
    std::erase_if(requests, [&](const RescueRequest& request) { return !request.isAt(run.dungeon, run.mission); });
    std::ranges::stable_partition(requests, [&](const RescueRequest& request) { return request.uid == chosen; });
    require(!requests.empty() && requests.front().uid == chosen, "nobody of that id is waiting there");
    requests.resize(std::min(requests.size(), kVictimLimit));

    Json victims = Json::array();
    for (const RescueRequest& request : requests) {
        run.victims.push_back(request.uid);
        victims.push_back(victimJson(call, request));
        victims.back()["primary"] = request.uid == chosen;
    }
    return victims;
}

void payEntry(Call& call, const masters::Dungeon& dungeon, const masters::Mission& mission)
{
    const auto owns = [&](int id) { return call.player().itemCount(id) > 0; };
    require(dungeon.vehicles.empty() || std::ranges::any_of(dungeon.vehicles, owns), "a vehicle is needed");
    // The game says when the tutorial is over, so only its own dungeon goes free until then.
    const bool free = dungeon.id == kTutorialDungeon && !call.player().isPastTutorial();
    require(free || spendStamina(call, mission.stamina), "not enough stamina");
}

/// A player's first dig to a victim's call is free; one who comes back to the same call pays as for any dig.
void payRescue(Call& call, const masters::Dungeon& dungeon, const masters::Mission& mission, int victim)
{
    const Seconds posted = currentRescueBoard(call).requests.at(victim).posted;
    auto [tried, first] = call.state<RescueHistory>().freeDigs.try_emplace(victim, posted);
    if (!first && tried->second != posted)
        tried->second = posted;
    else if (!first)
        payEntry(call, dungeon, mission);
}

Json start(Call& call)
{
    const masters::Dungeon& dungeon =
        required(call.world().dungeons.find(call.args.integer("dm_id")), "no such dungeon");
    const masters::Mission& mission = required(dungeon.mission(call.args.integer("mission_index")), "no such mission");
    require(isPlayable(call, dungeon, mission), "the mission is closed");
    std::vector<const masters::Unit*> party = checkedParty(call);

    DigRun run;
    run.dungeon = dungeon.id;
    run.mission = mission.index;
    run.startDepth = mission.startDepth;
    if (const int partner = call.args.integer("huid"); partner != call.uid() && call.findPlayer(partner))
        run.partner = partner;
    if (run.partner != 0)
        party.push_back(&masterOf(call.world(), call.findPlayer(run.partner)->leader()));
    run.collectRates = collectRatesOf(call.world(), party);
    notePartySkills(call.world(), run, party);
    run.started = call.now();

    // A restart costs nothing, nor does the first dig to a rescue.
    Json victims = Json::array();
    if (call.args.has("restart")) {
        const RescueRequest& own = ownRescueRequest(call);
        require(own.status == RescueStatus::Rescued && own.isAt(dungeon.id, mission.index),
                "nobody came to the rescue");
        run.restart = true;
        run.startDepth = own.depth;
    } else if (call.args.has("v_id") && call.args.integer("v_id") > 0) {
        victims = placeVictims(call, run, call.args.integer("v_id"));
        payRescue(call, dungeon, mission, run.victims.front());
    } else {
        payEntry(call, dungeon, mission);
    }

    Json prices = Json::array();
    for (const ContinueOffer& offer : kContinueOffers) {
        prices.push_back({{"continue_type", offer.type},
                          {"price", offer.price},
                          {"hitpoint", offer.life},
                          {"energy", offer.energy}});
    }
    Json body{{"dungeon", dungeonJson(call, run, mission)},
              {"victims", victims},
              {"rescue", nextRescueTime(call)},
              {"continue_prices", prices},
              {"sub_mission_rewards", mission.bonus.rewards}};
    if (const masters::BonusMission& bonus = mission.bonus; bonus.target > 0)
        body["sub_mission"] = {{"type", bonus.kind}, {"id", bonus.id}, {"value", bonus.target}};
    run.digest = dungeonDigest(body["dungeon"]);
    call.state<DigRun>() = run;
    return body;
}

/// The run that the request is about, once the request has proved that it comes from that run.
DigRun& provenRun(Call& call)
{
    DigRun& run = call.state<DigRun>();
    require(run.dungeon != 0 && run.dungeon == call.args.integer("dm_id") &&
                run.mission == call.args.integer("mission_index"),
            "that dig is not under way");
    require(call.args.has("blocks"), "the blocks are missing");
    require(call.args.text("hash") == resultDigest(run, call.args.json().at("blocks")), "the digest is wrong");
    return run;
}

/// A restart is used up only now, so that it is not lost with a dig that the game never got to end.
void close(Call& call, DigRun& run)
{
    if (RescueRequest& own = ownRescueRequest(call); run.restart && own.status == RescueStatus::Rescued)
        own.status = RescueStatus::None;
    run = {};
}

Json end(Call& call)
{
    DigRun& run = provenRun(call);
    std::vector<std::string> cuts;
    const DigReport report =
        boundedReport(call.world(), run, call.now() - run.started, DigReport::read(call.args), cuts);
    if (!cuts.empty()) {
        std::string note = "more than the dig holds: " + cuts.front();
        for (auto cut = cuts.begin() + 1; cut != cuts.end(); ++cut)
            note += "; " + *cut;
        call.notes.push_back(std::move(note));
    }
    Json body = settleDig(call, run, report);
    close(call, run);
    return body;
}

Json retire(Call& call)
{
    DigRun& run = provenRun(call);
    for (const int uid : run.victims) {
        RescueRequest& request = currentRescueBoard(call).requests.at(uid);
        request.failedAttempts += request.isAt(run.dungeon, run.mission);
    }
    close(call, run);
    return emptyBody();
}

Json buyContinue(Call& call)
{
    DigRun& run = provenRun(call);
    const auto offer = std::ranges::find(kContinueOffers, call.args.integer("continue_type"), &ContinueOffer::type);
    require(offer != kContinueOffers.end(), "no such continue");
    const masters::Dungeon& dungeon = required(call.world().dungeons.find(run.dungeon), "no such dungeon");
    const bool onlyOnce = dungeon.chainsMissions() || dungeon.kind == masters::DungeonKind::Endless;
    require(!(onlyOnce && run.continued), "this dungeon allows one continue");

    if (!spend(call.player(), {masters::RewardType::OmbryCoins, 0, offer->price}))
        return {{"success", false}};
    run.continued = true;
    return {{"success", true}, {"hitpoint", offer->life}, {"energy", offer->energy}};
}

} // namespace

Endpoints dungeonEndpoints()
{
    return {
        {"dungeon/start", start}, {"dungeon/end", end}, {"dungeon/retire", retire}, {"dungeon/continue", buyContinue}};
}

} // namespace server
