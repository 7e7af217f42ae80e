/*
 * Covers calls for help from a lost dig: who sees them, who answers them, and what the freed
 * player gets. A call is made while the dig is open, then waits until another player digs down to
 * it, a simulated player answers it or it expires. Delay, cooldown and lifetime run on the
 * server's clock, so the tests step it to one second before a limit and then onto it.
 */
#include "server/adventure/rescues.h"
#include "server/adventure_test.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerRescue : public AdventureTest {
protected:
    // The numbers travel as strings. The leader is read from the server's state, so that it fits
    // the account that calls.
    Json callArguments(const WireClient& caller, masters::MissionRef mission, int depth)
    {
        return {{"dm_id", std::to_string(mission.dungeon)},
                {"mission_index", std::to_string(mission.index)},
                {"depth", std::to_string(depth)},
                {"um_id", std::to_string(stateOf(caller.uid).leader().masterId)},
                {"message", "Hurry"}};
    }

    /// Loses a dig at once and calls for help from `depth`. Answers the seconds for which the server turns the call
    /// down.
    int fall(const WireClient& caller, masters::MissionRef mission, int depth)
    {
        const Dig dig = startDig(caller, mission);
        // The call has to go out before the dig ends, as it belongs to a dig under way. Ending at
        // the start depth then loses the dig without a metre gained.
        const Json answer = caller.call("victim/add", callArguments(caller, mission, depth));
        dig.end(world().mission(mission)->startDepth);
        return answer["timeleft"];
    }

    static RescueStatus statusOf(const WireClient& caller) { return caller.call("victim/check")["victim"]["status"]; }
};

TEST_F(ServerRescue, OnePlayerFreesAnotherWhoThenRestartsFromThatDepth)
{
    const WireClient freed = logInStocked("Freed");
    const WireClient missed = logInStocked("Missed");
    EXPECT_EQ(fall(freed, {4, 2}, 100), 0);
    advance(1);
    fall(missed, {4, 2}, 149);

    EXPECT_THAT(client.call("map/rescue")["dm_ids"], ElementsAre(4));
    EXPECT_EQ(rowOf(client.call("map/list", {{"mm_id", 1}})["dungeons"], 4)["rescue_mode"], true);
    const Json victim = client.call("victim/list", {{"dm_id", 4}})["dungeon"]["victims"]["2"];
    EXPECT_EQ(victim["username"], "Freed");
    EXPECT_EQ(victim["depth"], 100);

    const Player before = player();
    // Ends at 80, short of the 100 where the victim waits. The attempt fails and appears as
    // failed_num 1 in the victim's log.
    const Json failure = startDig(client, {4, 2}, {{"v_id", freed.uid}}).end(80);
    EXPECT_EQ(failure["rescue"]["succeed"], false);
    const Dig dig = startDig(client, {4, 2}, {{"v_id", freed.uid}});
    EXPECT_THAT(column(dig.start["victims"], "primary"), ElementsAre(true, false));
    // Missed called from 149 but is placed higher up in this dig.
    EXPECT_LT(dig.start["victims"][1]["depth"], 140) << "clear of the goal";
    // The claim also names uid 1, yet the answer lists Freed alone. Missed was in the dig too, but
    // is not claimed and goes on waiting.
    const Json result = dig.end(100, {{"v_ids", {freed.uid, 1}}});
    EXPECT_EQ(result["rescue"]["succeed"], true);
    EXPECT_THAT(column(result["rescue"]["victims"], "uid"), ElementsAre(freed.uid));
    EXPECT_EQ(player().legacySouls - before.legacySouls, result["rescue"]["rewards"]["legacy_soul"]);
    EXPECT_EQ(player().stamina, before.stamina - world().mission({4, 2})->stamina) << "only the first dig is free";

    EXPECT_EQ(statusOf(missed), RescueStatus::Waiting);
    EXPECT_EQ(statusOf(freed), RescueStatus::Rescued);
    const Json log = freed.call("victim/logs")["logs"].at(0);
    EXPECT_EQ(log["rescued_by_user"]["uid"], client.uid);
    EXPECT_EQ(log["failed_num"], 1);

    const Json restart{{"restart", "true"}};
    const int stamina = stateOf(freed.uid).stamina;
    // A restart holds for the mission of the call only. This refusal must not use it up, since the
    // next line still needs it.
    EXPECT_EQ(freed.send("dungeon/start", startArguments(freed, {4, 3}, restart)).code(), kNotAllowed);
    const Dig again = startDig(freed, {4, 2}, restart);
    EXPECT_EQ(again.start["dungeon"]["mission"]["from"], 100);
    EXPECT_EQ(stateOf(freed.uid).stamina, stamina);
    again.end(150);
    EXPECT_EQ(statusOf(freed), RescueStatus::None);
    // The restart is spent once its dig has ended, so a second one is refused.
    EXPECT_EQ(freed.send("dungeon/start", startArguments(freed, {4, 2}, restart)).code(), kNotAllowed);
}

TEST_F(ServerRescue, SimulatedPlayersAnswerAfterAWhileButCannotDigDeep)
{
    fall(client, {4, 1}, 30);
    advance(kSimulatedRescueDelay - 1);
    EXPECT_EQ(statusOf(client), RescueStatus::Waiting);
    advance(1);
    EXPECT_EQ(statusOf(client), RescueStatus::Rescued);
    EXPECT_EQ(client.call("victim/logs")["logs"].at(0)["deck_info"].size(), 4u);

    skipThrough({5, 1});
    // The cooldown counts from the first call, and the delay of the simulated rescue has already
    // passed since then. The refused call leaves the first one's status as it was.
    EXPECT_EQ(fall(client, {5, 2}, 400), kRescueCooldown - kSimulatedRescueDelay);
    EXPECT_EQ(statusOf(client), RescueStatus::Rescued);
    advance(kRescueCooldown);
    EXPECT_EQ(fall(client, {5, 2}, 400), 0);
    // Here the answer is the moment from which a call is possible again, not the seconds left as
    // in fall.
    EXPECT_EQ(startDig(client, {1, 1}).start["rescue"], server->now() + kRescueCooldown);
    advance(kRescueLifetime - 1);
    // The call from 400 is still waiting long after the delay that sufficed for the one from 30.
    EXPECT_EQ(statusOf(client), RescueStatus::Waiting);
    advance(1);
    EXPECT_EQ(statusOf(client), RescueStatus::Expired);
}

TEST_F(ServerRescue, SimulatedPlayersCallForHelpAtMostOnceAnHour)
{
    int rescued = 0;
    for (Json ids; !(ids = client.call("map/rescue")["dm_ids"]).empty();) {
        const Json victim = client.call("victim/list", {{"dm_id", ids[0]}})["dungeon"]["victims"].front();
        startDig(client, {victim["dm_id"], victim["mission_index"]}, {{"v_id", victim["uid"]}})
            .end(victim["depth"], {{"v_ids", {victim["uid"]}}});
        // Also bounds the loop: a server that kept offering new calls would fail at the fourth
        // rescue instead of running on.
        ASSERT_LE(++rescued, 3);
    }
    EXPECT_EQ(rescued, 3);
    advance(kHour);
    EXPECT_EQ(client.call("map/rescue")["updated"], true);
}

TEST_F(ServerRescue, ThereIsNoneBeforeItIsUnlockedOrOutsideAnOrdinaryDig)
{
    const WireClient fresh = newcomer("Fresh");
    // Leaves a call waiting, so that there is one which the newcomer is not told about.
    fall(client, {1, 1}, 20);
    EXPECT_THAT(fresh.call("map/rescue")["dm_ids"], IsEmpty());
    // With a dig under way, the refusal is not for want of one.
    startDig(fresh, {1, 1});
    EXPECT_EQ(fresh.send("victim/add", callArguments(fresh, {1, 1}, 20)).code(), kNotAllowed);

    // Lets the cooldown of the first call pass, so that it cannot be the reason for the refusals
    // below.
    advance(kRescueCooldown);
    EXPECT_EQ(client.send("victim/add", callArguments(client, {4, 4}, 339)).code(), kNotAllowed);
    startDig(client, {9, 1});
    EXPECT_EQ(client.send("victim/add", callArguments(client, {9, 1}, 20)).code(), kNotAllowed);
}

} // namespace
} // namespace server
