#pragma once

#include <string>
#include <string_view>

namespace velorn {

/// Reads a story script word by word. Blanks, line ends, brackets and commas part the words; "//" starts a comment; a
/// text in double quotes is one word, quotes included.
class textLoader {
public:
    /// False, and nothing left to read, when the file cannot be read.
    bool Open(std::string_view path);
    /// Whether any of the text is left.
    bool EndCheck() const { return position_ < text_.size(); }

    /// The next word; empty at a ";" and at the end.
    std::string LoadString();
    /// Goes back to the start of the word last read.
    void unread() { position_ = wordStart_; }
    /// Reads on to just past that word. When it does not follow, the position stays.
    bool Search(std::string_view word);
    /// Goes past the block that starts here, or else past the end of the one that the position is in.
    void Skip();

private:
    void advanceTo(std::size_t position) { position_ = position < text_.size() ? position : text_.size(); }

    std::string text_;
    std::size_t position_ = 0;
    std::size_t wordStart_ = 0;
};

} // namespace velorn
