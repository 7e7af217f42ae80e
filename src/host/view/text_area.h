#pragma once

#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace engine {
class Font;
}

namespace host {

class EditedText;

/// Shows a text that is being edited: wrapped, with a blinking caret, and scrolled to the caret's line.
class TextArea : public engine::Node {
public:
    TextArea(engine::Size size, int fontSize);

    void show(const EditedText& text);
    void blink(float seconds) { sinceChange_ += seconds; }

    // In world space.
    engine::Rect caretRect() const;
    /// The place between two characters that is nearest to a point.
    std::size_t indexAt(engine::Point point) const;

    void draw() override;

private:
    void wrap();
    float widthOf(std::size_t first, std::size_t end) const;
    std::size_t lineOf(std::size_t index) const;
    std::size_t endOf(std::size_t line) const;
    /// From the left edge of the character at `index`, over the height of its line.
    engine::Rect placeOf(std::size_t index, float width) const;
    std::size_t linesInSight() const;
    float lineHeight() const;
    float topOf(std::size_t line) const;

    engine::Font* font_;
    int fontSize_;
    std::u32string characters_;
    std::size_t compositionStart_ = 0;
    std::size_t caret_ = 0;
    std::vector<std::size_t> lineStarts_{0};
    std::size_t firstLine_ = 0;
    float sinceChange_ = 0;
};

} // namespace host
