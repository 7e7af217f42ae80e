// The result's finds, and the tutorial that follows the first artifact.

#include "engine/action/actions.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/render/color_layer.h"
#include "game/dig/dig_system.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/library/vn_treasure_table_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_layer_clear.h"
#include "game/tools/messages.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {

using namespace engine::action;

namespace {

// Seconds.
constexpr float kRevealInterval = 0.05f;
constexpr float kOpenInterval = 0.2f;
constexpr float kScrollTime = 0.2f;
constexpr float kSliderTime = 0.2f;
constexpr float kRewindTime = 0.5f;
constexpr float kCoverTime = 0.5f;

constexpr int kFirstSoulItem = 40000;
constexpr int kLastSoulItem = 49999;
/// The origin of an opening's armature lies this part of the picture's size below and left of its middle.
constexpr float kOpeningOffset = 1 / 3.5f;
constexpr int kOpeningZ = 10000;

constexpr int kShowcaseZ = 2000;
constexpr int kShortcutBarZ = 2001;
constexpr int kCoverZ = 100000;

} // namespace

void VnDigSceneLayer_Clear::initGetItem()
{
    list_ = gui::find<gui::ListView>(itemPanel_, "LIST_ITEM");
    if (!list_)
        return;
    dig_item::setItemList(*list_, {}, items_, false);
    // The cells are collected row by row, so that cells_[i] belongs to items_[i]; openCell relies
    // on this pairing.
    for (const Widget* row : list_->items()) {
        for (Widget* cell : row->childWidgets()) {
            hideWidget(hideWidget(cell, {}), "OpenedImage");
            cells_.push_back(cell);
        }
    }

    // slider_ stays null when the rows fit, and prepareOpening takes that as the sign that there
    // is nothing to rewind.
    if (list_->innerSize().height > list_->size().height) {
        slider_ = createListSlider(list_->size().height);
        const engine::Rect frame = list_->bounds();
        slider_->setPosition({frame.right() + slider_->getSizeReverce().width / 2, frame.centre().y});
        slider_->setScaleY(0);
        hideWidget(setTouchable(slider_, {}, false), {});
        addTo(itemPanel_, "window", slider_);
        linkListAndSlider(*list_, *slider_);
    }
}

/// Calls `turn` until it answers false. The time stands still while a cell is being opened, unless the player skips.
void VnDigSceneLayer_Clear::everyInterval(float interval, std::function<bool()> turn, Action next)
{
    // With an interval of 0.05 and frames of 0.02 s, a turn comes on every third frame, at 0.06.
    // The timer then restarts from 0, so a frame never makes more than one turn, and next comes
    // one interval after the last useful turn.
    tick_ = [=, this, turn = std::move(turn), next = std::move(next),
             timer = std::make_shared<float>(0)](float seconds) {
        if (!isOpeningCell_ || skipRequested_)
            *timer += seconds;
        if (*timer <= interval)
            return;
        *timer = 0;
        if (!turn()) {
            tick_ = nullptr;
            next();
        }
    };
}

void VnDigSceneLayer_Clear::scrollToCell(std::size_t index)
{
    // At 5 cells a row, 12 cells have 2 full rows: cell 5 scrolls to 50 percent and cell 10 to
    // 100, while the first row needs no scroll. A first row with cells must exist, which
    // revealCells and openCells ensure by checking cells_ first.
    const std::size_t perRow = list_->item(0)->childWidgets().size();
    const std::size_t row = index / perRow;
    const std::size_t fullRows = cells_.size() / perRow;
    if (row > 0 && fullRows > 0)
        list_->scrollToPercent(static_cast<float>(row * 100) / static_cast<float>(fullRows), kScrollTime);
}

void VnDigSceneLayer_Clear::revealCells()
{
    startLoop(VnSeId::GaugeLoop);
    nextCell_ = 0;
    const auto reveal = [this] {
        // Without a list there are no cells, so the first turn ends the pass and the flow goes on.
        if (nextCell_ == cells_.size())
            return false;
        scrollToCell(nextCell_);
        cells_[nextCell_++]->setVisible(true);
        return true;
    };
    everyInterval(kRevealInterval, reveal, [this] { prepareOpening(); });
}

void VnDigSceneLayer_Clear::prepareOpening()
{
    stopLoop();
    skippable_ = true;
    skipRequested_ = false;
    if (!slider_) {
        openCells();
        return;
    }
    slider_->runAction(sequence({delay(kSliderTime), show(), scaleTo(kSliderTime, 1)}));
    // The slider needs 0.4 s to appear, less than this wait of 0.5. The rewind is given another
    // 0.5, so openCells starts after about 1 second.
    wait(kRewindTime, [this] {
        list_->scrollToPercent(0, kRewindTime);
        wait(kRewindTime, [this] { openCells(); });
    });
}

void VnDigSceneLayer_Clear::openCells()
{
    nextCell_ = 0;
    const auto open = [this] {
        if (nextCell_ == cells_.size())
            return false;
        openCell(nextCell_++);
        return true;
    };
    // The flag set by openCell holds back everyInterval until the animation ends. After a skip the
    // time runs on, and openings may overlap.
    everyInterval(kOpenInterval, open, [this] { endGetItem(); });
}

void VnDigSceneLayer_Clear::openCell(std::size_t index)
{
    scrollToCell(index);
    const tagDigItem& item = items_[index];
    // Nothing to open: the cell keeps its picture, and the next turn comes after the usual
    // interval.
    if (item.openedId < 0)
        return;
    hideWidget(cells_[index], "ItemImage");
    Widget* image = showWidget(cells_[index], "OpenedImage");
    const bool isSoul = item.id >= kFirstSoulItem && item.id <= kLastSoulItem;
    VnArmature* opening =
        VnArmature::createScreenAnimation(isSoul ? "Result_Item_open" : "Result_treasure_open", "open");
    // Leaving before isOpeningCell_ is set matters, as without an animation nothing would clear it
    // again and the timer would stand still.
    if (!image || !opening)
        return;

    const engine::Size size = image->size();
    opening->setPosition(image->worldPosition() - engine::Point{size.width, size.height} * kOpeningOffset);
    opening->setScale(VnDevice::getScreenScaleWidthFit());
    opening->onComplete = [this, opening] { stopAnime(opening); };
    // Openings that overlap are stacked with the earlier cell on top: cell 0 at 10000, cell 1 at
    // 9999.
    root_->addChild(opening, kOpeningZ - static_cast<int>(index));
    isOpeningCell_ = true;
    playSound(VnSeId::ChestOpen);
}

void VnDigSceneLayer_Clear::stopAnime(VnArmature* opening)
{
    isOpeningCell_ = false;
    // Removal comes last, as it may free the armature.
    opening->removeFromParent();
}

void VnDigSceneLayer_Clear::endGetItem()
{
    skippable_ = false;
    const int artifact = obtainedArtifact();
    // obtainedArtifact gives 0 for none. The collection must not yet contain this dig's finds, or
    // the artifact would not count as new and the tutorial would not start.
    if (isLessonDue(kArtifactScript) && artifact > 0 && isNeverAcquiredArtifact(artifact))
        VnTutorialLayer::startOn(*this, this, kArtifactScript, kTutorialZ);
    else
        offerNextAfterItems();

    // This notice opens in addition to the tutorial or the buttons and passes no command, so the
    // flow does not wait for it.
    if (entity<VnItemEntity>().isCheckFullItem()) {
        getView()->openAttentionDialog(message("GAME_MESS_0072"), message("GAME_MESS_0073"), nullptr, nullptr,
                                       message("GAME_WORD_OK"));
    }
}

void VnDigSceneLayer_Clear::offerNextAfterItems()
{
    offerButtons(Buttons::Next, [this] {
        // The list and the slider become touchable only now, when scrollToCell no longer moves the
        // list.
        setTouchable(list_, {}, true);
        setTouchable(slider_, {}, true);
    });
}

int VnDigSceneLayer_Clear::obtainedArtifact() const
{
    for (const Reward& treasure : system_->result.newTreasures) {
        const auto* master = entity<VnItemMasterEntity>().getItemMasterFromId(treasure.id);
        if (master && master->type == ItemType::Artifact)
            return treasure.id;
    }
    return 0;
}

bool VnDigSceneLayer_Clear::isNeverAcquiredArtifact(int itemId) const
{
    const auto& entries = entity<VnCollectionEntity>().items.entries;
    return std::ranges::find(entries, itemId, &VnCollectionEntity::CollectionItem::mid) == entries.end();
}

void VnDigSceneLayer_Clear::behindCover(Action change, Action next)
{
    auto* cover = engine::make<engine::ColorLayer>(engine::Color{0, 0, 0, 0});
    // The status bar comes and goes behind it too.
    getView()->addChild(cover, kCoverZ);
    // The cover darkens until 0.5 s, holds until 1.0 and is gone at 1.5. change runs at 0.5, when
    // the screen is hidden, and next at 1.5; both waits start now and are not chained.
    cover->runAction(sequence({fadeIn(kCoverTime), delay(kCoverTime), fadeOut(kCoverTime), removeSelf()}));
    wait(kCoverTime, std::move(change));
    if (next)
        wait(3 * kCoverTime, std::move(next));
}

void VnDigSceneLayer_Clear::startSetUpArtifact()
{
    showcase_ = VnUILayer::createIn(*this, kShowcaseZ);
    Widget* screen = showcase_->addLayout("dig_layout/dig_clear_showcase.qvs");
    Widget* holder = gui::find(screen, "listPanel");
    if (Widget* list = holder ? gui::loadLayout("BaseLayout/unitIconListPanel.qvs") : nullptr) {
        list->setSize(holder->size());
        disableWidget(list, "cromeBer");
        holder->addChild(list);
    }
    const auto& master = entity<VnTreasureMasterEntity>();
    if (const auto* series = master.getSeriesInfoByPartId(obtainedArtifact()))
        addTo(screen, "article",
              VnTreasureTableSceneLayer::makeTreasureArticle(series->id, entity<VnTreasureEntity>(), master));
    VnWidgetFactory::setTutorialButonAnimation(gui::find(screen, "article"), true);

    getView()->registerStatusLayer();
    getView()->getStatusLayer()->setHomeButonEnabled(false);
    shortcutBar_ = createWithView<VnBaseTransitionLayer>(getView());
    addChild(shortcutBar_, kShortcutBarZ);
    shortcutBar_->setCurrentButton(VnShortcutId::Treasure);
    // The shortcut bar is only part of the picture: its buttons are disabled, as the home button
    // was above, so that the player cannot leave the tutorial this way.
    shortcutBar_->enableButton(false);
}

void VnDigSceneLayer_Clear::continueArtifactTutorial(int script, float delay)
{
    wait(delay, [this, script] {
        // Checked after the delay, so the answer is as of the moment the balloon would open.
        if (isLessonDue(script))
            VnTutorialLayer::startOn(*this, this, script, kTutorialZ);
    });
}

void VnDigSceneLayer_Clear::endArtifactTutorial()
{
    getView()->getStatusLayer()->setEnabled(false);
    // The exchange empties the members, so no pointer to a removed layer stays behind.
    removeChild(std::exchange(shortcutBar_, nullptr));
    removeChild(std::exchange(showcase_, nullptr));
}

} // namespace velorn
