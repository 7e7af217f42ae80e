#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"

#include <string>

namespace engine {
class Label;
}

namespace engine::gui {

enum class Align { Start, Centre, End };

struct TextLook {
    std::string font = "fonts/game.ttf";
    float fontSize = 26;
    float outline = 0;
    Color outlineColor = Color::hex(0x2B1D16);
    /// Start is the left, and the top.
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;

    bool operator==(const TextLook&) const = default;
};

/// The text of a label or a button. In a box with a width it shrinks until it fits; when the box has a height too, it
/// wraps first.
class Caption {
public:
    Caption();
    Caption(const Caption& other);
    Caption& operator=(const Caption&) = delete;
    ~Caption();

    /// A side of `box` that is 0 sets no limit.
    void set(const std::string& text, const TextLook& look, Size box);
    Size size() const;
    void draw(Rect place, Color color) const;

private:
    /// The node that draws the text, fitted on first use.
    engine::Label& fitted() const;

    std::string text_;
    TextLook look_;
    Size box_;
    mutable Ref<engine::Label> label_;
};

} // namespace engine::gui
