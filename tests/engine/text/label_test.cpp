/*
 * Checks line breaking by itself, then the sizes, alignment, outlines and cells of labels as
 * drawn. Drawing tests give each part a pure colour, capture the stage and measure the box around
 * that colour, so an expected rectangle tells where a glyph landed.
 */
#include "driver/stage_test.h"
#include "engine/text/atlas_label.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/font.h"
#include "engine/text/label.h"

#include <algorithm>

namespace engine {
namespace {

using test::pixelAt;
using EngineText = test::StageTest;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

/// The box around the pixels of one colour.
Rect extentOf(const Image& image, Color color)
{
    // The edges start inside out, so the first matching pixel sets all four. With no match the box
    // gets a negative width and height.
    int left = image.width;
    int right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == color) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // Image rows count from the top and the stage from the bottom, hence the flip. Right and
    // bottom are exclusive, so a single pixel gives a box of 1 by 1.
    return {float(left), float(image.height - bottom), float(right - left), float(bottom - top)};
}

TEST(EngineTextLayout, BreaksAtSpacesThenBetweenJapaneseCharactersThenAnywhere)
{
    // A character is one wide and a line holds five. Both blanks at a break vanish, ten letters
    // without a blank are cut 5 and 5, and お moves down so that the full stop does not open a
    // line. A bad byte and a cut-off sequence become one replacement mark each.
    const std::pair<const char*, std::vector<std::u32string>> cases[] = {
        {"", {}},
        {"dig on down", {U"dig", U"on", U"down"}},
        {"to it  now", {U"to it", U"now"}},
        {"a stalactite", {U"a", U"stala", U"ctite"}},
        {"\nup\n", {U"", U"up", U""}},
        {"あいうえお。か", {U"あいうえ", U"お。か"}},
        {"a\xFF\xE3", {U"a\uFFFD\uFFFD"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakLines(decodeUtf8(text), 5, [](char32_t) { return 1.0f; }))
            lines.push_back(line.characters);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(EngineText, ALabelIsAsWideAsItsCharactersAndShrinksOnlyWhenAsked)
{
    float width = 0;
    for (const char* character : {"A", "V", " ", "★", "穴"})
        width += makeRef<Label>(character, kFont, 30)->size().width;
    // The expected width is a sum of single characters, so it holds only if A and V are not drawn
    // closer together as a pair. The short second line adds height alone.
    EXPECT_EQ(makeRef<Label>("AV ★穴\nA", kFont, 30)->size(), (Size{width, 70}));
    EXPECT_EQ(Font::load(kFont)->measure("穴", 30), 30);

    Label::Style style{.font = kFont, .size = 30, .area = {150, 40}};
    EXPECT_EQ(makeRef<Label>("Deeper down", style)->lines().size(), 2u);
    // Until asked to shrink, the text wraps into two lines, although two lines at this size are
    // taller than the area's 40.
    style.shrinksToFit = true;
    EXPECT_EQ(makeRef<Label>("Deeper down", style)->lines().size(), 1u);
}

TEST_F(EngineText, SymbolsThatTheFontLacksAreNotShownAsMissing)
{
    Font& font = *Font::load(kFont);
    // A private-use code point stands in for a character without a glyph, so its coverage is the
    // missing-glyph picture.
    const auto& missing = font.glyph(U'\U0010FFFD', 30).coverage;
    for (const char32_t symbol : std::u32string_view(U"★☆→♪"))
        EXPECT_NE(font.glyph(symbol, 30).coverage, missing);
}

TEST_F(EngineText, TextIsAlignedInItsAreaAndOutlinedInAColourOfItsOwn)
{
    Label& label = add<Label>("H", Label::Style{.font = kFont, .size = 60, .area = {300, 200}});
    label.setAnchor({});
    label.setColor(kRed);
    const Rect topLeft = extentOf(capture(), kRed);
    EXPECT_TRUE((Rect{0, 130, 50, 70}).contains(topLeft.centre()));

    label.setAlignment(TextAlignment::Centre, VerticalAlignment::Middle);
    label.setOutline(4, kGreen);
    const Image image = capture();
    const Rect letter = extentOf(image, kRed);
    EXPECT_NEAR(letter.centre().x, 150, 1);
    EXPECT_NEAR(letter.centre().y, 100, 2);
    // An outline of 4 starts 4 earlier on both axes and makes the box 8 larger.
    EXPECT_EQ(extentOf(image, kGreen), (Rect{letter.x - 4, letter.y - 4, letter.width + 8, letter.height + 8}));
    EXPECT_TRUE(shows("H"));
}

TEST_F(EngineText, AtlasAndBitmapLabelsPickTheirCellsAndSkipUnknownCharacters)
{
    // A strip that lacks a character is a fault of the art; a space pads a number and needs no cell.
    expectMiss("glyph: fonts/cells.png '9'");
    // Two rows of two cells; only the last is red.
    Image cells = Image::filled(20, 20, kGreen);
    for (int i = 0; i < 100; ++i)
        cells.at(10 + i % 10, 10 + i / 10) = kRed;
    addPicture("fonts/cells.png", cells);

    auto& number = add<AtlasLabel>("0 39", "fonts/cells.png", Size{10, 10}, '0');
    number.setAnchor({});
    EXPECT_EQ(number.size(), (Size{40, 10}));
    const Image image = capture();
    // Characters count from '0', so '3' takes cell 3, the red one, and stands third, at x 20. The
    // blank and the unknown '9' draw nothing but still take 10 each, which makes the width 40.
    EXPECT_EQ(extentOf(image, kGreen), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(extentOf(image, kRed), (Rect{20, 0, 10, 10}));
    number.removeFromParent();

    addFile("fonts/title.json", R"({"picture": "cells.png", "line_height": 16,
        "glyphs": {"a": [0, 0, 10, 10, 0, 0, 12], "★": [10, 10, 10, 10, 1, 4, 14]}})");
    auto& title = add<BitmapLabel>("a?★\na", "fonts/title.json");
    title.setAnchor({});
    EXPECT_EQ(title.size(), (Size{26, 32}));
    // The advance of 12 plus an offset of 1 puts the star at x 13; the unknown '?' takes no room.
    // From the top at 32, an offset of 4 and a height of 10 lead down to y 18.
    EXPECT_EQ(extentOf(capture(), kRed), (Rect{13, 18, 10, 10}));
}

TEST_F(EngineText, DamagedFontsAreReportedAndShowNothing)
{
    // Begins with a genuine OpenType signature, so a look at the first four bytes would not turn
    // it away.
    addFile("broken.ttf", "OTTO and no more");
    addFile("broken.json", R"({"glyphs": 3})");
    expectMiss("unreadable: broken.ttf");
    expectMiss("unreadable: broken.json");
    EXPECT_EQ(add<Label>("Text", "broken.ttf", 30).size(), Size{});
    EXPECT_EQ(add<BitmapLabel>("Text", "broken.json").size(), Size{});
    EXPECT_EQ(pixelAt(capture(), {1, 1}), kBlack);
}

} // namespace
} // namespace engine
