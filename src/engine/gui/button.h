#pragma once

#include "engine/gui/caption.h"
#include "engine/gui/picture.h"

namespace engine::gui {

/// A picture for each state, and a title. A state without a picture shows the normal one darkened. The button has the
/// size of its normal picture until it is given one, takes touches from the start, and its colour tints its children.
class Button : public Widget {
public:
    Button();
    Button(const Button& other);

    /// Replaces all three; `off` shows while the button is not bright.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view off = {});
    /// The one that shows now.
    const Picture& picture() const;
    /// See Picture::slice.
    void setSlice(std::optional<Margin> borders);
    void setFlipped(bool x, bool y);
    void setSize(Size size) override;
    /// Whether the button swells while it is pressed.
    void setPressedActionEnabled(bool enabled) { swells_ = enabled; }

    const std::string& title() const { return title_; }
    void setTitle(std::string_view title) { title_ = title; }
    void setTitleLook(TextLook look) { titleLook_ = std::move(look); }
    void setTitleFontSize(float points) { titleLook_.fontSize = points; }
    Color titleColor() const { return titleColor_; }
    void setTitleColor(Color color) { titleColor_ = color; }

protected:
    Widget* copy() const override { return make<Button>(*this); }
    void drawTree() override;
    void draw() override;

private:
    struct Pictures {
        Picture normal;
        Picture pressed;
        Picture off;
    };

    Pictures pictures_;
    bool sized_ = false;
    bool swells_ = false;
    std::string title_;
    TextLook titleLook_;
    Color titleColor_ = kWhite;
    Caption caption_;
};

} // namespace engine::gui
