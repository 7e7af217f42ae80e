#pragma once

#include "common/scramble.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/user/login_bonus.h"

#include <cstdint>

namespace velorn {

/// The player's account as the server reports it, the identity of this installation, and the connection state that
/// must survive a restart. The game manager owns the only copy.
///
/// Only identity and connection are saved; level, currencies, stamina and limits come back with "user/data". No setter
/// saves.
class VnUserEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::User;
    /// The settings store's key of the core data.
    static constexpr const char* kCoreDataSetting = "cdc";

    using LoginBonus = velorn::LoginBonus;
    using LoginReward = Reward;

    /// The answer to "user/inherit". Any other value is a refusal.
    enum class InheritStatus { None = 0, Migrated = 1, RestartTitle = 3 };

    /// The answer to "user/change_name".
    enum class NameError { None = 0, BadLength = 10007, BadCharacter = 10008, Taken = 10011 };

    struct TradableData {
        int id = 0;
        int num = 0;
        std::vector<Reward> rewards;
    };

    /// Runs setup().
    VnUserEntity();

    /// Forgets the account and reads the file, which puts session, cipher key and pattern back into the HTTP proxy.
    void setup();

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    // Identity.

    /// 0 without an account.
    int getUserId() const { return account_.userId; }
    /// The device id that the account was registered with.
    const std::string& getUDID() const { return account_.udid; }
    void makeNewUDID();
    /// This installation's id at the account portal.
    const std::string& getVarnexUUID() const { return account_.varnexUuid; }
    void makeNewVarnexUUID();
    /// Keeps both ids, enciphered, in the settings store. Does nothing while either is empty.
    void saveCoreDataToUserDefault() const;
    /// Forgets who the player is, and the session.
    void resetID();
    bool getIsVarnexEntry() const { return account_.varnexEntry != 0; }
    const std::string& getVarnexTagName() const { return account_.varnexTagName; }
    InheritStatus inheritStatus() const { return account_.inheritStatus; }
    /// For push notifications.
    const std::string& getDeviceToken() const { return account_.deviceToken; }
    void setDeviceToken(std::string token) { account_.deviceToken = std::move(token); }

    const std::string& getName() const { return account_.name; }
    void setName(std::string name) { account_.name = std::move(name); }
    /// The name that "user/change_name" asks for.
    const std::string& gettmpName() const { return account_.tmpName; }
    void settmpName(std::string name) { account_.tmpName = std::move(name); }
    NameError getNameError() const { return account_.nameError; }
    void setNameError(NameError error) { account_.nameError = error; }
    bool getisNoName() const { return isNoName_; }
    void setisNoName(bool isNoName) { isNoName_ = isNoName; }

    /// The player's friend and invitation code.
    int getCode() const { return code_; }
    /// The code in three groups, and as nine bare digits.
    std::string getInviteCodeSring() const;
    std::string getInviteCodeDigitString() const;
    /// Who invited this player, or 0.
    int getInviteUid() const { return account_.inviteUid; }
    void setInviteUid(int uid) { account_.inviteUid = uid; }
    /// The user id of the player whom "user/simple_data" fetches into `otherPlayer`.
    int getOtherUDID() const { return account_.otherUid; }
    void setOtherUDID(int uid) { account_.otherUid = uid; }

    // Progress and balances.

    int getExp() const { return account_.exp; }
    int getLevel() const { return account_.level; }
    int getCoin() const { return account_.coin; }
    void setCoin(int coins) { account_.coin = coins; }
    int getMaxFriend() const { return account_.maxFriend; }
    int getMaxUnit() const { return account_.maxUnit; }
    int getMaxDeckCost() const { return account_.maxDeckCost; }
    /// The bought and the free part of the premium currency.
    int getPayGold() const { return account_.payGold; }
    void setPayGold(int amount) { account_.payGold = amount; }
    int getFreeGold() const { return account_.freeGold; }
    void setFreeGold(int amount) { account_.freeGold = amount; }
    int getGachaPoint() const { return account_.gachaPoint; }
    void setGachaPoint(int points) { account_.gachaPoint = points; }
    int getGachaTicket() const { return account_.gachaTicket; }
    int getLegacySoul() const { return account_.legacySoul; }
    void setLegacySoul(int souls) { account_.legacySoul = souls; }
    bool getisOpenRanking() const { return account_.isOpenRanking; }
    void setisOpenRanking(bool open) { account_.isOpenRanking = open; }

    // Stamina, which recovers by the server's clock between reports.

    int getStaminaNow() const;
    int getStaminaMax() const { return account_.staminaMax; }
    int getStaminaPercent() const;
    /// The seconds until the next point, despite the name.
    int getStaminaRestFullTime() const;
    /// When it is full again; 0 when it was reported full.
    std::int64_t getStaminaFullTime() const { return account_.staminaFullTime; }
    /// The seconds from the last report to the next point, and from one point to the next.
    int getNextStaminaUpdateTime() const { return account_.nextStaminaUpdateTime; }
    int getStaminaRecoverCycle() const { return account_.staminaRecoverCycle; }

    // The shop and the store.

    int getUnitExtendedNum() const { return account_.unitExtendedNum; }
    int getUnitExtendedPrice() const { return account_.unitExtendedPrice; }
    int getUnitExtendedLimit() const { return account_.unitExtendedLimit; }
    int getFullChargePrice() const { return account_.fullChargePrice; }
    /// Of the last shop purchase; 0 when it was made.
    int getErrorCode() const { return account_.errorCode; }
    /// Year and month, which decide the monthly purchase limit.
    const std::string& getBirth() const { return account_.birth; }
    void setBirth(std::string birth) { account_.birth = std::move(birth); }
    int getChargeThisMonth() const { return account_.chargeThisMonth; }
    int getMaxChargeThisMonth() const { return account_.maxChargeThisMonth; }
    const std::string& getVarnexTransactionId() const { return account_.varnexTransactionId; }
    /// The store's purchase data of the purchase that is being verified.
    const std::string& getTransactionId() const { return account_.transactionId; }
    void setTransactionId(std::string purchaseData) { account_.transactionId = std::move(purchaseData); }
    const std::string& getSignature() const { return account_.signature; }
    void setSignature(std::string signature) { account_.signature = std::move(signature); }

    // Start-up.

    /// An asset update was started and has not finished.
    bool getShoudDownload() const { return account_.shoudDownload; }
    void setShoudDownload(bool pending) { account_.shoudDownload = pending; }
    int getBootCount() const { return account_.bootCount; }
    void setBootCount(int count) { account_.bootCount = count; }

    // The connection.

    /// One of the HTTP proxy's two scramble types.
    int getScrambleType() const;
    /// Back to no session, the built-in key and the built-in pattern.
    void resetSessionAndCryptKey();
    /// The server's pattern as the file keeps it; none before the server gave one.
    std::optional<engine::Dictionary> getScrambleDictionaryData() const;
    /// Uses the pattern that the file kept, when it is there and can be run.
    void decodeScrambleDataFromDictionary(const engine::Value& stored);

    /// What this login brought. The screens set `day` back to 0 once they have shown it.
    LoginBonus loginBonus;
    LoginBonus commemorationBonus;
    /// The bonus that the next "bonus/read" reports as seen.
    LoginBonusKind lbsmId = LoginBonusKind::None;
    std::vector<TradableData> untradables;
    VnFriendEntity::Friend otherPlayer;

private:
    /// All that setup() resets.
    struct Account {
        int userId = 0;
        std::string udid;
        std::string varnexUuid;
        int varnexEntry = 0;
        std::string varnexTagName;
        InheritStatus inheritStatus = InheritStatus::None;
        std::string deviceToken;
        std::string name;
        std::string tmpName;
        NameError nameError = NameError::None;
        int inviteUid = 0;
        int otherUid = 0;

        int exp = 0;
        int level = 0;
        int coin = 0;
        int maxFriend = 0;
        int maxUnit = 0;
        int maxDeckCost = 0;
        int payGold = 0;
        int freeGold = 0;
        int gachaPoint = 0;
        int gachaTicket = 0;
        int legacySoul = 0;
        bool isOpenRanking = false;

        /// At the moment of the last report.
        int stamina = 0;
        int staminaMax = 0;
        std::int64_t staminaFullTime = 0;
        int nextStaminaUpdateTime = 0;
        int staminaRecoverCycle = 0;

        int unitExtendedNum = 0;
        int unitExtendedPrice = 0;
        int unitExtendedLimit = 0;
        int fullChargePrice = 0;
        int errorCode = 0;
        std::string birth;
        int chargeThisMonth = 0;
        int maxChargeThisMonth = 0;
        std::string varnexTransactionId;
        std::string transactionId;
        std::string signature;

        bool shoudDownload = false;
        int bootCount = 0;

        std::optional<common::ScramblePattern> pattern;
        bool usesServerPattern = false;
    };

    struct Stored;

    /// False, with nothing changed, for a pattern that could not be run.
    bool finalizeScramblePattern(common::ScramblePattern pattern);
    std::int64_t secondsToFullStamina() const;

    void readUserData(const engine::Dictionary& body);
    void readStamina(const engine::Dictionary& report);
    void scheduleStaminaNotification() const;
    void readKeyData(const engine::Value& body);
    void readLoginBonuses(const engine::Value& body);
    void readOtherPlayer(const engine::Value& body);
    void readScramblePattern(const engine::Dictionary& body);
    void readInherit(const engine::Dictionary& body);

    std::optional<engine::Dictionary> fetchShopRequestBody(VnAPI api) const;
    void fetchShopResponseBody(const engine::Value& body, VnAPI api);
    void readShopPurchase(const engine::Value& body, VnAPI api);
    void readChargeVerification(const engine::Dictionary& body);

    Account account_;
    int code_ = 0;
    bool isNoName_ = false;
};

} // namespace velorn
