/*
 * Stores the server's state in SQLite: JSON documents by key and owner, digests of aliases,
 * answers already given, and an index of players and depths for searches. Opening creates the
 * schema and checks the file, and damage found there is thrown as `DamagedState`. Writes go
 * through `run` and most lookups through `selectOne`, both with bound values. `transact` wraps a
 * group of them, so that they are kept or dropped together.
 */
#include "server/core/database.h"

#include "common/encoding.h"
#include "common/full_storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace server {
namespace {

// Counted for each player; `keepAnswer` empties the older ones.
constexpr int kKeptAnswers = 64;
/// Raised whenever what the index holds changes its meaning, so that a newer server makes it anew.
constexpr int kIndexVersion = 1;
// `setAsideDamagedState` gives this suffix to a file, and the constructor looks for it to learn
// that one was set aside.
constexpr std::string_view kSetAsideSuffix = ".damaged";
// Put before a document's key, it hides the document from every lookup by the plain key.
constexpr std::string_view kSetAsideKeyPrefix = "damaged/";
/// The log and the shared-memory index that SQLite keeps beside the file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
// How long SQLite waits for a lock that another connection holds before it fails.
constexpr int kBusyMilliseconds = 2000;

// The exclusive lock keeps a second server away from the file.
constexpr const char* kSchema = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS documents (
        key TEXT NOT NULL, uid INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY (key, uid));
    CREATE TABLE IF NOT EXISTS aliases (
        kind INTEGER NOT NULL, digest TEXT NOT NULL, uid INTEGER NOT NULL, PRIMARY KEY (kind, digest));
    CREATE TABLE IF NOT EXISTS answers (
        serial INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, uid INTEGER NOT NULL, text TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS whole_answers ON answers (uid, serial) WHERE text <> '';
    CREATE TABLE IF NOT EXISTS players (
        uid INTEGER PRIMARY KEY, level INTEGER NOT NULL, named INTEGER NOT NULL, simulated INTEGER NOT NULL,
        folded_name TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS players_by_level ON players (named, level, uid);
    CREATE INDEX IF NOT EXISTS players_by_name ON players (folded_name);
    CREATE TABLE IF NOT EXISTS depths (
        dungeon INTEGER NOT NULL, uid INTEGER NOT NULL, depth INTEGER NOT NULL, PRIMARY KEY (dungeon, uid));
    CREATE INDEX IF NOT EXISTS deepest ON depths (dungeon, depth DESC, uid);
)";

/// The file holds the players' cipher keys, so it is made readable by its owner alone.
std::string prepareFile(const std::filesystem::path& directory)
{
    std::filesystem::create_directories(directory);
    const std::string path = stateFileName(directory);
    // O_EXCL makes this succeed only for a new file, which starts empty with the narrow mode;
    // SQLite accepts an empty file as a new database. An existing file fails to open here, which
    // is ignored, and keeps its mode. SQLite gives its companion files the mode of the main file.
    if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); file >= 0)
        close(file);
    return path;
}

template <typename... Values>
void run(SQLite::Database& file, const char* sql, const Values&... values)
{
    SQLite::Statement statement(file, sql);
    SQLite::bind(statement, values...);
    statement.exec();
}

bool isDamage(const SQLite::Exception& failure)
{
    // The low byte is the primary code, so an extended code such as 779 (11 + 3 * 256) still
    // counts as SQLITE_CORRUPT, which is 11.
    const int code = failure.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

} // namespace

template <typename Result, typename... Values>
std::optional<Result> Database::selectOne(const char* sql, const Values&... values)
{
    SQLite::Statement statement(*file_, sql);
    SQLite::bind(statement, values...);
    // An aggregate such as MAX answers one row holding NULL when nothing matches, so a NULL counts
    // as no result too.
    if (!statement.executeStep() || statement.getColumn(0).isNull())
        return std::nullopt;
    ++rowsRead_;
    Result result = statement.getColumn(0);
    return result;
}

std::string stateFileName(const std::string& directory)
{
    return std::filesystem::path(directory) / "server.sqlite";
}

void setAsideDamagedState(const std::string& directory)
{
    const std::string file = stateFileName(directory);
    // The first file set aside becomes "server.sqlite.damaged", the next one
    // "server.sqlite.damaged.2", so no earlier one is overwritten.
    std::string aside = file + std::string(kSetAsideSuffix);
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = file + std::string(kSetAsideSuffix) + "." + std::to_string(number);
    // The log goes with its file, under the name by which SQLite would look for it there.
    for (const char* suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(file + suffix))
            std::filesystem::rename(file + suffix, aside + suffix);
    }
    // The main file moves last, because the search for a free name looks only at main files. If a
    // rename fails halfway, another attempt picks the same name again and the log still ends up
    // beside its file.
    std::filesystem::rename(file, aside);
}

Database::Database(const std::string& directory)
    : followsDamagedState_(!directory.empty() &&
                           std::filesystem::exists(stateFileName(directory) + std::string(kSetAsideSuffix)))
{
    try {
        file_ = std::make_unique<SQLite::Database>(directory.empty() ? ":memory:" : prepareFile(directory),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
        // A file that is not a database is first noticed here, since SQLite reads it only when a
        // statement needs it.
        file_->exec(kSchema);
        // A damaged page may lie in a row that nothing reads before some player logs in.
        if (const auto verdict = selectOne<std::string>("PRAGMA quick_check"); verdict != "ok")
            throw DamagedState("the state file fails its check: " + verdict.value_or("no answer"), 0);
    } catch (const SQLite::Exception& failure) {
        if (isDamage(failure))
            throw DamagedState(failure.what(), 0);
        throw;
    }
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work)
{
    // Declared outside the try block, so that its destructor rolls back only after the handler has
    // looked at the error. Exceptions of other types pass by the handler and are rolled back in
    // the same way.
    SQLite::Transaction transaction(*file_);
    try {
        work();
        transaction.commit();
    } catch (const SQLite::Exception& failure) {
        // The library names a full disk itself only when a write got part of the way; a write refused whole is an I/O
        // error, whose cause the thread's errno still holds. The rollback would overwrite it.
        const int cause = errno;
        const bool full = failure.getErrorCode() == SQLITE_FULL ||
                          (failure.getErrorCode() == SQLITE_IOERR && common::isStorageFull(cause));
        if (full)
            throw StorageFull(failure.what());
        throw;
    }
}

std::optional<std::string> Database::document(std::string_view key, int uid)
{
    return selectOne<std::string>("SELECT text FROM documents WHERE key = ? AND uid = ?", std::string(key), uid);
}

void Database::setDocument(std::string_view key, int uid, const std::string& text)
{
    // The primary key is (key, uid), so this either adds the document or overwrites the one there.
    run(*file_, "REPLACE INTO documents VALUES (?, ?, ?)", std::string(key), uid, text);
}

std::vector<int> Database::owners(std::string_view key)
{
    SQLite::Statement statement(*file_, "SELECT uid FROM documents WHERE key = ? ORDER BY uid");
    statement.bind(1, std::string(key));
    std::vector<int> uids;
    while (statement.executeStep())
        uids.push_back(statement.getColumn(0).getInt());
    rowsRead_ += uids.size();
    return uids;
}

int Database::lastOwner(std::string_view key)
{
    // MAX over no rows is NULL, which `selectOne` turns into nothing and this into 0.
    return selectOne<int>("SELECT MAX(uid) FROM documents WHERE key = ?", std::string(key)).value_or(0);
}

void Database::indexPlayer(const PlayerEntry& entry)
{
    run(*file_, "REPLACE INTO players VALUES (?, ?, ?, ?, ?)", entry.uid, entry.level, entry.named ? 1 : 0,
        entry.simulated ? 1 : 0, entry.foldedName);
}

void Database::indexDepth(int dungeon, const DepthEntry& entry)
{
    run(*file_, "REPLACE INTO depths VALUES (?, ?, ?)", dungeon, entry.uid, entry.depth);
}

std::optional<int> Database::holderOfName(const std::string& foldedName, int uid)
{
    // Unnamed players do not hold a name, and the player who asks does not stand in their own way.
    return selectOne<int>("SELECT uid FROM players WHERE folded_name = ? AND named = 1 AND uid <> ? LIMIT 1",
                          foldedName, uid);
}

std::vector<int> Database::nearestInLevel(int level, std::size_t count)
{
    // Those at the level and above come in order from the index. Those below it are taken a level at a time, lowest
    // ids first, which the index gives only when it runs upwards.
    std::vector<std::pair<int, int>> found; // distance, uid
    const auto take = [&](SQLite::Statement& statement) {
        while (statement.executeStep()) {
            ++rowsRead_;
            found.emplace_back(std::abs(statement.getColumn(1).getInt() - level), statement.getColumn(0).getInt());
        }
    };
    const auto limit = static_cast<std::int64_t>(count);
    SQLite::Statement above(*file_, "SELECT uid, level FROM players WHERE named = 1 AND level >= ? "
                                    "ORDER BY level, uid LIMIT ?");
    SQLite::bind(above, level, limit);
    take(above);

    std::size_t below = 0;
    for (int under = level; below < count;) {
        // Jumps to the next level that somebody has, so gaps between levels cost no queries.
        const auto next = selectOne<int>("SELECT MAX(level) FROM players WHERE named = 1 AND level < ?", under);
        if (!next)
            break;
        SQLite::Statement same(*file_, "SELECT uid, level FROM players WHERE named = 1 AND level = ? "
                                       "ORDER BY uid LIMIT ?");
        // Only as many as are still wanted; the lowest ids come first, so those cut off at the
        // last level could not have been chosen.
        SQLite::bind(same, *next, static_cast<std::int64_t>(count - below));
        const std::size_t before = found.size();
        take(same);
        below += found.size() - before;
        // Each round must go strictly lower, or the same level would be found again.
        under = *next;
    }

    // Pairs compare by distance and then by uid, which settles ties in favour of the lower id.
    std::ranges::sort(found);
    found.resize(std::min(found.size(), count));
    std::vector<int> uids;
    uids.reserve(found.size());
    for (const auto& [distance, uid] : found)
        uids.push_back(uid);
    return uids;
}

std::optional<DepthEntry> Database::deepest(int dungeon)
{
    // The join also drops depths whose player has no row in `players`.
    SQLite::Statement statement(*file_, R"(
        SELECT depths.uid, depth FROM depths JOIN players ON players.uid = depths.uid
        WHERE dungeon = ? AND named = 1 AND simulated = 0 ORDER BY depth DESC, depths.uid LIMIT 1)");
    statement.bind(1, dungeon);
    if (!statement.executeStep())
        return std::nullopt;
    ++rowsRead_;
    return DepthEntry{statement.getColumn(0).getInt(), statement.getColumn(1).getInt()};
}

bool Database::indexIsStale()
{
    // SQLite starts a new file with user_version 0, so an index that was never made counts as
    // stale.
    return selectOne<int>("PRAGMA user_version").value_or(0) < kIndexVersion;
}

void Database::markIndexed()
{
    file_->exec("PRAGMA user_version = " + std::to_string(kIndexVersion));
}

void Database::setAsideDocuments(int uid)
{
    // The NOT LIKE keeps documents already set aside from getting the prefix twice. OR REPLACE
    // lets a newly moved document take the place of one set aside earlier under the same key,
    // where a plain UPDATE would fail on the primary key.
    run(*file_, "UPDATE OR REPLACE documents SET key = ? || key WHERE uid = ? AND key NOT LIKE ?",
        std::string(kSetAsideKeyPrefix), uid, std::string(kSetAsideKeyPrefix) + "%");
}

bool Database::hasSetAsideDocuments(int uid)
{
    return selectOne<int>("SELECT 1 FROM documents WHERE uid = ? AND key LIKE ? LIMIT 1", uid,
                          std::string(kSetAsideKeyPrefix) + "%")
        .has_value();
}

std::optional<int> Database::resolve(Alias kind, std::string_view name)
{
    return selectOne<int>("SELECT uid FROM aliases WHERE kind = ? AND digest = ?", static_cast<int>(kind),
                          digestOf(name));
}

void Database::setAlias(Alias kind, std::string_view name, int uid)
{
    // A name that already led to an account now leads to `uid`; other names of that account stay.
    run(*file_, "REPLACE INTO aliases VALUES (?, ?, ?)", static_cast<int>(kind), digestOf(name), uid);
}

void Database::removeAliases(Alias kind, int uid)
{
    run(*file_, "DELETE FROM aliases WHERE kind = ? AND uid = ?", static_cast<int>(kind), uid);
}

int Database::countAliases(Alias kind, int uid)
{
    return selectOne<int>("SELECT COUNT(*) FROM aliases WHERE kind = ? AND uid = ?", static_cast<int>(kind), uid)
        .value_or(0);
}

std::optional<std::string> Database::answer(const std::string& digest)
{
    // Nothing means that the request is unknown, while an empty text means that it was answered
    // but the answer is no longer kept.
    return selectOne<std::string>("SELECT text FROM answers WHERE digest = ?", digest);
}

void Database::keepAnswer(const std::string& digest, int uid, const std::string& text)
{
    // A plain INSERT, so a digest that is already there makes it throw instead of replacing the
    // first answer.
    run(*file_, "INSERT INTO answers (digest, uid, text) VALUES (?, ?, ?)", digest, uid, text);
    // Skips the player's 64 newest whole answers and empties the rest: the 65th empties the first.
    // The rows stay, so that their digests are still recognised. LIMIT -1 means no limit, and is
    // there because SQLite takes OFFSET only after a LIMIT.
    run(*file_, R"(
        UPDATE answers SET text = '' WHERE serial IN (
            SELECT serial FROM answers WHERE uid = ? AND text <> '' ORDER BY serial DESC LIMIT -1 OFFSET ?))",
        uid, kKeptAnswers);
}

std::string digestOf(std::string_view secret)
{
    // Equal input gives an equal digest, which is how `resolve` finds a name that is not stored
    // itself. Changing the form would orphan every alias already stored.
    return common::toHex(common::sha256(secret));
}

} // namespace server
