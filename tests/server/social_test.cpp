/*
 * Plays friendships, mail, invitations, campaign codes and recommendations through WireClient
 * requests to a running server, and then checks that what the catalog refers to exists. The
 * fixture's client is the stocked account; a test that needs a fresh one overwrites client with a
 * newcomer. Since call() already expects envelope code 0, the refusals seen through it are read
 * from status, failed or error in the body, while send() is used where the envelope itself
 * refuses. State is arranged through change() or server->edit(), and advance() moves the server's
 * clock past delays.
 */
#include "common/store.h"
#include "server/catalog.h"
#include "server/player/simulated_players.h"
#include "server/player/social.h"
#include "server/server_test.h"
#include "server/world.h"

namespace server {
namespace {

using ServerSocial = ServerTest;

constexpr int kJewel = 70001;
constexpr int kMarigold = 1;
constexpr int kLodestar = 12; // Has no room for friends.

// Relies on the server listing the latest mail first. The entry is returned as a copy, because the
// answer it is picked from lives only until the end of the statement.
Json newestMail(const WireClient& client)
{
    return client.call("mail/list", {{"page", 1}})["data"][0];
}

bool listsFriend(const WireClient& client, int uid)
{
    const Json friends = client.call("friend/list");
    return std::any_of(friends.begin(), friends.end(), [&](const Json& entry) { return entry["user"]["uid"] == uid; });
}

TEST_F(ServerSocial, TwoPlayersMeetWriteAndPart)
{
    const WireClient other = newcomer("Other");
    // The same arguments serve the friend requests and the mail, so the friend requests carry a
    // message too.
    const Json toClient = {{"friend_uid", client.uid}, {"message", "Two\nlines"}};
    const Json toOther = {{"friend_uid", other.uid}, {"favorite", 1}};
    EXPECT_EQ(other.call("friend/search_by_code", {{"code", keys.friendCode}})["user"]["name"], "Tester");
    EXPECT_EQ(client.call("friend/search_by_code", {{"code", keys.friendCode}})["status"], 3);
    EXPECT_EQ(client.call("friend/search_by_code", {{"code", 5}})["status"], 1);
    EXPECT_GT(other.call("mail/send_to_friend", toClient)["status"], 0);

    EXPECT_EQ(other.call("friend/apply", toClient)["failed"], 0);
    // The failed field tells the cases apart: 0 for a request that was made, 2 while that request
    // is still open, and 1 further down, once the two are friends.
    EXPECT_EQ(other.call("friend/apply", toClient)["failed"], 2);
    // The refusal comes in the envelope, so this goes through send(); call() would report it as a
    // failure of the test.
    EXPECT_EQ(other.send("friend/add", toClient).code(), kNotAllowed) << "one cannot accept one's own request";
    const Json request = newestMail(client);
    EXPECT_EQ(request["type"], 3);
    client.call("friend/add", toOther);
    client.call("mail/delete", {{"mail_id", request["id"]}});
    EXPECT_TRUE(listsFriend(other, client.uid));
    EXPECT_EQ(other.call("friend/apply", toClient)["failed"], 1);
    EXPECT_EQ(client.call("friend/favorite", toOther)["user"]["favorite"], 1);

    // A line separator, a zero-width space, a right-to-left override and a delete character are
    // each refused with status 1. The plain line feed in toClient is accepted just below, so the
    // rule cannot be to refuse all control characters.
    for (const char* hidden : {"Two\u2028lines", "Two\u200Blines", "\u202Eseni", "Two\x7F"}) {
        EXPECT_EQ(other.call("mail/send_to_friend", {{"friend_uid", client.uid}, {"message", hidden}})["status"], 1)
            << hidden;
    }
    EXPECT_EQ(other.call("mail/send_to_friend", toClient)["status"], 0);
    EXPECT_EQ(newestMail(client)["message"], "Two\nlines");
    EXPECT_EQ(newestMail(client)["contents"], true);

    other.call("friend/delete", toClient);
    EXPECT_FALSE(listsFriend(client, other.uid));
    // The newest mail said true while the two were friends, so ending the friendship alone has to
    // turn its contents to false.
    EXPECT_EQ(newestMail(client)["contents"], false);
}

TEST_F(ServerSocial, SimulatedPlayersAnswerAfterAWhile)
{
    client = newcomer("Fresh");
    EXPECT_EQ(client.call("friend/apply", {{"friend_uid", kLodestar}})["failed"], 4);
    // A simulated player takes the request at once but accepts it only when the clock has moved by
    // kSimulatedAnswerDelay, hence the check on both sides of advance().
    EXPECT_EQ(client.call("friend/apply", {{"friend_uid", kMarigold}})["failed"], 0);
    EXPECT_FALSE(listsFriend(client, kMarigold));
    advance(kSimulatedAnswerDelay);
    EXPECT_TRUE(listsFriend(client, kMarigold));

    client.call("mail/send_to_friend", {{"friend_uid", kMarigold}, {"message", "Hello"}});
    // Kept before the clock moves, so that the reply can be recognised by its new id without
    // knowing its wording.
    const Json before = newestMail(client);
    advance(kSimulatedAnswerDelay);
    EXPECT_NE(newestMail(client)["id"], before["id"]);
    EXPECT_EQ(newestMail(client)["sender"]["user"]["name"], "Marigold");

    // A set drops repeats, so the comparison asks that both kinds occur and that no third one
    // does.
    std::set<std::string> kinds;
    for (const Json& partner : client.call("partner/list")) {
        EXPECT_NE(partner["user"]["uid"], client.uid);
        kinds.insert(partner["type"].get<std::string>());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"friend", "other"}));
}

TEST_F(ServerSocial, APresentWaitsForRoomAndIsReceivedOnce)
{
    server->edit(client.uid, [](Context& context) {
        sendPresent(context, context.uid(), "Gift", {{RewardType::Item, kJewel, 2}, {RewardType::Unit, 3, 1}});
    });
    const Json id = newestMail(client)["id"];
    const auto receive = [&](const WireClient& who) { return who.call("mail/receive", {{"mid", id}})["error"]; };

    // The present holds 2 jewels: 998 + 2 = 1000 is refused, while 997 + 2 = 999 fits.
    change([](Player& player) { player.items[kJewel] = 998; });
    EXPECT_EQ(receive(client), 20009);
    // Now the jewels fit but the box has no room for the unit, which has a code of its own.
    change([](Player& player) { player.items[kJewel] = 997, player.maxUnits = 1; });
    EXPECT_EQ(receive(client), 110005);
    change([](Player& player) { player.maxUnits = 300; });
    // Another account that names this mail's id gets the same code as the owner who asks a second
    // time.
    EXPECT_EQ(receive(newcomer("Other")), 110004);
    EXPECT_EQ(receive(client), 0);
    EXPECT_EQ(receive(client), 110004);
    // 997 + 2 = 999 shows that the refused attempts added no jewels and that the present was paid
    // out once.
    EXPECT_EQ(player().itemCount(kJewel), 999);

    // A page beyond the end is answered with the last page, here 2, and not with an empty one.
    const Json last = client.call("mail/list", {{"page", 9}});
    EXPECT_EQ(last["page"], 2);
    EXPECT_FALSE(last["data"].empty());
}

TEST_F(ServerSocial, AnInvitationRewardsBothOnce)
{
    const WireClient guest = newcomer("Guest");
    const Json code = {{"friend_code", std::to_string(keys.friendCode)}};
    EXPECT_EQ(client.call("invite/add", code)["error"], 220003);
    // The failed attempt must not use up the guest's single invitation, as the valid code has to
    // work right after it.
    EXPECT_EQ(guest.call("invite/add", {{"friend_code", "5"}})["error"], 90002);
    EXPECT_EQ(guest.call("invite/add", code), (Json{{"error", 0}, {"inviter_uid", client.uid}}));
    EXPECT_EQ(guest.call("invite/add", code)["error"], 220002);

    // One accepted invitation completes the first step and leaves the second open. The first
    // step's rewards reach the inviter by mail, so they are compared with what receiving that mail
    // yields.
    const Json progress = client.call("invite/progress")["progress"];
    EXPECT_EQ(progress[0]["completed"], true);
    EXPECT_EQ(progress[1]["completed"], false);
    EXPECT_EQ(client.call("mail/receive", {{"mid", newestMail(client)["id"]}})["received_contents"],
              progress[0]["rewards"]);
    EXPECT_EQ(newestMail(guest)["message"], catalog().invitedLetter.message);
}

TEST_F(ServerSocial, ACampaignCodeWorksOnceAndCannotBeGuessedAt)
{
    client = newcomer("Fresh");
    const auto use = [&](const char* id, const char* code) {
        return client.call("campaign/use", {{"campaign_id", id}, {"code", code}})["status"];
    };
    EXPECT_EQ(use("99", "LAMPLIGHT"), 130001);
    EXPECT_EQ(use("2", "DEEPER"), 130002);
    // Each of ten wrong codes is told to be wrong; after them even the right code is refused, with
    // 130006, until a day has passed.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(use("1", "DEEPER"), 130003);
    EXPECT_EQ(use("1", "LAMPLIGHT"), 130006);
    advance(kDay);
    // Lower case has to work as well, and the use still counts against the upper-case spelling on
    // the next line.
    EXPECT_EQ(use("1", "lamplight"), 0);
    EXPECT_EQ(use("1", "LAMPLIGHT"), 130004);
    EXPECT_EQ(client.call("campaign/list")[0]["can_use"], 0);
}

TEST_F(ServerSocial, TheToDoListIsUpdatedOnlyByNewEntries)
{
    change([](Player& player) { player.gachaPoints = 0; });
    // The first call only sets what later calls are compared with, so its own updated value is not
    // checked.
    client.call("recommend/list");
    EXPECT_EQ(client.call("recommend/list")["updated"], false);
    change([](Player& player) { player.gachaPoints = 1000; });
    EXPECT_EQ(client.call("recommend/list")["updated"], true);
}

TEST_F(ServerSocial, EverythingInTheCatalogExists)
{
    const Catalog& tables = catalog();
    std::vector<Reward> rewards = tables.invitedLetter.presents;
    // Takes a pointer to the member that holds the rewards, because the tables name it
    // differently: rewards in campaigns and invitation steps, presents in letters.
    const auto add = [&](const auto& rows, auto list) {
        for (const auto& row : rows)
            rewards.insert(rewards.end(), (row.*list).begin(), (row.*list).end());
    };
    add(tables.campaigns, &Catalog::Campaign::rewards);
    add(tables.inviteSteps, &Catalog::InviteStep::rewards);
    add(tables.welcomeLetters, &Catalog::Letter::presents);
    for (const Catalog::Offer& offer : tables.offers)
        rewards.push_back(offer.product);
    // Describing a reward looks it up in the world, so an entry that names something unknown shows
    // up as an exception.
    for (const Reward& reward : rewards)
        EXPECT_NO_THROW(describe(world(), reward)) << Json(reward);

    EXPECT_EQ(tables.products.size(), common::kStoreProducts.size());
    for (const Catalog::SimulatedPlayer& row : tables.players)
        EXPECT_FALSE(row.replies.empty()) << row.name;
    for (const Json& news : client.call("infomation/list"))
        EXPECT_NE(client.call("infomation/detail", {{"info_id", news["info_id"]}})["body"], "");

    // Every JPEG file begins with the bytes FF D8, so an error page or another picture format
    // fails here.
    const auto expectJpeg = [&](const std::string& path) {
        EXPECT_TRUE(httpGet(server->origin() + "/assets/" + path).text.starts_with("\xFF\xD8")) << path;
    };
    const Json offers = client.call("gacha/list")["gachas"];
    for (const Json& offer : offers)
        expectJpeg(offer["background_image"]);
    for (const Catalog::Banner& banner : tables.banners) {
        expectJpeg(banner.picture);
        // Read as an implication: a banner of type 5 must name an existing gacha and one of type 6
        // an existing news entry, while other types pass unchecked.
        EXPECT_TRUE(banner.type != 5 || world().gachas.find(banner.subject));
        EXPECT_TRUE(banner.type != 6 || tables.news.find(banner.subject));
    }
}

} // namespace
} // namespace server
