/*
 * Tests how requests are carried rather than what they do: sessions, repeats, faults, malformed
 * input, downloads and addresses. The difference between prepare with post and plain send matters
 * throughout: posting prepared bytes again repeats the same request, while send makes a new one
 * each time. Faults are ordered with inject before the request they should hit, and start replaces
 * the fixture's server, after which a test that needs a player logs in again unless the data was
 * kept.
 */
#include "driver/file_size_limit.h"
#include "driver/temporary_directory.h"
#include "server/server_test.h"

#include <filesystem>
#include <future>

namespace server {
namespace {

using ServerProtocol = ServerTest;
using Kind = Fault::Kind;

// Costs 5 gold and adds one unit, which is how the tests below see whether a request was applied,
// and how often.
const Json kOneDraw = {{"gg_id", 1}, {"ggm_id", 1}, {"pay_type", 2}, {"draw_num", 1}};

TEST_F(ServerProtocol, TheEnvelopeHasWhatTheGameSortsBy)
{
    const std::string origin = server->origin();
    EXPECT_EQ(httpGet(server->informationUrl()).text,
              origin + "/api/," + origin + "/assets/," + origin + "/maintenance,production,");

    const Json envelope = client.send("user/data").envelope;
    EXPECT_EQ(envelope["ent_id"], 7);
    EXPECT_EQ(envelope["date"], server->now());
    EXPECT_EQ(envelope["expect_cp"], (Json{{"prg_min", 2}, {"prg_now", 2}, {"data", 1}}));
    EXPECT_EQ(client.send("user/preset").code(), 9004);
}

TEST_F(ServerProtocol, ANewDayIsAnnouncedUntilTheNextLogin)
{
    const auto announced = [&] { return client.send("user/data").envelope["extra"]["date_change"] == 1; };
    EXPECT_FALSE(announced());
    // Enough to carry the server's clock past the change of day.
    advance(13 * kHour);
    EXPECT_TRUE(announced());
    // Asked twice, because being told must not clear the notice; only a login does.
    EXPECT_TRUE(announced());
    client.login();
    EXPECT_FALSE(announced());
}

TEST_F(ServerProtocol, ARepeatedRequestIsAppliedOnceEvenAcrossARestart)
{
    const test::TemporaryDirectory directory;
    // A directory of its own keeps the data, so that the server started further down finds what
    // this one stored.
    start({.dataDirectory = directory.path()});
    client = logInStocked("Keeper");
    const Player before = player();

    const std::string bytes = client.prepare(kOneDraw);
    // The request is carried out and only its answer is lost, the case in which a client has to
    // try again without knowing what happened.
    server->inject({Kind::DropAfter});
    EXPECT_FALSE(client.post("gacha/draw", bytes).http.complete);
    const Answer second = client.post("gacha/draw", bytes);

    start({.dataDirectory = directory.path()});
    // The same text down to the last byte: the stored answer is sent again, not a new draw. The
    // unit it names is the one the player really has.
    EXPECT_EQ(client.post("gacha/draw", bytes).http.text, second.http.text);
    EXPECT_EQ(player().gold(), before.gold() - 5);
    EXPECT_EQ(player().units.back().id, second.body["new_units"][0]["id"]);
    EXPECT_EQ(client.call("unit/list").size(), before.units.size() + 1);

    // Enough other requests to push the stored answer out. The old bytes are then refused, since
    // applying them could charge the player twice.
    for (int i = 0; i < 70; ++i)
        client.call("shop/list");
    EXPECT_EQ(client.post("gacha/draw", bytes).code(), kNotAllowed);
    EXPECT_EQ(player().gold(), before.gold() - 5);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(directory.path() + "/server.sqlite").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(ServerProtocol, AnAnswerCutShortBreaksOffAfterPartOfItsBodyAndTheSameRequestIsAppliedOnce)
{
    client = logInStocked("Snipped");
    // The answer can be lost after the draw was made or without it being made. The client sees the
    // same in both rounds and sends the same bytes again.
    for (const bool applied : {true, false}) {
        SCOPED_TRACE(applied ? "applied" : "not applied");
        const Player before = player();
        const std::string bytes = client.prepare(kOneDraw);
        // The value is a percentage of the body: at 50, the first half of the text arrives.
        server->inject({.kind = Kind::CutShort, .value = 50, .applied = applied});
        const HttpAnswer cut = client.post("gacha/draw", bytes).http;
        EXPECT_FALSE(cut.complete);
        EXPECT_FALSE(cut.text.empty());
        EXPECT_EQ(player().gold(), before.gold() - (applied ? 5 : 0));

        const Answer whole = client.post("gacha/draw", bytes);
        ASSERT_TRUE(whole.http.complete);
        EXPECT_EQ(whole.code(), 0);
        EXPECT_EQ(player().gold(), before.gold() - 5);
        EXPECT_EQ(player().units.size(), before.units.size() + 1);
        // Only in this round do both texts come from the same draw; in the other one the draw is
        // made when the request is repeated.
        if (applied) {
            EXPECT_EQ(cut.text, whole.http.text.substr(0, whole.http.text.size() / 2));
        }
    }
}

TEST_F(ServerProtocol, AFullDiskIsSaidSoAndTheSameRequestGoesThroughOnceThereIsRoom)
{
    const test::TemporaryDirectory directory;
    start({.dataDirectory = directory.path()});
    client = logInStocked("Crammed");
    const Player before = player();

    const std::string bytes = client.prepare(kOneDraw);
    {
        // The limit lasts to the end of this block, and the repeat needs it gone. That repeat also
        // shows that the failure is not kept as the answer to these bytes, or it would come back
        // instead of the draw.
        const test::FileSizeLimit full(0);
        EXPECT_EQ(client.post("gacha/draw", bytes).code(), static_cast<int>(ErrorCode::StorageFull));
    }
    EXPECT_EQ(player().gold(), before.gold());
    EXPECT_EQ(client.post("gacha/draw", bytes).code(), 0);
    EXPECT_EQ(player().gold(), before.gold() - 5);
}

TEST_F(ServerProtocol, ALostLoginOrPatternDoesNotLockThePlayerOut)
{
    // The copy receives the new session and the original does not, just as if the answer to the
    // login had been lost on its way. After that the same is done with a lost pattern alone.
    WireClient abandoned = client;
    abandoned.login();
    abandoned.renewPattern();
    abandoned = client;
    abandoned.renewPattern();

    // Keeps the session from before the two logins that follow.
    const WireClient first = client;
    EXPECT_EQ(client.login().code(), 0);
    EXPECT_EQ(client.login().code(), 0);
    client.call("user/data");
    EXPECT_EQ(first.send("user/data").code(), -1) << "two logins later, the session is over";
}

TEST_F(ServerProtocol, NobodyActsForAnotherUser)
{
    const Json before = belongings();
    // A thief with a valid session of their own, who merely writes another player's uid into the
    // requests.
    WireClient thief = newcomer("Thief");
    thief.uid = client.uid;
    EXPECT_EQ(thief.send("gacha/draw", kOneDraw).code(), kSessionLost);
    EXPECT_EQ(thief.login().code(), kAccountUnknown);

    WireClient sessionless(server->origin());
    sessionless.uid = client.uid;
    EXPECT_EQ(sessionless.send("gacha/draw", kOneDraw).code(), kSessionLost);
    // Knowing the session is not enough without its key. Which error comes back is left open, as
    // long as it is one.
    sessionless.session = client.session;
    EXPECT_NE(sessionless.send("gacha/draw", kOneDraw).code(), 0) << "the session without its key";
    EXPECT_EQ(belongings(), before);
}

TEST_F(ServerProtocol, GarbageIsRefusedAndChangesNothing)
{
    const Json before = belongings();
    // Starts from a correct header and spoils a single field, so that the refusal can only be due
    // to that field.
    const auto headerWith = [&](const char* key, Json value) {
        Json header = client.header(kOneDraw.dump());
        header[key] = std::move(value);
        return header;
    };
    // First spoiled fields and a header that is no object, then sound headers around bad bodies.
    // The number 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, and 1.5 would become
    // 1 if rounded down; both would then pass as a single draw. The 100,000 open brackets would
    // exhaust the stack of a parser that calls itself for each level.
    const Json headers[] = {
        headerWith("vh", std::string(32, '0')),
        headerWith("vb", "***"),
        headerWith("vm", 1),
        headerWith("uid", Json::array()),
        Json::array(),
        client.header("{\"ggm_id\":"),
        client.header("[1]"),
        client.header("{}"),
        client.header("{\"a\":\"\xFF\"}"),
        client.header(std::string(100'000, '[')),
        client.header(R"({"ggm_id":1,"pay_type":2,"draw_num":4294967297})"),
        client.header(R"({"ggm_id":1,"pay_type":2,"draw_num":1.5})"),
    };
    // All of them are sealed properly, so it is the content that is refused; the index in the
    // message tells which one.
    for (const Json& header : headers)
        EXPECT_EQ(client.post("gacha/draw", client.seal(header)).code(), kMalformed) << &header - headers;

    const std::string whole = client.prepare(kOneDraw);
    EXPECT_EQ(client.post("gacha/draw", whole.substr(0, whole.size() - 40)).code(), kSessionLost);
    EXPECT_EQ(client.post("gacha/draw", "nonsense").http.status, 400);
    EXPECT_EQ(httpPost(server->origin() + "/api/gacha/draw", "a=b").status, 400);
    EXPECT_EQ(belongings(), before);
}

TEST_F(ServerProtocol, OrderedFaultsStrikeOnceAndApplyNothing)
{
    const Json before = belongings();
    // The call to shop/list in between must succeed: a fault waits for its own path and is not
    // used up by other requests.
    const auto draw = [&](Fault fault) {
        fault.path = "gacha/draw";
        server->inject(fault);
        client.call("shop/list");
        return client.send("gacha/draw", kOneDraw);
    };
    EXPECT_FALSE(draw({Kind::DropBefore}).http.complete);
    EXPECT_EQ(draw({Kind::Maintenance}).http.status, 503);
    EXPECT_EQ(draw({Kind::ErrorCode, 10006}).code(), 10006);
    EXPECT_EQ(draw({Kind::WrongKey}).code(), -1);
    EXPECT_EQ(draw({.kind = Kind::PlainText, .text = "[]"}).envelope, Json::array());
    EXPECT_EQ(draw({.kind = Kind::Body, .text = R"({"error":9})"}).body["error"], 9);
    EXPECT_EQ(belongings(), before);
    // The last fault was used up as well, so the same draw now goes through.
    EXPECT_EQ(client.call("gacha/draw", kOneDraw)["error"], 0);
}

TEST_F(ServerProtocol, ADelayHoldsUpNeitherOtherRequestsNorTheStop)
{
    // An hour, far longer than the test may take, so it passes only if the delay is broken off.
    server->inject({.kind = Kind::Delay, .value = 3'600'000, .path = "user/data"});
    auto held = std::async(std::launch::async, [this] { return client.send("user/data"); });
    client.call("shop/list");
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Stopping has to release the request that is still held; otherwise this line or the next
    // would wait for the rest of the hour.
    server.reset();
    held.wait();
}

TEST_F(ServerProtocol, DownloadsStayInsideTheirFolder)
{
    const test::TemporaryDirectory directory;
    const std::string secret = directory.write("secret.txt", "secret");
    directory.write("www/repo.android.v", "17");
    directory.write("www/banner/a.jpg", "picture");
    start({.webDirectory = directory.path() + "/www"});

    const std::string base = server->origin() + "/assets/";
    // A number in front of the path is skipped, so 3/ and 1/ lead to the same file.
    EXPECT_EQ(httpGet(base + "3/repo.android.v").text, "17");
    EXPECT_EQ(httpGet(base + "banner/a.jpg").text, "picture");
    // Steps upwards, plain and encoded behind a number, an absolute path, a folder and a missing
    // file all get the same answer, so nothing is revealed about what exists.
    for (const std::string& path : {std::string("../secret.txt"), std::string("1/%2e%2e/secret.txt"), secret,
                                    std::string("banner"), std::string("missing.jpg")})
        EXPECT_EQ(httpGet(base + path).status, 404) << path;

    // A replacement wins over the file of the same name on disk.
    server->replaceDownload("repo.android.v", "broken");
    EXPECT_EQ(httpGet(base + "1/repo.android.v").text, "broken");
}

TEST_F(ServerProtocol, ADownloadServesAFewSeparatePartsOrTheWholeFileOnce)
{
    // Byte i is letter i % 26, so an expected part can be worked out from its offset: bytes 10 and
    // 11 are "kl".
    std::string file;
    for (int i = 0; i < 1000; ++i)
        file += static_cast<char>('a' + i % 26);
    server->replaceDownload("effect.android.zip", file);
    // Asks for the whole file forty times, which would be 40,000 bytes if each range were served
    // by itself.
    std::string forty = "bytes=0-";
    for (int i = 1; i < 40; ++i)
        forty += ",0-";

    struct Case {
        std::string range;
        long status;
        std::string body; ///< Empty for a body of several parts, each of which is in `parts`.
        std::vector<std::string> parts = {};
    };
    // Ranges that overlap or touch are joined first: 0-3, 2-5 and 6-7 become 0-7. Ends past the
    // file are clipped and ranges wholly beyond it dropped; if none is left, the status is 416.
    // Five separate parts are too many, and the whole file is sent with status 200.
    const Case cases[] = {
        {forty, 206, file},
        {"bytes=0-1,3-4,6-7,9-10,12-13", 200, file},
        {"bytes=0-3,2-5,6-7", 206, "abcdefgh"},
        {"bytes=-3", 206, file.substr(997)},
        {"bytes=990-5000", 206, file.substr(990)},
        {"bytes=0-1,10-11,2000-", 206, "", {"ab", "kl"}},
        {"bytes=2000-", 416, ""},
    };
    for (const Case& one : cases) {
        const HttpAnswer answer = httpGet(server->origin() + "/assets/effect.android.zip", {"Range: " + one.range});
        EXPECT_EQ(answer.status, one.status) << one.range;
        if (one.parts.empty()) {
            // Compared outside the macro so that a failure prints the size and not a thousand
            // letters.
            EXPECT_TRUE(answer.text == one.body) << one.range << ": " << answer.text.size() << " bytes";
            continue;
        }
        EXPECT_LT(answer.text.size(), 1000u) << one.range;
        // Each part stands between the blank line that ends its own headers and the line break
        // before the next boundary.
        for (const std::string& part : one.parts)
            EXPECT_NE(answer.text.find("\r\n\r\n" + part + "\r\n"), std::string::npos) << one.range << ' ' << part;
    }
}

TEST_F(ServerProtocol, TheAddressesHandedOutAreWhereTheConnectionCameNotWhatTheRequestSays)
{
    const std::string base = server->origin();
    // The Host header is chosen by whoever sends the request, so the addresses must be built from
    // the connection instead.
    const HttpAnswer information = httpGet(server->informationUrl(), {"Host: elsewhere.example:80"});
    EXPECT_TRUE(information.text.starts_with(base + "/api/," + base + "/assets/," + base + "/maintenance,"))
        << information.text;
    const HttpAnswer page = httpGet(base + "/ntv/51/update/top?UUID=x", {"Host: elsewhere.example:80"});
    EXPECT_EQ(page.text.find("elsewhere"), std::string::npos);
    EXPECT_NE(page.text.find(base + "/ntv/51/update/top?UUID=x"), std::string::npos);
}

TEST_F(ServerProtocol, TwoServersShareNeitherAPortNorAFile)
{
    const test::TemporaryDirectory directory;
    start({.dataDirectory = directory.path()});
    // The last colon is the one before the port; the first belongs to the scheme.
    const int port = std::stoi(server->origin().substr(server->origin().rfind(':') + 1));
    EXPECT_FALSE(GameServer::start({.port = port}));
    EXPECT_FALSE(GameServer::start({.dataDirectory = directory.path()}));
    // The parent is a regular file, so no directory can be created below it and the start has to
    // fail.
    EXPECT_FALSE(GameServer::start({.dataDirectory = directory.write("file", "") + "/below"}));
}

} // namespace
} // namespace server
