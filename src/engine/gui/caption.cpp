/*
 * Fits a text into a box and draws it through a label node. set() records the inputs and drops the
 * node when one of them changes; size() and draw() get it from fitted(), which builds it on demand
 * and keeps it. Calling set() on every frame with equal inputs therefore costs only the
 * comparisons.
 */
#include "engine/gui/caption.h"

#include "engine/text/font.h"
#include "engine/text/label.h"

#include <algorithm>

namespace engine::gui {
namespace {

constexpr int kSmallestFontSize = 8;

float shareOf(Align align)
{
    return align == Align::Start ? 0.0f : align == Align::Centre ? 0.5f : 1.0f;
}

engine::Label::Style styleOf(const TextLook& look, Size box)
{
    engine::Label::Style style;
    style.font = look.font;
    style.size = static_cast<int>(std::clamp<float>(look.fontSize, 1, Font::kMaxSize));
    // With a width alone no area is passed on, and the loop in fitted() does the shrinking.
    style.area = box.width > 0 && box.height > 0 ? box : Size{};
    style.shrinksToFit = true;
    style.alignment = look.horizontal == Align::Start    ? TextAlignment::Left
                      : look.horizontal == Align::Centre ? TextAlignment::Centre
                                                         : TextAlignment::Right;
    style.verticalAlignment = look.vertical == Align::Start    ? VerticalAlignment::Top
                              : look.vertical == Align::Centre ? VerticalAlignment::Middle
                                                               : VerticalAlignment::Bottom;
    style.outlineWidth = static_cast<int>(std::clamp(look.outline, 0.0f, static_cast<float>(style.size)));
    style.outlineColor = look.outlineColor;
    return style;
}

} // namespace

Caption::Caption() = default;
Caption::~Caption() = default;

// The node is not shared, because each caption places and colours its own while drawing.
Caption::Caption(const Caption& other) : text_(other.text_), look_(other.look_), box_(other.box_) {}

void Caption::set(const std::string& text, const TextLook& look, Size box)
{
    if (text == text_ && look == look_ && box == box_)
        return;
    text_ = text;
    look_ = look;
    box_ = box;
    label_ = nullptr;
}

engine::Label& Caption::fitted() const
{
    if (!label_) {
        label_ = makeRef<engine::Label>(text_, styleOf(look_, box_));
        // Goes down a point at a time and stops at the smallest size even if the text is still too
        // wide; a look that starts below that size is kept.
        while (box_.width > 0 && label_->size().width > box_.width && label_->style().size > kSmallestFontSize)
            label_->setFontSize(label_->style().size - 1);
    }
    return *label_;
}

Size Caption::size() const
{
    return text_.empty() ? Size{} : fitted().textSize();
}

void Caption::draw(Rect place, Color color) const
{
    if (text_.empty() || color.a == 0)
        return;
    engine::Label& label = fitted();
    // Start means the top, where y is largest, so a vertical share of 0 becomes an anchor of 1.
    // The same anchor picks the point in the label and in the place, which makes their edges meet.
    const Point anchor{shareOf(look_.horizontal), 1 - shareOf(look_.vertical)};
    label.setAnchor(anchor);
    label.setPosition({place.x + place.width * anchor.x, place.y + place.height * anchor.y});
    label.setColor(color);
    label.setOpacity(color.a);
    label.visit();
}

} // namespace engine::gui
