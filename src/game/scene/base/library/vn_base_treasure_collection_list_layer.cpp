/*
 * Shows the collected units or monsters as a grid of icons that fills up gradually. chooseType()
 * either builds the grid from the stored list or requests a new one, whose arrival in
 * updateObserver() builds it. createList() fills the grid with question marks; update() then makes
 * the icons, those in the visible window at once and the rest one by one. waitingIds_ and loaded_
 * run parallel to the grid's items, so an index means the same entry in all three.
 */
#include "game/scene/base/library/vn_base_treasure_collection_list_layer.h"

#include "engine/render/texture_cache.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/library/vn_base_treasure_excavation_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kColumns = 5;
constexpr float kGridStep = 120;
constexpr float kGridWidth = kColumns * kGridStep;
constexpr float kGridLeft = 60;
constexpr int kScreenful = 40;
constexpr int kUnknownTag = -1;

void purgeTextures()
{
    engine::TextureCache::instance().purge();
}

} // namespace

void VnBaseTreasureCollectionListLayer::onEnter()
{
    purgeTextures();
    templateCell_ = VnWidgetFactory::createItemInventoryCell();
    entity<VnDigDungeonEntity>().initEnemyFileList();

    header_ = addHeader("BaseLayout/collectionEntryPanel.qvs", message("GAME_WORD_ILLUSTRATED_BOOK"));
    onRelease(header_, "UnitButton", [this] { unitButtonEvent(); });
    onRelease(header_, "MonsterButton", [this] { monsterButtonEvent(); });
    setupTreasureTab(header_, kHeaderHeight);
    // This page's own tab is off while it shows; tabButtonEvent() turns it on again when another
    // is chosen.
    setUsable(header_, "Button_4", false);
    setupFrame();
    if (!frame_ || !templateCell_)
        return;

    // A stored value that is not Unit counts as Monster, so an unknown number cannot select a type
    // without a list.
    chooseType(static_cast<Type>(selections().selectCollectionType) == Type::Unit ? Type::Unit : Type::Monster);
    scheduleUpdate();
}

void VnBaseTreasureCollectionListLayer::onExit()
{
    templateCell_ = nullptr;
    purgeTextures();
}

void VnBaseTreasureCollectionListLayer::setupFrame()
{
    Widget* panel = header_ ? header_->addLayout("BaseLayout/rankingBackPanel.qvs") : nullptr;
    if (!panel)
        return;
    const float fit = VnDevice::getScreenScaleWidthFit();
    // Worked out in layout units: a content height of 1015 at scale 1 gives 940, from which the
    // panel gets 910 and the grid's view 875.
    const float height = (getResizeContentHeight() - 15) / fit - 60;
    panel->setZOrder(-1);
    panel->setSize({VnDevice::FIXED_WIDTH, height - 30});
    VnSnapTool::deployWithinScreen(panel, VnSnapTool::PLACE::Bottom);

    frame_ = VnScrollFrame::createWithViewSize({kGridWidth, height - 65}, {kGridWidth, kGridStep});
    frame_->setGridSize({kGridStep, kGridStep});
    frame_->setDelegateItem(this);
    frame_->setPosition({kGridLeft * fit, 0});
    VnSnapTool::adjustScreen(frame_);
    panel->addChild(frame_);
}

// The choice is saved first, so the page opens on it next time. When a request is needed, the
// header shows the stored counts until the answer comes, and update() rests meanwhile.
void VnBaseTreasureCollectionListLayer::chooseType(Type type)
{
    type_ = type;
    selections().selectCollectionType = static_cast<int>(type);
    selections().save();
    showTicker(type == Type::Unit ? "SHORTCUT_MSG_COLLECTION_UNIT" : "SHORTCUT_MSG_COLLECTION_MONSTER");
    changeHeaderCount();
    changeButton();

    if (isOutOfDate(type)) {
        // The category is set before the request is made, and the answer is taken as the list of
        // type_.
        entity<VnCollectionEntity>().category = type;
        baseModel()->requestCollectionList();
    } else {
        createList();
    }
}

// An empty list is fetched in either case. Monsters otherwise depend on their flag alone; units
// are also compared with the player's own.
bool VnBaseTreasureCollectionListLayer::isOutOfDate(Type type) const
{
    const auto entries = entity<VnCollectionEntity>().getListFromType(type).entries;
    if (type == Type::Monster)
        return entries.empty() || selections().needsUpdate(NeedUpdateKind::MonsterCollection);

    // The flag is gone once the unit list has been fetched, so a newcomer has to be looked for.
    const auto isUnlisted = [&entries](const VnDigUnitEntity::Unit& unit) {
        // If the player has a unit with master id 57 and no entry has that mid, the list is
        // fetched again.
        return std::ranges::count(entries, unit.masterId, &VnCollectionEntity::CollectionItem::mid) == 0;
    };
    return entries.empty() || selections().needsUpdate(NeedUpdateKind::UnitList) ||
           std::ranges::any_of(entity<VnDigUnitEntity>().getUnitList(), isUnlisted);
}

void VnBaseTreasureCollectionListLayer::updateObserver(engine::Object* subject)
{
    // The frame is missing if its panel could not be loaded, and then there is no grid to fill.
    if (answeredApi(subject) != VnAPI::CollectionList || !frame_)
        return;
    createList();
    changeHeaderCount();
    // The units' flag stays up for the unit list, which is just as stale.
    if (type_ == Type::Monster)
        selections().forgetNeedUpdateKindSave(NeedUpdateKind::MonsterCollection);
}

void VnBaseTreasureCollectionListLayer::changeHeaderCount()
{
    const auto collection = entity<VnCollectionEntity>().getListFromType(type_);
    // Both numbers are padded to three places, so 7 of 120 reads "  7/120".
    setText(header_, "possessionValueLabel", formatText("%3d/%3d", collection.now, collection.max));
}

void VnBaseTreasureCollectionListLayer::changeButton()
{
    setUsable(header_, "UnitButton", type_ != Type::Unit);
    setUsable(header_, "MonsterButton", type_ != Type::Monster);
}

// Needs frame_ and templateCell_, which onEnter() checks before it chooses a type. The grid and
// both lists are cleared together, as they must stay equally long.
void VnBaseTreasureCollectionListLayer::createList()
{
    // From here on the grid matches the chosen type again, which lets update() go on.
    listedType_ = type_;
    frame_->clearAllItems();
    waitingIds_.clear();
    loaded_.clear();
    const Widget* question = VnWidgetFactory::createMonsterQuestionIcon(templateCell_);
    for (const auto& entry : entity<VnCollectionEntity>().getListFromType(type_).entries) {
        VnScrollFrameItem* item = VnScrollFrameItem::create();
        item->setSize(templateCell_->size());
        item->setTag(kUnknownTag);
        item->addChild(question->clone());
        frame_->addItem(item, false);
        // An entry without a positive id waits as 0: it keeps its question mark and the tag that
        // touches ignore.
        waitingIds_.push_back(std::max(entry.mid, 0));
        loaded_.push_back(false);
    }
    frame_->resizeForItems(frame_->getItemCount());
    frame_->setVerticalScrollIndicatorOffset({1, 0});
    frame_->correctShowsVerticalScrollIndicator();

    showVisibleWindow();
    // The window has just dealt with the first screenful, so the gradual loading starts behind it:
    // at 40 for 200 entries, and at 25, with nothing left to do, for 25.
    loadedCount_ = std::min(frame_->getItemCount(), kScreenful);
    purgeTextures();
}

// Returns whether an icon was made. The entry is marked as dealt with even if it has no id, so it
// is not tried again in each frame.
bool VnBaseTreasureCollectionListLayer::load(int index)
{
    loaded_[index] = true;
    const int id = std::exchange(waitingIds_[index], 0);
    if (id > 0)
        replaceCollectionItem(index, id);
    return id > 0;
}

void VnBaseTreasureCollectionListLayer::replaceCollectionItem(int index, int id)
{
    VnScrollFrameItem* item = frame_->getItems()[index];
    // The id replaces the unknown tag, and this is what makes the item respond to a touch.
    item->setTag(id);
    item->removeAllChildren();
    item->addChild(type_ == Type::Unit ? VnWidgetFactory::createUnitIconWithWidget(id, templateCell_)
                                       : VnWidgetFactory::createMonsterIcon(id, templateCell_));
}

void VnBaseTreasureCollectionListLayer::update(float /*seconds*/)
{
    // Until the list of a newly chosen type arrives, the grid holds the ids of the other.
    if (listedType_ != type_)
        return;
    loadNextIcon();
    showVisibleWindow();
    purgeTextures();
}

void VnBaseTreasureCollectionListLayer::loadNextIcon()
{
    // One icon a frame; an entry that the window has made already ends the frame's turn as well.
    while (loadedCount_ < frame_->getItemCount()) {
        const int index = loadedCount_++;
        // Where load() finds no id it makes nothing, and the loop moves on to the next entry
        // within the same frame.
        if (loaded_[index] || load(index))
            return;
    }
}

// Shows 40 items from the first visible row on and hides the others. Icons missing in that window
// are made at once, several in a frame if need be, so a fast scroll does not have to wait for
// loadNextIcon().
void VnBaseTreasureCollectionListLayer::showVisibleWindow()
{
    // At the top the offset is the view's height less the content's. For 800 and 2400 that is
    // -1600; at -1300 the grid has scrolled by 300, which is two full rows, so the window runs
    // from index 10 to 49.
    const float scrolled = frame_->contentOffset().y - (frame_->size().height - frame_->getContentSize().height);
    // Pulling the grid beyond its top makes the distance negative; it then counts as row 0.
    const int first = std::max(static_cast<int>(scrolled / kGridStep), 0) * kColumns;
    for (int index = 0; index < frame_->getItemCount(); ++index) {
        const bool inWindow = index >= first && index < first + kScreenful;
        if (inWindow && !loaded_[index])
            load(index);
        frame_->getItems()[index]->setVisible(inWindow);
    }
}

void VnBaseTreasureCollectionListLayer::touchedItemEnded(VnScrollFrameItem* item)
{
    if (hasScrolled() || item->tag() <= 0)
        return;
    VnFllowEntity& chosen = selections();
    const bool isUnit = type_ == Type::Unit;
    if (isUnit) {
        // The book knows a unit by its master id, so the id of a particular unit is cleared.
        chosen.selectDetailUnitId = {};
        chosen.selectDetailUnitMasterId = item->tag();
    }
    // A unit clears the monster's id, while a monster leaves the unit's ids as they were. Both are
    // saved before the detail screen opens.
    chosen.selectMonsterId = isUnit ? 0 : item->tag();
    chosen.save();
    openScreen(isUnit ? kVnBaseStatus::DetailFromBook : kVnBaseStatus::MonsterDetail);
}

void VnBaseTreasureCollectionListLayer::tabButtonEvent(Widget* sender, gui::Event event)
{
    // The book's own tab is ignored, since its page is already showing.
    if (event != gui::Event::Ended || sender->tag() == VnBaseTreasureExcavationListLayer::kBookTab)
        return;
    setUsable(sender, {}, false);
    setUsable(header_, "Button_4", true);
    // The list screen is opened without an argument, so the chosen tab is stored before it.
    selections().selectedTabTreasure = sender->tag();
    openScreen(kVnBaseStatus::TreasureList);
}

void VnBaseTreasureCollectionListLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

} // namespace velorn
