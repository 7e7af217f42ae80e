#pragma once

#include <cstddef>
#include <string>

namespace server {

class Realm;
class Switchboard;

/// A request to the API, taken out of its multipart body.
struct ApiRequest {
    std::string origin;
    std::string client; ///< The address that the request came from.
    std::string path;
    std::string session; ///< "ss"
    std::string sealed;  ///< "dd"
};

struct ApiAnswer {
    enum class Outcome { Answered, Maintenance, Dropped, Cut };

    Outcome outcome = Outcome::Answered;
    std::string text;     ///< The enciphered envelope.
    std::size_t kept = 0; ///< For a cut answer: how many bytes of the text are sent before the connection breaks.
};

/// Checks a request, runs its endpoint in one transaction, and seals the answer. A request whose bytes were answered
/// before gets that answer again, and is not applied twice.
ApiAnswer answerRequest(Realm& realm, Switchboard& switchboard, const ApiRequest& request);

} // namespace server
