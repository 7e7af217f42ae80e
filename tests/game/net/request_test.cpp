/*
 * These tests cover the way from an entity to the bytes of a request, and from a server's answer
 * back to a plain body. A request body is scrambled and encoded into "vb", its digest goes into
 * "vh", and the header holding both is encrypted as the "dd" part of the form. The proxy and the
 * game manager are singletons, so a test that changes an address or mode does so for every user of
 * them.
 */
#include "driver/bare_game.h"
#include "engine/base/digest.h"
#include "game/net/response_body.h"
#include "game/net/vn_crypt.h"
#include "game/net/vn_http_request.h"
#include "game/net/vn_json.h"
#include "game/platform/calvero_portal_controller.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using testing::HasSubstr;

TEST(HttpProxy, FramesARequestByteForByte)
{
    test::BareGame game;
    VnHttpProxy& proxy = VnHttpProxy::getInstance();
    proxy.setApiUrlBase("http://host/api/");
    game.user().settmpName("Ada");
    const auto request = proxy.makeHttpRequest(game.user(), VnAPI::UserChangeName);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->url, "http://host/api/user/change_name");

    // The sealed header differs with its content, so it is cut out of the request: from the last
    // blank line to the next carriage return. This relies on the sealed text having none.
    const std::size_t start = request->body.rfind("\r\n\r\n") + 4;
    const std::string sealed = request->body.substr(start, request->body.find('\r', start) - start);
    // The form is compared whole, with both lengths and the last boundary line, which has no
    // closing hyphens.
    EXPECT_EQ(request->body,
              "--vnBoundary\r\nContent-Disposition: form-data; name=\"ss\"\r\nContent-Length: 0\r\n\r\n\r\n"
              "--vnBoundary\r\nContent-Disposition: form-data; name=\"dd\"\r\nContent-Length: " +
                  std::to_string(sealed.size()) + "\r\n\r\n" + sealed + "\r\n--vnBoundary\r\n");

    // Undoes the layers from the outside in. The order of the keys is checked as well.
    const engine::Value header = VnJson::JSONObjectWithString(VnCrypt::decrypt(sealed));
    std::string keys;
    for (const auto& entry : header.dictionary())
        keys += entry.key + " ";
    EXPECT_EQ(keys, "os_name os_ver dev_model req_id device_type uid ent_id vm cp_env vb vh ");
    const std::string body = proxy.decodeScramble(engine::decodeBase64(header["vb"].string()));
    EXPECT_THAT(body, HasSubstr("Ada"));
    // The digest is taken over the readable body, before scrambling and Base64.
    EXPECT_EQ(header["vh"].string(), engine::md5Hex(body));

    // The user entity has no request for this API, so none is made. A pattern whose step names key
    // 0 is refused when it brings no keys.
    EXPECT_FALSE(proxy.makeHttpRequest(game.user(), VnAPI::GachaDraw));
    EXPECT_FALSE(proxy.setCurrentPattern({.operations = {common::ScramblePattern::kXor, 0}}));
}

TEST(HttpProxy, AppliesTheServerInformationOnlyWhenItArrives)
{
    test::BareGame game;
    const VnGameManager& manager = VnGameManager::getInstance();
    game.server().setMode("sandbox", "submit");
    game.connect();
    EXPECT_TRUE(manager.isUnderReview());
    EXPECT_THAT(CalveroPortalController::getRegisterURL(), HasSubstr("/sandbox/ntv/51/reg/top?UUID=&type=2"));

    // The changed mode takes effect with the connection that follows, and replaces both earlier
    // flags.
    game.server().setMode("", "submit\n");
    game.connect();
    EXPECT_TRUE(manager.isProduction());
    EXPECT_FALSE(manager.isUnderReview());

    VnHttpProxy& proxy = VnHttpProxy::getInstance();
    const std::string base = proxy.getApiUrlBase();
    // A page that is not there and an address that is not HTTP must both fail and leave the base
    // address in use untouched.
    for (const std::string& source : {game.server().origin() + "/nothing", std::string("file:///etc/passwd")}) {
        VnHttpProxy::setDefaultSourceURL(source);
        EXPECT_FALSE(game.setupServerInformation(game.assets()));
        EXPECT_EQ(proxy.getApiUrlBase(), base);
    }
}

// There is one row. A negative index, as a damaged settings file may hold, would leave no address to ask.
TEST(HttpProxy, ChoosesOnlyAServerSourceThatExists)
{
    test::BareGame game;
    VnHttpProxy& proxy = VnHttpProxy::getInstance();
    EXPECT_EQ(VnHttpProxy::getUrlInfoNums(), 1);
    EXPECT_EQ(VnHttpProxy::getApiSettingName(1), "");
    // With one row, 1 lies just past the end and -1 before the start; both must show the same row
    // as 0.
    for (const int index : {1, -1, 0}) {
        proxy.setServerSourceIndex(index);
        EXPECT_EQ(proxy.getSettingServerName(), "本番環境") << index;
    }
}

TEST(ResponseBody, CutsTheFirstBalancedValue)
{
    // The cut starts at the first bracket and ends where the depth returns to 0, so the third
    // brace of the first case is left off. Brackets inside strings do not count, nor does an
    // escaped quote end a string. A value that never closes is kept to the end of the text, even
    // after a lone backslash.
    const std::pair<const char*, const char*> cases[] = {
        {R"(あ.{"a":{"い":1}}}x)", R"({"a":{"い":1}})"},
        {R"([[1],{"a":2}] {})", R"([[1],{"a":2}])"},
        {R"({"name":"\"}\\","b":"{"} })", R"({"name":"\"}\\","b":"{"})"},
        {R"(x{"open":"\)", R"({"open":"\)"},
        {"no brackets", ""},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(cutJsonText(text), kept);
}

TEST(ResponseBody, IsUnwrappedOnlyWithItsDigestAndNeverOverAPlainOne)
{
    const test::BareGame game;
    const std::string payload = engine::encodeBase64(VnHttpProxy::getInstance().encodeScramble("[7]"));
    // Takes the response by value, so each case unwraps a dictionary of its own.
    const auto bodyOf = [](engine::Dictionary response) {
        unwrapResponseBody(response);
        return response["body"];
    };
    EXPECT_EQ(bodyOf({{"vb", payload}, {"vh", ""}}).at(0).integer(), 7);
    // The payload is the same as above; without "vh" it is left wrapped and there is no body.
    EXPECT_TRUE(bodyOf({{"vb", payload}}).isNone());
    EXPECT_TRUE(bodyOf({{"vb", "AAAA"}, {"vh", ""}}).isNone());
    // A body that is already there wins over the wrapped 7.
    EXPECT_EQ(bodyOf({{"vb", payload}, {"vh", ""}, {"body", 1}}).integer(), 1);
}

} // namespace
} // namespace velorn
