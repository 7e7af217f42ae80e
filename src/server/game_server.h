#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Context;

struct ServerOptions {
    std::string dataDirectory; ///< Holds the one file of state. When empty, the state lives in memory only.
    std::string host = "127.0.0.1";
    int port = 0;                      ///< 0 takes any free port.
    std::string webDirectory;          ///< The served files; by default the packed "www" folder.
    std::optional<std::uint64_t> seed; ///< Makes draws, drops and friend codes repeatable.
    /// A state file that cannot be read is set aside, and a new one begun, in place of refusing to start. For the
    /// server that a game runs for itself: nobody else could mend the file.
    bool setsAsideDamagedState = false;
};

/// What goes wrong with one request, at a test's wish.
struct Fault {
    enum class Kind {
        Delay,       ///< Waits `value` milliseconds, or until `releaseDelayed`, and then answers as usual.
        DropBefore,  ///< The connection breaks, and the request is not applied.
        DropAfter,   ///< The request is applied, and the connection breaks.
        Maintenance, ///< HTTP 503.
        ErrorCode,   ///< Error code `value` in the envelope. The request is applied only for a code of success.
        DayChange,   ///< The usual answer, announcing a new day.
        PlainText,   ///< `text`, duly enciphered, in place of the whole envelope.
        WrongKey,    ///< An answer that the game cannot decipher.
        Body,        ///< A success whose body is the JSON `text` (none when empty). The request is not applied.
        CutShort,    ///< The usual answer's headers and declared length, but only `value` per cent of its body, and
                     ///< then the connection breaks. Not `applied`, the answer cut is that of a success with no body.
    };

    Kind kind;
    int value = 0;
    std::string text;
    std::string path;    ///< Waits for a request to this endpoint ("gacha/draw"); when empty, any request.
    bool applied = true; ///< For `CutShort`: whether the request is applied before its answer is cut.
};

/// A request that could be read, as the server saw it.
struct RequestRecord {
    std::string path;
    int uid = 0;
    int scrambleType = 0;
    bool hasSession = false; ///< It was enciphered with a key of the player's own.
    bool repeated = false;   ///< Its bytes had been seen before, and it got the former answer.
    std::string body;
};

/// What it takes to play an account: the first two to log in, or the transfer code to move it through the portal.
struct AccountKeys {
    int uid = 0;
    std::string deviceId;
    int friendCode = 0;
    std::string transferCode;
};

/// The game server, listening on threads of its own until it is destroyed. Every member may be called from any thread.
class GameServer {
public:
    /// None, with the reason in `error`, when the state cannot be opened or the port cannot be had.
    static std::unique_ptr<GameServer> start(const ServerOptions& options, std::string* error = nullptr);
    ~GameServer();

    /// "http://127.0.0.1:<port>". The portal and support addresses of the build settings are paths below it.
    std::string origin() const;
    /// The address of the server-information file.
    std::string informationUrl() const;

    // The controls below are for tests. None of them can be reached over HTTP.

    /// Stops the clock at `seconds` since the epoch.
    void setTime(std::int64_t seconds);
    /// `clock` is called on the server's threads.
    void setClock(std::function<std::int64_t()> clock);
    std::int64_t now() const;

    /// A named account past every tutorial, with the map open and plenty of everything.
    AccountKeys makeStockedAccount(const std::string& name = "Tester", const std::string& deviceId = "test-device");
    /// Runs `work` on a player's state (0: nobody's) as one transaction. See "server/core/context.h".
    void edit(int uid, const std::function<void(Context&)>& work);
    void endRanking();

    /// Faults queue up, and each strikes once.
    void inject(Fault fault);
    void releaseDelayed();
    void setMaintenance(bool maintenance);
    void setMinimumProgramVersion(int version);
    void setDataVersion(int version);
    /// The last two fields of the server information: "sandbox" and "submit" have a meaning to the game.
    void setMode(const std::string& serverMode, const std::string& reviewFlag);
    /// Serves `bytes` for the downloadable file of that name ("repo.android.zip"); none brings the real one back.
    void replaceDownload(const std::string& name, std::optional<std::string> bytes);

    /// The latest requests, oldest first.
    std::vector<RequestRecord> requests() const;
    /// What the latest requests claimed that the server set right (a dig's finds cut to what it holds), oldest first.
    std::vector<std::string> notes() const;

private:
    struct Parts;
    explicit GameServer(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

} // namespace server
