#pragma once

#include "common/scramble.h"
#include "server/core/record.h"
#include "server/game_server.h"

#include <vector>

namespace server {

struct HttpAnswer {
    bool complete = false; ///< False when the connection broke.
    long status = 0;
    std::string text;
};

/// The address is sent as it is, dot segments included. Each header is a line such as "Range: bytes=0-9".
HttpAnswer httpGet(const std::string& address, const std::vector<std::string>& headers = {});
HttpAnswer httpPost(const std::string& address, const std::string& body, const std::string& contentType = "");

struct Answer {
    HttpAnswer http;
    Json envelope; ///< Null when it cannot be deciphered.
    Json body;

    /// The envelope's error code; -1 without an envelope.
    int code() const { return envelope.is_object() ? envelope.at("error").at("code").get<int>() : -1; }
};

/// Speaks the protocol as the game does, oddities included, without any of the game's code.
class WireClient {
public:
    explicit WireClient(std::string origin = {});

    /// The header with its scrambled body, before it is enciphered.
    Json header(const std::string& bodyText) const;
    /// The multipart body of a request.
    std::string seal(const Json& header) const;
    std::string prepare(const Json& arguments) const;
    Answer post(const std::string& path, const std::string& bytes) const;

    Answer send(const std::string& path, const Json& arguments = {}) const { return post(path, prepare(arguments)); }
    /// The body of an answer that has to be a success.
    Json call(const std::string& path, const Json& arguments = {}) const;

    /// These three take over the keys or the pattern that they are given.
    Answer regist(const std::string& newDeviceId, const std::string& portalId = "");
    Answer login();
    void renewPattern();

    std::string origin;
    int uid = 0;
    std::string deviceId;
    std::string session;
    std::string key;
    int scrambleType = 1;
    common::ScramblePattern pattern = common::ScramblePattern::builtIn();

private:
    Answer takeKeys(Answer answer);
};

} // namespace server
