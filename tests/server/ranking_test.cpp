/*
 * Follows the weekly ranking from the first metres dug to the result and the prize mail. Scores
 * come from digs sent by clients or, for a large crowd, are written straight into the server's
 * state. A week ends either by moving the clock past its rest time or by endRanking, and the tests
 * then compare the running list with the result of the week that has closed.
 */
#include "server/adventure/ranking.h"
#include "server/adventure_test.h"
#include "server/core/context.h"
#include "server/player/account.h"
#include "server/player/social.h"

namespace server {
namespace {

using testing::Contains;
using testing::IsEmpty;

class ServerRanking : public AdventureTest {
protected:
    // Serves ranking/list and ranking/result alike, as both answers carry their rows in the same
    // place.
    static Json rows(const WireClient& asker, const std::string& path) { return asker.call(path)["main"]["ranking"]; }
    static Json ownRow(const WireClient& asker, const std::string& path = "ranking/list")
    {
        return rowOf(rows(asker, path), asker.uid, "uid");
    }
    // Copies the mails out of the edit, so that the mailbox can be compared at two moments.
    std::vector<Mail> mails()
    {
        std::vector<Mail> copy;
        server->edit(client.uid, [&](Context& context) { copy = context.state<Mailbox>().mails; });
        return copy;
    }
};

TEST_F(ServerRanking, OrdersEverybodyByMetresDug)
{
    EXPECT_NE(newcomer("Fresh").call("ranking/list")["status"], 1);
    const Answer first = client.send("ranking/list");
    EXPECT_EQ(first.body["status"], 1);
    EXPECT_EQ(first.body["all_member_count"], 13);
    // The envelope gives the end as a string holding a point in time, the body gives the seconds
    // left; both must describe the same end.
    const Seconds left =
        std::stoll(first.envelope["now_event_overview"]["end_date"].get<std::string>()) - server->now();
    EXPECT_EQ(first.body["main"]["rest_time"], left);
    EXPECT_EQ(ownRow(client)["rank"], 0);

    const WireClient rival = logInStocked("Rival");
    // So deep down, the ring holds brook slimes.
    startDig(client, {9, 1}).end(8930, {{"monsters", amounts({{102, 900}})}});
    clear({2, 2});
    startDig(rival, {9, 1}).end(9000);
    // The score adds up over digs, as the first one alone ended at 8930.
    EXPECT_EQ(ownRow(client)["score"], "9000");
    EXPECT_EQ(ownRow(client)["rank"], 1);
    EXPECT_EQ(ownRow(rival)["rank"], 1);
    // Equal scores share a rank and use up the places they fill: two players at 9000 are both
    // first, and the next row is third.
    EXPECT_EQ(rows(client, "ranking/list")[2]["rank"], 3);
    EXPECT_THAT(column(client.call("ranking/list")["sub"], "uid"), Contains(client.uid));
}

// The game would show a week's title and time left behind its word that no ranking is being held.
TEST_F(ServerRanking, APlayerWhoMayNotTakePartYetIsShownNoWeek)
{
    const Answer answer = newcomer("Fresh").send("ranking/list");
    EXPECT_EQ(answer.body["status"], 2);
    EXPECT_FALSE(answer.body.contains("main"));
    EXPECT_FALSE(answer.envelope.contains("now_event_overview"));
    // A player who may take part does get the week, so its absence above is due to the newcomer.
    EXPECT_TRUE(client.send("ranking/list").envelope.contains("now_event_overview"));
}

TEST_F(ServerRanking, EndsWithItsWeekMailsThePrizeAndShowsTheResultOnce)
{
    // Looks at the ranking but digs nothing, and so must get no result when the week ends.
    const WireClient idle = logInStocked("Idle");
    idle.call("ranking/list");
    startDig(client, {9, 1}).end(9000);
    EXPECT_THAT(rows(client, "ranking/result"), IsEmpty());
    const std::size_t mailsBefore = mails().size();

    // Lands exactly on the end of the week, which is why the new one has its full seven days left
    // below.
    advance(client.call("ranking/list")["main"]["rest_time"]);
    EXPECT_THAT(rows(idle, "ranking/result"), IsEmpty());
    EXPECT_EQ(ownRow(client, "ranking/result")["score"], "9000");
    EXPECT_EQ(ownRow(client)["score"], "0");
    EXPECT_EQ(client.call("ranking/list")["main"]["rest_time"], 7 * kDay);
    client.call("ranking/done_result");
    EXPECT_THAT(rows(client, "ranking/result"), IsEmpty());

    const std::vector<Mail> all = mails();
    // Counts from the mails that were there before, and only after several requests have seen the
    // week closed, so a prize mailed once per request would be found here.
    EXPECT_EQ(std::count_if(
                  all.begin() + mailsBefore, all.end(),
                  [](const Mail& mail) { return Json(mail.presents) == Json(world().ranking.prizes.front().rewards); }),
              1);

    // A second week with a new score: the result put away before must not hide the next one.
    clear({1, 1});
    server->endRanking();
    EXPECT_EQ(ownRow(client, "ranking/result")["score"], "40");
}

// So that the game can spell every rank on its emblem.
TEST_F(ServerRanking, KeepsEachGroupUnderTwoHundred)
{
    client.call("ranking/list");
    int last = 0;
    for (int i = 0; i < 200; ++i) {
        server->edit(0, [&](Context& context) {
            const Player& player = createAccount(context, "crowd-" + std::to_string(i), "portal-" + std::to_string(i));
            // Scores run from 10 to 209 without a tie, so the crowd's order is definite.
            currentRanking(context).scores[player.uid] = {.uid = player.uid, .metres = 10 + i};
            last = player.uid;
        });
    }
    const Json first = client.call("ranking/list");
    EXPECT_EQ(first["group_no"], 1);
    EXPECT_EQ(first["all_member_count"], kRankingGroupLimit);
    server->edit(last, [&](Context& context) {
        const Ranking& ranking = currentRanking(context);
        EXPECT_EQ(rankingGroupOf(context, ranking, last), 2);
        EXPECT_LT(standings(context, ranking, context.now(), 2).size(), kRankingGroupLimit);
    });

    // The result is that of the group, with the ranks that it had.
    server->edit(client.uid, [](Context& context) { addRankingScore(context, 5, 0, 0); });
    // Read before the week closes, because the list starts over afterwards and would no longer
    // show this rank.
    const Json before = ownRow(client);
    server->endRanking();
    const Json result = client.call("ranking/result");
    EXPECT_EQ(result["group_no"], 1);
    EXPECT_EQ(rowOf(result["main"]["ranking"], client.uid, "uid")["rank"], before["rank"]);
}

} // namespace
} // namespace server
