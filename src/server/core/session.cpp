/*
 * Keeps each player's session keys and scramble patterns in that player's `Sessions` state, with
 * an alias in the database that leads from a session string to its owner. findChannel follows the
 * alias and then reads the key; addSession and closeSessions change both places. openSession and
 * renewPattern replace what is stored, but carry over what the current request used.
 */
#include "server/core/session.h"

#include "common/encoding.h"
#include "common/settings.h"
#include "server/core/context.h"
#include "server/core/database.h"

#include <numeric>

namespace server {
namespace {

using common::ScramblePattern;

constexpr std::size_t kSecretBytes = 16;

struct StoredPattern : ScramblePattern {
    void fields(auto field)
    {
        field("operations", operations);
        field("keys", keys);
        field("permutations", permutations);
    }
};

struct Sessions {
    static constexpr std::string_view kKey = "sessions";

    std::map<std::string, std::string> keys; ///< Cipher key by the digest of the session string.
    std::vector<StoredPattern> patterns;

    void fields(auto field)
    {
        field("keys", keys);
        field("patterns", patterns);
    }
};

std::string newSecret()
{
    return common::toHex(common::randomBytes(kSecretBytes));
}

std::vector<int> newPermutation(std::size_t length)
{
    std::vector<int> permutation(length);
    std::iota(permutation.begin(), permutation.end(), 0);
    const std::string noise = common::randomBytes(length);
    // Each position swaps with itself or an earlier one: at i = 3, a byte of 10 gives 10 % 4 = 2.
    // One byte can reach all of them only up to a length of 256.
    for (std::size_t i = 1; i < length; ++i)
        std::swap(permutation[i], permutation[static_cast<unsigned char>(noise[i]) % (i + 1)]);
    return permutation;
}

void addSession(Context& context, const std::string& session, const std::string& key)
{
    context.state<Sessions>().keys[digestOf(session)] = key;
    context.database().setAlias(Alias::Session, session, context.uid());
}

} // namespace

std::optional<Channel> findChannel(Context& context, const std::string& session)
{
    if (session.empty())
        return Channel{.key = std::string(common::settings::kCipherKey)};
    const auto uid = context.database().resolve(Alias::Session, session);
    if (!uid)
        return std::nullopt;
    // `at` throws when the owner has no key for the session, so aliases and keys must be added and
    // removed together.
    return Channel{.session = session, .uid = *uid, .key = context.stateOf<Sessions>(*uid).keys.at(digestOf(session))};
}

std::vector<ScramblePattern> patternsOf(Context& context, int uid)
{
    const auto& stored = context.stateOf<Sessions>(uid).patterns;
    return {stored.begin(), stored.end()};
}

SessionKeys openSession(Context& context, const Channel& current)
{
    closeSessions(context);
    // Closing has removed this session, too, so it is put back from the channel's own copy. A
    // session of another user is not carried over.
    if (current.uid == context.uid())
        addSession(context, current.session, current.key);
    SessionKeys fresh{newSecret(), newSecret()};
    addSession(context, fresh.session, fresh.key);
    return fresh;
}

void closeSessions(Context& context)
{
    context.state<Sessions>().keys.clear();
    context.database().removeAliases(Alias::Session, context.uid());
}

ScramblePattern renewPattern(Context& context, const Channel& current)
{
    constexpr int kXor = ScramblePattern::kXor;
    constexpr int kShuffle = ScramblePattern::kShuffle;
    // Each permutation's length divides the block size, so that no step pads the text further.
    const ScramblePattern fresh{
        .operations = {kXor, 0, kShuffle, 0, kXor, 1, kShuffle, 1},
        .keys = {newSecret(), newSecret()},
        .permutations = {newPermutation(common::kScrambleBlockSize), newPermutation(common::kScrambleBlockSize / 2)},
    };

    auto& patterns = context.state<Sessions>().patterns;
    patterns = {{fresh}};
    // The type is checked because openBody also notes the built-in pattern in the channel, and
    // that one does not belong in the player's list. The list thus holds two patterns at most, the
    // newest first.
    if (current.scrambleType == kOwnScramble && current.pattern)
        patterns.push_back({*current.pattern});
    return fresh;
}

} // namespace server
