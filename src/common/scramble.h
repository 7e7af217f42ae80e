#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

/// Bodies are padded to a multiple of this before they are scrambled.
inline constexpr std::size_t kScrambleBlockSize = 32;

/// The reversible steps that disguise a request's or an answer's body.
struct ScramblePattern {
    static constexpr int kShuffle = 1;
    static constexpr int kXor = 2;

    /// Pairs of a step's code and the index of its permutation or key. A pair with any other code is skipped.
    std::vector<int> operations;
    std::vector<std::string> keys;
    std::vector<std::vector<int>> permutations;

    /// The pattern that game and server use until the server hands out another.
    static ScramblePattern builtIn();

    /// The operations are whole pairs that name existing keys and permutations, no key is empty, and each permutation
    /// lists 0 .. n-1 once. Only a valid pattern may be run.
    bool isValid() const;

    bool operator==(const ScramblePattern&) const = default;
};

/// Pads with spaces to whole blocks of the permutation's length, and rearranges each block by it.
std::string shuffleData(std::string_view text, const std::vector<int>& permutation);

/// XORs with the repeated key.
std::string xorData(std::string_view text, std::string_view key);

/// Appends 1 to 32 spaces to reach a multiple of 32, then runs the steps from first to last.
std::string scramble(std::string_view text, const ScramblePattern& pattern);

/// Undoes the steps from last to first. The padding is still there: the caller trims it.
std::string unscramble(std::string_view bytes, const ScramblePattern& pattern);

} // namespace common
