/*
 * Opens a banner, fills it with the unit, title, level and text of a skill, and closes it by
 * itself after 90 steps. The state goes to Shown on opening and to Finished on closing, whether by
 * time or by call, and stays Finished until it is acknowledged or another cut-in opens.
 */
#include "game/dig/hud/skill_cut_in.h"

#include "engine/gui/layout_animation.h"
#include "engine/render/render_texture.h"
#include "engine/text/label.h"
#include "game/dig/dig_skill.h"
#include "game/tools/text_format.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

namespace velorn {
namespace {

constexpr std::string_view kFile = "dig_layout/dig_cutin02.qvs";
constexpr engine::Point kPlace{0, 480};
constexpr int kZ = 12;
constexpr int kUnitZ = 10;
/// The star with the skill's level overlaps the end of its name by this much.
constexpr float kStarOverlap = 20;
constexpr engine::Size kTextPicture{720, 94};

/// The skill's text with a dark outline, coloured by a gradient.
engine::Sprite* makeSkillText(const std::string& text)
{
    auto* label = engine::make<engine::Label>(
        text, engine::Label::Style{.font = "fonts/game.ttf", .size = 42, .area = {690, 0}, .outlineWidth = 2});
    label->setAnchor({0, 1});
    label->setPosition({2, kTextPicture.height - 2});

    auto* picture = engine::make<engine::RenderTexture>(kTextPicture);
    picture->begin();
    label->visit();
    // Drawn after the label, because it multiplies what is already in the picture; the dark
    // outline stays dark. Without the gradient the text keeps its plain colour.
    if (auto* gradient = engine::Sprite::create("dig/cutin/cutin_grad02.qvp")) {
        gradient->setAnchor({0, 0});
        gradient->setBlend(engine::kBlendMultiply);
        gradient->visit();
    }
    picture->end();
    picture->setAnchor({0, 0.5f});
    picture->setPosition({10, 14});
    return picture;
}

} // namespace

void SkillCutIn::openCutIn(VnUILayer& uiLayer, int masterId, const tagDigSkill& skill)
{
    if (layout_)
        closeCutIn();
    // Set after closeCutIn, which leaves Finished behind, and before the layout is checked, so
    // that a cut-in whose layout fails to load still runs its steps and finishes.
    state_ = State::Shown;
    frame_ = 0;
    layout_ = uiLayer.addLayout(kFile);
    if (!layout_)
        return;
    layout_->setPosition(kPlace);
    opening_ = gui::LayoutAnimation::play(kFile, "open");
    layout_->setZOrder(kZ);

    if (engine::Sprite* unit = VnWidgetFactory::getUnitCutInSprite(masterId)) {
        unit->setAnchor({0.5f, 0});
        unit->setZOrder(kUnitZ);
        addTo(layout_, "CUTIN_CHARA", unit);
    }
    const Widget* title = setPicture(layout_, "CUTIN_TITLE", formatText("skill_name/skill_name_%04d.qvp", skill.image));
    // A title 300 wide puts the star's left margin at 280.
    if (Widget* star = layout_->find("STARIMAGE"); star && title)
        star->setMargin({.left = title->size().width - kStarOverlap});
    setNumber(layout_, "SKILL_VALUE_LABEL", skill.level);
    addTo(layout_, "CUTIN_TXT", makeSkillText(skill.text));
}

void SkillCutIn::updateCutIn()
{
    // The 91st step after opening closes the banner.
    if (state_ == State::Shown && ++frame_ > kSteps)
        closeCutIn();
}

void SkillCutIn::closeCutIn()
{
    // The member is cleared before the call, and the reference taken out of it keeps the animation
    // alive until stop returns. A second close finds both members null and only sets the state.
    if (opening_)
        std::exchange(opening_, nullptr)->stop();
    if (layout_) {
        setTouchable(layout_, "CUTIN_ALL", false);
        std::exchange(layout_, nullptr)->removeFromParent();
    }
    state_ = State::Finished;
}

} // namespace velorn
