/*
 * Cuts the text to a number of characters whenever it changes, and draws a hint in a fainter
 * colour while it is empty.
 */
#include "engine/gui/text_field.h"

namespace engine::gui {
namespace {

constexpr Color kHintTint = kWhite.withAlpha(128);

/// The bytes that the first `characters` of a UTF-8 text take.
std::size_t bytesOf(std::string_view text, int characters)
{
    // Stops at the first byte of the character after the last one kept: for "aé!" and 2 that is
    // byte 3.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continues = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continues && characters-- == 0)
            return i;
    }
    return text.size();
}

} // namespace

void TextField::setHint(std::string hint)
{
    hint_ = std::move(hint);
    textChanged();
}

void TextField::setMaxLength(int length)
{
    maxLength_ = length;
    textChanged();
}

void TextField::textChanged()
{
    // setText() comes back here with a text that fits, which then goes to Label.
    if (const std::size_t kept = bytesOf(text(), maxLength_); maxLength_ > 0 && kept < text().size())
        setText(text().substr(0, kept));
    else
        Label::textChanged();
}

void TextField::draw()
{
    caption_.draw(localBounds(), text().empty() ? shownColor() * kHintTint : shownColor());
}

} // namespace engine::gui
