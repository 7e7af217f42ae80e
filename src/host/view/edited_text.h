#pragma once

#include "host/input_event.h"

#include <string>
#include <string_view>

namespace host {

/// A line of text under the keyboard, with its caret. It never holds more than its limit, nor a control character.
class EditedText {
public:
    EditedText() = default;
    /// `maxLength` counts characters; there is no limit when it is not above 0.
    EditedText(int maxLength, bool digitsOnly) : maxLength_(maxLength), digitsOnly_(digitsOnly) {}

    /// Puts as much as is allowed and fits at the caret, in place of the composition.
    void insert(std::string_view text);
    /// What the input method is still working on. It shows at the caret, but is not yet part of the text.
    void compose(std::string_view text);
    void press(InputEvent::Key key);
    void placeCaret(std::size_t index);

    std::string text() const { return encode(characters_); }
    int length() const { return static_cast<int>(characters_.size()); }
    int maxLength() const { return maxLength_; }
    std::size_t caret() const { return caret_; }
    const std::u32string& composition() const { return composition_; }
    /// The text with the composition in it.
    std::u32string shown() const { return std::u32string(characters_).insert(caret_, composition_); }

    static std::string encode(std::u32string_view characters);

private:
    int maxLength_ = 0;
    bool digitsOnly_ = false;
    std::u32string characters_;
    std::u32string composition_;
    std::size_t caret_ = 0;
};

} // namespace host
