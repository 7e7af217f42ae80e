// VnWidgetFactory: the loading screen's panel of tips.

#include "engine/gui/image_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/panel.h"
#include "game/entity/loading/vn_loading_image_master_entity.h"
#include "game/entity/loading/vn_loading_tips_master_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/tools/vn_rand_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

constexpr float kNameFontSize = 32;
constexpr engine::Point kNamePosition{20, 6};

/// On a screen that is taller than the layout, the tips move down into the spare room.
void lowerTips(Widget* tips)
{
    if (!tips)
        return;
    // The drop is half the height of the panel's origin above the bottom of the world: an origin
    // at y 120 gives a y of -60, and one at 0 stays at 0.
    const engine::Point corner = tips->toWorld({});
    tips->setPosition({corner.x, -corner.y / 2});
}

// Empties the panel before filling it, so that repeated shuffles do not pile up cards and banners.
void showUnit(Widget* panel, const VnDigUnitEntity::Unit& unit)
{
    if (!panel)
        return;
    panel->removeAllChildren();
    panel->stopAllActions();
    panel->unscheduleAll();

    auto* banner = engine::make<gui::ImageView>();
    // The picture comes first because the banner's height is read just below to place it.
    VnWidgetFactory::setRaretyImage(banner, unit.rare);
    banner->setAnchor({});
    // With the anchor at the lower left corner, this puts the banner's top edge on the panel's: a
    // panel 300 high and a banner 40 high give a y of 260.
    banner->setY(panel->size().height - banner->size().height);
    panel->addChild(banner, 1);

    auto* name = engine::make<gui::Label>(unit.name, kNameFontSize);
    name->setAlignment(gui::Align::Start);
    name->setAnchor({});
    name->setPosition(kNamePosition);
    banner->addChild(name);

    // The card is added after the banner but must lie beneath it, which is why the banner was
    // given the order 1.
    panel->addChild(VnWidgetFactory::createUnitDetailStatusWidget(panel, unit, 0, 0));
}

void showNowLoading(Widget* holder)
{
    VnArmature* animation = holder ? VnArmatureManager::createNowLoadingArmature() : nullptr;
    if (!animation)
        return;
    animation->playAnimation("Animation1");
    // The holder is emptied only once there is an animation to put in, so a failed creation leaves
    // its content alone.
    holder->removeAllNodes();
    holder->addChild(animation);
}

} // namespace

// Only loads and places the panel, already attached to root when it is returned.
// shuffleTipsAndCharacters fills it, finding the widgets by name under the root it is given.
Widget* VnWidgetFactory::buildTipsAndCharacters(engine::Node* root)
{
    if (!root)
        return nullptr;
    Widget* panel = gui::loadLayout("sysm/downLoadPanel.qvs");
    VnSnapTool::deployWithinScreen(panel, VnSnapTool::PLACE::Top);
    root->addChild(panel);
    return panel;
}

// Changes nothing until the view has its DigUnit entity, since the unit shown comes from there.
// The picture and the tip are drawn separately: when one draw finds nothing, that part stays as it
// was and the other is still updated.
void VnWidgetFactory::shuffleTipsAndCharacters(VnSceneView* view, engine::Node* root)
{
    if (!view || !view->getEntity(VnEntityId::DigUnit))
        return;
    VnRandTool::initRandom();
    lowerTips(gui::find(root, "decoPanel"));
    if (const auto* image = view->entity<VnLoadingImageMasterEntity>().getLoadingImageMasterRandom())
        showUnit(gui::find(root, "Panel_Unit"), VnDigUnitEntity::getUnitMasterFromId(image->imageId));
    if (const auto* tip = view->entity<VnLoadingTipsMasterEntity>().getLoadingTipsMasterRandom()) {
        setText(root, "tipsTitleLabel", tip->title);
        setText(root, "tipsTextLabel", tip->info);
    }
    showNowLoading(gui::find(root, "decoImage"));
}

} // namespace velorn
