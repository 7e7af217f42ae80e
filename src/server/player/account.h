#pragma once

#include <string>
#include <string_view>

// How accounts come to be, and how they move between devices.

namespace server {

class Context;
struct Player;

inline constexpr std::size_t kTransferCodeLength = 12;

/// What is known of the person behind a player.
struct Account {
    static constexpr std::string_view kKey = "account";

    std::string deviceDigest; ///< The device id is what logs in, so it is not stored itself.
    bool hasTransferCode = false;
    int birthMonth = 0; ///< As `monthOf` counts; 0 until it is told.
    int chargeMonth = 0;
    int charged = 0; ///< The prices of that month's purchases.
    int inviter = 0;
    int invited = 0;

    int chargedIn(int month) const { return month == chargeMonth ? charged : 0; }
    /// How much a minor may spend in that month; 0 for no limit.
    int chargeLimitIn(int month) const;

    void fields(auto field)
    {
        field("device_digest", deviceDigest);
        field("has_transfer_code", hasTransferCode);
        field("birth_month", birthMonth);
        field("charge_month", chargeMonth);
        field("charged", charged);
        field("inviter", inviter);
        field("invited", invited);
    }
};

/// Makes a nameless player with the starter's belongings, who then is the acting player.
Player& createAccount(Context& context, const std::string& deviceId, const std::string& portalId);

/// Makes that device the only one that can play the acting player's account.
void bindDevice(Context& context, const std::string& deviceId, const std::string& portalId);

/// A new transfer code for the acting player, in place of any former one.
std::string issueTransferCode(Context& context);

/// Lets the device of that portal id inherit the acting player's account.
void claimAccount(Context& context, const std::string& portalId);

/// The player with that friend code, if they have a name.
Player* findByFriendCode(Context& context, int code);

} // namespace server
