/*
 * Asks the player to confirm something about units, in a yes/no dialog with a layout of its own.
 * The rare-material question fills its layout with icons first and then goes through the general
 * one.
 */
#include "game/scene/base/unit/unit_dialogs.h"

#include "engine/gui/layout_reader.h"
#include "game/framework/vn_scene_layer.h"
#include "game/framework/vn_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/widgets.h"

namespace velorn {
namespace {

constexpr float kDialogWidgetY = 150;
constexpr int kMaterialSlots = 10;

} // namespace

void askAboutUnits(VnSceneLayer& screen, Widget* dialog, std::string_view text, std::function<void()> onOk)
{
    // Without a layout no question is asked, and onOk is dropped uncalled.
    if (!dialog)
        return;
    dialog->setY(kDialogWidgetY);
    setText(dialog, "unitMessageLabel", text);
    screen.getView()->openYesNoDialog({}, screen.makeCommand(std::move(onOk)), dialog, message("GAME_WORD_OK"),
                                      message("GAME_WORD_RETURN"));
}

void askAboutRareMaterials(VnSceneLayer& screen, const VnDigUnitEntity& units, const AddUnitIcon& addIcon,
                           std::string_view text, std::function<void()> onOk)
{
    Widget* dialog = gui::loadLayout("BaseLayout/unitSaleDialog.qvs");
    int used = 0;
    for (const VnID& id : units.materialUnitIds) {
        const auto* material = units.getUnitWithId2(id);
        if (!material || material->rare < kRareMaterial)
            continue;
        if (Widget* holder = gui::find(dialog, formatText("unit%02d", ++used)))
            addIcon(*holder, *material);
    }
    // The rare units fill the slots from unit01 without gaps. With 3 rare ones among 5 materials,
    // unit01 to unit03 get icons and unit04 to unit10 are hidden.
    while (used < kMaterialSlots)
        hideWidget(dialog, formatText("unit%02d", ++used));
    askAboutUnits(screen, dialog, text, std::move(onOk));
}

} // namespace velorn
