#pragma once

#include "engine/gui/widget.h"

namespace engine::gui {

/// What every kind of label has in common.
class TextWidget : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text)
    {
        text_ = text;
        textChanged();
    }

protected:
    TextWidget() : Widget(Origin::Anchor) {}
    TextWidget(const TextWidget&) = default;

    virtual void textChanged() = 0;

private:
    std::string text_;
};

} // namespace engine::gui
