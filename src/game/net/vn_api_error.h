#pragma once

namespace velorn {

/// The code in an answer's "error" object. Any code without a name is a failure that may be retried.
enum class VnApiError : int {
    None = 0,
    AlsoSuccess = 64,
    Refused9004 = 9004,
    ServerStorageFull = 9998, ///< Retried like any other; the player is told to free space first.
    Inquiry = 10003,
    Banned = 10006,
    SessionExpired = 14001,
    /// The server does not know the account that would log in: its data may have been lost, or it is another server.
    AccountUnknown = 14002,
    Refused90004 = 90004,
    Refused90005 = 90005,
};

/// What the game does about an answer.
enum class VnResponseClass {
    Success,
    FailureWithRetry,
    FailureWithoutRetry,
    Banned,
    Inquiry,
    NewProgramRequired,
    NewMasterData,
    UnknownAccount,
};

} // namespace velorn
