#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the store, the game and the server agree on about purchases.

namespace common {

struct StoreProduct {
    std::string_view id;
    int price; ///< In yen.
};

inline constexpr std::array<StoreProduct, 7> kStoreProducts{{
    {"ombry_dungeon_payment01jp", 120},
    {"ombry_dungeon_payment02jp", 500},
    {"ombry_dungeon_payment03jp", 1300},
    {"ombry_dungeon_payment04jp", 2000},
    {"ombry_dungeon_payment05jp", 3000},
    {"ombry_dungeon_payment06jp", 5000},
    {"ombry_dungeon_payment07jp", 9800},
}};

/// The store's record of one purchase. Its text is the "purchase data" that the game passes on to the server.
struct Receipt {
    std::string productId;
    std::string serial; ///< Differs between any two purchases.

    /// The receipt of a new purchase.
    static Receipt issue(std::string_view productId);
    static std::optional<Receipt> parse(std::string_view purchaseData);

    /// One line: "ombry-receipt;<product id>;<serial>".
    std::string text() const;
};

/// The store's signature (RSA over SHA-256) as one line of Base64; empty when the key setting is unusable.
std::string signReceipt(std::string_view purchaseData);

/// Whether the owner of `publicKey`, in the form of `settings::kStorePublicKey`, signed the data.
bool isReceiptGenuine(std::string_view purchaseData, std::string_view signature, std::string_view publicKey);

} // namespace common
