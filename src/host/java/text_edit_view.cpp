#include "host/java/text_edit_view.h"

#include "game/platform/java_classes.h"
#include "game/platform/text_editor.h"
#include "game/tools/messages.h"
#include "game/ui/widgets.h"
#include "host/java/java_classes.h"
#include "host/view/look.h"
#include "host/view/text_area.h"

namespace host {
namespace {

using namespace velorn;

struct Form {
    std::string_view layout;
    int fontSize;
};

constexpr Form kLine{"host/editor_line.qvs", 36};
constexpr Form kPage{"host/editor_page.qvs", 28};
/// As many of the widest characters as one line holds.
constexpr int kLineLength = 14;

void setCaption(Widget* root, const std::string& button, std::string_view text)
{
    setText(root, button + "/btn_label_shadow", text);
    setText(root, button + "/btn_label_white", text);
}

} // namespace

TextEditView::TextEditView(JavaClasses& classes)
{
    using java_class::kTextEditView;
    using Text = const std::string&;

    classes.define(kTextEditView, engine::java::kConstructor,
                   [this](Text text, Text cancel, Text done, int maxLength, bool isPrompt, bool digitsOnly) {
                       create(isPrompt ? text : message("HOST_EDITOR_TO", text), cancel, done, maxLength, digitsOnly);
                   });
    classes.define(kTextEditView, "setVisibility", [this](bool visible) {
        visible_ = visible;
        // The game waits for a result even when the sheet could not be loaded.
        if (visible && !sheet_.isOpen())
            finish({});
    });
    // The sheet always covers the whole frame.
    classes.define(kTextEditView, "setMargins", [](int, int, int, int) {});
}

std::optional<engine::Rect> TextEditView::caretRect() const
{
    return isOpen() ? std::optional(area_->caretRect()) : std::nullopt;
}

void TextEditView::update(float seconds)
{
    if (!isOpen())
        return;
    sheet_.update(seconds);
    area_->blink(seconds);
}

void TextEditView::draw()
{
    if (isOpen())
        sheet_.draw();
}

bool TextEditView::handle(const InputEvent& event)
{
    using enum InputEvent::Kind;
    if (!isOpen())
        return false;

    // While it composes, the keys are the input method's.
    const bool composing = !text_.composition().empty();
    if (event.kind == Text)
        text_.insert(event.text);
    else if (event.kind == Composition)
        text_.compose(event.text);
    else if (event.kind == Back && composing)
        text_.compose({});
    else if (event.kind == Back)
        finish({});
    else if (event.kind == EditKey && !composing && event.key == InputEvent::Key::Enter)
        finish(text_.text());
    else if (event.kind == EditKey && !composing)
        text_.press(event.key);
    else if (event.kind == Press && !composing && area_->localBounds().contains(area_->toLocal(event.location)))
        text_.placeCaret(area_->indexAt(event.location));
    else
        sheet_.handle(event);

    if (isOpen() && event.kind != Move)
        showText();
    return true;
}

void TextEditView::create(const std::string& heading, const std::string& cancelLabel, const std::string& doneLabel,
                          int maxLength, bool digitsOnly)
{
    const Form& form = maxLength > 0 && maxLength <= kLineLength ? kLine : kPage;
    visible_ = false;
    text_ = EditedText(maxLength, digitsOnly);
    sheet_.open(form.layout);
    Widget* root = sheet_.root();
    Widget* field = gui::find(root, "textArea");
    if (!field) {
        sheet_.close();
        return;
    }
    area_ = engine::make<TextArea>(field->size(), form.fontSize);
    field->addChild(area_);

    setText(root, "titleLabel", heading);
    setText(root, "limitLabel", maxLength > 0 ? formatText(ted::getMaxLengthText(), maxLength) : "");
    setText(root, "hintLabel", message(digitsOnly ? "HOST_EDITOR_HINT_DIGITS" : "HOST_EDITOR_HINT"));
    setCaption(root, "cancelButton", cancelLabel);
    setCaption(root, "doneButton", doneLabel);
    sheet_.onButton("cancelButton", [this] { finish({}); });
    sheet_.onButton("doneButton", [this] {
        text_.insert(EditedText::encode(text_.composition()));
        finish(text_.text());
    });
    showText();
}

void TextEditView::showText()
{
    area_->show(text_);
    Widget* root = sheet_.root();
    showWidget(root, "hintLabel", text_.shown().empty());
    setText(root, "countLabel", text_.maxLength() > 0 ? formatText("%d / %d", text_.length(), text_.maxLength()) : "");
    setTint(root, "countLabel", text_.length() == text_.maxLength() ? look::kGold : look::kTan);
}

void TextEditView::finish(std::string text)
{
    sheet_.close();
    area_ = nullptr;
    ted::endEditText(std::move(text));
}

} // namespace host
