#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace server {

/// A name by which an account is found. Each name leads to one account.
enum class Alias { FriendCode, PortalId, TransferCode, PortalClaim, Session, Receipt, ToldOfFormerAccount };

/// Thrown by a transaction that the disk had no room for; none of it is kept.
struct StorageFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the index keeps of a player, so that a request need not read every player to find some.
struct PlayerEntry {
    int uid = 0;
    int level = 0;
    bool named = false;
    bool simulated = false;
    std::string foldedName; ///< See "server/core/text.h".
};

/// A player's best depth in a dungeon.
struct DepthEntry {
    int uid = 0;
    int depth = 0;
};

/// Thrown when the file, or the document of one player (`uid`, 0 for the whole file), cannot be read: bytes of it have
/// been lost or changed. Nothing of the transaction is kept.
struct DamagedState : std::runtime_error {
    DamagedState(const std::string& what, int uid) : std::runtime_error(what), uid(uid) {}

    int uid;
};

/// The name of the file in `directory`.
std::string stateFileName(const std::string& directory);
/// Moves a damaged file and its log out of the way, to names of their own beside it, so that a new one can begin and
/// the old bytes are still there for whoever wants to look at them. Failures are thrown.
void setAsideDamagedState(const std::string& directory);

/// The server's one SQLite file. Failures are thrown. It is not safe for two threads at once.
class Database {
public:
    /// Keeps the state in memory when `directory` is empty. A file that is not a sound database is thrown as
    /// `DamagedState`.
    explicit Database(const std::string& directory);
    ~Database();

    /// Commits what `work` did, or nothing when it throws. A full disk is thrown as `StorageFull`.
    void transact(const std::function<void()>& work);

    /// A document is the JSON text of one record, owned by a player or (uid 0) by the server.
    std::optional<std::string> document(std::string_view key, int uid);
    void setDocument(std::string_view key, int uid, const std::string& text);
    /// Who has a document of that key, in rising order.
    std::vector<int> owners(std::string_view key);
    /// The highest owner of a document of that key; 0 for none.
    int lastOwner(std::string_view key);

    // The index of the players. It follows their documents, which the context saves with it.
    void indexPlayer(const PlayerEntry& entry);
    void indexDepth(int dungeon, const DepthEntry& entry);
    /// A named player other than `uid` whose name folds to that.
    std::optional<int> holderOfName(const std::string& foldedName, int uid);
    /// The `count` named players whose level is nearest, the lower ids first among those as near.
    std::vector<int> nearestInLevel(int level, std::size_t count);
    /// The named player who has been deepest in the dungeon, the first to have that depth; simulated players aside.
    std::optional<DepthEntry> deepest(int dungeon);
    /// Whether the index was made by an older server, or by none.
    bool indexIsStale();
    void markIndexed();

    /// Most aliases are secrets, so only their digests are stored.
    std::optional<int> resolve(Alias kind, std::string_view name);
    void setAlias(Alias kind, std::string_view name, int uid);
    void removeAliases(Alias kind, int uid);
    /// How many names of that kind lead to the account.
    int countAliases(Alias kind, int uid);

    /// The answer once given to the request of that digest. Only a player's latest answers are kept whole: an older
    /// request is still known, with an empty answer.
    std::optional<std::string> answer(const std::string& digest);
    void keepAnswer(const std::string& digest, int uid, const std::string& text);

    /// How many rows have been read so far, from any table.
    std::size_t rowsRead() const { return rowsRead_; }
    /// Moves every document of the player out of the way, under names that no state has, so that reading all players
    /// passes over a damaged one. The bytes stay in the file.
    void setAsideDocuments(int uid);
    bool hasSetAsideDocuments(int uid);

    /// Whether a damaged file was set aside for this one: the accounts that it held are lost.
    bool followsDamagedState() const { return followsDamagedState_; }

private:
    template <typename Result, typename... Values>
    std::optional<Result> selectOne(const char* sql, const Values&... values);

    std::unique_ptr<SQLite::Database> file_;
    std::size_t rowsRead_ = 0;
    bool followsDamagedState_ = false;
};

/// The form in which a secret is stored.
std::string digestOf(std::string_view secret);

} // namespace server
