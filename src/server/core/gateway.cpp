/*
 * Takes a request from its ordered fault to its sealed answer. answerRequest first settles the
 * faults that need no processing, then an Exchange runs the rest in one transaction: it looks for
 * a kept answer, finds the channel, opens header and body, runs the endpoint, and saves the
 * changes together with the answer. What fails on the way is thrown, and answer() turns it into an
 * error envelope after the rollback. The key in channel_ at that moment enciphers the envelope, so
 * it matters how far open() came.
 */
#include "server/core/gateway.h"

#include "common/cipher.h"
#include "common/settings.h"
#include "server/core/call.h"
#include "server/core/envelope.h"
#include "server/core/realm.h"
#include "server/core/switchboard.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"

#include <cstdio>

namespace server {
namespace {

/// The game takes this code for success, too.
constexpr int kOtherSuccessCode = 64;

/// One request on its way through the server.
class Exchange {
public:
    Exchange(Realm& realm, Switchboard& switchboard, const ApiRequest& request, std::optional<Fault> fault)
        : realm_(realm), switchboard_(switchboard), request_(request), fault_(std::move(fault))
    {
    }

    std::string answer()
    {
        try {
            std::string text;
            // The text is returned only after the transaction has ended, so the game is told of no
            // change that was rolled back.
            realm_.transactAlone([&] { text = process(); });
            return text;
        } catch (const Refusal& refusal) {
            return seal(envelope(static_cast<int>(refusal.code), refusal.reason));
        } catch (const DamagedState& damage) {
            std::fprintf(stderr, "server: %s failed: %s\n", request_.path.c_str(), damage.what());
            // The player's own data is lost: the game offers a transfer or a new game, as for a lost account. The
            // documents go aside, where they trouble no list of all players.
            if (damage.uid != 0 && damage.uid == claimedUid_) {
                // A transaction of its own, because the exception has rolled back the first one.
                // Damage in another player's data does not get here and is answered as an internal
                // error.
                realm_.transactAlone([&] { realm_.database().setAsideDocuments(damage.uid); });
                return seal(envelope(static_cast<int>(ErrorCode::AccountUnknown), kDamagedAccountMessage));
            }
            return seal(envelope(static_cast<int>(ErrorCode::Internal), "internal error"));
        } catch (const StorageFull& failure) {
            std::fprintf(stderr, "server: %s failed: %s\n", request_.path.c_str(), failure.what());
            return seal(envelope(static_cast<int>(ErrorCode::StorageFull), "storage is full"));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "server: %s failed: %s\n", request_.path.c_str(), failure.what());
            return seal(envelope(static_cast<int>(ErrorCode::Internal), "internal error"));
        }
    }

private:
    std::string process()
    {
        Call call(realm_, body_, channel_, request_.origin, request_.client);
        const std::string digest = digestOf(request_.session + '\n' + request_.sealed);
        const auto former = call.database().answer(digest);
        if (former && !former->empty()) {
            switchboard_.record({.path = request_.path, .hasSession = !request_.session.empty(), .repeated = true});
            return *former;
        }
        open(call);
        // An empty kept answer means that the request is known but its text is not at hand. The
        // check waits until open() has set the channel, so that the refusal is sealed with the
        // session's key.
        require(!former, "the request was answered long ago");
        // Such an answer ends the processing before the endpoint, save() and keepAnswer(), so the
        // same bytes sent again are not taken for a repeat.
        if (auto faulty = answerInPlaceOfEndpoint())
            return *faulty;

        Json result = envelope(fault_ && fault_->kind == Fault::Kind::ErrorCode ? fault_->value : 0, "");
        attachBody(result, channel_, runEndpoint(call));
        result.update(call.beside, true);
        if (isFault(Fault::Kind::DayChange))
            result["extra"]["date_change"] = 1;

        const std::string text = seal(result);
        call.save();
        // Kept in the same transaction as the changes, so that neither is stored without the
        // other; the answer to a repeated request relies on this.
        call.database().keepAnswer(digest, call.uid(), text);
        for (const std::string& note : call.notes)
            switchboard_.note(request_.path, call.uid(), note);
        return text;
    }

    void open(Call& call)
    {
        auto channel = findChannel(call, request_.session);
        if (!channel)
            throw Refusal{"unknown session", ErrorCode::SessionLost};
        channel_ = std::move(*channel);

        const Json header = openHeader(channel_, request_.sealed);
        // Both are read before the body is opened, so that a refusal of the body still carries the
        // request's `ent_id`, and answer() can tell whose data was damaged.
        entityId_ = Arguments(header).integer("ent_id");
        claimedUid_ = Arguments(header).integer("uid");
        body_ = openBody(call, channel_, header);
        switchboard_.record(
            {request_.path, claimedUid_, channel_.scrambleType, channel_.uid != 0, false, body_.dump()});
    }

    Json runEndpoint(Call& call)
    {
        const Endpoint* endpoint = findEndpoint(request_.path);
        if (!endpoint)
            throw Refusal{"unknown endpoint", ErrorCode::UnknownEndpoint};
        if (!endpoint->needsSession)
            return endpoint->handler(call);

        if (channel_.uid == 0 || channel_.uid != claimedUid_)
            throw Refusal{"the session is not this user's", ErrorCode::SessionLost};
        call.actAs(channel_.uid);
        call.player().lastAccess = call.now();
        // Told with every answer until the next login, because the game ignores it during a dig.
        if (call.today() > call.player().loginDay)
            call.beside["extra"]["date_change"] = 1;
        letSimulatedPlayersAct(call);
        return endpoint->handler(call);
    }

    bool isFault(Fault::Kind kind) const { return fault_ && fault_->kind == kind; }

    std::optional<std::string> answerInPlaceOfEndpoint() const
    {
        if (!fault_)
            return std::nullopt;
        const Fault& fault = *fault_;
        // Codes 0 and 64 pass: the endpoint runs, and process() puts the code beside the real
        // body.
        if (fault.kind == Fault::Kind::ErrorCode && fault.value != 0 && fault.value != kOtherSuccessCode)
            return seal(envelope(fault.value, "ordered by a test"));
        if (fault.kind == Fault::Kind::PlainText)
            return common::encrypt(channel_.key, fault.text);
        if (fault.kind == Fault::Kind::WrongKey)
            return common::encrypt(channel_.key + '?', envelope(0, "").dump());
        // A cut with `applied` set lets the endpoint run; otherwise the text to cut is made here,
        // and the endpoint changes nothing.
        const bool unappliedCut = fault.kind == Fault::Kind::CutShort && !fault.applied;
        if (fault.kind != Fault::Kind::Body && !unappliedCut)
            return std::nullopt;

        Json result = envelope(0, "");
        if (!fault.text.empty())
            attachBody(result, channel_, Json::parse(fault.text));
        return seal(result);
    }

    Json envelope(int code, const char* message) const
    {
        const auto switches = switchboard_.switches();
        // The newest version is never below the minimum: with a minimum of 3 and a program version
        // of 2, both are told as 3.
        const int newest = std::max(switches.minimumProgramVersion, Switchboard::kProgramVersion);
        return {
            {"ent_id", entityId_},
            {"date", realm_.now()},
            {"error", {{"code", code}, {"message", message}}},
            {"expect_cp",
             {{"prg_min", switches.minimumProgramVersion}, {"prg_now", newest}, {"data", switches.dataVersion}}},
            {"extra", {{"date_change", 0}}},
        };
    }

    std::string seal(const Json& result) const { return common::encrypt(channel_.key, result.dump()); }

    Realm& realm_;
    Switchboard& switchboard_;
    const ApiRequest& request_;
    const std::optional<Fault> fault_;
    // Begins with the built-in key, which seals the refusal of an unknown session, when there is
    // no other key to use.
    Channel channel_{.key = std::string(common::settings::kCipherKey)};
    int entityId_ = 0;
    int claimedUid_ = 0;
    Json body_;
};

} // namespace

ApiAnswer answerRequest(Realm& realm, Switchboard& switchboard, const ApiRequest& request)
{
    using Outcome = ApiAnswer::Outcome;

    // A delay is waited out here, before the transaction, so it does not hold up other requests
    // through the realm's lock.
    const auto fault = switchboard.takeFault(request.path);
    const auto isFault = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
    if (switchboard.switches().maintenance || isFault(Fault::Kind::Maintenance))
        return {Outcome::Maintenance};
    if (isFault(Fault::Kind::DropBefore))
        return {Outcome::Dropped};

    std::string text = Exchange(realm, switchboard, request, fault).answer();
    if (fault && fault->kind == Fault::Kind::CutShort) {
        // At most 99 percent, so that a cut answer lacks at least one byte: of 200 bytes, a value
        // of 50 keeps 100, and a value of 150 keeps 198.
        const auto share = static_cast<std::size_t>(std::clamp(fault->value, 0, 99));
        const std::size_t kept = text.size() * share / 100;
        return {Outcome::Cut, std::move(text), kept};
    }
    return {isFault(Fault::Kind::DropAfter) ? Outcome::Dropped : Outcome::Answered, std::move(text)};
}

} // namespace server
