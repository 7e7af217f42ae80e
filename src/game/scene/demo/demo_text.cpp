/*
 * Places a message in a single pass: x and line act as a pen that each character moves on by its
 * measured width, and a pen past the limit wraps, taking an unfinished word along. Markup sets the
 * colour or moves the pen and leaves no letter.
 */
#include "game/scene/demo/demo_text.h"

#include "engine/text/font.h"

#include <utf8.h>

#include <algorithm>

namespace velorn {
namespace {

constexpr float kCell = DemoText::kLetterSize;
/// A letter that would start beyond this goes to the next line.
constexpr float kLastX = 590;
constexpr float kLettersPerCountedLine = 15;
constexpr int kMostLines = 6;

// Scripts cannot hold a plain blank inside a message.
constexpr std::string_view kBlank = "\u00A0";
constexpr std::string_view kFullStop = "。";
constexpr std::string_view kOpeningQuote = "「";

float widthOf(std::string_view character)
{
    engine::Font* font = engine::Font::load(DemoText::kFont);
    return font ? std::min(kCell, font->measure(character, DemoText::kLetterSize)) : kCell;
}

std::string takeCharacter(std::string_view& text)
{
    auto end = text.begin();
    utf8::next(end, text.end());
    std::string character(text.begin(), end);
    text.remove_prefix(character.size());
    return character;
}

/// Moves the unfinished word of the last line down to a line of its own; answers how wide it is so far.
float carryWordOver(std::vector<DemoText::Letter>& letters, int line, float x)
{
    const auto blank = std::find_if(letters.rbegin(), letters.rend(), [line](const DemoText::Letter& letter) {
        return letter.line != line || letter.character == kBlank;
    });
    // Nothing is carried when the line ends in a blank or is one unbroken word; the pen goes back
    // to 0 and only the new letter moves down.
    if (blank == letters.rbegin() || blank == letters.rend() || blank->line != line)
        return 0;
    const float wordX = blank.base()->x;
    std::for_each(blank.base(), letters.end(), [wordX](DemoText::Letter& letter) {
        letter.x -= wordX;
        ++letter.line;
    });
    return x - wordX;
}

} // namespace

DemoText::DemoText(std::string_view source)
{
    // utf8::next throws on malformed bytes, so they are replaced first. The view below points into
    // this copy.
    const std::string valid = utf8::replace_invalid(source);
    std::string_view text = valid;
    float x = text.starts_with(kOpeningQuote) ? -kCell : 0;
    float totalWidth = 0;
    int line = 0;
    int breaks = 0;
    bool red = false;

    while (!text.empty()) {
        if (text.starts_with("%0") || text.starts_with("%1")) {
            red = text[1] == '1';
            text.remove_prefix(2);
            continue;
        }
        std::string character = takeCharacter(text);
        if (character == "/") {
            x = 0;
            ++line;
            ++breaks;
            continue;
        }
        // With 36-wide letters from 0, the 17th starts at 576 and stays, while the 18th, at 612,
        // wraps. A full stop or blank may hang past the limit instead of opening a line.
        if (x > kLastX && character != kFullStop && character != kBlank)
            x = carryWordOver(letters, line++, x);
        const float width = widthOf(character);
        letters.push_back({std::move(character), x, line, red});
        x += width;
        totalWidth += width;
    }

    // Thirty full cells without a break count as 30 / 15 + 1 = 3 lines, although they fill only
    // two.
    const int counted = static_cast<int>(totalWidth / kCell / kLettersPerCountedLine) + breaks + 1;
    lineCount = std::min(std::max(counted, line + 1), kMostLines);
    std::erase_if(letters, [](const Letter& letter) { return letter.line >= kMostLines; });
}

} // namespace velorn
