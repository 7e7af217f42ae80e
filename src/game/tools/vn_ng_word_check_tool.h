#pragma once

#include <string>
#include <string_view>

namespace velorn {

/// Refuses forbidden ("NG") words in what a player types. The lists are the packaged files of "ng/".
class VnNgWordCheckTool {
public:
    enum class CheckType { Name, Message };

    /// True means refused.
    static bool checkContainNgWord(std::string_view text, CheckType checkType);

    /// The form in which the lists are written, and in which a word's disguises meet: small ASCII letters and full-size
    /// hiragana, without spaces and symbols.
    static std::string fold(std::string_view text);
    /// The full-width form of a half-width katakana letter; empty for any other character.
    static std::string halfKana2Kana(std::string_view character, bool voiced, bool semiVoiced);

    static bool isContainNgMessage(std::string_view folded);
    static bool isContainNgName(std::string_view folded);
    /// Whether a POSIX extended regular expression matches; false when it does not compile.
    static bool isRegexJudgeMent(const std::string& pattern, const std::string& text);
};

} // namespace velorn
