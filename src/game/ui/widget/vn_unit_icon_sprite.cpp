/*
 * Draws the layers of a unit's icon once into an off-screen canvas, whose texture then becomes the
 * picture of a single sprite. For a rarity with a glitter strip, a label is added as a child, and
 * update() plays the strip by changing that label's text. The icon keeps the current step and the
 * leftover time, and finds the label again by its tag.
 */
#include "game/ui/widget/vn_unit_icon_sprite.h"

#include "engine/render/render_texture.h"
#include "engine/text/atlas_label.h"
#include "game/tools/text_format.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

constexpr float kFaceWidth = 120;

constexpr engine::Size kGlitterCell{64, 64};
constexpr float kGlitterStepSeconds = 0.05f;
constexpr int kGlitterFrames = 6;
// Forty steps of 0.05 seconds make a cycle of two seconds: the six frames take 0.3 of them, and
// the label is hidden for the other 1.7.
constexpr int kGlitterCycleSteps = 40;

/// The number of a rarity's glitter strip; 0 for none.
int glitterEffectOf(int rarity)
{
    // Indexed by rarity minus one: rarity 4 gives 0 and rarity 5 gives 5, while 0 and 11 lie
    // outside the table and give 0.
    static constexpr int kEffects[] = {0, 0, 0, 0, 5, 5, 7, 7, 7, 10};
    return rarity >= 1 && rarity <= std::ssize(kEffects) ? kEffects[rarity - 1] : 0;
}

} // namespace

VnUnitIconSprite* VnUnitIconSprite::create(std::string_view file)
{
    return engine::makeInitialised<VnUnitIconSprite>(&Sprite::load, file);
}

VnUnitIconSprite* VnUnitIconSprite::createWithTexture(engine::Texture* texture)
{
    if (!texture)
        return nullptr;
    auto* icon = engine::make<VnUnitIconSprite>();
    icon->setTexture(texture);
    return icon;
}

VnUnitIconSprite* VnUnitIconSprite::createWithUnitMaster(const UnitMaster* master)
{
    if (!master)
        return create("unit_icof/unit_btn_out.qvp");

    const int rarity = static_cast<int>(master->rare);
    const int job = static_cast<int>(master->attr);
    Sprite* background = create(formatText("unit_icof/icon_bg_%02d.qvp", rarity));
    if (!background)
        return nullptr;
    Sprite* face = Sprite::create(VnWidgetFactory::createUnitImagename(master->masterId), master->iconRect);
    // A cut-out 240 wide is scaled by 0.5. The test of the width keeps a zero out of the division.
    if (face && master->iconRect.width > 0)
        face->setScale(kFaceWidth / master->iconRect.width);
    Sprite* frame = Sprite::create(formatText("unit_icof/icon_flame_%02d.qvp", rarity));
    Sprite* jobMark = job > 0 ? Sprite::create(formatText("unit_icof/icon_job_%02d.qvp", job)) : nullptr;

    const auto canvas = engine::makeRef<engine::RenderTexture>(background->size());
    canvas->beginCleared();
    // Drawn from back to front, so a later layer covers the earlier ones. Only the background is
    // required, because the canvas takes its size from it; any other layer may be null and is
    // skipped.
    for (Sprite* layer : {background, face, frame, jobMark}) {
        if (!layer)
            continue;
        layer->setPosition(canvas->size().centre());
        layer->visit();
    }
    canvas->end();

    VnUnitIconSprite* icon = createWithTexture(canvas->texture());
    if (const int effect = glitterEffectOf(rarity); icon && effect > 0)
        icon->startGlitter(effect);
    return icon;
}

void VnUnitIconSprite::startGlitter(int effect)
{
    auto* glitter =
        engine::make<engine::AtlasLabel>("0", formatText("unit_icof/icon_efx_%02d.qvp", effect), kGlitterCell, '0');
    glitter->setAnchor({});
    // 128 / 64 doubles each cell, so that the glitter covers the whole icon.
    glitter->setScale(kSide / kGlitterCell.width);
    setSharesOpacity(true);
    addChild(glitter, 0, kGlitterTag);
    scheduleUpdate();
}

void VnUnitIconSprite::update(float seconds)
{
    glitterTimer_ += seconds;
    const auto steps = static_cast<int>(glitterTimer_ / kGlitterStepSeconds);
    auto* glitter = childByTag<engine::AtlasLabel>(kGlitterTag);
    if (steps == 0 || !glitter)
        return;
    // Takes off whole steps only, so that the rest counts towards the next one: 0.12 seconds
    // advance two steps and leave about 0.02.
    glitterTimer_ -= static_cast<float>(steps) * kGlitterStepSeconds;
    glitterStep_ = (glitterStep_ + steps) % kGlitterCycleSteps;

    glitter->setVisible(isVisible() && glitterStep_ < kGlitterFrames);
    if (glitter->isVisible())
        glitter->setText(std::to_string(glitterStep_));
}

void VnUnitIconSprite::setVisible(bool visible)
{
    Sprite::setVisible(visible);
    // Overwrites the visibility that child sprites had of their own; children of other kinds keep
    // theirs.
    for (const auto& child : children()) {
        if (dynamic_cast<Sprite*>(child.get()))
            child->setVisible(visible);
    }
}

} // namespace velorn
