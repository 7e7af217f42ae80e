/*
 * Disguises message bodies by running a pattern's list of XOR and shuffle steps over them, and
 * restores them by running the inverse steps backwards. Both directions read the same pattern, so
 * the two sides must hold equal ones. The steps index keys and permutations without bounds checks;
 * isValid() has to accept a pattern before it is run.
 */
#include "common/scramble.h"

#include "common/settings.h"

#include <algorithm>
#include <numeric>

namespace common {
namespace {

// Takes a copy because it sorts the values: they are a permutation when the sorted list equals 0
// .. n-1, which rules out gaps, duplicates and negative numbers. An empty list is refused.
bool isPermutation(std::vector<int> values)
{
    std::vector<int> identity(values.size());
    std::iota(identity.begin(), identity.end(), 0);
    std::sort(values.begin(), values.end());
    return !values.empty() && values == identity;
}

// Swaps positions and values, so that shuffling with the result undoes the shuffle: {2, 0, 1}
// gives {1, 2, 0}. The values must be a permutation, since they serve as indices here.
std::vector<int> inverse(const std::vector<int>& permutation)
{
    std::vector<int> result(permutation.size());
    for (std::size_t position = 0; position < permutation.size(); ++position)
        result[permutation[position]] = static_cast<int>(position);
    return result;
}

} // namespace

ScramblePattern ScramblePattern::builtIn()
{
    return {
        .operations = {kXor, 0, kShuffle, 0, kXor, 0},
        .keys = {std::string(settings::kScrambleKey)},
        .permutations = {{std::begin(settings::kScramblePermutation), std::end(settings::kScramblePermutation)}},
    };
}

bool ScramblePattern::isValid() const
{
    if (operations.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < operations.size(); i += 2) {
        // A negative index becomes a huge unsigned one, so the range checks below reject it too.
        const auto index = static_cast<std::size_t>(operations[i + 1]);
        if ((operations[i] == kShuffle && index >= permutations.size()) ||
            (operations[i] == kXor && index >= keys.size()))
            return false;
    }
    return std::find(keys.begin(), keys.end(), "") == keys.end() &&
           std::all_of(permutations.begin(), permutations.end(), isPermutation);
}

std::string shuffleData(std::string_view text, const std::vector<int>& permutation)
{
    const std::size_t block = permutation.size();
    std::string padded(text);
    if (block == 0)
        return padded;
    // Rounds up to whole blocks: 10 characters in blocks of 4 become 12.
    padded.resize((text.size() + block - 1) / block * block, ' ');

    std::string result(padded.size(), ' ');
    // The permutation names the source of each position, not its destination: "abc" with {2, 0, 1}
    // becomes "cab".
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = padded[i - i % block + permutation[i % block]];
    return result;
}

std::string xorData(std::string_view text, std::string_view key)
{
    std::string result(text);
    for (std::size_t i = 0; i < result.size() && !key.empty(); ++i)
        result[i] ^= key[i % key.size()];
    return result;
}

std::string scramble(std::string_view text, const ScramblePattern& pattern)
{
    std::string result(text);
    // A full block is added even when the length already fits: 40 bytes grow to 64, and 64 to 96.
    result.append(kScrambleBlockSize - text.size() % kScrambleBlockSize, ' ');
    for (std::size_t i = 0; i + 1 < pattern.operations.size(); i += 2) {
        const int index = pattern.operations[i + 1];
        if (pattern.operations[i] == ScramblePattern::kShuffle)
            result = shuffleData(result, pattern.permutations[index]);
        else if (pattern.operations[i] == ScramblePattern::kXor)
            result = xorData(result, pattern.keys[index]);
    }
    return result;
}

std::string unscramble(std::string_view bytes, const ScramblePattern& pattern)
{
    std::string result(bytes);
    // `end` is unsigned and points past the current pair; testing for at least 2 stops the loop
    // before it could wrap around.
    for (std::size_t end = pattern.operations.size(); end >= 2; end -= 2) {
        const int index = pattern.operations[end - 1];
        if (pattern.operations[end - 2] == ScramblePattern::kShuffle)
            result = shuffleData(result, inverse(pattern.permutations[index]));
        else if (pattern.operations[end - 2] == ScramblePattern::kXor)
            result = xorData(result, pattern.keys[index]);
    }
    return result;
}

} // namespace common
