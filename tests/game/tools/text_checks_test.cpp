/*
 * Checks the tools that look for emoji and for forbidden words in what players type. Text is first
 * folded to one form, without case, spaces, signs or kana variants, and then compared with a word
 * list: one list for names, whose patterns say where they apply, and one for messages. The tests
 * use small lists written to a temporary package as well as the lists that ship with the game.
 */
#include "common/pack_directory.h"
#include "driver/temporary_directory.h"
#include "engine/io/files.h"
#include "game/tools/vn_emoji_check_tool.h"
#include "game/tools/vn_ng_word_check_tool.h"
#include "game/tools/vn_string_tool.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velorn {
namespace {

using enum VnNgWordCheckTool::CheckType;

TEST(TextChecks, EmojiAreToldFromOrdinarySymbols)
{
    for (const char* text : {"a\U0001F600", "\u2602", "\u2100", "\u27BF", "1\u20E3", "\u3299", "\U0001D000"})
        EXPECT_TRUE(VnEmojiCheckTool::checkContainEmoji(text)) << text;
    // Neighbours of the emoji above, and a character cut off in the middle, which must be neither
    // taken for one nor read past its end.
    for (const char* text : {"", "Digger", "掘る", "\u2600\u2764\u27A1", "\u27C0", "\U0001F780", "cut \xF0\x9F"})
        EXPECT_FALSE(VnEmojiCheckTool::checkContainEmoji(text)) << text;

    // U+1F600 becomes the surrogates D83D and DE00, each with its low byte first. The last row
    // lies above U+10FFFF, has no UTF-16 form and adds nothing.
    const std::pair<const char*, std::vector<std::uint8_t>> units[] = {
        {"\U0001F600", {0x3D, 0xD8, 0x00, 0xDE}}, {"\u2602", {0x02, 0x26}}, {"\xF5\x80\x80\x80", {}}};
    for (const auto& [character, expected] : units) {
        // The byte already there shows that the function appends and does not overwrite.
        std::vector<std::uint8_t> appended{0xAA};
        VnEmojiCheckTool::ToUtf16le(character, appended);
        std::vector<std::uint8_t> whole{0xAA};
        whole.insert(whole.end(), expected.begin(), expected.end());
        EXPECT_EQ(appended, whole) << character;
    }
}

TEST(TextChecks, DisguisesFoldToOneForm)
{
    // Half-width kana merge with the voicing mark behind them, as ﾊﾟ becomes ぱ. A mark that cannot
    // belong to its letter is dropped, as after ｶ or a.
    const std::pair<const char*, const char*> rows[] = {
        {"B a-D#★", "bad"},     {"ｶﾞガが", "ががが"}, {"ｶﾟｳﾞﾊﾟﾄﾞ", "かうぱど"}, {"ァヮっｬ", "あわつや"},
        {"ラーメン", "らめん"}, {"ｦｿﾝ", "をそん"},    {"ｰヴ\"", "ｰヴ\""},       {"aﾞ", "a"},
    };
    for (const auto& [text, folded] : rows)
        EXPECT_EQ(VnNgWordCheckTool::fold(text), folded);
    EXPECT_EQ(VnNgWordCheckTool::halfKana2Kana("ﾎ", false, true), "ポ");
    EXPECT_EQ(VnNgWordCheckTool::halfKana2Kana("", true, false), "");
}

TEST(TextChecks, EachTypeOfPatternMatchesInItsPlace)
{
    const test::TemporaryDirectory package;
    std::filesystem::create_directory(package.path() + "/ng");
    // The number says where a pattern must stand: 0 is the whole name, 1 its head, 2 its tail and
    // 3 anywhere. The second "whole" does not widen the first, so "wholex" passes. The unknown
    // type 4 is left out, and the lone bracket does not keep the other patterns from working.
    engine::writeBytesAtomically(package.path() + "/ng/name_patterns.txt",
                                 "whole:0\nhead:1\ntail:2\nany:3\nwhole:3\nodd:4\n(:3\n");
    engine::writeBytesAtomically(package.path() + "/ng/message_words.txt", "// note\n\nどろ\n");
    engine::Files::instance().setRoots(package.path(), package.path());

    for (const char* name : {"W h o l e", "headx", "xtail", "xanyx"})
        EXPECT_TRUE(VnNgWordCheckTool::checkContainNgWord(name, Name)) << name;
    // "どろ" is only in the message list, and lists do not reach into each other.
    for (const char* name : {"wholex", "xhead", "xtailx", "odd", "どろ", ""})
        EXPECT_FALSE(VnNgWordCheckTool::checkContainNgWord(name, Name)) << name;
    EXPECT_TRUE(VnNgWordCheckTool::checkContainNgWord("この ﾄﾞ・ロ め", Message));
    // Neither the comment line nor the empty line of the file becomes a word.
    EXPECT_FALSE(VnNgWordCheckTool::checkContainNgWord("any note", Message));
}

TEST(TextChecks, EveryPackagedWordCanMatchAndPlainTalkPasses)
{
    // The second root does not exist, so only the packaged lists can be read.
    engine::Files::instance().setRoots(common::packDirectory() / "app", "/nonexistent");
    for (const auto& [file, type] : {std::pair{"ng/message_words.txt", Message}, {"ng/name_patterns.txt", Name}}) {
        for (const std::string& line : VnStringTool::split(engine::Files::instance().read(file).value(), '\n')) {
            const bool isEntry = !line.empty() && !line.starts_with("//");
            // Each entry is tried on itself, without the type behind its colon. One that folding
            // changes so much that it no longer matches could never catch anything. Without a
            // colon, find() gives npos and the whole line is used.
            EXPECT_TRUE(!isEntry || VnNgWordCheckTool::checkContainNgWord(line.substr(0, line.find(':')), type))
                << line;
        }
    }
    // Ordinary names must not be refused for a run of letters inside them.
    for (const char* name : {"Cassandra", "Hancock", "Essex", "123456789"})
        EXPECT_FALSE(VnNgWordCheckTool::checkContainNgWord(name, Name)) << name;
    EXPECT_FALSE(VnNgWordCheckTool::checkContainNgWord("This hit was class, thank you!", Message));
}

} // namespace
} // namespace velorn
