/*
 * Builds the shared title picture: a header, a tappable footer and a row of figures. build()
 * routes the footer's taps through whenArmed(), and onArmed() later makes its portal button
 * touchable, so build() has to run before the screen is armed. It also registers the terminate
 * command that onExit() takes back.
 */
#include "game/scene/title/title_picture_layer.h"

#include "common/settings.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_device.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <cmath>

namespace velorn {

void TitlePictureLayer::build(const Figures& models, std::function<void()> onStart)
{
    registerTerminateCommand();
    VnUILayer* root = VnUILayer::createIn(*this);
    footer_ = VnSnapTool::snap(root->addLayout("title/LOGIN_FOOTER.qvs"), VnSnapTool::PLACE::BottomCentre);
    onRelease(footer_, {}, whenArmed(std::move(onStart)));
    onRelease(footer_, "eButton", whenArmed([this] { cbEButtonEvent(); }));
    // Stays untouchable until onArmed() turns it on.
    setTouchable(footer_, "eButton", false);
    footerAnimation_ = gui::LayoutAnimation::play("LOGIN_FOOTER.qvs", "loop");

    Widget* header = VnSnapTool::snap(root->addLayout("title/LOGIN.qvs"), VnSnapTool::PLACE::TopCentre);
    setText(header, "versionLabel", formatText("version: %s", VnDevice::getAppVersion()));
    const bool hasAccount = VnGameManager::getInstance().isValidUser();
    setText(header, "idLabel", hasAccount ? formatText("ID:%s", entity<VnUserEntity>().getInviteCodeSring()) : "");
    gui::LayoutAnimation::play("LOGIN.qvs", "start");

    addFigures(models, root->findOptional("Button_Start"));
}

// Spreads the figures over the visible width: five on a width of 640 are 128 apart, at x 80, 208,
// 336, 464 and 592. Without a ground widget they stand at y 0.
void TitlePictureLayer::addFigures(const Figures& models, const Widget* ground)
{
    constexpr float kSunkenBy = 20;
    constexpr float kFirstX = 80;
    const float y = ground ? std::trunc(ground->position().y + ground->size().height / 2) - kSunkenBy : 0;
    const float pitch = VnDevice::getVisibleSize().width / static_cast<float>(models.size());
    const float scale = VnDevice::getScreenScaleWidthFit();

    for (std::size_t i = 0; i < models.size(); ++i) {
        VnDigmanArmature* figure = VnArmatureManager::createDigMan(models[i]);
        // The index still advances, so a figure that fails to load leaves a gap and the others
        // keep their places.
        if (!figure)
            continue;
        figure->playAnimWithKind(VnDigmanArmature::AnimKind::Wait);
        figure->setPosition({kFirstX + pitch * static_cast<float>(i), y});
        // Figures with an even index are mirrored by the negative x scale, so neighbours face
        // opposite ways.
        figure->setScale(i % 2 == 0 ? -scale : scale, scale);
        addChild(figure);
    }
}

void TitlePictureLayer::onArmed()
{
    setTouchable(footer_, "eButton", true);
}

void TitlePictureLayer::stopFooterAnimation()
{
    if (footerAnimation_)
        footerAnimation_->stop();
}

void TitlePictureLayer::cbEButtonEvent()
{
    VnDevice::openUrl(std::string(common::settings::kPortalUrl) + "?utm_source=ombrydungeon&utm_medium=app");
}

} // namespace velorn
