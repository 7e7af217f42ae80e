/*
 * Plays the game client, and a browser for the web pages, against a running server to check what
 * an account can do: take a name, collect bonuses, regain stamina, buy, move to another device and
 * sign up. Requests travel over the wire, while the fixture's helpers read or set the player's
 * state directly. Tests move the server's clock with advance(), so waits, cycles and calendar days
 * are checked exactly. Many checks depend on the requests before them, so the order of calls
 * within a test matters.
 */
#include "common/encoding.h"
#include "common/settings.h"
#include "common/store.h"
#include "server/player/stamina.h"
#include "server/server_test.h"
#include "server/world.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using ServerAccount = ServerTest;
using testing::HasSubstr;
using testing::Not;

/// The address of the page's link with that label.
std::string linkTo(const std::string& page, const std::string& label)
{
    // The label fixes the closing quote of the address, and the nearest quote before it is the
    // opening one, so other links on the page do not matter.
    const std::size_t end = page.find("\">" + label + "</a>");
    EXPECT_NE(end, std::string::npos) << label << " in " << page;
    const std::size_t begin = page.rfind('"', end - 1) + 1;
    std::string address = page.substr(begin, end - begin);
    // The page writes each ampersand of an address as five characters, which must become one again
    // before the request: /x?a=1&#38;b=2 turns into /x?a=1&b=2.
    for (std::size_t at = 0; (at = address.find("&#38;")) != std::string::npos;)
        address.replace(at, 5, "&");
    return address;
}

Json purchase(const std::string& data, const std::string& signature)
{
    // The name is that of row 6 whatever the receipt says, which lets a test tell that the credit
    // follows the receipt. Callers sign the plain text, before the encoding and the newline.
    return {{"product_name", common::kStoreProducts[6].id},
            {"receipt", common::encodeBase64(data) + '\n'},
            {"signature", signature}};
}

TEST_F(ServerAccount, ANameIsJudgedAndKeptAsTyped)
{
    WireClient fresh(server->origin());
    fresh.regist("device");
    // "Wren" is a simulated player's name.
    const std::pair<const char*, int> refused[] = {
        {" ", 10007},         {"\u3000\u00A0", 10007}, {"elevenchars", 10007},   {"a\tb", 10008},
        {"Ann\x7F", 10008},   {"Ann\u0085", 10008},    {"A\u200Bnn", 10008},     {"\uFEFFAnn", 10008},
        {"\u202Enna", 10008}, {"Anne\u0301", 10008},   {"Ann\U000E0041", 10008}, {"Wren", 10011},
        {"Wr\u0435n", 10011}, {"\uFF37ren", 10011},
    };
    // 10007 answers a name that is blank or longer than ten characters, 10008 one with control,
    // invisible or combining characters, and 10011 one that is taken, even when spelled with a
    // Cyrillic or full-width letter.
    for (const auto& [name, status] : refused)
        EXPECT_EQ(fresh.call("user/change_name", {{"name", name}})["status"], status) << name;
    EXPECT_EQ(fresh.call("user/data")["name"], "");
    EXPECT_EQ(fresh.login().envelope["extra"]["no_name"], 1);

    // Ten characters, the longest length accepted, but 22 bytes in UTF-8, so the limit must count
    // characters. The quote, brace and backslash would come back changed if they were not escaped
    // on the way.
    const std::string name = "\"}\\深い穴の底で'";
    EXPECT_EQ(fresh.call("user/change_name", {{"name", name}})["status"], 0);
    EXPECT_EQ(fresh.call("user/data")["name"], name);
    EXPECT_EQ(fresh.login().envelope["extra"]["no_name"], 0);

    // A name in one script is kept as it is, and the same name with look-alike letters of another is taken.
    WireClient other(server->origin());
    other.regist("other-device");
    EXPECT_EQ(other.call("user/change_name", {{"name", "Ирина Åse"}})["status"], 0);
    EXPECT_EQ(fresh.call("user/change_name", {{"name", "Иpинa Åse"}})["status"], 10011);
    // The wide space U+3000 counts as the plain one, so this is the same name again.
    EXPECT_EQ(fresh.call("user/change_name", {{"name", "Ирина\u3000Åse"}})["status"], 10011);
}

TEST_F(ServerAccount, BonusesWaitForTheTutorialAndComeOnceADay)
{
    client = newcomer("Fresh");
    EXPECT_FALSE(client.login().body.contains("bonus"));
    // Tutorial ids start at 1 and the list at 0, hence entry 13 for id 14.
    EXPECT_EQ(client.call("tutorial/complete", {{"tm_id", 14}})["tutorials"][13]["is_read"], true);
    EXPECT_EQ(client.call("tutorial/complete", {{"tm_id", 14}})["reward"], Json::array());

    const Json before = belongings();
    const Json bonus = client.call("bonus/receive")["bonus"];
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0], (Json{{"id", 1}, {"day", 1}, {"rewards", world().dailyBonus[0]}}));
    const Json granted = belongings();
    EXPECT_NE(granted, before);

    client.call("bonus/read", {{"lbsm_id", 2}});
    // A bonus stays in the login's answer until "bonus/read" names it. Only bonus 2 has been read
    // here, so bonus 1 remains, and showing it again pays nothing more.
    EXPECT_EQ(client.login().body["bonus"], Json::array({bonus[0]})) << "not shown yet";
    client.call("bonus/read", {{"lbsm_id", 1}});
    EXPECT_FALSE(client.login().body.contains("bonus"));
    EXPECT_EQ(belongings(), granted);

    Json last;
    // A multiple of the daily calendar's length, and no less than the length of the other one.
    // Were they 7 and 3 days long, the last login would fall on day 22, which is day 1 of the
    // fourth daily round.
    const std::size_t days = world().dailyBonus.size() * world().commemorationBonus.size();
    for (std::size_t day = 0; day < days; ++day) {
        advance(kDay);
        last = client.login().body["bonus"];
    }
    EXPECT_EQ(last, Json::array({bonus[0]})) << "the daily calendar starts over, the other has ended";
}

TEST_F(ServerAccount, StaminaComesBackByTheCycleAndCanBeBought)
{
    const int full = client.call("user/recovery_stamina")["max_value"];
    EXPECT_EQ(client.call("shop/stamina_full_charge")["error"], 170003);
    // An hour at full stamina must not be saved up, or it would count towards the recovery after
    // the spending below.
    advance(kHour);
    server->edit(client.uid, [](Context& context) { EXPECT_TRUE(spendStamina(context, 10)); });

    // The 20 seconds beyond the first cycle must survive the request in between. Two cycles and 20
    // seconds give back 2 of the 10 points, hence full - 8, and the next point is due 20 seconds
    // sooner than a whole cycle.
    advance(kStaminaCycle + 20);
    client.call("user/data");
    advance(kStaminaCycle);
    const Json report = client.call("user/recovery_stamina");
    EXPECT_EQ(report["now_value"], full - 8);
    EXPECT_EQ(report["next_sec"], kStaminaCycle - 20);

    EXPECT_EQ(client.call("shop/stamina_full_charge")["error"], 0);
    EXPECT_EQ(client.call("user/recovery_stamina")["next_sec"], 0);
}

TEST_F(ServerAccount, AReceiptIsCreditedOnceAndByItsOwnProduct)
{
    const std::string data = common::Receipt::issue(common::kStoreProducts[1].id).text();
    const std::string dearer = common::Receipt::issue(common::kStoreProducts[6].id).text();
    const std::string signature = common::signReceipt(data);
    const Json before = belongings();
    // The signature belongs to the cheaper receipt, so it does not fit this text, and nothing may
    // be credited.
    EXPECT_EQ(client.call("charge/verify", purchase(dearer, signature))["status"], 2);
    EXPECT_EQ(belongings(), before);

    const Json product = client.call("charge/list")[1];
    // Worked out before the purchase, because free_gold is the balance afterwards: what the player
    // holds now plus the product's free part.
    const Json granted = {{"status", 4},
                          {"pay_gold", product["pay_value"]},
                          {"free_gold", player().freeGold + product["free_value"].get<int>()}};
    EXPECT_EQ(client.call("charge/verify", purchase(data, signature)), granted);
    // The same account gets the same answer for a repeated receipt, without a second credit;
    // another account gets status 3.
    EXPECT_EQ(client.call("charge/verify", purchase(data, signature)), granted);
    EXPECT_EQ(newcomer("Other").call("charge/verify", purchase(data, signature))["status"], 3);
    // One credit of row 1. A second credit would have doubled the sum.
    EXPECT_EQ(client.call("user/data")["charge_this_month"], 500);
}

TEST_F(ServerAccount, AMinorHasAMonthlyLimit)
{
    const auto setBirth = [&](const char* text) {
        return client.send("user/birth_year_month", {{"birth_year_month", text}}).code();
    };
    const auto startPurchase = [&](int row) {
        return client.send("charge/start", {{"product_name", common::kStoreProducts[row].id}}).code();
    };
    for (const char* bad : {"1899-12", "2015-13", "2999-01", "May 99", "20x5-01"})
        EXPECT_NE(setBirth(bad), 0) << bad;
    EXPECT_EQ(setBirth("2015-04"), 0);
    // Once accepted, the month of birth cannot be changed, so the limit cannot be lifted by naming
    // an earlier year.
    EXPECT_EQ(setBirth("1980-04"), kNotAllowed);
    EXPECT_EQ(client.call("user/data")["max_charge_this_month"], 5000);

    EXPECT_EQ(startPurchase(5), 0);
    const std::string data = common::Receipt::issue(common::kStoreProducts[5].id).text();
    client.call("charge/verify", purchase(data, common::signReceipt(data)));
    // The limit is applied when a purchase starts. Row 5 was allowed on its own, but with its
    // receipt credited not even row 0 fits into the month.
    EXPECT_EQ(startPurchase(0), kNotAllowed);
    // No month is longer than 31 days, so this reaches another calendar month from any date.
    advance(31 * kDay);
    EXPECT_EQ(startPurchase(0), 0);
}

TEST_F(ServerAccount, MovesToAnotherDeviceByThePortalsLinks)
{
    // The markup in the name must reach the portal's page escaped.
    client.call("user/change_name", {{"name", "<i>Ann"}});
    const std::string portal = server->origin() + "/ntv/51/";
    std::string page = httpGet(portal + "reg/top?type=2&UUID=" + keys.deviceId).text;
    EXPECT_THAT(page, Not(HasSubstr("<i>")));
    page = httpGet(linkTo(page, "Get a transfer code")).text;
    // Skips the 7 characters of the marker itself, then takes the code as displayed, with spaces
    // that are not part of it.
    std::string code = page.substr(page.find("\"code\">") + 7, 14);
    std::erase(code, ' ');

    WireClient moved(server->origin());
    const Json ids = {{"udid", "new-device"}, {"varnex_uuid", "new-portal"}};
    const std::string entry = portal + "update/top?type=2&UUID=new-portal";
    // Issuing a new code has made the account's earlier one void.
    EXPECT_THAT(httpGet(entry + "&confirm=1&code=" + keys.transferCode).text, HasSubstr("No account has this code"));
    EXPECT_EQ(moved.call("user/inherit", ids)["status"], 2);

    page = httpGet(entry).text;
    // Each digit is a link on the page that the previous digit led to, so the pages have to be
    // followed in order.
    for (const char digit : code)
        page = httpGet(linkTo(page, {digit})).text;
    httpGet(linkTo(page, "Move the account"));
    moved.call("user/inherit", ids);
    // A repeated request gets the full answer again, so a client that lost the first one can still
    // finish the move.
    EXPECT_EQ(moved.call("user/inherit", ids), (Json{{"status", 1}, {"uid", client.uid}, {"udid", "new-device"}}));

    moved.uid = client.uid;
    moved.deviceId = "new-device";
    EXPECT_EQ(moved.login().code(), 0);
    EXPECT_NE(client.send("user/data").code(), 0);
    EXPECT_NE(client.login().code(), 0);
    EXPECT_THAT(httpGet(entry + "&code=" + code).text, HasSubstr("No account has this code"));
}

TEST_F(ServerAccount, WrongTransferCodesFromOneAddressWaitLongerAndLonger)
{
    const std::string entry = server->origin() + "/ntv/51/update/top?type=2&UUID=new-portal&code=";
    const auto tryCode = [&](const std::string& code) { return httpGet(entry + code).text; };
    std::string wrong = keys.transferCode;
    // Changing just the last digit keeps the length and makes sure that the code differs from the
    // right one.
    wrong.back() = wrong.back() == '0' ? '1' : '0';

    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(tryCode(wrong), HasSubstr("No account has this code")) << i;
    // While the wait lasts even the right code is not looked at.
    EXPECT_THAT(tryCode(keys.transferCode), HasSubstr("Please try again in 4 seconds."));
    advance(4);
    EXPECT_THAT(tryCode(wrong), HasSubstr("No account has this code"));
    // The sixth wrong code doubled the wait to 8 seconds, so 1 is left after 7. Asking during the
    // wait does not prolong it.
    advance(7);
    EXPECT_THAT(tryCode(keys.transferCode), HasSubstr("Please try again in 1 second."));
    advance(1);
    EXPECT_THAT(tryCode(keys.transferCode), HasSubstr("Move the account"));

    // Doubling on from 8 seconds twelve times would give 32768 seconds, so the 60 minutes below
    // are a ceiling. An hour between the tries lets each of them count.
    for (int i = 0; i < 12; ++i) {
        advance(kHour);
        tryCode(wrong);
    }
    EXPECT_THAT(tryCode(keys.transferCode), HasSubstr("Please try again in 60 minutes."));
    // A day without a wrong code forgets them, and the code itself has not lapsed.
    advance(kDay);
    EXPECT_THAT(tryCode(keys.transferCode), HasSubstr("Move the account"));
}

TEST_F(ServerAccount, SignUpsFromOneAddressWaitLongerAndLonger)
{
    const auto signUp = [&](int i) {
        return WireClient(server->origin()).regist("device-" + std::to_string(i)).code();
    };
    // Ten sign-ups pass without a wait. The next wait is one minute and the one after it two, and
    // the refused attempts 10 and 12 add nothing to them.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(signUp(i), 0) << i;
    EXPECT_EQ(signUp(10), kNotAllowed);
    advance(kMinute);
    EXPECT_EQ(signUp(11), 0);
    advance(kMinute);
    EXPECT_EQ(signUp(12), kNotAllowed);
    advance(kMinute);
    EXPECT_EQ(signUp(13), 0);
    advance(kDay);
    for (int i = 14; i < 24; ++i)
        EXPECT_EQ(signUp(i), 0) << i;
}

TEST_F(ServerAccount, TheSupportPageShowsOnlyATagWithItsDigest)
{
    const std::string address = server->origin() + "/support/main.php?la=en&id=51";
    // The digest covers the salt followed by the tag, so it fits this one tag and not OD78.
    const std::string digest = common::md5Hex(std::string(common::settings::kInquirySalt) + "OD77");
    EXPECT_THAT(httpPost(address, "tagName=OD77&k=" + digest).text, HasSubstr("OD77"));
    EXPECT_THAT(httpPost(address, "tagName=OD78&k=" + digest).text, Not(HasSubstr("OD78")));
}

} // namespace
} // namespace server
