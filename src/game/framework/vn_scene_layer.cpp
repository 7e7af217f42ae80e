/*
 * Binds a layer to its view and, through the view, to the scene's model and entities. Set-up
 * stores the view, runs init() and then registers the layer's observer part with the model. Dialog
 * commands are listed both here and in the view and point back at the layer, so they are cut loose
 * when it stops running or is destroyed.
 */
#include "game/framework/vn_scene_layer.h"

#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_event_delegate.h"
#include "game/framework/vn_scene_model.h"
#include "game/framework/vn_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_system_scene_layer.h"
#include "game/ui/vn_dialog_command.h"

namespace velorn {

VnSceneLayer::VnSceneLayer() = default;

VnSceneLayer::~VnSceneLayer()
{
    // The layer's observer part may have gone first; the model then drops the dead entry.
    if (VnSceneModel* sceneModel = model())
        sceneModel->removeObserver(observer_.get());
    // Commands are counted references and one may outlive the layer, so none may keep a listener
    // that is gone.
    for (VnDialogCommand* command : commands_)
        command->listener = nullptr;
}

bool VnSceneLayer::initWithView(VnSceneView* view)
{
    setRootView(view);
    if (!init())
        return false;
    // Comes after init(), so a layer whose set-up fails is never registered.
    if (VnSceneModel* sceneModel = model()) {
        observer_ = dynamic_cast<VnObserver*>(this);
        sceneModel->registerObserver(observer_.get());
    }
    return true;
}

void VnSceneLayer::setRootView(VnSceneView* view)
{
    view_ = view;
}

VnSceneModel* VnSceneLayer::model() const
{
    return getView() ? getView()->model() : nullptr;
}

VnEntity* VnSceneLayer::getEntity(VnEntityId id) const
{
    return getView() ? getView()->getEntity(id) : nullptr;
}

VnDialogCommand* VnSceneLayer::makeCommand(std::function<void()> onOk, std::function<void()> onNg)
{
    VnDialogCommand* command = VnDialogCommand::create(this, std::move(onOk), std::move(onNg));
    commands_.emplace_back(command);
    if (VnSceneView* view = getView())
        view->registerCommand(command);
    return command;
}

void VnSceneLayer::unregisterCommands()
{
    // The list is emptied first, while the exchanged vector keeps the commands alive until the
    // loop ends. A second call finds nothing to do.
    for (VnDialogCommand* command : std::exchange(commands_, {})) {
        command->listener = nullptr;
        if (VnSceneView* view = getView())
            view->unregisterCommand(command);
    }
}

bool VnSceneLayer::keyBackClickedInTutorial()
{
    const auto* tutorial = static_cast<VnTutorialEntity*>(getEntity(VnEntityId::Tutorial));
    if (!tutorial || tutorial->isFinishedCompulsionTutorial())
        return false;
    // The base getEntity() finds an entity only through the view, so a tutorial entity implies a
    // view; an override must keep to that.
    if (auto* system = getView()->getSystemLayer()) {
        system->openDialog(message("GAME_WORD_CONFIRMATION"), message("TUTO_BACKKEY_MESSAGE"),
                           message("GAME_WORD_CLOSE"));
    }
    return true;
}

void VnSceneLayer::applicationDidEnterBackground()
{
    VnEventDelegate::tellChildren(*this, &VnEventDelegate::applicationDidEnterBackground);
}

void VnSceneLayer::applicationWillEnterForeground()
{
    VnEventDelegate::tellChildren(*this, &VnEventDelegate::applicationWillEnterForeground);
}

void VnSceneLayer::runningChanged()
{
    VnLayer::runningChanged();
    if (!isRunning())
        unregisterCommands();
}

void VnSceneLayer::onTransitionFinished()
{
    // Keys and flag come before onEntered(), so an override finds hasEntered() true and may switch
    // the keys off again.
    setKeysEnabled(true);
    entered_ = true;
    onEntered();
}

} // namespace velorn
