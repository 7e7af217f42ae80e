#pragma once

#include "server/core/record.h"
#include "server/core/session.h"

// The wire format of requests and answers. docs/protocol.md describes it.

namespace server {

/// Reads JSON as the game writes it, with raw line feeds inside strings. Refuses anything else as malformed.
Json parseGameJson(std::string_view text);

/// Deciphers the "dd" part of a request.
Json openHeader(const Channel& channel, const std::string& sealed);

/// Unscrambles the header's body and checks its digest. Notes in `channel` which pattern it took.
Json openBody(Context& context, Channel& channel, const Json& header);

/// Puts `body` into the envelope, scrambled the way the request was.
void attachBody(Json& envelope, const Channel& channel, const Json& body);

} // namespace server
