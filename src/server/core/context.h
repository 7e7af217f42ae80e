#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"
#include "server/core/refusal.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace server {

class Database;
class Realm;
class Throttle;
enum class Limit;
class World;
struct Catalog;
struct Player;

/// One transaction's view of the server: the time, the tables, and everybody's state.
///
/// A piece of state is a `Record` with a `static constexpr std::string_view kKey` of its own. It is loaded on first use
/// (default-constructed when never stored), stays at its address for the transaction, and is saved at the end if it
/// has changed. Nothing is saved when the transaction throws.
/// Hands a record that the index follows (one with a `static void index(Database&, int uid, const T&)`) to it.
template <typename T>
void indexRecord(Database& database, int uid, const T& record)
{
    if constexpr (requires { T::index(database, uid, record); })
        T::index(database, uid, record);
}

class Context {
public:
    Context(Realm& realm, int uid);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const World& world() const;
    const Catalog& catalog() const;
    Database& database();

    /// The time stands still for the whole transaction.
    Seconds now() const { return now_; }
    int today() const { return dayOf(now_); }

    /// A random number from 0 to `count` - 1.
    int roll(int count);

    Throttle& throttle(Limit limit);

    /// The player on whose behalf the work is done; 0 for nobody.
    int uid() const { return uid_; }
    void actAs(int uid) { uid_ = uid; }
    Player& player();

    /// Any player, simulated ones included; none for an unknown id.
    Player* findPlayer(int uid);

    template <Record T>
    T& state()
    {
        return stateOf<T>(uid_);
    }

    /// State that belongs to no player.
    template <Record T>
    T& shared()
    {
        return stateOf<T>(0);
    }

    template <Record T>
    T& stateOf(int uid)
    {
        std::unique_ptr<Document>& slot = documents_[{T::kKey, uid}];
        if (!slot) {
            auto document = std::make_unique<DocumentOf<T>>();
            load(T::kKey, uid, *document);
            slot = std::move(document);
        }
        return static_cast<DocumentOf<T>&>(*slot).record;
    }

    /// Writes what has changed. The owner of the transaction calls it.
    void save();

private:
    struct Document {
        virtual ~Document() = default;
        virtual void read(const Json& json) = 0;
        virtual Json write() const = 0;
        virtual void index(Database& database, int uid) const = 0;

        std::string savedText;
    };

    template <typename T>
    struct DocumentOf final : Document {
        void read(const Json& json) override { json.get_to(record); }
        Json write() const override { return record; }
        void index(Database& database, int uid) const override { indexRecord(database, uid, record); }

        T record;
    };

    void load(std::string_view key, int uid, Document& document);

    Realm& realm_;
    int uid_;
    Seconds now_;
    std::map<std::pair<std::string_view, int>, std::unique_ptr<Document>> documents_;
};

} // namespace server
