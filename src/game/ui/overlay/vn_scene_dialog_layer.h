#pragma once

#include "game/scene/vn_scene_layer.h"
#include "game/scene/vn_scene_view.h"

namespace velorn {

/// A scene's modal dialogs.
class VnSceneDialogLayer : public VnSceneLayer {
public:
    using Widget = engine::gui::Widget;

    void registerCommand(VnDialogCommand* /*command*/) {}
    void unregisterCommand(VnDialogCommand* /*command*/) {}
    void openItemDetailDialog(VnDialogCommand* /*command*/, int /*itemId*/) {}
    void openAttentionDialog(std::string_view /*title*/, std::string_view /*message*/, VnDialogCommand* /*command*/,
                             Widget* /*widget*/, std::string_view /*buttonText*/, bool /*enabled*/)
    {
    }
    void openYesNoDialog(std::string_view /*title*/, std::string_view /*message*/, VnDialogCommand* /*command*/,
                         Widget* /*widget*/, std::string_view /*yesText*/, std::string_view /*noText*/,
                         bool /*tutorial*/)
    {
    }
    void openDialogWithWidget(VnDialogCommand* /*command*/, Widget* /*widget*/, Widget* /*okButton*/,
                              Widget* /*cancelButton*/)
    {
    }
    void openDialogWithWidgetOpen(VnDialogCommand* /*command*/, Widget* /*widget*/, std::string_view /*layout*/,
                                  Widget* /*okButton*/, Widget* /*cancelButton*/)
    {
    }
    void openDialogWithWidgetClose(VnDialogCommand* /*command*/, Widget* /*widget*/, std::string_view /*layout*/,
                                   Widget* /*okButton*/, Widget* /*cancelButton*/)
    {
    }
    void setDialogTitleColor(engine::Color /*color*/) {}
    void setDialogMessageColor(engine::Color /*color*/) {}
    void setDialogTitle(std::string_view /*text*/, int /*fontSize*/) {}
    void setDialogMessage(std::string_view /*text*/, int /*fontSize*/) {}
};

} // namespace velorn
