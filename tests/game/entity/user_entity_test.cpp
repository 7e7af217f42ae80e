/*
 * These tests feed server answers to the account entity and check what it then holds, what it
 * writes to the settings, which request it would send next and which Java calls it made. Session,
 * cipher key and scramble pattern are read back through the proxy, a singleton that every entity
 * here shares. A second entity in the same test therefore sees the first one's proxy state unless
 * it is cleared. A restart is played by building another entity, which restores itself from the
 * settings.
 */
#include "engine/io/settings_store.h"
#include "game/entity/entity_test.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_charge_manager.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class UserEntity : public EntityTest {
protected:
    // Hands the entity a stamina report as if the server had sent it. The cycle stays at 300
    // seconds a point, while `next` is the wait for the first point alone and may be shorter.
    void reportStamina(int value, int next, int max = 100)
    {
        const engine::Dictionary report{
            {"now_value", value}, {"max_value", max}, {"next_sec", next}, {"cycle_sec", 300}};
        user.fetchResponseBody({{"body", report}}, VnAPI::UserRecoveryStamina);
    }

    VnUserEntity user;
    VnHttpProxy& proxy = VnHttpProxy::getInstance();
};

// The steps in "sq" are read two digits at a time: 01 00 02 00, with the odd 9 at the end dropped.
// The empty list in "sh" is dropped too, so index 0 means [1, 0].
constexpr const char* kPattern = R"({"ke": ["key"], "sh": [[], [1, 0]], "sq": "010002009"})";

TEST_F(UserEntity, IdentityAndConnectionSurviveARestart)
{
    // Saved before the ids exist, the account leaves the setting empty; the same call after both
    // ids are made fills it.
    user.saveCoreDataToUserDefault();
    EXPECT_EQ(engine::settings_store::get("cdc"), "");
    user.makeNewUDID();
    user.makeNewVarnexUUID();
    user.saveCoreDataToUserDefault();
    EXPECT_NE(engine::settings_store::get("cdc"), "");

    // The uid stands beside the body, not in it, so the whole response is passed. "bb" comes back
    // below as the cipher key and "ss" as the session.
    user.fetchResponseBody(json(R"({"uid": 42, "body": {"bb": "secret", "ss": "session"}})").dictionary(),
                           VnAPI::UserRegist);
    answer(user, VnAPI::UserScramble, kPattern);
    // The name holds a quote, a brace and a backslash, which break the stored text if it is not
    // escaped. The coins are there to show that they are not stored: they read 0 after the
    // restart.
    answer(user, VnAPI::UserData, R"({"name": "a\"}\\", "code": 1234, "coin": 5})");
    std::vector<std::string> keys;
    const engine::Dictionary stored = user.encodeToDictionary().value_or(engine::Dictionary());
    for (const auto& entry : stored)
        keys.push_back(entry.key);
    // ElementsAre also fixes the order, so moving or adding a stored field fails here.
    EXPECT_THAT(keys, ElementsAre("kkk", "ccc", "uid", "udid", "varnex_uuid", "did", "varnex_tag_name", "code",
                                  "invite_uid", "name", "spt", "shoud_down_load", "boot_count"));
    // Without this the checks on the proxy would pass on what the first entity left there, whether
    // or not anything was restored.
    proxy.resetSessionAndCipherKey();
    proxy.setCurrentPattern({});

    // The test saves nothing itself after the answers, so what is restored here was stored while
    // they were handled.
    const VnUserEntity restarted;
    EXPECT_EQ(request(restarted, VnAPI::UserLogin), R"({"udid":")" + user.getUDID() + R"(","uid":"42"})");
    EXPECT_EQ(restarted.getName(), "a\"}\\");
    EXPECT_EQ(restarted.getInviteCodeDigitString(), "000001234");
    EXPECT_EQ(restarted.getCoin(), 0);
    EXPECT_EQ(proxy.session(), "session");
    EXPECT_EQ(proxy.cipherKey(), "secret");
    EXPECT_EQ(restarted.getScrambleType(), VnHttpProxy::kScrambleWithCurrent);
    EXPECT_THAT(proxy.currentPattern().operations, ElementsAre(1, 0, 2, 0));
    EXPECT_THAT(proxy.currentPattern().permutations, ElementsAre(ElementsAre(1, 0)));

    user.resetID();
    EXPECT_EQ(user.getUserId(), 0);
    EXPECT_EQ(user.getScrambleType(), VnHttpProxy::kScrambleWithDefault);
    EXPECT_EQ(proxy.session(), "");
}

TEST_F(UserEntity, ABrokenPatternIsNeitherUsedNorSaved)
{
    // In turn: a step that needs a key without any key, an empty key, a place 5 in a permutation
    // of two, and a last step 02 without its index.
    for (const char* broken : {R"({"sq": "0200"})", R"({"ke": [""], "sq": "0200"})",
                               R"({"sh": [[0, 5]], "sq": "0100"})", R"({"ke": ["k"], "sq": "020002"})",
                               // A place that is not a number reads 0, which leaves no permutation.
                               R"({"sh": [["1", 0]], "sq": "0100"})"})
        answer(user, VnAPI::UserScramble, broken);
    // The stored form is checked like an answer: steps are given, but both lists that they could
    // draw on are empty.
    user.decodeJson(R"({"spt": {"mar": ["1", "3"], "xar": [], "sar": []}})");

    EXPECT_EQ(user.getScrambleType(), VnHttpProxy::kScrambleWithDefault);
    EXPECT_FALSE(proxy.currentPattern().isSet);
    EXPECT_FALSE(user.encodeToDictionary().value_or(engine::Dictionary()).contains("spt"));
}

TEST_F(UserEntity, APatternIsKeptOnlyWithItsSession)
{
    // Built before anything is saved, so that it starts without the account and takes only what
    // decodeDictionary gives it.
    VnUserEntity restarted;
    user.fetchResponseBody(json(R"({"uid": 42, "body": {"bb": "secret", "ss": "session"}})").dictionary(),
                           VnAPI::UserRegist);
    answer(user, VnAPI::UserScramble, kPattern);
    const engine::Dictionary kept = user.encodeToDictionary().value_or(engine::Dictionary());
    EXPECT_TRUE(kept.contains("spt"));

    // The server refused the session: the pattern it came with goes too, and the next start logs in without both.
    user.resetSessionAndCryptKey();
    EXPECT_FALSE(user.encodeToDictionary().value_or(engine::Dictionary()).contains("spt"));

    // A file that was saved so before: the pattern is not taken without its session.
    engine::Dictionary stale = kept;
    stale.set("kkk", "");
    restarted.decodeDictionary(stale);
    EXPECT_EQ(restarted.getScrambleType(), VnHttpProxy::kScrambleWithDefault);
    // With the session put back the same dictionary is accepted, so its absence alone caused the
    // refusal above.
    stale.set("kkk", "session");
    restarted.decodeDictionary(stale);
    EXPECT_EQ(restarted.getScrambleType(), VnHttpProxy::kScrambleWithCurrent);
}

TEST_F(UserEntity, StaminaRisesByTheServersClock)
{
    // Before the first report there is no maximum to divide by, and the percentage must still be
    // 0.
    EXPECT_EQ(user.getStaminaPercent(), 0);
    const std::int64_t reported = now;
    reportStamina(50, 300);

    // With 50 points and 300 seconds to the next, 14999 seconds give 49 whole cycles, so 99 points
    // and 1 second left. The second number is the wait for the next point, not for a full bar, and
    // is 0 at the very second a point arrives.
    const struct {
        int elapsed, stamina, untilNext;
    } cases[] = {{10, 50, 290}, {299, 50, 1}, {300, 51, 0}, {14999, 99, 1}, {15000, 100, 0}, {99999, 100, 0}};
    for (const auto& [elapsed, stamina, untilNext] : cases) {
        now = reported + elapsed;
        EXPECT_EQ(user.getStaminaNow(), stamina) << elapsed;
        EXPECT_EQ(user.getStaminaRestFullTime(), untilNext) << elapsed;
    }

    // A new report replaces the old maximum and countdown: 20 of 80 is 25 percent, and the next
    // point comes after 120 seconds although a cycle is 300.
    reportStamina(20, 120, 80);
    EXPECT_EQ(user.getStaminaPercent(), 25);
    now += 120;
    EXPECT_EQ(user.getStaminaNow(), 21);
}

TEST_F(UserEntity, NotifiesOnlyOfARecoveryThatLiesAhead)
{
    reportStamina(100, 0);
    EXPECT_THAT(javaCalls, IsEmpty());
    // Below the maximum but with no time to wait for, the pending notification is cancelled and no
    // new one is set.
    reportStamina(50, 0);
    EXPECT_THAT(javaCalls, ElementsAre("cancelAllNotification"));
    javaCalls.clear();
    // One point is missing, so the bar is full when the next point comes, in 120 seconds.
    reportStamina(99, 120);
    EXPECT_THAT(javaCalls, ElementsAre("cancelAllNotification", StartsWith("pushNotification 1 120 Your stamina")));
}

TEST_F(UserEntity, OnlyAPurchaseThatWasMadeCounts)
{
    // The price is remembered from this list; it is the 3 in the tracking call at the end.
    answer(user, VnAPI::ShopList, R"({"stamina_full_charge": {"price": 3}})");
    reportStamina(10, 300);
    // The report itself makes Java calls, which would hide whether a refused purchase made one.
    javaCalls.clear();

    for (const char* refusal : {"", R"({"error": 5})"}) {
        for (const VnAPI api : {VnAPI::ShopStaminaFullCharge, VnAPI::ShopMaxUnitExtend}) {
            answer(user, api, refusal);
            EXPECT_GT(user.getErrorCode(), 0);
        }
    }
    EXPECT_EQ(user.getStaminaNow(), 10);
    EXPECT_THAT(javaCalls, IsEmpty());

    // The answer carries no stamina: the entity fills the bar itself, up to the 100 last reported.
    answer(user, VnAPI::ShopStaminaFullCharge, R"({"error": 0, "ombry_coin": {"after": {"free": 1, "pay": 2}}})");
    EXPECT_EQ(user.getErrorCode(), 0);
    EXPECT_EQ(user.getStaminaNow(), 100);
    EXPECT_EQ(user.getPayGold(), 2);
    EXPECT_THAT(javaCalls, ElementsAre("promoTrackOmbryCoin ombry_coin stamina_full 3"));
}

TEST_F(UserEntity, AStorePurchaseIsFinishedOnlyOnceGranted)
{
    VnChargeManager& store = VnChargeManager::getInstance();
    // A product name that matches no row is passed over and marks nothing as listed.
    answer(user, VnAPI::ChargeList,
           R"([{"product_name": "unknown"}, {"product_name": "ombry_dungeon_payment02jp", "pay_value": 5}])");
    EXPECT_FALSE(store.rows[0].listed);
    EXPECT_TRUE(store.rows[1].listed);
    EXPECT_EQ(store.rows[1].paidAmount, 5);

    // The delivered row supplies the product name and price of the verification request, and the
    // answer to ChargeStart its transaction id.
    store.deliveredRow = 1;
    answer(user, VnAPI::ChargeStart, R"({"varnex_trans_id": "t1"})");
    user.setTransactionId("data");
    user.setSignature("signed");
    // The receipt is "data" in Base64 with a line feed after it, which goes into the JSON as a raw
    // byte, not as an escape.
    EXPECT_EQ(request(user, VnAPI::ChargeVerify),
              R"({"market_id":2,"price":500,"product_name":"ombry_dungeon_payment02jp","varnex_trans_id":"t1",)"
              "\"receipt\":\"ZGF0YQ==\n\",\"signature\":\"signed\"}");

    // Set beforehand to show that an answer with paid gold alone leaves the free gold as it was.
    user.setFreeGold(7);
    // Status 1 must not finish the store's transaction; status 4 does, and only then is the
    // purchase tracked.
    answer(user, VnAPI::ChargeVerify, R"({"status": 1, "pay_gold": 5})");
    EXPECT_THAT(javaCalls, IsEmpty());
    answer(user, VnAPI::ChargeVerify, R"({"status": 4, "pay_gold": 5})");
    EXPECT_EQ(user.getPayGold(), 5);
    EXPECT_EQ(user.getFreeGold(), 7);
    EXPECT_THAT(javaCalls,
                ElementsAre("finishTransactionJNI data", "promoTrackPurchase ombry_dungeon_payment02jp JPY 500"));
}

TEST_F(UserEntity, EachBonusReplacesOnlyItsOwnList)
{
    answer(user, VnAPI::BonusReceive,
           R"({"bonus": [{"id": 1, "day": 3, "rewards": [{"id": 0, "type": 1, "num": 50}]}]})");
    // Id 2 fills the commemoration bonus and leaves the login bonus at day 3. Id 9 belongs to
    // neither, so its day 8 shows up nowhere.
    answer(user, VnAPI::BonusReceive,
           R"({"bonus": [{"id": 2, "day": 1}, {"id": 9, "day": 8, "rewards": [{"num": 1}]}]})");
    EXPECT_EQ(user.loginBonus.day, 3);
    EXPECT_THAT(user.loginBonus.rewards, ElementsAre(Reward{0, REWARD_TYPE::Coin, 50}));

    // An answer without any list clears the login bonus only.
    answer(user, VnAPI::BonusReceive, "{}");
    EXPECT_EQ(user.loginBonus.day, 0);
    EXPECT_EQ(user.commemorationBonus.day, 1);
    EXPECT_THAT(user.commemorationBonus.rewards, IsEmpty());
}

TEST_F(UserEntity, OnlyAMigrationThatSucceededTakesOverTheAccount)
{
    answer(user, VnAPI::UserInherit, R"({"status": 3, "uid": 9, "udid": "other"})");
    EXPECT_EQ(user.inheritStatus(), VnUserEntity::InheritStatus::RestartTitle);
    EXPECT_EQ(user.getUserId(), 0);

    answer(user, VnAPI::UserInherit, R"({"status": 1, "uid": 9, "udid": "other"})");
    // The new entity reads the settings, so the account taken over must already be stored by now.
    EXPECT_EQ(request(VnUserEntity(), VnAPI::UserLogin), R"({"udid":"other","uid":"9"})");
}

} // namespace
} // namespace velorn
