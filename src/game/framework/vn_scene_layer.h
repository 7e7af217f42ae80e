#pragma once

#include "game/framework/vn_observer.h"
#include "game/ui/touch/vn_layer.h"

#include <functional>
#include <vector>

namespace velorn {

class VnDialogCommand;
class VnEntity;
class VnSceneModel;
class VnSceneView;
enum class VnEntityId;

/// Base of every screen and overlay of a scene; made with `createWithView<MyLayer>(view)`.
///
/// A layer that also derives from VnObserver is registered with the scene's model for its whole life, and hears of
/// every answer while it is running.
class VnSceneLayer : public VnLayer {
public:
    VnSceneLayer();
    ~VnSceneLayer() override;

    virtual bool initWithView(VnSceneView* view);

    void setRootView(VnSceneView* view);
    /// None once the view is gone.
    VnSceneView* getView() const { return view_.get(); }
    /// The view, or its model, when it is a T.
    template <class T>
    T* getView() const
    {
        return dynamic_cast<T*>(getView());
    }
    VnSceneModel* model() const;
    template <class T>
    T* model() const
    {
        return dynamic_cast<T*>(model());
    }

    virtual VnEntity* getEntity(VnEntityId id) const;
    /// The scene's copy of an entity: `entity<VnItemEntity>()`.
    template <class Entity>
    Entity& entity() const
    {
        return static_cast<Entity&>(*getEntity(Entity::kId));
    }

    /// A command for one of the view's dialogs, registered until this layer leaves the scene.
    ///
    ///     getView()->openYesNoDialog(message("GAME_MESS_0042"), makeCommand([this] { sell(); }));
    VnDialogCommand* makeCommand(std::function<void()> onOk = {}, std::function<void()> onNg = {});

    /// Whether the scene has faded in; the back key works from then on.
    bool hasEntered() const { return entered_; }
    /// Screens set this while they act on the back key, and ignore further presses meanwhile.
    bool isHandlingBackKey() const { return handlingBackKey_; }
    void setHandlingBackKey(bool handling) { handlingBackKey_ = handling; }
    /// During the compulsory tutorial, says that there is no way back and answers true. Screens ask this first.
    bool keyBackClickedInTutorial();

    /// Pass the event to the layer's own children.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

protected:
    /// The layer's own set-up; the view is already known.
    virtual bool init() { return true; }
    /// The scene has faded in; for a layer added to a running scene this follows onEnter() at once.
    virtual void onEntered() {}

    void runningChanged() override;

private:
    void onTransitionFinished() final;
    void unregisterCommands();

    Weak<VnSceneView> view_;
    Weak<VnObserver> observer_;
    std::vector<engine::Ref<VnDialogCommand>> commands_;
    bool entered_ = false;
    bool handlingBackKey_ = false;
};

/// A new layer of any class for the view; none when its initialisation fails. `arguments` go to its constructor.
template <class Layer, class... Args>
Layer* createWithView(VnSceneView* view, Args&&... arguments)
{
    Layer* layer = engine::make<Layer>(std::forward<Args>(arguments)...);
    return static_cast<VnSceneLayer*>(layer)->initWithView(view) ? layer : nullptr;
}

} // namespace velorn
