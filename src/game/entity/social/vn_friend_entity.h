#pragma once

#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/vn_id.h"

#include <cstdint>

namespace velorn {

/// The player's friends, the players whose leader can be taken along on a dig, and the last search by friend code.
///
/// The lists and the selected friend are saved, and so carry over between scenes; the search and the result of an
/// application start afresh in each.
class VnFriendEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Friend;

    /// Each puts the larger value first.
    enum class SortType { UnitRare, UserLv, UnitLv, UnitHp, UnitAttack, UnitShield, UnitCritical, Favorite, PlayTime };
    enum class SearchStatus { Found, NotFound, WrongForm, OwnCode, Unanswered = kNoResult };
    /// Any other result is a refusal, which getApplyResponseString() explains.
    static constexpr int kApplied = 0;

    struct FriendUser {
        int uid = 0;
        /// The nine-digit friend code.
        int code = 0;
        int lv = 0;
        std::string name;
        int image = 0;
        int favorite = 0;
        std::uint32_t lastAccess = 0;
        int agreed = 0;
    };

    /// Another player's leader.
    struct FriendUnit {
        void init() { *this = {}; }

        VnID unitId;
        int masterId = 0;
        int exp = 0;
        VnDigUnitMasterEntity::RARE rare{};
        int level = 0;
        int vital = 0;
        int attack = 0;
        int sld = 0;
        /// Always the unit master's, never the server's.
        double crit = 0;
        std::string name;
        std::array<int, 2> skillIds{};
        VnDigUnitMasterEntity::ATTR attr{};
        int cost = 0;
    };

    struct Friend {
        FriendUser user;
        FriendUnit unit;
    };

    struct Partner : Friend {
        bool isFriend = false;
    };

    VnFriendEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// A fresh record when there is none.
    Friend getFriendFromUid(int uid) const;
    Partner getPartnerFromUid(int uid) const;
    void updateUserData(const FriendUser& user);

    /// Friends are sorted by last play first, so among equal friends the one who played last comes first; equal
    /// partners keep the server's order. A type outside the enumeration gives just that order.
    std::vector<Friend> getFriendListWithSortType(SortType type) const;
    std::vector<Partner> getPartnerListWithSortType(SortType type) const;

    /// What to tell the player about the last application.
    std::string getApplyResponseString() const;

    /// Reads an object with a "user" and a "unit".
    static void copyToFriend(Friend& record, const engine::Value& object);
    /// Also reads "type".
    static void copyToPartner(Partner& record, const engine::Value& object);
    static void copyToFriendUser(FriendUser& record, const FriendUser& user);
    static engine::Dictionary convertToDictionary(const Friend& record);
    /// The user without "agreed", and "type".
    static engine::Dictionary convertToPartnerDictionary(const Partner& record);

    std::vector<Friend> friends;
    std::vector<Partner> partners;

    /// The player that a screen works on, and that the requests are about.
    int selectedUid = 0;
    int favoriteValue = 0;
    int searchCode = 0;

    Friend searchResult;
    SearchStatus searchStatus = SearchStatus::Found;
    int applyResult = kApplied;
};

} // namespace velorn
