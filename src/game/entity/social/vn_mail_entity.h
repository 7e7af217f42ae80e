#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/vn_id.h"

namespace velorn {

/// One page of the mail box, what the last present held, and what the mail screens hand to their requests.
///
/// Opening or deleting a mail changes nothing here: the screen marks the mail itself, or asks for the page again.
class VnMailEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Mail;

    enum class MailType { Administration = 1, FriendMessage, FriendRequest };

    /// The errors of "mail/receive" that have a dialog of their own.
    static constexpr int kErrorUnitBoxFull = 110005;
    static constexpr int kErrorItemsFull = 20009;

    struct SimpleUser {
        int uid = 0;
        int code = 0;
        int lv = 0;
        std::string name;
        int image = 0;
        int favorite = 0;
        int lastAccess = 0;
    };

    struct SimpleUnit {
        int masterId = 0;
        int level = 0;
        int vital = 0;
        int attack = 0;
        int sld = 0;
        std::string name;
        std::array<int, 2> skillIds{};
        VnDigUnitMasterEntity::ATTR attr{};
        int cost = 0;
    };

    struct Sender {
        SimpleUser user;
        SimpleUnit unit;
    };

    struct MailData {
        VnID id = "0";
        MailType type{};
        int senderUid = 0;
        Sender sender;
        std::string message;
        /// Whether a present is attached.
        bool contents = false;
        bool receivedFlg = false;
        bool readFlg = false;
        int create = 0;
    };

    /// One thing that a present held.
    struct Accessories : Reward {
        /// Set by the server for what did not fit. Not saved.
        int overflow = 0;
    };

    VnMailEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    bool isExistUnreadMail() const;
    /// By its place in the page, which is also the tag of its cell; none outside the page.
    MailData* getMailByTag(int index);

    std::vector<MailData> mails;
    std::vector<Accessories> accessories;

    int friendUid = 0;
    std::string message;
    /// The mail to open, delete or receive, and its place in the page.
    std::string mailId;
    int selectedPosition = 0;
    /// From 1.
    int page = 1;

    int maxPage = 0;
    /// Both are above 0 after a refusal, and kNoResult after an answer without a body.
    int receiveError = 0;
    int sendStatus = 0;
};

} // namespace velorn
