/*
 * Keeps one transaction's documents in a cache. Each is loaded on first use and changed in place
 * through a reference; `save` finds the changes by comparing JSON texts, so callers need not
 * report them.
 */
#include "server/core/context.h"

#include "server/core/realm.h"
#include "server/player/player.h"

namespace server {

Context::Context(Realm& realm, int uid) : realm_(realm), uid_(uid), now_(realm.now()) {}

const World& Context::world() const
{
    return realm_.world();
}

const Catalog& Context::catalog() const
{
    return realm_.catalog();
}

Database& Context::database()
{
    return realm_.database();
}

int Context::roll(int count)
{
    return realm_.roll(count);
}

Throttle& Context::throttle(Limit limit)
{
    return realm_.throttle(limit);
}

Player& Context::player()
{
    return state<Player>();
}

Player* Context::findPlayer(int uid)
{
    // An unknown id yields a default record here, told apart by its uid of 0.
    Player& player = stateOf<Player>(uid);
    return player.uid != 0 ? &player : nullptr;
}

void Context::load(std::string_view key, int uid, Document& document)
{
    if (auto text = database().document(key, uid)) {
        try {
            document.read(Json::parse(*text));
        } catch (const Json::exception& failure) {
            throw DamagedState(std::string(key) + " of " + std::to_string(uid) + ": " + failure.what(), uid);
        }
        document.savedText = std::move(*text);
    } else {
        // The default's own text is the baseline, so a state that was merely looked at is not
        // stored.
        document.savedText = document.write().dump();
    }
}

void Context::save()
{
    for (const auto& [name, document] : documents_) {
        // The slot stays null when its load threw.
        if (!document)
            continue;
        if (std::string text = document->write().dump(); text != document->savedText) {
            database().setDocument(name.first, name.second, text);
            document->index(database(), name.second);
            // The new baseline keeps a second save from writing the same text again.
            document->savedText = std::move(text);
        }
    }
}

} // namespace server
