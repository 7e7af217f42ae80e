/*
 * Builds requests as the game does and reads the answers, over one curl transfer per request.
 * Arguments become JSON text, which header() scrambles and seal() enciphers into a multipart body;
 * post() sends it and undoes both layers on the answer. Key, pattern and session are shared state:
 * each request uses the current ones, and regist(), login() and renewPattern() replace them only
 * after their own answer has been read with the old ones.
 */
#include "server/wire_client.h"

#include "common/cipher.h"
#include "common/encoding.h"
#include "common/settings.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace server {
namespace {

// A null body makes a GET, any other a POST. On a broken transfer, text keeps what had arrived and
// complete stays false.
HttpAnswer transfer(const std::string& address, const std::string* body, const std::vector<std::string>& lines)
{
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    for (const std::string& line : lines)
        headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // Without this, curl would resolve dot segments itself before sending.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    // Goes past any proxy that the environment sets.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.text);
    // The plus sign turns the lambda into a plain function pointer, which a variadic function such
    // as curl_easy_setopt needs. Returning less than size would make curl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* text) {
            static_cast<std::string*>(text)->append(data, size);
            return size;
        });
    // Curl keeps only the pointer and measures the text up to its first zero byte, so body must
    // outlive the transfer and hold no such byte.
    if (body)
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
    answer.complete = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

std::string part(const std::string& name, const std::string& content)
{
    return "--vnBoundary\r\nContent-Disposition: form-data; name=\"" + name +
           "\"\r\nContent-Length: " + std::to_string(content.size()) + "\r\n\r\n" + content + "\r\n";
}

// The dump writes a line feed as a backslash and an n; here it becomes a raw line feed inside the
// string, which strict JSON does not allow.
std::string withRawLineFeeds(const Json& json)
{
    std::string text = json.dump();
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

HttpAnswer httpGet(const std::string& address, const std::vector<std::string>& headers)
{
    return transfer(address, nullptr, headers);
}

HttpAnswer httpPost(const std::string& address, const std::string& body, const std::string& contentType)
{
    return transfer(address, &body,
                    contentType.empty() ? std::vector<std::string>{} : std::vector{"Content-Type: " + contentType});
}

WireClient::WireClient(std::string origin) : origin(std::move(origin)), key(common::settings::kCipherKey) {}

// The hash is taken of the plain text, not of the scrambled one. The field vm has to agree with
// the pattern in use.
Json WireClient::header(const std::string& bodyText) const
{
    return {
        {"uid", uid},
        {"ent_id", 7},
        {"vm", scrambleType},
        {"vb", common::encodeBase64(common::scramble(bodyText, pattern)) + '\n'},
        {"vh", common::md5Hex(bodyText)},
    };
}

std::string WireClient::seal(const Json& header) const
{
    // The session travels beside the enciphered part, not in it. The closing line lacks the two
    // trailing dashes of standard multipart.
    return part("ss", session) + part("dd", common::encrypt(key, withRawLineFeeds(header))) + "--vnBoundary\r\n";
}

std::string WireClient::prepare(const Json& arguments) const
{
    // Without arguments the body is an empty JSON string, two quotes, rather than an empty object.
    return seal(header(arguments.empty() ? "\"\"" : withRawLineFeeds(arguments)));
}

Answer WireClient::post(const std::string& path, const std::string& bytes) const
{
    Answer answer{httpPost(origin + "/api/" + path, bytes, "multipart/form-data; boundary=vnBoundary")};
    // Undecipherable text leaves the envelope null, and then the body stays null too, as code()
    // expects.
    if (const std::string text = common::decrypt(key, answer.http.text); !text.empty())
        answer.envelope = Json::parse(text);
    if (answer.envelope.contains("vb")) {
        const std::string scrambled = common::decodeBase64(answer.envelope["vb"].get<std::string>()).value();
        answer.body = Json::parse(common::unscramble(scrambled, pattern));
    }
    return answer;
}

Json WireClient::call(const std::string& path, const Json& arguments) const
{
    const Answer answer = send(path, arguments);
    // Only notes the failure, so the test goes on with whatever body came.
    EXPECT_EQ(answer.code(), 0) << path << ' ' << arguments << ": " << answer.envelope;
    return answer.body;
}

Answer WireClient::regist(const std::string& newDeviceId, const std::string& portalId)
{
    deviceId = newDeviceId;
    return takeKeys(send("user/regist", {{"udid", deviceId}, {"varnex_uuid", portalId}}));
}

Answer WireClient::login()
{
    return takeKeys(send("user/login", {{"udid", deviceId}, {"uid", std::to_string(uid)}}));
}

Answer WireClient::takeKeys(Answer answer)
{
    // A refused answer leaves uid, session and key as they were.
    if (answer.code() == 0) {
        uid = answer.envelope.at("uid");
        session = answer.body.at("ss");
        key = answer.body.at("bb");
    }
    return answer;
}

void WireClient::renewPattern()
{
    const Json body = call("user/scramble");
    pattern = {.keys = body.at("ke"), .permutations = body.at("sh")};
    const std::string operations = body.at("sq");
    // Two digits make one operation: "0312" gives 3 and 12.
    for (std::size_t i = 0; i < operations.size(); i += 2)
        pattern.operations.push_back(std::stoi(operations.substr(i, 2)));
    scrambleType = 2;
}

} // namespace server
