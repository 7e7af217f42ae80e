#pragma once

#include "engine/scene/scene.h"
#include "game/framework/vn_observer.h"

#include <functional>
#include <string_view>

namespace engine::gui {
class Widget;
}

namespace velorn {

class VnChargeSceneLayer;
class VnCommand;
class VnDialogCommand;
class VnEntity;
class VnLayerDemo;
class VnLoadingSceneLayer;
class VnSceneController;
class VnSceneDialogLayer;
class VnSceneLayer;
class VnSceneModel;
class VnStatusSceneLayer;
class VnSystemSceneLayer;
class VnTapEffectSceneLayer;
class VnUpdateSceneLayer;
class VnWebSceneLayer;
enum class VnEntityId;
enum class VnShortcutId;

/// The engine scene of every game scene: a main layer under a fixed stack of overlays, and the layers' way to the model
/// and to the dialogs. An operation on an overlay that the view lacks does nothing.
class VnSceneView : public engine::Scene, public VnObserver {
public:
    using Widget = engine::gui::Widget;

    VnSceneView();
    ~VnSceneView() override;

    /// Puts the overlays that every scene has. A derived view calls this first, then adds its own layers.
    virtual bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model);

    VnSceneController* controller() const { return controller_.get(); }
    VnSceneModel* model() const { return model_; }
    virtual VnEntity* getEntity(VnEntityId id);
    template <class Entity>
    Entity& entity()
    {
        return static_cast<Entity&>(*getEntity(Entity::kId));
    }

    void updateObserver(engine::Object* /*subject*/) override {}
    /// A button of the shortcut bar was pressed.
    virtual void message_shortcut(VnShortcutId /*id*/) {}

    // The stack, from the back to the front. Registering into a slot that is filled changes nothing.

    /// Replaces the picture behind everything.
    void setBackground(std::string_view image);
    /// False for none, so that a view can end its initialisation with it.
    bool addChildAsMainLayer(VnSceneLayer* layer);
    bool addChildAsSubLayer(VnSceneLayer* layer);
    void registerUpdateLayer();
    void registerDialogLayer();
    void registerStatusLayer();
    void registerDemoLayer(VnLayerDemo* demo);
    void registerChargeLayer(bool visible);
    void registerWebLayer(bool visible);
    void unregisterWebLayer();
    void registerLoadingLayer();
    void registerSystemLayer();
    void registerTapEffectLayer();

    VnSceneLayer* getMainLayer() const;
    VnSceneLayer* getSubLayer() const;
    VnUpdateSceneLayer* getUpdateLayer() const;
    VnSceneDialogLayer* getDialogLayer() const;
    VnStatusSceneLayer* getStatusLayer() const;
    VnLayerDemo* getDemoLayer() const;
    VnChargeSceneLayer* getChargeLayer() const;
    VnWebSceneLayer* getWebLayer() const;
    VnLoadingSceneLayer* getLoadingLayer() const;
    /// Has the loading overlay block the screen and, after a while, show its lantern, as for a request, while the view
    /// waits for something else of the server's: a picture, a version file. Call the answer once, when the wait ends.
    std::function<void()> countWait();
    VnSystemSceneLayer* getSystemLayer() const;
    VnTapEffectSceneLayer* getTapEffectLayer() const;

    // Dialogs, as in VnSceneDialogLayer.

    void registerCommand(VnDialogCommand* command);
    void unregisterCommand(VnDialogCommand* command);
    void openItemDetailDialog(int itemId, VnDialogCommand* command);
    void openAttentionDialog(std::string_view message, VnDialogCommand* command, Widget* widget = nullptr,
                             std::string_view buttonText = {}, bool enabled = true);
    void openAttentionDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                             Widget* widget = nullptr, std::string_view buttonText = {}, bool enabled = true);
    void openYesNoDialog(std::string_view message, VnDialogCommand* command, Widget* widget = nullptr,
                         std::string_view yesText = {}, std::string_view noText = {}, bool tutorial = false);
    void openYesNoDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                         Widget* widget = nullptr, std::string_view yesText = {}, std::string_view noText = {},
                         bool tutorial = false);
    void openDialogWithWidget(VnDialogCommand* command, Widget* widget, Widget* okButton, Widget* cancelButton);
    void openDialogWithWidgetOpen(VnDialogCommand* command, Widget* widget, std::string_view layout, Widget* okButton,
                                  Widget* cancelButton);
    void openDialogWithWidgetClose(VnDialogCommand* command, Widget* widget, std::string_view layout, Widget* okButton,
                                   Widget* cancelButton);
    void setDialogTitleColor(engine::Color color);
    void setDialogMessageColor(engine::Color color);
    void setDialogTitle(std::string_view text, int fontSize = 0);
    void setDialogMessage(std::string_view text, int fontSize = 0);

    /// Names the command that okCommand() and ngCommand() answer.
    void switchCommand(VnCommand* command);
    void okCommand();
    void ngCommand();

    /// Shows the loading overlay with its panel of tips.
    void startTipsAndCharacters();
    void sendStackErrorHttpRequest();
    void clearStackErrorHttpRequest();

    /// Where the native web view goes: below the header, in frame pixels from the top left.
    static engine::Rect getWebViewRect();

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    VnSceneModel* model_ = nullptr;
    engine::Ref<VnSceneController> controller_;
    engine::Ref<VnCommand> currentCommand_;
};

} // namespace velorn
