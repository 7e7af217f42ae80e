// VnWidgetFactory: dialogs.

#include "engine/gui/label.h"
#include "engine/gui/layout_reader.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

constexpr int kUnitOverChoices = 3;

} // namespace

Widget* VnWidgetFactory::createSystemDialogWidget()
{
    return gui::loadLayout("sysm/attentionDialog.qvs");
}

Widget* VnWidgetFactory::createSystemYesNoDialogWidget()
{
    return gui::loadLayout("sysm/yesNoDialog.qvs");
}

// Appends the buttons found to the caller's vector in the order left, centre, right. Entries
// already there stay in front, and a button missing from the layout leaves no gap, so positions
// shift.
Widget* VnWidgetFactory::createMultiButtonsDialog(std::vector<Widget*>& buttons, std::string_view leftText,
                                                  std::string_view centreText, std::string_view rightText,
                                                  std::string_view message, std::string_view title)
{
    Widget* dialog = VnSnapTool::snap(gui::loadLayout("BaseLayout/multiButtonsDialog.qvs"), VnSnapTool::PLACE::Centre);
    for (const auto& [path, text] :
         {std::pair{"blank_btn_left/yesButton", leftText}, std::pair{"blank_btn_center/yesButton", centreText},
          std::pair{"blank_btn_right/yesButton", rightText}}) {
        if (Widget* button = gui::find(dialog, path)) {
            setDialogButtonText(button, text);
            buttons.push_back(button);
        }
    }
    setText(dialog, "messageLabel", message);
    // An empty title keeps the one in the layout, whereas the message is written even when empty.
    if (!title.empty())
        setText(dialog, "titleBase/titleLabel", title);
    return dialog;
}

Widget* VnWidgetFactory::createUnitOverDialog(std::vector<Widget*>& buttons)
{
    Widget* dialog = gui::loadLayout("BaseLayout/unitOverDialog.qvs");
    for (int choice = 1; choice <= kUnitOverChoices; ++choice) {
        if (Widget* button = gui::find(dialog, formatText("blank_btn%d/button", choice))) {
            // Tags run from 1 to 3 and name the choice itself, so they hold even if a missing
            // button shifts the positions in the vector.
            button->setTag(choice);
            buttons.push_back(button);
        }
    }
    setText(dialog, "messageLabel", message("GAME_MESS_0075"));
    return dialog;
}

// Writes the same text to the label and to its shadow, which must match or the two would show
// different words. A fontSize of 0 keeps the size set in the layout.
void VnWidgetFactory::setDialogButtonText(Widget* button, std::string_view text, int fontSize)
{
    for (const char* name : {"btn_label_white", "btn_label_shadow"}) {
        // Font size belongs to Label, hence the cast. It gives null for a missing widget or one of
        // another kind, and the size is then skipped.
        auto* label = dynamic_cast<gui::Label*>(setText(button, name, text));
        if (label && fontSize != 0)
            label->setFontSize(static_cast<float>(fontSize));
    }
}

} // namespace velorn
