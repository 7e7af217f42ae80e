#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorn {

/// The link to the Java side's cipher, and the two steps of body scrambling. Where the Java side cannot be reached,
/// or a text does not decrypt, the answer is empty.
class VnCrypt {
public:
    static std::string encrypt(std::string_view text, std::string_view key);
    static std::string decrypt(std::string_view text, std::string_view key);
    /// With the key of the current session.
    static std::string encrypt(std::string_view text);
    static std::string decrypt(std::string_view text);

    static std::string shuffleData(std::string_view text, const std::vector<int>& permutation);
    static std::string xorData(std::string_view text, std::string_view key);
};

/// The Java side's Base64, for texts. Requests and answers hold raw bytes, and use the engine's.
std::string encodeBase64JNI(std::string_view text);
std::string decodeBase64JNI(std::string_view text);

} // namespace velorn
