#pragma once

#include <string_view>

namespace velorn {

class VnChargeDelegate;

/// Carries a purchase between the store and the game server. The store keeps a purchase until it is told to finish it,
/// which happens only once the server has credited it.
class VnChargeController {
public:
    /// The code under which the store runs the game's purchases.
    static constexpr int kRequestId = 10001;

    /// Has the store offer the product of that row; nothing when there is no such row.
    static void purchase(int index);
    /// Also asks for the purchases that the store still holds.
    static void setDelegate(VnChargeDelegate* delegate);
    /// Has the store deliver every unfinished purchase again.
    static void treateStayingTransaction();
    /// This store reports its prices unasked.
    static void updateAllProductInfoList() {}

    /// The store has completed a purchase, now or in an earlier run: sends it to the server for verification.
    static void onSuccess(std::string_view productId, std::string_view purchaseData, std::string_view signature);
    /// The screen that started the purchase has nothing to undo.
    static void onCancel() {}

    /// Both end the purchase for the listener; only the first also finishes it at the store.
    static void finishTransactionWithId(std::string_view transactionId);
    static void finishSession(std::string_view transactionId);
};

} // namespace velorn
