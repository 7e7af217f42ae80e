#pragma once

#include <string_view>

namespace velorn {

class VnChargeDelegate;

/// Carries a purchase between the store and the game server. The store keeps a purchase until it is told to finish it,
/// which happens only once the server has credited it.
class VnChargeController {
public:
    /// Also asks for the purchases that the store still holds.
    static void setDelegate(VnChargeDelegate* delegate);
    /// Has the store deliver every unfinished purchase again.
    static void treateStayingTransaction();

    /// Both end the purchase for the listener; only the first also finishes it at the store.
    static void finishTransactionWithId(std::string_view transactionId);
    static void finishSession(std::string_view transactionId);
};

} // namespace velorn
