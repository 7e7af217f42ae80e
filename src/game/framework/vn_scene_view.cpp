/*
 * Keeps a scene's layers in a stack of fixed slots, each with a tag to find its layer by and a
 * height. The standard overlays are built when the view is initialised, others when a register
 * method is called, while the main, sub and demo layers are handed in. The view also passes OK and
 * NG to the current command, retries to the controller, and application events to its children.
 */
#include "game/framework/vn_scene_view.h"

#include "engine/render/sprite.h"
#include "game/framework/vn_event_delegate.h"
#include "game/framework/vn_scene_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/ui/overlay/vn_charge_scene_layer.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/overlay/vn_system_scene_layer.h"
#include "game/ui/overlay/vn_tap_effect_scene_layer.h"
#include "game/ui/overlay/vn_update_scene_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"
#include "game/ui/vn_dialog_command.h"

#include <utility>

namespace velorn {
namespace {

/// A place in the view's stack, and the class of what goes there.
template <class T>
struct Slot {
    // The key for finding the node again. These values do not fit a positive int, so in() and
    // put() must use the same cast to agree.
    std::uint32_t tag;
    int z;

    T* in(const VnSceneView& view) const { return view.childByTag<T>(static_cast<int>(tag)); }

    // Takes null as well and then answers false, so callers can pass on a node that could not be
    // made and test the result afterwards.
    bool put(VnSceneView& view, T* node) const
    {
        view.addChild(node, z, static_cast<int>(tag));
        return node != nullptr;
    }

    // Builds the overlay only if the slot is empty; otherwise the one there stays, along with its
    // visibility. After initialisation has put in a hidden charge layer, registerChargeLayer(true)
    // therefore does not show it.
    void fill(VnSceneView& view, bool visible) const
    {
        T* overlay = in(view) ? nullptr : createWithView<T>(&view);
        if (put(view, overlay))
            overlay->setVisible(visible);
    }
};

// The slots run from the background at -1 to the tap effects at 10. A new slot needs a tag of its
// own, since lookups go by the tag and not by the height.
constexpr Slot<engine::Sprite> kBackground{0xAAAA0001, -1};
constexpr Slot<VnSceneLayer> kMain{0xEEEE0001, 0};
constexpr Slot<VnSceneLayer> kSub{0xEEEE0002, 1};
constexpr Slot<VnUpdateSceneLayer> kUpdate{0xEEEE0003, 2};
constexpr Slot<VnSceneDialogLayer> kDialog{0xEEEE0004, 3};
constexpr Slot<VnStatusSceneLayer> kStatus{0xEEEE0005, 4};
constexpr Slot<VnLayerDemo> kDemo{0xEEEE0006, 5};
constexpr Slot<VnChargeSceneLayer> kCharge{0xEEEE0007, 6};
constexpr Slot<VnWebSceneLayer> kWeb{0xEEEE0008, 7};
constexpr Slot<VnLoadingSceneLayer> kLoading{0xEEEE0009, 8};
constexpr Slot<VnSystemSceneLayer> kSystem{0xEEEE000A, 9};
constexpr Slot<VnTapEffectSceneLayer> kTapEffect{0xEEEE000B, 10};

// What lies above a web page, in points.
constexpr float kStatusBarHeight = 164;
constexpr float kHeaderHeight = 90;

} // namespace

VnSceneView::VnSceneView() = default;

VnSceneView::~VnSceneView()
{
    // The layers' destructors still use the model, which goes with the controller.
    destroyChildren();
    // The controller may live on, and must not lead anyone to a view that is gone.
    if (controller_)
        controller_->view_ = nullptr;
    if (model_)
        model_->removeObserver(this);
}

bool VnSceneView::initWithControllerModel(VnSceneController* controller, VnSceneModel* model)
{
    // Both links come before the overlays: each overlay looks up the model through this view while
    // it is initialised, and without it an observing layer would not be registered.
    controller_ = controller;
    model_ = model;
    registerChargeLayer(false);
    registerLoadingLayer();
    registerSystemLayer();
    registerDialogLayer();
    registerTapEffectLayer();
    return true;
}

VnEntity* VnSceneView::getEntity(VnEntityId id)
{
    return model_ ? model_->getEntity(id) : nullptr;
}

void VnSceneView::setBackground(std::string_view image)
{
    // The old picture goes first, so if the new one cannot be made the scene is left without a
    // background.
    removeChild(kBackground.in(*this));
    engine::Sprite* picture = engine::Sprite::create(image);
    if (!kBackground.put(*this, picture))
        return;
    picture->setAnchor(engine::kCentreAnchor);
    picture->setPosition(VnDevice::getVisibleSize().centre());
    picture->setScale(VnDevice::getScreenScaleWidthFit());
}

// False when the layer is null, so the result of createWithView() can be passed straight in.
// Unlike fill(), it does not check whether the slot is taken.
bool VnSceneView::addChildAsMainLayer(VnSceneLayer* layer)
{
    return kMain.put(*this, layer);
}

bool VnSceneView::addChildAsSubLayer(VnSceneLayer* layer)
{
    return kSub.put(*this, layer);
}

void VnSceneView::registerDemoLayer(VnLayerDemo* demo)
{
    // A demo that is already there stays, and the new one is not added.
    if (!getDemoLayer())
        kDemo.put(*this, demo);
}

void VnSceneView::unregisterWebLayer()
{
    // Empties the slot, so the next registerWebLayer() builds a new layer and follows its
    // `visible` argument.
    removeChild(getWebLayer());
}

void VnSceneView::registerUpdateLayer()
{
    kUpdate.fill(*this, false);
}

void VnSceneView::registerDialogLayer()
{
    kDialog.fill(*this, false);
}

void VnSceneView::registerStatusLayer()
{
    kStatus.fill(*this, true);
}

void VnSceneView::registerChargeLayer(bool visible)
{
    kCharge.fill(*this, visible);
}

void VnSceneView::registerWebLayer(bool visible)
{
    kWeb.fill(*this, visible);
}

void VnSceneView::registerLoadingLayer()
{
    kLoading.fill(*this, false);
}

void VnSceneView::registerSystemLayer()
{
    kSystem.fill(*this, false);
}

void VnSceneView::registerTapEffectLayer()
{
    kTapEffect.fill(*this, true);
}

VnSceneLayer* VnSceneView::getMainLayer() const
{
    return kMain.in(*this);
}

VnSceneLayer* VnSceneView::getSubLayer() const
{
    return kSub.in(*this);
}

VnUpdateSceneLayer* VnSceneView::getUpdateLayer() const
{
    return kUpdate.in(*this);
}

VnSceneDialogLayer* VnSceneView::getDialogLayer() const
{
    return kDialog.in(*this);
}

VnStatusSceneLayer* VnSceneView::getStatusLayer() const
{
    return kStatus.in(*this);
}

VnLayerDemo* VnSceneView::getDemoLayer() const
{
    return kDemo.in(*this);
}

VnChargeSceneLayer* VnSceneView::getChargeLayer() const
{
    return kCharge.in(*this);
}

VnWebSceneLayer* VnSceneView::getWebLayer() const
{
    return kWeb.in(*this);
}

VnLoadingSceneLayer* VnSceneView::getLoadingLayer() const
{
    return kLoading.in(*this);
}

// Counts one wait on the loading layer and returns the function that ends it. The caller has to
// call that function, or the wait stays counted.
std::function<void()> VnSceneView::countWait()
{
    VnLoadingSceneLayer* loading = getLoadingLayer();
    // Without a loading layer the caller still gets a function that it can call, which does
    // nothing.
    if (!loading)
        return [] {};
    loading->startRequest();
    // The reference keeps the layer alive even if the view drops it before the wait ends. The flag
    // makes a second call do nothing, but it belongs to this one closure: a copy taken before the
    // first call would end the wait again.
    return [loading = engine::Ref(loading), ended = false]() mutable {
        if (!std::exchange(ended, true))
            loading->endRequest();
    };
}

VnSystemSceneLayer* VnSceneView::getSystemLayer() const
{
    return kSystem.in(*this);
}

VnTapEffectSceneLayer* VnSceneView::getTapEffectLayer() const
{
    return kTapEffect.in(*this);
}

// Null leaves no current command, and okCommand() and ngCommand() then do nothing.
void VnSceneView::switchCommand(VnCommand* command)
{
    currentCommand_ = command;
}

void VnSceneView::okCommand()
{
    // Running a command does not clear it here; it stays current until switchCommand() names
    // another.
    if (currentCommand_)
        currentCommand_->execOK();
}

void VnSceneView::ngCommand()
{
    if (currentCommand_)
        currentCommand_->execNG();
}

void VnSceneView::startTipsAndCharacters()
{
    if (auto* loading = getLoadingLayer()) {
        loading->startTipsAndCharacters();
        loading->setVisible(true);
    }
}

void VnSceneView::sendStackErrorHttpRequest()
{
    // The kept requests belong to the controller, where the scene manager puts those that failed
    // but may be retried.
    if (controller_)
        controller_->sendStackErrorHttpRequest();
}

void VnSceneView::clearStackErrorHttpRequest()
{
    if (controller_)
        controller_->clearStackErrorHttpRequest();
}

// The area below the status bar and header, in real pixels. With a frame twice FIXED_WIDTH wide,
// 2000 high and a screen scale of 1, the top is (164 + 90) * 1 * 2 = 508 and the height 2000 - 508
// = 1492.
engine::Rect VnSceneView::getWebViewRect()
{
    const engine::Size frame = VnDevice::getRealSize();
    const float pixelsPerPoint = frame.width / VnDevice::FIXED_WIDTH;
    const float top = (kStatusBarHeight + kHeaderHeight) * VnDevice::getScreenScaleWidthFit() * pixelsPerPoint;
    return {0, top, frame.width, frame.height - top};
}

void VnSceneView::applicationDidEnterBackground()
{
    VnEventDelegate::tellChildren(*this, &VnEventDelegate::applicationDidEnterBackground);
    // The demo has its own pair of methods for pausing and resuming, so it is told separately,
    // after the children.
    if (auto* demo = getDemoLayer())
        demo->toBackGround();
}

void VnSceneView::applicationWillEnterForeground()
{
    VnEventDelegate::tellChildren(*this, &VnEventDelegate::applicationWillEnterForeground);
    if (auto* demo = getDemoLayer())
        demo->toForeGround();
}

} // namespace velorn
