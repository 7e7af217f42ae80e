#pragma once

#include "host/view/edited_text.h"
#include "host/view/sheet.h"

#include <optional>

namespace host {

class JavaClasses;
class TextArea;

/// Plays the Java class VnTextEditView: a sheet in the window with one field. Enter is Done, and the back key is
/// Cancel, which delivers an empty text.
class TextEditView {
public:
    explicit TextEditView(JavaClasses& classes);

    bool isOpen() const { return visible_ && sheet_.isOpen(); }
    const Sheet& sheet() const { return sheet_; }
    std::string text() const { return text_.text(); }
    /// Where an input method should put its suggestions; none while the editor is closed.
    std::optional<engine::Rect> caretRect() const;

    void update(float seconds);
    void draw();
    /// Takes every event while it is open.
    bool handle(const InputEvent& event);

private:
    void create(const std::string& heading, const std::string& cancelLabel, const std::string& doneLabel, int maxLength,
                bool digitsOnly);
    void showText();
    void finish(std::string text);

    Sheet sheet_;
    /// Part of the sheet.
    TextArea* area_ = nullptr;
    EditedText text_;
    bool visible_ = false;
};

} // namespace host
