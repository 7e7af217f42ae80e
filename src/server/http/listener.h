#pragma once

#include <memory>
#include <string>

namespace server {

class Realm;
class Switchboard;
struct ServerOptions;

/// The server's HTTP side: it routes the API, the downloads and the pages. Throws when it cannot listen.
class Listener {
public:
    static constexpr const char* kInformationPath = "/server_info.txt";

    Listener(Realm& realm, Switchboard& switchboard, const ServerOptions& options);
    /// Waits for the requests that are being answered.
    ~Listener();

    const std::string& origin() const;

private:
    class Routes;
    std::unique_ptr<Routes> routes_;
};

} // namespace server
