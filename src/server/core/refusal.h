#pragma once

namespace server {

/// The error codes of the envelope.
enum class ErrorCode {
    None = 0,
    UnknownEndpoint = 9004,
    StorageFull = 9998,
    Internal = 9999,
    SessionLost = 14001,
    AccountUnknown = 14002,
    NotAllowed = 90004,
    Malformed = 90005,
};

/// The message of an `AccountUnknown` whose account was lost with damaged data; the game tells the player so.
inline constexpr const char* kDamagedAccountMessage = "damaged";

/// The message of an `AccountUnknown` that answers a sign-up on a device that has an account already.
inline constexpr const char* kFormerAccountMessage = "this device has an account";

/// Thrown to turn a request down with an error in the envelope; all that the request changed is rolled back. It is for
/// what no honest client asks. A refusal that the screens can explain goes in the body instead.
struct Refusal {
    const char* reason;
    ErrorCode code = ErrorCode::NotAllowed;
};

inline void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal{reason};
}

/// What `pointer` points at; a refusal when there is nothing.
template <typename T>
T& required(T* pointer, const char* reason)
{
    require(pointer != nullptr, reason);
    return *pointer;
}

} // namespace server
