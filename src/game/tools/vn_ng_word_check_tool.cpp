/*
 * Folds the typed text to one plain spelling, then compares it with a list: message words are
 * searched as plain substrings, name entries are run as regular expressions. Folding comes first
 * because the two list checks compare as is and expect text that fold() has already treated. The
 * lists are read again on every check, so no state is kept between calls.
 */
#include "game/tools/vn_ng_word_check_tool.h"

#include "engine/io/files.h"
#include "game/tools/vn_string_tool.h"

#include <regex.h>
#include <utf8.h>

#include <algorithm>
#include <map>

namespace velorn {
namespace {

constexpr std::string_view kMessageWordsFile = "ng/message_words.txt";
constexpr std::string_view kNamePatternsFile = "ng/name_patterns.txt";

/// What is put between the letters of a word to disguise it.
constexpr std::u32string_view kDropped = U" -+!#$%&()*/:;<=>?@[]^_{|}~"
                                         U"、。，．・：；？！゛゜´｀¨＾￣＿ヽヾゝゞ〃仝々〆ー‐／＼～∥｜…‥♂♀°′"
                                         U"″℃￥＄￠￡％＃＆＊＠§☆★○●◎◇◆□■△▲▽▼※〒→←↑↓〓∈∋⊆⊇⊂⊃"
                                         U"∪∩∧∨￢⇒⇔∀∃∠⊥⌒∂∇≡≒≪≫√∽∝∵∫∬Å‰♯♭♪†‡¶◯〝〟∮";

constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉゃゅょっ";
constexpr std::u32string_view kBigKana = U"あいうえおやゆよつ";
constexpr char32_t kFirstKatakana = U'ァ';
constexpr char32_t kLastKatakana = U'ン';
constexpr char32_t kFirstHiragana = U'ぁ';

/// The full-width forms from U+FF66 on. The long-vowel mark among them is no letter.
constexpr char32_t kFirstHalfWidth = U'ｦ';
constexpr char32_t kHalfWidthLongVowel = U'ｰ';
constexpr std::u32string_view kFullWidth = U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
                                           U"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
constexpr char32_t kVoicedMark = U'ﾞ';
constexpr char32_t kSemiVoicedMark = U'ﾟ';
/// In Unicode such a letter is followed by its voiced form, and then by its semi-voiced one.
constexpr std::u32string_view kVoiceable = U"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoiceable = U"ハヒフヘホ";

/// What stands before and after a name pattern's word, by its type: whole, start, end, anywhere.
constexpr std::pair<const char*, const char*> kAnchors[] = {{"^", "$"}, {"^", ""}, {"", "$"}, {"", ""}};

bool isAmong(std::u32string_view set, char32_t character)
{
    return set.find(character) != std::u32string_view::npos;
}

/// 0 for a character that is no half-width letter.
char32_t toFullWidth(char32_t character, bool voiced, bool semiVoiced)
{
    // The table runs parallel to the code points from U+FF66, so the offset is the index. The
    // lower bound is tested first because the unsigned subtraction would wrap for smaller
    // characters.
    if (character < kFirstHalfWidth || character - kFirstHalfWidth >= kFullWidth.size() ||
        character == kHalfWidthLongVowel)
        return 0;
    const char32_t letter = kFullWidth[character - kFirstHalfWidth];
    // ｶ with a voiced mark becomes カ + 1 = ガ; ﾊ with a semi-voiced mark becomes ハ + 2 = パ. A mark
    // on a letter that cannot take it is ignored.
    if (voiced && isAmong(kVoiceable, letter))
        return letter + 1;
    return semiVoiced && isAmong(kSemiVoiceable, letter) ? letter + 2 : letter;
}

char32_t toPlainLetter(char32_t character)
{
    if (character >= U'A' && character <= U'Z')
        return character - U'A' + U'a';
    // Katakana and hiragana lie in the same order, so one fixed distance converts them: ッ becomes
    // っ here and つ through the small-letter table below. ヮ goes straight to わ, as its small form
    // is not in that table.
    if (character >= kFirstKatakana && character <= kLastKatakana)
        character = character == U'ヮ' ? U'わ' : character - kFirstKatakana + kFirstHiragana;
    const std::size_t small = kSmallKana.find(character);
    return small == std::u32string_view::npos ? character : kBigKana[small];
}

/// A list has one entry to the line; a line that starts with "//" is a comment.
std::vector<std::string> readList(std::string_view file)
{
    // A file that cannot be read counts as an empty list.
    auto lines = VnStringTool::split(engine::Files::instance().read(file).value_or(""), '\n');
    // Empty lines have to go: as a message word, an empty string would be found in every text.
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with("//"); });
    return lines;
}

} // namespace

bool VnNgWordCheckTool::checkContainNgWord(std::string_view text, CheckType checkType)
{
    return checkType == CheckType::Message ? isContainNgMessage(fold(text)) : isContainNgName(fold(text));
}

std::string VnNgWordCheckTool::fold(std::string_view text)
{
    const std::u32string characters = VnStringTool::codePoints(text);
    std::string folded;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // A dropped symbol leaves no gap, so "a-b" and "a b" both fold to "ab".
        if (isAmong(kDropped, character))
            continue;
        // For the last character, index i + 1 is the string's own terminating zero, which is
        // defined to be readable and equals neither mark.
        const bool voiced = characters[i + 1] == kVoicedMark;
        const bool semiVoiced = characters[i + 1] == kSemiVoicedMark;
        if (voiced || semiVoiced)
            ++i;
        const char32_t fullWidth = toFullWidth(character, voiced, semiVoiced);
        // Widening comes before the plain form, since toPlainLetter() knows only full-size
        // katakana: ﾊﾟ turns into パ and then ぱ.
        utf8::append(toPlainLetter(fullWidth ? fullWidth : character), std::back_inserter(folded));
    }
    return folded;
}

std::string VnNgWordCheckTool::halfKana2Kana(std::string_view character, bool voiced, bool semiVoiced)
{
    std::string letter;
    if (const char32_t fullWidth = toFullWidth(VnStringTool::codePoints(character)[0], voiced, semiVoiced))
        utf8::append(fullWidth, std::back_inserter(letter));
    return letter;
}

bool VnNgWordCheckTool::isContainNgMessage(std::string_view folded)
{
    return std::ranges::any_of(readList(kMessageWordsFile),
                               [&](const std::string& word) { return folded.find(word) != std::string_view::npos; });
}

bool VnNgWordCheckTool::isContainNgName(std::string_view folded)
{
    // Of a word that is listed twice, the first entry counts.
    std::map<std::string, int> types;
    for (const std::string& entry : readList(kNamePatternsFile)) {
        // An entry reads "word:type". The colon check also guarantees that splitInt() yields at
        // least two numbers, so index 1 exists.
        if (const std::size_t colon = entry.find(':'); colon != std::string::npos)
            types.emplace(entry.substr(0, colon), VnStringTool::splitInt(entry, ':')[1]);
    }
    return std::ranges::any_of(types, [text = std::string(folded)](const auto& pattern) {
        const auto& [word, type] = pattern;
        // The type indexes the anchors and comes from a file, so it is checked before use. "abc:1"
        // becomes the pattern "^abc"; a type outside 0 to 3 matches nothing.
        return type >= 0 && type < std::ssize(kAnchors) &&
               isRegexJudgeMent(kAnchors[type].first + word + kAnchors[type].second, text);
    });
}

bool VnNgWordCheckTool::isRegexJudgeMent(const std::string& pattern, const std::string& text)
{
    regex_t expression;
    // After a failed regcomp() there is nothing to free, so leaving early is right; after a
    // successful one regfree() must follow.
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0)
        return false;
    const bool matches = regexec(&expression, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&expression);
    return matches;
}

} // namespace velorn
