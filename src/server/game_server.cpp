/*
 * Builds the server out of three parts and passes every control on to one of them. The realm holds
 * the players' state and the clock, the switchboard holds faults, switches and the record of
 * requests, and the listener answers HTTP with the help of both. Starting brings the index up to
 * date and seeds the state before the listener exists, and a failure comes back as a null pointer
 * with a reason. The listener's threads run alongside these methods, so state is touched only
 * through the realm's transactions and the switchboard's own calls.
 */
#include "server/game_server.h"

#include "server/adventure.h"
#include "server/adventure/progress.h"
#include "server/core/database.h"
#include "server/core/realm.h"
#include "server/core/switchboard.h"
#include "server/http/listener.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"
#include "server/player/stocked_account.h"

#include <cstdio>

namespace server {

using Switches = Switchboard::Switches;

namespace {

template <Record T>
void reindex(Database& database)
{
    for (const int uid : database.owners(T::kKey)) {
        T record;
        // An owner without a document is still indexed, with the values of a default-made record.
        if (const auto text = database.document(T::kKey, uid))
            Json::parse(*text).get_to(record);
        T::index(database, uid, record);
    }
}

/// The index follows what is saved; a file from before it, or from an older index, has it made from every record.
void index(Realm& realm)
{
    realm.transactAlone([&] {
        Database& database = realm.database();
        if (!database.indexIsStale())
            return;
        reindex<Player>(database);
        reindex<Progress>(database);
        // Marked last, so an exception from a record that does not parse leaves before the index
        // counts as current.
        database.markIndexed();
    });
}

} // namespace

// The order of the members matters. The realm and the switchboard are made before the listener
// that refers to them, and destroyed after it, once its threads have ended.
struct GameServer::Parts {
    explicit Parts(const ServerOptions& options) : realm(options), listener(seeded(realm), switchboard, options) {}

    /// The listener serves from the moment it is made, so the simulated players are there first.
    static Realm& seeded(Realm& realm)
    {
        index(realm);
        // Runs on every start, also over a state that already holds players from an earlier run.
        realm.transact(0, createSimulatedPlayers);
        return realm;
    }

    Realm realm;
    Switchboard switchboard;
    Listener listener;
};

std::unique_ptr<GameServer> GameServer::start(const ServerOptions& options, std::string* error)
{
    try {
        // The inner block allows one second attempt. When its handler runs, unwinding has already
        // destroyed whatever the first attempt had built. A failure of the second attempt goes to
        // the outer handler, as does any other standard exception.
        try {
            return std::unique_ptr<GameServer>(new GameServer(std::make_unique<Parts>(options)));
        } catch (const DamagedState& damage) {
            if (!options.setsAsideDamagedState || options.dataDirectory.empty())
                throw;
            std::fprintf(stderr, "server: the state is damaged (%s), and is set aside\n", damage.what());
            setAsideDamagedState(options.dataDirectory);
            return std::unique_ptr<GameServer>(new GameServer(std::make_unique<Parts>(options)));
        }
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return nullptr;
    }
}

GameServer::GameServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

GameServer::~GameServer()
{
    // Comes before the parts are destroyed, because the listener's destructor then waits for the
    // requests still being answered.
    parts_->switchboard.shutDown();
}

std::string GameServer::origin() const
{
    return parts_->listener.origin();
}

std::string GameServer::informationUrl() const
{
    return origin() + Listener::kInformationPath;
}

void GameServer::setTime(std::int64_t seconds)
{
    // Captures the number by value, since the clock is called long after this method has returned.
    setClock([seconds] { return seconds; });
}

void GameServer::setClock(std::function<std::int64_t()> clock)
{
    parts_->realm.setClock(std::move(clock));
}

std::int64_t GameServer::now() const
{
    return parts_->realm.now();
}

AccountKeys GameServer::makeStockedAccount(const std::string& name, const std::string& deviceId)
{
    AccountKeys keys;
    // The keys leave the transaction through a captured reference, so this relies on the work
    // having run when edit returns.
    edit(0, [&](Context& context) { keys = createStockedAccount(context, name, deviceId); });
    return keys;
}

void GameServer::edit(int uid, const std::function<void(Context&)>& work)
{
    parts_->realm.transact(uid, work);
}

void GameServer::endRanking()
{
    // The qualifier is needed: inside this class the bare name would find this method, not the
    // function that works on a context.
    edit(0, server::endRanking);
}

void GameServer::inject(Fault fault)
{
    parts_->switchboard.inject(std::move(fault));
}

void GameServer::releaseDelayed()
{
    parts_->switchboard.release();
}

void GameServer::setMaintenance(bool maintenance)
{
    parts_->switchboard.change([&](Switches& switches) { switches.maintenance = maintenance; });
}

void GameServer::setMinimumProgramVersion(int version)
{
    parts_->switchboard.change([&](Switches& switches) { switches.minimumProgramVersion = version; });
}

void GameServer::setDataVersion(int version)
{
    parts_->switchboard.change([&](Switches& switches) { switches.dataVersion = version; });
}

void GameServer::setMode(const std::string& serverMode, const std::string& reviewFlag)
{
    // Both fields change in one call. With two, a request in between could be told the new mode
    // with the old flag.
    parts_->switchboard.change([&](Switches& switches) {
        switches.serverMode = serverMode;
        switches.reviewFlag = reviewFlag;
    });
}

void GameServer::replaceDownload(const std::string& name, std::optional<std::string> bytes)
{
    // The name is what follows "/assets/" and an optional version number, so
    // "/assets/12/repo.android.zip" looks up "repo.android.zip". An empty string is still a
    // replacement, and serves a file of no bytes; only a missing value removes the entry.
    parts_->switchboard.change([&](Switches& switches) {
        if (bytes)
            switches.downloads[name] = std::move(*bytes);
        else
            switches.downloads.erase(name);
    });
}

std::vector<RequestRecord> GameServer::requests() const
{
    return parts_->switchboard.requests();
}

std::vector<std::string> GameServer::notes() const
{
    return parts_->switchboard.notes();
}

} // namespace server
