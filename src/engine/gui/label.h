#pragma once

#include "engine/gui/caption.h"
#include "engine/gui/text_widget.h"

namespace engine::gui {

/// A text in a TrueType font, in the widget's colour. It is as large as its text until it is given a box.
class Label : public TextWidget {
public:
    Label() = default;
    Label(std::string_view text, float fontSize);
    Label(const Label&) = default;

    const TextLook& look() const { return look_; }
    void setLook(TextLook look);
    float fontSize() const { return look_.fontSize; }
    void setFontSize(float points);
    void setAlignment(Align horizontal, Align vertical = Align::Centre);

    /// The box that the text is fitted into (see Caption); a side that is 0 follows the text.
    void setSize(Size box) override;
    /// The size of the text as drawn.
    Size textSize() const { return caption_.size(); }

protected:
    Widget* copy() const override { return make<Label>(*this); }
    void draw() override;
    void textChanged() override;
    virtual std::string shownText() const { return text(); }

    Caption caption_;

private:
    TextLook look_;
    Size box_;
};

} // namespace engine::gui
