#pragma once

#include "engine/gui/label.h"

namespace engine::gui {

/// Shows a text that the player may change, or a faint hint while there is none. The typing happens elsewhere: the
/// field's touch listener opens an editor.
class TextField : public Label {
public:
    TextField() = default;
    TextField(const TextField&) = default;

    void setHint(std::string hint);
    /// In characters; a longer text is cut. 0 sets no limit.
    void setMaxLength(int length);

protected:
    Widget* copy() const override { return make<TextField>(*this); }
    void draw() override;
    void textChanged() override;
    std::string shownText() const override { return text().empty() ? hint_ : text(); }

private:
    std::string hint_;
    int maxLength_ = 0;
};

} // namespace engine::gui
