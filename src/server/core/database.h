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
enum class Alias { FriendCode, PortalId, TransferCode, PortalClaim, Session, Receipt };

/// Thrown by a transaction that the disk had no room for; none of it is kept.
struct StorageFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's one SQLite file. Failures are thrown. It is not safe for two threads at once.
class Database {
public:
    /// Keeps the state in memory when `directory` is empty.
    explicit Database(const std::string& directory);
    ~Database();

    /// Commits what `work` did, or nothing when it throws. A full disk is thrown as `StorageFull`.
    void transact(const std::function<void()>& work);

    /// A document is the JSON text of one record, owned by a player or (uid 0) by the server.
    std::optional<std::string> document(std::string_view key, int uid);
    void setDocument(std::string_view key, int uid, const std::string& text);
    /// Who has a document of that key, in rising order.
    std::vector<int> owners(std::string_view key);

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

private:
    std::unique_ptr<SQLite::Database> file_;
};

/// The form in which a secret is stored.
std::string digestOf(std::string_view secret);

} // namespace server
