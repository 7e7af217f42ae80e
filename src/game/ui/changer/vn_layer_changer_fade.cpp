/*
 * Drives a layer change from one action sequence on a coloured cover: fade in, swap the layers,
 * fade out, finish. onEnter() builds the cover and onExit() takes it away.
 */
#include "game/ui/changer/vn_layer_changer_fade.h"

#include "engine/action/actions.h"
#include "engine/render/color_layer.h"

namespace velorn {
namespace {

constexpr int kCoverZ = 2;
constexpr int kCoverTag = static_cast<int>(0xFADEFADE);

} // namespace

VnLayerChangerFade* VnLayerChangerFade::create(float duration, engine::Node* oldLayer, engine::Node* newLayer,
                                               engine::Color color)
{
    auto* changer = engine::make<VnLayerChangerFade>(duration, oldLayer, newLayer, color);
    return changer->start() ? changer : nullptr;
}

// The cover starts with alpha 0 whatever colour is passed, so the old layer is still visible when
// the fade begins.
VnLayerChangerFade::VnLayerChangerFade(float duration, engine::Node* oldLayer, engine::Node* newLayer,
                                       engine::Color color)
    : VnLayerChanger(duration, oldLayer, newLayer), coverColor_(color.withAlpha(0))
{
}

void VnLayerChangerFade::onEnter()
{
    using namespace engine::action;
    VnLayerChanger::onEnter();
    // The base has just added the new layer; it stays hidden until hideOutShowIn() runs behind the
    // cover.
    if (newLayer())
        newLayer()->setVisible(false);

    auto* cover = engine::make<engine::ColorLayer>(coverColor_);
    addChild(cover, kCoverZ, kCoverTag);
    const float half = duration() / 2;
    // With a duration of 1.0, each fade takes 0.5 and the swap falls between them. finish() must
    // come last, because it removes the changer that owns the cover.
    cover->runAction(
        sequence({fadeIn(half), call([this] { hideOutShowIn(); }), fadeOut(half), call([this] { finish(); })}));
}

void VnLayerChangerFade::onExit()
{
    VnLayerChanger::onExit();
    removeChildByTag(kCoverTag);
}

} // namespace velorn
