#pragma once

#include "common/scramble.h"
#include "engine/base/object.h"
#include "game/net/vn_api_error.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace velorn {

class VnAssetsManager;
class VnEntity;
class VnHttpRequest;
enum class VnAPI;
enum class VnEntityId;

/// Puts requests together, and holds the state of the connection: where the server is, the session, the cipher key and
/// the scramble patterns. It saves none of them; the user entity keeps them and puts them back. Main thread only.
class VnHttpProxy {
public:
    /// The values of the user entity's scramble type. With any other, bodies travel unscrambled.
    static constexpr int kScrambleWithDefault = 1;
    static constexpr int kScrambleWithCurrent = 2;

    /// In seconds, for every connection to the game's servers.
    static constexpr int kConnectTimeout = 60;

    struct ScramblePattern : common::ScramblePattern {
        /// True once it holds a pattern that the server gave.
        bool isSet = false;

        void clear() { *this = {}; }
    };

    static VnHttpProxy& getInstance();

    /// Fetches the server information on the HTTP client's thread and applies it to the manager, which is kept until
    /// then. `done`, when given, gets on the main thread whether it came; when it did not, nothing has changed.
    void setupServerInformation(std::shared_ptr<VnAssetsManager> assetsManager,
                                std::function<void(bool received)> done = {});
    /// Fetches it on the HTTP client's thread, so that frames go on while a silent server is waited for; `received`
    /// gets the text on the main thread, or none when the transfer failed. Apply it with applyServerInformation.
    void fetchServerInformation(std::function<void(std::optional<std::string> text)> received) const;
    void applyServerInformation(const std::string& text, VnAssetsManager& assetsManager);
    const std::string& getApiUrlBase() const { return apiUrlBase_; }
    void setApiUrlBase(std::string url) { apiUrlBase_ = std::move(url); }

    // The table of places that serve the server information. A row that does not exist has empty texts.
    static int getUrlInfoNums();
    static std::string getApiSettingName(int index);
    static std::string getSourceServerURL(int index);
    static std::string getDefaultSourceURL();
    /// Puts another address in place of the built-in one, for a host that is told of a server or runs its own.
    static void setDefaultSourceURL(std::string url);
    std::string getSettingServerName() const;
    /// Ignores a row that does not exist.
    void setServerSourceIndex(int index);

    const std::string& session() const { return session_; }
    void setSession(std::string session) { session_ = std::move(session); }
    const std::string& cipherKey() const { return cipherKey_; }
    void setCipherKey(std::string key) { cipherKey_ = std::move(key); }
    /// No session, and the built-in key.
    void resetSessionAndCipherKey();

    /// None when the entity has no body for this API.
    engine::Ref<VnHttpRequest> makeHttpRequest(const VnEntity& entity, VnAPI api) const;
    /// The header without the body's two members.
    static engine::Dictionary makeHttpHeader(const VnEntity& entity);
    static std::string makeMultiPart(std::string_view content, std::string_view boundary, std::string_view name);

    /// Sorts an answer by the versions that it announced, the entity that it names, and its code. An expired session
    /// is reset on the way.
    static VnResponseClass checkError(VnApiError error, VnEntityId entityId);
    /// The same without the look at new master data.
    static VnResponseClass checkErrorCode(VnApiError error, VnEntityId entityId);

    const ScramblePattern& currentPattern() const { return currentPattern_; }
    /// False, with the old pattern kept, when this one is not valid.
    bool setCurrentPattern(const common::ScramblePattern& pattern);

    /// With the pattern that the user entity's scramble type names.
    std::string encodeScramble(std::string_view text) const;
    std::string decodeScramble(std::string_view bytes) const;
    std::string encodeScrambleWithDefault(std::string_view text) const;
    std::string decodeScrambleWithDefault(std::string_view bytes) const;
    std::string encodeScrambleWithCurrent(std::string_view text) const;
    std::string decodeScrambleWithCurrent(std::string_view bytes) const;
    static std::string encodeScrambleWithPattern(std::string_view text, const common::ScramblePattern& pattern);
    static std::string decodeScrambleWithPattern(std::string_view bytes, const common::ScramblePattern& pattern);

private:
    VnHttpProxy();
    void initDefaultScrambleSettings();

    std::string apiUrlBase_;
    std::string session_;
    std::string cipherKey_;
    ScramblePattern defaultPattern_;
    ScramblePattern currentPattern_;
    int serverSourceIndex_ = 0;
};

} // namespace velorn
