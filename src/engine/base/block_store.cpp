#include "engine/base/block_store.h"

#include <new>

namespace engine::block_store {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestKept = 4096;
constexpr std::size_t kShelves = kLargestKept / kGrain;
/// Enough for the tree of a text of a few hundred kilobytes.
constexpr std::size_t kMostBytesKept = kKeepsBlocks ? std::size_t{1} << 20 : 0;

struct FreeBlock {
    FreeBlock* next;
};

/// A thread's kept blocks, one shelf for each size. It needs no destruction, so it is still there for values that are
/// dropped after the thread's own clean-up, as at the end of the program.
struct Shelves {
    FreeBlock* first[kShelves] = {};
    std::size_t bytesKept = 0;
    bool closing = false;
    bool watched = false;
};

constinit thread_local Shelves tShelves;

/// Gives a thread's kept blocks back when the thread ends; from then on its blocks go straight back.
struct ShelvesCloser {
    ~ShelvesCloser()
    {
        tShelves.closing = true;
        for (std::size_t shelf = 0; shelf < kShelves; ++shelf) {
            while (FreeBlock* block = tShelves.first[shelf]) {
                tShelves.first[shelf] = block->next;
                ::operator delete(block);
            }
        }
        tShelves.bytesKept = 0;
    }
};

thread_local ShelvesCloser tCloser;

constexpr std::size_t shelfOf(std::size_t bytes)
{
    return (bytes + kGrain - 1) / kGrain - 1;
}

} // namespace

void* take(std::size_t bytes)
{
    if (bytes == 0 || bytes > kLargestKept || !kKeepsBlocks)
        return ::operator new(bytes);
    const std::size_t shelf = shelfOf(bytes);
    Shelves& shelves = tShelves;
    if (FreeBlock* block = shelves.first[shelf]) {
        shelves.first[shelf] = block->next;
        shelves.bytesKept -= (shelf + 1) * kGrain;
        return block;
    }
    // Every block on a shelf must fit every request that the shelf serves.
    return ::operator new((shelf + 1) * kGrain);
}

void give(void* block, std::size_t bytes) noexcept
{
    Shelves& shelves = tShelves;
    if (bytes == 0 || bytes > kLargestKept || shelves.closing ||
        shelves.bytesKept + (shelfOf(bytes) + 1) * kGrain > kMostBytesKept) {
        ::operator delete(block);
        return;
    }
    if (!shelves.watched) {
        shelves.watched = true;
        [[maybe_unused]] const ShelvesCloser* closer = &tCloser;
    }
    const std::size_t shelf = shelfOf(bytes);
    shelves.first[shelf] = new (block) FreeBlock{shelves.first[shelf]};
    shelves.bytesKept += (shelf + 1) * kGrain;
}

} // namespace engine::block_store
