// Building the page, its camera and its touches.

#include "game/scene/map/vn_map_scroll_view.h"

#include "engine/action/actions.h"
#include "engine/gui/gui.h"
#include "engine/render/sprite_batch.h"
#include "game/entity/fields.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_layer.h"
#include "game/platform/vn_device.h"
#include "game/scene/map/cloud_map.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_rand_tool.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>
#include <array>

namespace velorn {
namespace {

using engine::Point;
using engine::Rect;
using Dungeon = VnMapEntity::Dungeon;

// Dungeon coordinates are points of this square as they stand; placeOf converts their type and
// nothing else.
constexpr engine::Size kMapSize{2048, 2048};
constexpr float kPictureScale = 2;
// These four are multiplied by the screen's width fit.
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 2;
constexpr float kFirstScale = 1.2f;
// Names go when the zoom falls below this times the fit: with a fit of 1.5, below 1.125.
constexpr float kNamelessBelowScale = 0.75f;

// The order hides things on purpose: big clouds cover the dots of routes but not the chips, while
// small clouds also cover the chips that new routes reach.
constexpr int kNewDotsZ = 1;
constexpr int kDotsZ = 2;
constexpr int kBigCloudsZ = 3;
constexpr int kChipsZ = 4;
constexpr int kSmallCloudsZ = 5;

constexpr std::string_view kDotPicture = "map/map_dot.qvp";
constexpr std::string_view kCloudPicture = "map/cloud_tex_.qvp";
constexpr float kDotSpacing = 32;
// A dot's tag is its route's id times this, plus its number from 1. Even the diagonal of the map,
// about 2896 points, takes 90 dots, so the tags of two routes do not meet for places on the map.
constexpr int kDotTagsPerRoute = 100;
// Measured in points of the map, so the reach on the screen grows with the zoom.
constexpr float kTouchRadius = 80;
/// Points of the map a second.
constexpr float kCameraSpeed = 500;

Point placeOf(const Dungeon& dungeon)
{
    return {static_cast<float>(dungeon.x), static_cast<float>(dungeon.y)};
}

// The cloud picture has two columns of pieces: three rows of small ones, and a large one in the fourth.
constexpr engine::Size kCloudPiece{256, 128};
constexpr int kSmallPieces = 6;
constexpr int kLargePiece = 6;
/// In cells.
constexpr int kLargeCloudArea = 256;

// Pieces are counted along the rows: index 3 is column 1, row 1, with its corner at (256, 128).
// Mirrored, the rectangle starts at the opposite corner, (511, 255), with a negative size, which
// turns the piece round on both axes.
Rect cloudPiece(int index, bool mirrored)
{
    const int column = index % 2;
    const int row = index / 2;
    const Point corner{static_cast<float>(column) * kCloudPiece.width, static_cast<float>(row) * kCloudPiece.height};
    if (!mirrored)
        return Rect::of(corner, kCloudPiece);
    return Rect::of(corner + Point{kCloudPiece.width - 1, kCloudPiece.height - 1}, kCloudPiece * -1);
}

// One draw settles both the piece and its mirroring: 2 gives piece 2 as it is, 8 gives piece 2
// mirrored.
Rect randomSmallPiece()
{
    const int choice = VnRandTool::randFromRange(0, 2 * kSmallPieces);
    return cloudPiece(choice % kSmallPieces, choice >= kSmallPieces);
}

/// Up to an eighth, to add to a cloud's scale.
float cloudJitter()
{
    return static_cast<float>(VnRandTool::makeRandom()) * 0x1p-31f * 0.125f;
}

/// By a cloud's width in cells. It reaches over its area by `factor`, and is thinner where it borders on a clearing.
struct CloudLook {
    float factor = 1.5f;
    int opacity = 255;
};

// The default case leaves the opacity at 255, so areas of three cells and more are fully opaque.
// The factor falls as the width grows, since a wide cloud reaches far over its edge even with a
// small one.
CloudLook cloudLookOf(int width)
{
    switch (width) {
    case 1: return {1.75f, 128};
    case 2: return {1.5f, 192};
    default: return {width >= 8 ? 1.375f : 1.5f};
    }
}

} // namespace

// Creates the view without filling it. Until it enters the scene there are no chips, and chipOf
// finds none.
VnMapScrollView* VnMapScrollView::createWithMapNo(engine::Size viewSize, int mapNo, VnSceneLayer& owner,
                                                  VnMapScrollViewDelegate& delegate, Focus focus)
{
    auto* view = engine::make<VnMapScrollView>(mapNo, owner, delegate, focus);
    return view->initWithViewSize(viewSize) ? view : nullptr;
}

VnMapScrollView::VnMapScrollView(int mapNo, VnSceneLayer& owner, VnMapScrollViewDelegate& delegate, Focus focus)
    : mapNo_(mapNo), owner_(owner), delegate_(delegate), focus_(focus)
{
}

VnMapEntity& VnMapScrollView::map() const
{
    return owner_.entity<VnMapEntity>();
}

VnFllowEntity& VnMapScrollView::selections() const
{
    return owner_.entity<VnFllowEntity>();
}

// Chips carry their dungeon's id as tag. A dungeon that was not open when the chips were built has
// none, so callers have to expect null.
Widget* VnMapScrollView::chipOf(int dungeonId) const
{
    return chips_ ? chips_->childByTag<Widget>(dungeonId) : nullptr;
}

// The result points into opened_ and is void once drawNowDungeonPointEffect replaces that list;
// keep a copy for anything that runs later.
const Dungeon* VnMapScrollView::getOpeningDungeonWithId(int dungeonId) const
{
    return findBy(opened_, &Dungeon::id, dungeonId);
}

// The order matters. The zoom is set before the camera is placed, because offsetFor multiplies by
// it; the batches exist before the dots; and drawDungeonPoint fills opened_ and the chips, which
// the clouds and the camera then read.
void VnMapScrollView::setDungeon()
{
    const float fit = VnDevice::getScreenScaleWidthFit();
    setContentSize(kMapSize);
    setBounces(false);
    setMinScale(kMinScale * fit);
    setMaxScale(kMaxScale * fit);
    setZoomScale(kFirstScale * fit);
    setDelegate(this);

    // The number is padded to three digits, so page 4 loads map/worldMap004.qvp. Without a picture
    // the rest of the page is still built.
    if (engine::Sprite* picture = engine::Sprite::create(formatText("map/worldMap%03d.qvp", mapNo_))) {
        // Anchored at its corner, the picture starts at the container's origin, the same one that
        // dungeon coordinates count from.
        picture->setAnchor({});
        picture->setScale(kPictureScale);
        container()->addChild(picture);
    }
    // Dots of a route still being drawn have a batch of their own, so that prepareNewLine can
    // empty it without touching the lasting ones.
    newDots_ = addBatch(kDotPicture, kNewDotsZ);
    dots_ = addBatch(kDotPicture, kDotsZ);
    drawDungeonPoint();
    drawDungeonLine(map().getOpeningRootList(mapNo_));
    // During a rescue nothing is presented as new.
    if (selections().rescueFlag)
        drawDungeonLine(map().getNewRootList(mapNo_));
    setupCloudNode();
    updateDungeonPosition();
    setTouchEnabled(false);
}

engine::SpriteBatch* VnMapScrollView::addBatch(std::string_view picture, int z)
{
    engine::SpriteBatch* batch = engine::SpriteBatch::create(picture);
    container()->addChild(batch, z);
    return batch;
}

// The chips' parent and opened_ are set up before the layout is checked, so clouds, camera and
// touches still have their dungeons if the layout fails to load.
void VnMapScrollView::drawDungeonPoint()
{
    chips_ = engine::make<engine::Node>();
    container()->addChild(chips_, kChipsZ);
    opened_ = map().getOpeningDungeonList(mapNo_);
    const Widget* model = gui::loadLayout("BaseLayout/map_icon_chip.qvs");
    if (!model)
        return;
    // The list holds positions in opened_, not ids. All chips share z 0, so the order in which
    // they are added is what tells overlapping ones apart.
    for (const int place : VnMapEntity::getDungeonSortIndexList(opened_)) {
        const Dungeon& dungeon = opened_[place];
        Widget* chip = model->clone();
        chip->setAnchor(engine::kCentreAnchor);
        chip->setPosition(placeOf(dungeon));
        VnWidgetFactory::setMapChip(chip, dungeon, {.firstBuild = true});
        chips_->addChild(chip, 0, dungeon.id);
    }
}

void VnMapScrollView::drawDungeonLine(const std::vector<Route>& routes)
{
    for (const Route& route : routes)
        drawDots(dots_, route, 1);
}

void VnMapScrollView::drawDots(engine::SpriteBatch* batch, const Route& route, float share) const
{
    const Dungeon* from = map().getDungeonWithId(route.fromMasterId);
    const Dungeon* to = map().getDungeonWithId(route.toMasterId);
    if (!batch || !route.liberated || !from || !to)
        return;
    const Point way = placeOf(*to) - placeOf(*from);
    const int count = static_cast<int>(way.length() * share / kDotSpacing);
    for (int i = 1; i <= count; ++i) {
        const int tag = route.id * kDotTagsPerRoute + i;
        // Dots already there are kept, which lets drawNewLine call this again and again with a
        // growing share and add just the missing ones.
        if (batch->childByTag(tag))
            continue;
        engine::Sprite* dot = batch->addSprite();
        dot->setTag(tag);
        dot->setPosition(placeOf(*from) + way * (kDotSpacing * static_cast<float>(i) / way.length()));
    }
}

// Hides the chips at the end of new routes and puts small clouds over them; updateCloud undoes
// both later. During a rescue newChipIds_ stays empty and no small cloud is made, because
// setDungeon has drawn those routes already. The big clouds come in either case.
void VnMapScrollView::setupCloudNode()
{
    bigClouds_ = addBatch(kCloudPicture, kBigCloudsZ);
    smallClouds_ = addBatch(kCloudPicture, kSmallCloudsZ);
    if (!selections().rescueFlag) {
        // The cells that new routes reach, each under one small cloud.
        std::array<std::array<bool, CloudMap::kColumns>, CloudMap::kRows> newlyReached{};
        for (const Route& route : map().getNewRootList(mapNo_)) {
            const Dungeon* dungeon = map().getDungeonWithId(route.toMasterId);
            if (!route.liberated || !dungeon)
                continue;
            // Marking cells first gives one cloud to a cell, even if several new routes end in it.
            const CloudMap::Area cell = CloudMap::cellAt(dungeon->x, dungeon->y);
            newlyReached[cell.y][cell.x] = true;
            newChipIds_.push_back(dungeon->id);
            disableWidget(chipOf(dungeon->id), {});
        }
        for (int row = 0; row < CloudMap::kRows; ++row) {
            for (int column = 0; column < CloudMap::kColumns; ++column) {
                if (newlyReached[row][column])
                    initCloud({column, row});
            }
        }
    }
    initBigCloud();
}

// The second argument of randFromRange is used as a length here: x keeps 16 points away from both
// sides of the cell, while y may fall anywhere in its height. The scale ends up between 0.75 and
// about 0.875.
void VnMapScrollView::initCloud(CloudMap::Area cell)
{
    constexpr int kMargin = 16;
    constexpr float kScale = 0.75f;
    if (!smallClouds_)
        return;
    engine::Sprite* cloud = smallClouds_->addSprite();
    cloud->setTextureRect(randomSmallPiece());
    const int x =
        VnRandTool::randFromRange(cell.x * CloudMap::kCellWidth + kMargin, CloudMap::kCellWidth - 2 * kMargin);
    const int y = VnRandTool::randFromRange(cell.y * CloudMap::kCellHeight, CloudMap::kCellHeight);
    cloud->setPosition({static_cast<float>(x), static_cast<float>(y)});
    cloud->setScale(kScale + cloudJitter());
}

// Takes the cells around the opened dungeons out of the cloud cover, then lays one stretched piece
// over each rectangle that remains. It needs opened_, so drawDungeonPoint has to run first.
void VnMapScrollView::initBigCloud()
{
    if (!bigClouds_)
        return;
    CloudMap clouds;
    for (const Dungeon& dungeon : opened_)
        clouds.setDungeonEnable(dungeon.x, dungeon.y);

    for (const CloudMap::Area& area : clouds.splitCloudMapping()) {
        // The area counts, not the shape: 16 by 16 and 32 by 8 cells both take the large piece, 16
        // by 15 does not.
        const bool isLarge = area.width * area.height >= kLargeCloudArea;
        const CloudLook look = cloudLookOf(area.width);
        const auto width = static_cast<float>(area.width);
        const auto height = static_cast<float>(area.height);

        engine::Sprite* cloud = bigClouds_->addSprite();
        cloud->setTextureRect(isLarge ? cloudPiece(kLargePiece, VnRandTool::makeRandom() % 2 == 0)
                                      : randomSmallPiece());
        // Places the cloud by the middle of its area: one that starts at column 4 and is 8 wide is
        // centred on column 8, times the cell width.
        cloud->setPosition({(static_cast<float>(area.x) + width / 2) * CloudMap::kCellWidth,
                            (static_cast<float>(area.y) + height / 2) * CloudMap::kCellHeight});
        cloud->setOpacity(look.opacity);
        // A piece is two cells wide and two high.
        const float scale = look.factor / 2 + cloudJitter();
        // For a width of 8 the factor is 1.375, so before the jitter the scale is 0.6875 * 8 = 5.5
        // pieces, or 11 cells over an area of 8. The height uses the same factor, which was chosen
        // by the width.
        cloud->setScale(scale * width, scale * height);
    }
}

// Picks the first dungeon that applies: the target given in Focus, then the place for a chosen
// item, then the one for a quest or event, and last the dungeon of the last dig or the newest one.
void VnMapScrollView::updateDungeonPosition()
{
    using enum NeedUpdateKind;
    const VnFllowEntity& chosen = selections();
    int dungeonId = focus_.firstClearPending ? getFinishedDungeonPoint() : map().getLatestDungeonID(mapNo_);
    if (focus_.targetDungeonId != 0) {
        dungeonId = focus_.targetDungeonId;
    } else if (chosen.needsUpdate(MapForItem)) {
        // Starts again from 0 so that the newest dungeon does not win the comparison. Of the
        // playable places that yield the item, the one with the highest id is taken.
        dungeonId = 0;
        for (const Dungeon& dungeon : map().getDungeonList(mapNo_)) {
            if (dungeon.playable && dungeon.type != DungeonType::Landmark &&
                isAcquireItem(dungeon, chosen.selectedItemId))
                dungeonId = std::max(dungeonId, dungeon.id);
        }
        if (dungeonId == 0)
            dungeonId = getNowPoint();
    } else if (chosen.needsUpdate(MapForQuest) || chosen.needsUpdate(MapForEvent)) {
        dungeonId = chosen.selectedMapDungeonId != 0 ? chosen.selectedMapDungeonId : getNowPoint();
    }

    // A dungeon that this page lacks, such as one that another screen asked for on another page, leaves the camera
    // over the middle of the map.
    const Dungeon* dungeon = getOpeningDungeonWithId(dungeonId);
    setContentOffset(offsetFor(dungeon ? placeOf(*dungeon) : kMapSize.centre()));
}

int VnMapScrollView::getFinishedDungeonPoint() const
{
    const int played = selections().selectDungeon;
    return played != 0 ? played : map().getBaseDungeonId();
}

// Falls back in steps: the newest dungeon of this page if it exists, then the base dungeon, then
// the top one.
int VnMapScrollView::getNowPoint() const
{
    if (const int latest = map().getLatestDungeonID(mapNo_); map().isExistDungeonWithId(latest, 0))
        return latest;
    const int base = map().getBaseDungeonId();
    return base != 0 ? base : map().getTopDungeonId();
}

// The dungeon must have reached the mission at which the item is recommended: for a place with
// mission 3, a missionIndex of 2 fails, while 3 or 5 passes. An id of 0 or an unknown item matches
// no dungeon.
bool VnMapScrollView::isAcquireItem(const Dungeon& dungeon, int itemId) const
{
    const auto* item = itemId > 0 ? owner_.entity<VnItemMasterEntity>().getItemMasterFromId(itemId) : nullptr;
    return item && std::ranges::any_of(item->recommend, [&](const VnItemMasterEntity::Reccomend& place) {
               return place.dungeonId == dungeon.id && dungeon.missionIndex >= place.missionIndex;
           });
}

// Gives the offset that puts a place in the middle of the view. With a view of 640 by 960 and a
// zoom of 1.2, the place (1000, 500) gives (-880, -120).
Point VnMapScrollView::offsetFor(Point place) const
{
    return size().centre() - place * zoomScale();
}

void VnMapScrollView::moveCamera(int dungeonId, std::function<void()> then)
{
    using namespace engine::action;
    const Dungeon* dungeon = map().getDungeonWithId(dungeonId);
    if (!dungeon) {
        then();
        return;
    }
    const Point from = contentOffset();
    const Point way = offsetFor(placeOf(*dungeon)) - from;
    const auto updateMapScroll = [this, from, way](Node&, float share) { setContentOffset(from + way * share); };
    // A move still under way is dropped together with its own `then`, which will not be called.
    stopActionByTag(kCameraAction);
    runAction(sequence({tween(way.length() / (zoomScale() * kCameraSpeed), updateMapScroll), call(std::move(then))}),
              kCameraAction);
}

void VnMapScrollView::setMovingDungeonWithId(int dungeonId)
{
    moveCamera(dungeonId, [this] { delegate_.finishedRescueScrollEvent(); });
}

void VnMapScrollView::scrollViewDidZoom(engine::ScrollView& /*view*/)
{
    const float threshold = kNamelessBelowScale * VnDevice::getScreenScaleWidthFit();
    // Goes on only when the threshold has been crossed since the last change; exactly on it,
    // nothing changes. The stars below are moved by a relative amount, so acting twice for the
    // same state would shift them too far.
    if (namesShown_ ? zoomScale() >= threshold : zoomScale() <= threshold)
        return;
    namesShown_ = !namesShown_;
    for (const Dungeon& dungeon : opened_) {
        Widget* chip = dungeon.type == DungeonType::Landmark ? nullptr : chipOf(dungeon.id);
        showWidget(chip, "landName", namesShown_);
        const Widget* frame = gui::find(chip, "nameFrame");
        for (const auto* name : {"missionStar01", "missionStar02"}) {
            if (Widget* stars = frame ? chip->find(name) : nullptr)
                stars->setY(stars->position().y + (namesShown_ ? -frame->size().height : frame->size().height));
        }
    }
}

// Drags are dropped until the compulsory tutorial is over. touchEnded makes no such check, so a
// tap can still choose a dungeon.
void VnMapScrollView::touchMoved(const engine::Touch& touch)
{
    if (delegate_.isFinishedCompulsionTutorial())
        ScrollView::touchMoved(touch);
}

void VnMapScrollView::touchEnded(const engine::Touch& touch)
{
    // Read before the touch is ended below, while the count still includes it.
    const bool isTap = touchCount() == 1 && !isTouchMoved();
    // Unlike the game's other scroll views, the map coasts on after a drag.
    endTouchCoasting(touch);
    // While a new route is being played, from setNewLineEvent to prepareNewLine, taps choose
    // nothing.
    if (!isTap || !isVisible() || newLineRunning_)
        return;
    if (const Dungeon* dungeon = getTouchDungeon(container()->toLocal(touch.location)))
        delegate_.selectedDungeon(dungeon->id);
}

// Where the circles of two dungeons overlap, the one that comes first in opened_ is taken,
// whichever is nearer. A distance of exactly 80 still counts.
const Dungeon* VnMapScrollView::getTouchDungeon(Point point) const
{
    const auto found = std::ranges::find_if(
        opened_, [point](const Dungeon& dungeon) { return (placeOf(dungeon) - point).length() <= kTouchRadius; });
    return found == opened_.end() ? nullptr : &*found;
}

void VnMapScrollView::setTutorialFrameAnim(int dungeonId, bool on)
{
    VnWidgetFactory::setTutorialButonAnimation(chipOf(dungeonId), on, "tutoFlame", true);
}

} // namespace velorn
