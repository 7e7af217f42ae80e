/*
 * Shows a found treasure on a panel that slides in, then slides it out and tells the delegate
 * which button was pressed. The kind of treasure decides the layout, the texts, the sound and
 * whether there are two buttons or one. onEnter fills the panel and starts the slide; a button
 * then leads through setCutOutWidget to one of the two delegate calls. The buttons are turned off
 * at the start of each slide.
 */
#include "game/scene/map/vn_map_treasure_dialog_layer.h"

#include "engine/action/actions.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/library/vn_treasure_table_scene_layer.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using namespace engine::action;

// The first two are shown as a pair, the third in their place when going on is the only choice.
constexpr std::string_view kTreasureButton = "blank_btn1/button";
constexpr std::string_view kNextButton = "blank_btn2/button";
constexpr std::string_view kOnlyNextButton = "blank_btn3/button";

constexpr float kSlideSeconds = 0.3f;

// Both slides use this distance, so the panel leaves the way it came. With a fit of 1.25 it is
// 1200 points.
engine::Point slideOffset()
{
    constexpr float kDistance = 960;
    return {0, kDistance * VnDevice::getScreenScaleWidthFit()};
}

} // namespace

VnMapTreasureDialogLayer* VnMapTreasureDialogLayer::createWithViewAndParam(VnSceneView* view, TreasureType kind,
                                                                           int seriesId, bool notVehicle)
{
    return createWithView<VnMapTreasureDialogLayer>(view, kind, seriesId, notVehicle);
}

VnMapTreasureDialogLayer::VnMapTreasureDialogLayer(TreasureType kind, int seriesId, bool notVehicle)
    : kind_(kind), seriesId_(seriesId), notVehicle_(notVehicle)
{
}

void VnMapTreasureDialogLayer::onEnter()
{
    const bool isArticle = kind_ == TreasureType::Article;
    VnUILayer* root = VnUILayer::createIn(*this);
    root->addLayout(isArticle ? "BaseLayout/excavationCompleteDialog.qvs" : "BaseLayout/vehicleCompleteDialog.qvs");
    panel_ = VnSnapTool::snap(root->find("backPanel"), VnSnapTool::PLACE::Centre);
    // Without the panel nothing further is set up: no buttons, no sound and no slide.
    if (!panel_)
        return;
    // Set before the content is made, because the article and assembly builders are handed this
    // entity.
    entity<VnTreasureEntity>().type = kind_;
    if (isArticle)
        showArticle();
    else
        showAssembly();
    // Comes last, since setupButtons has just enabled buttons that the slide has to turn off
    // again.
    setCutInWidget();
}

void VnMapTreasureDialogLayer::showArticle()
{
    // ARTICLE
    Widget* holder = panel_->find("cell");
    Widget* cell = VnTreasureTableSceneLayer::makeTreasureArticle(seriesId_, entity<VnTreasureEntity>(),
                                                                  entity<VnTreasureMasterEntity>());
    if (holder && cell)
        holder->addChild(fitted(cell, holder));

    // With more than one artifact found, only the button to go on is offered. No finds at all
    // count as a single one.
    const auto& finds = selections().treasureSeries;
    setupButtons(finds && finds->artifacts.size() > 1);
    playSound(VnSeId::TreasureFound);
}

// A missing record counts as incomplete and leaves the panel without its treasure, but title,
// buttons and sound are still set.
void VnMapTreasureDialogLayer::showAssembly()
{
    const auto& treasures = entity<VnTreasureEntity>();
    const VnTreasureEntity::TreasureInfo* record = treasures.getTreasureInfoFromId(kind_, seriesId_);
    // WIDGET
    if (record) {
        VnTreasureTableSceneLayer::makeTreasureWidget(entity<VnTreasureMasterEntity>(), entity<VnItemMasterEntity>(),
                                                      *record, panel_);
    }

    const bool isVehicle = kind_ == TreasureType::Vehicle;
    const bool complete = record && record->isTradable;
    setupButtons(isVehicle);
    playSound(isVehicle && !complete ? VnSeId::TreasureIncomplete : VnSeId::TreasureFound);

    if (!isVehicle) {
        showWidget(panel_, "sekibanTitleLabel");
        if (complete)
            hideWidget(panel_, "Panel_38");
    } else if (notVehicle_) {
        showWidget(panel_, "notVehicleTitleLabel");
    } else {
        // A vehicle that was traded before keeps its vehicle title even if the current set is
        // incomplete: a tradedNum of 1 is enough, while 0 shows the parts title.
        showWidget(panel_, complete || (record && record->tradedNum > 0) ? "vehicleTitleLabel" : "partsTitleLabel");
    }
}

// storyButtonMode_ is read here, during onEnter, so it has to be set before the dialog enters the
// scene.
void VnMapTreasureDialogLayer::setupButtons(bool onlyNext)
{
    Widget* first = onRelease(enableWidget(panel_, kTreasureButton, !onlyNext), {}, [this] { treasureButtonEvent(); });
    onRelease(enableWidget(panel_, kNextButton, !onlyNext), {}, [this] { nextButtonEvent(); });
    onRelease(enableWidget(panel_, kOnlyNextButton, onlyNext), {}, [this] { nextButtonEvent(); });
    if (storyButtonMode_)
        VnWidgetFactory::setDialogButtonText(first, message("GAME_WORD_CONFIRM_STORY"));
}

void VnMapTreasureDialogLayer::setTouchEnableButton(bool enabled)
{
    for (const std::string_view button : {kTreasureButton, kNextButton, kOnlyNextButton})
        setTouchable(panel_, button, enabled);
}

void VnMapTreasureDialogLayer::treasureButtonEvent()
{
    setCutOutWidget([this] { finishedCutOutWidgetToTreasure(); });
}

void VnMapTreasureDialogLayer::finishedCutOutWidgetToTreasure()
{
    // No check is needed, as setCutOutWidget runs this step only if there is a delegate.
    delegate_->selectTreasureButton();
}

void VnMapTreasureDialogLayer::finishedCutOutWidget()
{
    delegate_->selectCloseButton();
}

void VnMapTreasureDialogLayer::nextButtonEvent()
{
    setCutOutWidget([this] { finishedCutOutWidget(); });
}

// The place that onEnter snapped the panel to is read before the panel is moved away, and is where
// the slide ends.
void VnMapTreasureDialogLayer::setCutInWidget()
{
    setTouchEnableButton(false);
    const engine::Point place = panel_->position();
    panel_->setPosition(place + slideOffset());
    panel_->runAction(sequence({moveTo(kSlideSeconds, place), call([this] { finishedCutInWidget(); })}));
}

void VnMapTreasureDialogLayer::setCutOutWidget(std::function<void()> then)
{
    // Keeps a second press from starting another slide and reporting twice.
    setTouchEnableButton(false);
    panel_->runAction(moveBy(kSlideSeconds, slideOffset()));
    // The wait runs on the layer beside the panel's move and lasts just as long, so the delegate
    // is told when the panel is gone. Without a delegate the panel still slides away, and `then`
    // is dropped.
    if (delegate_)
        runAction(sequence({delay(kSlideSeconds), call(std::move(then))}));
}

} // namespace velorn
