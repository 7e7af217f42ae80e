/*
 * Feeds literal input to the text, date and random helpers and compares what comes back. The
 * formatting tests hold a MissWatch, on which a test announces the complaints it is about to cause
 * before it makes the calls. Tests that measure text or read the clock first bring up a BareGame,
 * since fonts and the server time belong to a running game. The remaining ones call static helpers
 * and need no set-up.
 */
#include "driver/bare_game.h"
#include "engine/text/font.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_rand_tool.h"
#include "game/tools/vn_string_tool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <set>

namespace velorn {
namespace {

using testing::ElementsAre;

TEST(TextFormat, FillsConversionsAsPrintfDoes)
{
    const test::MissWatch misses;
    EXPECT_EQ(formatText("%05d|%-3d|%+d|%x|%lld", 42, 7, 1, 255, 1LL << 40), "00042|7  |+1|ff|1099511627776");
    EXPECT_EQ(formatText("%.2f%%", 66.666f), "66.67%");
    EXPECT_EQ(formatText("%4s|%-4s|%.2s|%c", "ab", std::string("cd"), "efg", 'h'), "  ab|cd  |ef|h");
    // Numbered conversions pick their argument by position, so the second argument is printed
    // first.
    EXPECT_EQ(formatText("%2$s %1$d", 3, "ore"), "ore 3");
    // Text put in for an argument is not scanned again for conversions.
    EXPECT_EQ(formatText("%s", "%d stays"), "%d stays");
}

TEST(TextFormat, SurvivesHostilePatterns)
{
    test::MissWatch misses;
    misses.expect("format: %s and %d");
    misses.expect("format: %d %s %9$s");
    // A conversion that does not fit its argument falls back to the argument's own form, so the
    // number and the text both come out whole.
    EXPECT_EQ(formatText("%s and %d", 5, "five"), "5 and five");
    // Missing arguments print as nothing: "1", a blank, nothing, a blank, nothing.
    EXPECT_EQ(formatText("%d %s %9$s", 1), "1  ");
    // Conversions that are not supported stay in the text as written, as does a percent sign at
    // the end, and no miss is announced for them.
    EXPECT_EQ(formatText("%n %*d 100%", 1), "%n %*d 100%");
    EXPECT_EQ(formatText("%99999999999d", 1).size(), 256U);
}

TEST(StringTool, WorksOnWholeCharacters)
{
    // The katakana letter shares its first and last bytes with the ideographic space.
    EXPECT_EQ(VnStringTool::trim("\u3000 ム a ム\t\r\n\u3000"), "ム a ム");
    EXPECT_EQ(VnStringTool::trim(" \u3000"), "");
    // The last byte opens a three-byte character that is cut short; it must be kept and nothing
    // read beyond it.
    EXPECT_EQ(VnStringTool::trim("cut \xE3"), "cut \xE3");
    EXPECT_THAT(VnStringTool::split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    // The blank before -4 is skipped, and a piece without a number counts as 0.
    EXPECT_THAT(VnStringTool::splitInt("3, -4,x", ','), ElementsAre(3, -4, 0));
    EXPECT_EQ(VnStringTool::replaceString("あ-い", '-', '+'), "あ+い");
    EXPECT_EQ(VnStringTool::chompString("あ い", ' '), "あい");
    // The full-width digit is dropped along with the blank and the hyphen; ASCII digits remain.
    EXPECT_EQ(VnStringTool::extractionNumber("12 ３-4"), "124");
    EXPECT_TRUE(VnStringTool::isDigit(""));
    EXPECT_TRUE(VnStringTool::isContainNonNumeric("1２"));
    // A run of breaks counts once, so three in a row and a single one make 2.
    EXPECT_EQ(VnStringTool::countLineBreakFromString("a\n\n\nb\nc"), 2);
}

TEST(StringTool, DecodesUnicodeEscapesOrLeavesTheResultAlone)
{
    std::string out;
    // The two surrogate escapes join into one character, hex digits may be of either case, and the
    // \n escape stays as two characters.
    ASSERT_TRUE(VnStringTool::decode_unicode_escape_to_utf8(R"(a\u3042\uD83D\ude00\n)", out));
    EXPECT_EQ(out, "aあ😀\\n");
    // In turn: a letter that is no hex digit, too few digits, a high surrogate followed by plain
    // text, one followed by an ordinary escape, a low surrogate alone, and a sign that a lenient
    // number parser would accept.
    for (const char* bad : {R"(\u30g2)", R"(\u304)", R"(\uD83Dx)", R"(\uD83D\u0041)", R"(\uDE00)", R"(\u-123)"}) {
        EXPECT_FALSE(VnStringTool::decode_unicode_escape_to_utf8(bad, out)) << bad;
        EXPECT_EQ(out, "aあ😀\\n");
    }
}

TEST(StringTool, FormatsNumbersAndMail)
{
    const test::BareGame game;
    EXPECT_EQ(VnStringTool::make9DigitString(5), "000 000 005");
    EXPECT_EQ(VnStringTool::makeDigitString(999), "999");
    EXPECT_EQ(VnStringTool::makeDigitString(1002003), "1,002,003");
    // INT_MIN has no positive counterpart in an int, so flipping its sign before grouping would
    // overflow.
    EXPECT_EQ(VnStringTool::makeDigitString(INT_MIN), "-2,147,483,648");

    const int twoWide = static_cast<int>(engine::Font::load("fonts/game.ttf")->measure("ああ", 30));
    EXPECT_EQ(VnStringTool::createMailString("あああ\nああ", twoWide), "\nああ\nあ\nああ");
    // Words are kept whole, and the blank that ends a line is left out.
    const int wordWide = static_cast<int>(engine::Font::load("fonts/game.ttf")->measure("lantern ", 30));
    EXPECT_EQ(VnStringTool::createMailString("a lantern shone", wordWide), "\na\nlantern\nshone");
    // Half that width is too narrow for the word, so it has to be broken inside; the first break
    // is the one that opens every line.
    std::string split = VnStringTool::createMailString("lanterns", wordWide / 2);
    EXPECT_GT(std::ranges::count(split, '\n'), 1);
    std::erase(split, '\n');
    EXPECT_EQ(split, "lanterns");
}

TEST(DateTool, ChangesUnitsAtEachThreshold)
{
    test::BareGame game;
    const std::pair<int, const char*> rests[] = {{0, "Ended"},          {59, "Ending soon"}, {60, "1 min left"},
                                                 {3599, "59 min left"}, {3600, "1 h left"},  {86400, "1 d left"}};
    for (const auto& [seconds, text] : rests)
        EXPECT_EQ(VnDateTool::convertRestDateString(seconds), text);
    // 90061 is 86400 + 3600 + 60 + 1; the odd second is dropped once there is a larger unit.
    EXPECT_EQ(VnDateTool::convertRestDateString2(90061), "in 1 d 1 h 1 min");
    EXPECT_EQ(VnDateTool::convertRestDateString2(59), "in 59 s");

    // Spans are measured on the server's clock, which runs on between its answers.
    const std::int64_t noon = VnDateTool::getConvertTime("2030-07-01 12:00:00");
    // Set ten seconds early and then run on by ten, the server's clock stands exactly at noon for
    // the checks below.
    VnGameManager::getInstance().setServerTime(noon - 10);
    game.advanceWallClock(10);
    EXPECT_EQ(VnDateTool::convertDiffDateString("2030-07-01 10:00:00"), "2 h ago");
    EXPECT_EQ(VnDateTool::convertDiffDateInt(noon + 120, true), "2 min left");
    EXPECT_EQ(VnDateTool::convertDiffDateInt(noon - 59, false, "just now"), "just now");
    EXPECT_EQ(VnDateTool::convertDiffDateString("yesterday"), "");
    EXPECT_EQ(VnDateTool::convertDiffDateMapChipString(noon + 3600), "1h");
    EXPECT_EQ(VnDateTool::convertDiffDateMapChipString(noon), "");
}

TEST(DateTool, ReadsDatesInSummerTime)
{
    // July lies in this zone's summer time, so a conversion that minded the extra hour in one
    // direction alone would come back an hour off.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(VnDateTool::dateFromTimeStamp(VnDateTool::getConvertTime("2030-07-01 12:00:00")), "2030-07-01 12:00");
}

TEST(RandTool, ReachesEveryValueOfItsRangeAndNoOther)
{
    std::set<int> halved;
    std::set<int> plain;
    // With even odds, the chance that 500 draws miss a given one of five values is 0.8 to the
    // power of 500, which is next to nothing.
    for (int draw = 0; draw < 500; ++draw) {
        halved.insert(VnRandTool::randBinaryTreeFromRange(10, 5));
        plain.insert(VnRandTool::randFromRange(-1, 3));
    }
    // The second argument is a count, not an upper end: 10 and 5 give 10 to 14. A count of 0 gives
    // the start itself.
    EXPECT_THAT(halved, ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(plain, ElementsAre(-1, 0, 1));
    EXPECT_EQ(VnRandTool::randFromRange(7, 0), 7);
}

} // namespace
} // namespace velorn
