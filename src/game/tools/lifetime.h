#pragma once

#include <memory>

namespace velorn {

/// A pointer that does not keep its object alive, and reads as none once the object is gone. Main thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    /// T has a `lifetime()`.
    Weak(T* object) : object_(object)
    {
        if (object)
            alive_ = object->lifetime().token();
    }

    T* get() const { return alive_.expired() ? nullptr : object_; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

/// The member that lets a Weak follow its owner. A copy of the owner has a life of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& /*other*/) {}
    Lifetime& operator=(const Lifetime& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    std::weak_ptr<const void> token() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace velorn
