/*
 * Shows edited text as wrapped lines, with one label for each line in sight. show() copies the
 * text with its composition, finds where lines start, scrolls to the caret and rebuilds the
 * labels. Drawing, caretRect() and indexAt() then work from those stored indices, so an edit
 * becomes visible only through another show(). Y grows upwards, so later lines have smaller
 * positions.
 */
#include "host/view/text_area.h"

#include "engine/render/graphics.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "host/view/edited_text.h"
#include "host/view/look.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kUnderlineHeight = 3;
constexpr float kBlinkSeconds = 1;

} // namespace

TextArea::TextArea(engine::Size size, int fontSize) : font_(engine::Font::load(look::kFont)), fontSize_(fontSize)
{
    setSize(size);
}

void TextArea::show(const EditedText& text)
{
    characters_ = text.shown();
    compositionStart_ = text.caret();
    caret_ = text.caret() + text.composition().size();
    sinceChange_ = 0;
    wrap();

    const std::size_t count = std::min(linesInSight(), lineStarts_.size());
    const std::size_t caretLine = lineOf(caret_);
    firstLine_ = std::min({firstLine_, caretLine, lineStarts_.size() - count});
    if (caretLine >= firstLine_ + count)
        firstLine_ = caretLine + 1 - count;

    removeAllChildren();
    for (std::size_t line = firstLine_; line < firstLine_ + count; ++line) {
        const std::size_t start = lineStarts_[line];
        auto* label = engine::make<engine::Label>(EditedText::encode(characters_.substr(start, endOf(line) - start)),
                                                  look::kFont, fontSize_);
        label->setColor(look::kGround);
        label->setAnchor({0, 1});
        label->setPosition({0, topOf(line)});
        addChild(label);
    }
}

engine::Rect TextArea::caretRect() const
{
    const engine::Rect place = placeOf(caret_, kCaretWidth);
    return engine::Rect::of(toWorld(place.origin()), place.size());
}

std::size_t TextArea::indexAt(engine::Point point) const
{
    point = toLocal(point);
    // A point above the first line counts as on it; without the lower bound, a negative float
    // would be converted to an unsigned type, which is undefined.
    const auto linesDown = static_cast<std::size_t>(std::max(0.0f, topOf(firstLine_) - point.y) / lineHeight());
    const std::size_t line = std::min(firstLine_ + linesDown, lineStarts_.size() - 1);
    std::size_t index = lineStarts_[line];
    for (float x = 0; index < endOf(line); ++index) {
        const float width = widthOf(index, index + 1);
        // Past the middle of a character, the place after it is nearer, so the search goes on.
        if (point.x < x + width / 2)
            break;
        x += width;
    }
    return index;
}

void TextArea::draw()
{
    engine::Graphics& graphics = engine::Graphics::instance();
    for (std::size_t index = compositionStart_; index < caret_; ++index) {
        engine::Rect underline = placeOf(index, widthOf(index, index + 1));
        underline.height = kUnderlineHeight;
        // Skips characters scrolled off the top. None can lie below the view, because they come
        // before the caret, whose line show() keeps in sight.
        if (lineOf(index) >= firstLine_)
            graphics.fillRect(underline, look::kTeal);
    }
    // The caret shows in the first half of each period. As show() resets the time, it is visible
    // right after an edit.
    if (std::fmod(sinceChange_, kBlinkSeconds) < kBlinkSeconds / 2)
        graphics.fillRect(placeOf(caret_, kCaretWidth), look::kTeal);
}

void TextArea::wrap()
{
    lineStarts_ = {0};
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t index = 0; index < characters_.size(); ++index) {
        width += widthOf(index, index + 1);
        // The second condition keeps at least one character on a line, even if that character
        // alone is wider than the area. With a width of 50 and characters of 10, "abc defg"
        // overflows at index 5; the word began at 4, so the new line starts there and its width so
        // far is 20. A word that fills a whole line is broken at the character instead.
        if (width > size().width && index > lineStarts_.back()) {
            const bool movesWord = wordStart > lineStarts_.back() && characters_[index] != U' ';
            lineStarts_.push_back(movesWord ? wordStart : index);
            width = widthOf(lineStarts_.back(), index + 1);
        }
        if (characters_[index] == U' ')
            wordStart = index + 1;
    }
}

float TextArea::widthOf(std::size_t first, std::size_t end) const
{
    float width = 0;
    for (std::size_t index = first; font_ && index < end; ++index)
        width += font_->advance(characters_[index], fontSize_);
    return width;
}

std::size_t TextArea::lineOf(std::size_t index) const
{
    return std::ranges::upper_bound(lineStarts_, index) - lineStarts_.begin() - 1;
}

std::size_t TextArea::endOf(std::size_t line) const
{
    return line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : characters_.size();
}

engine::Rect TextArea::placeOf(std::size_t index, float width) const
{
    const std::size_t line = lineOf(index);
    return {widthOf(lineStarts_[line], index), topOf(line) - lineHeight(), width, lineHeight()};
}

std::size_t TextArea::linesInSight() const
{
    // At least 1, so that an area lower than one line still shows the caret's line.
    return std::max<std::size_t>(1, static_cast<std::size_t>(size().height / lineHeight()));
}

float TextArea::lineHeight() const
{
    return static_cast<float>(engine::Font::lineHeight(fontSize_));
}

float TextArea::topOf(std::size_t line) const
{
    // Centres the lines in sight: a height of 100 and lines of 30 give three lines, from 95 down
    // to 5.
    const float top = std::round((size().height + lineHeight() * static_cast<float>(linesInSight())) / 2);
    return top - lineHeight() * (static_cast<float>(line) - static_cast<float>(firstLine_));
}

} // namespace host
