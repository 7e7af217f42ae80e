/*
 * Holds the whole script in memory and moves one position through it. LoadString also notes where
 * its word began, which is what unread returns to, and Search is built on LoadString, so it
 * compares whole words and passes over comments.
 */
#include "game/scene/demo/text_loader.h"

#include "engine/io/files.h"

namespace velorn {
namespace {

constexpr std::string_view kSeparators = " \t\r\n(),";
constexpr std::string_view kWordEnds = " \t\r\n(),;";

} // namespace

bool textLoader::Open(std::string_view path)
{
    const std::optional<std::string> text = engine::Files::instance().read(path);
    text_ = text.value_or("");
    position_ = wordStart_ = 0;
    return text.has_value();
}

std::string textLoader::LoadString()
{
    advanceTo(text_.find_first_not_of(kSeparators, position_));
    while (text_.compare(position_, 2, "//") == 0)
        advanceTo(text_.find_first_not_of(kSeparators, text_.find('\n', position_)));

    wordStart_ = position_;
    const bool quoted = text_[wordStart_] == '"';
    // A ";" ends the word where it starts, which gives the empty word; a quote that is never
    // closed runs to the end of the text.
    advanceTo(quoted ? text_.find('"', wordStart_ + 1) : text_.find_first_of(kWordEnds, wordStart_));
    std::string word = text_.substr(wordStart_, position_ - wordStart_ + (quoted ? 1 : 0));
    advanceTo(position_ + 1);
    return word;
}

bool textLoader::Search(std::string_view word)
{
    const std::size_t start = position_;
    while (EndCheck()) {
        if (LoadString() == word)
            return true;
    }
    position_ = start;
    return false;
}

void textLoader::Skip()
{
    // LoadString has stepped over one character after the last word, so in "#if F03 = 1 {" the
    // position is right on the brace. Anywhere else counts as inside a block already.
    int depth = text_[position_] == '{' ? 0 : 1;
    while (EndCheck()) {
        const char character = text_[position_++];
        if (character == '{')
            ++depth;
        else if (character == '}' && --depth == 0)
            return;
    }
}

} // namespace velorn
