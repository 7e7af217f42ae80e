/*
 * Keeps one line of typed text as UTF-32 code points, so the caret and the length limit count code
 * points, not bytes. Committed input is filtered and inserted at the caret, while an unfinished
 * composition is held apart and joined in only for display. Edits must leave the caret between 0
 * and the text's size, since inserting and erasing use it as an index.
 */
#include "host/view/edited_text.h"

#include "game/tools/vn_string_tool.h"

#include <utf8.h>

#include <algorithm>

namespace host {
namespace {

constexpr char32_t kDelete = 0x7F;

/// What a typed or pasted character becomes; 0 when it is left out.
char32_t admit(char32_t character, bool digitsOnly)
{
    if (digitsOnly) {
        // A Japanese input method writes digits at full width.
        if (character >= U'０' && character <= U'９')
            return character - U'０' + U'0';
        return character >= U'0' && character <= U'9' ? character : 0;
    }
    if (character == U'\n' || character == U'\t')
        return U' ';
    return character < U' ' || character == kDelete ? 0 : character;
}

} // namespace

void EditedText::insert(std::string_view text)
{
    composition_.clear();
    for (const char32_t typed : velorn::VnStringTool::codePoints(text)) {
        // Checked before each character, so a long paste is cut: with a limit of 5 and 3 held, two
        // more go in. Characters that admit() drops use up no room.
        if (maxLength_ > 0 && length() >= maxLength_)
            break;
        if (const char32_t character = admit(typed, digitsOnly_))
            characters_.insert(caret_++, 1, character);
    }
}

void EditedText::compose(std::string_view text)
{
    composition_ = velorn::VnStringTool::codePoints(text);
}

void EditedText::press(InputEvent::Key key)
{
    using enum InputEvent::Key;
    switch (key) {
    case Backspace:
        if (caret_ > 0)
            characters_.erase(--caret_, 1);
        break;
    // At the end of the text this erases nothing, as erase() accepts a position equal to the size.
    case Delete: characters_.erase(caret_, 1); break;
    case Left: caret_ -= caret_ > 0; break;
    case Right: placeCaret(caret_ + 1); break;
    case Home: caret_ = 0; break;
    case End: caret_ = characters_.size(); break;
    case Enter:
    case None: break;
    }
}

void EditedText::placeCaret(std::size_t index)
{
    caret_ = std::min(index, characters_.size());
}

std::string EditedText::encode(std::u32string_view characters)
{
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

} // namespace host
