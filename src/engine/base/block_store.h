#pragma once

#include <cstddef>

namespace engine {

/// Small blocks kept for reuse by the thread that lets go of them. Value trees are made and dropped by the thousand (a
/// parsed answer, a master table, a saved file): their lists and records take back blocks of the sizes that the last
/// tree left, which costs far less than the general allocator's search among freed blocks of every size.
///
/// A block may be given back on another thread than the one that took it. Each thread keeps at most a bounded number
/// of bytes and returns the rest, and everything it keeps, to the general allocator when it ends.
namespace block_store {

/// The address checker sees a block's misuse only when the block really goes back, and the whole of an overrun only
/// when the block has the size asked for: under it, nothing is kept.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepsBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kKeepsBlocks = false;
#else
inline constexpr bool kKeepsBlocks = true;
#endif
#else
inline constexpr bool kKeepsBlocks = true;
#endif

void* take(std::size_t bytes);
void give(void* block, std::size_t bytes) noexcept;

} // namespace block_store

/// Allocates from the block store; for containers whose elements come and go in bulk.
template <class T>
struct StoredAllocator {
    using value_type = T;

    StoredAllocator() = default;
    template <class U>
    StoredAllocator(const StoredAllocator<U>& /*other*/) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the store's blocks have the default alignment");
        return static_cast<T*>(block_store::take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { block_store::give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const StoredAllocator<U>& /*other*/) const noexcept
    {
        return true;
    }
};

} // namespace engine
