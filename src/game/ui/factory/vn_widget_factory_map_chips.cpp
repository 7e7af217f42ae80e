/*
 * Builds and refreshes the chip that stands for a dungeon on the map. The first call of
 * setMapChip, with firstBuild set, adds the icon and the name and hides the markers; later calls
 * leave those parts in place and update tint, stars, arrow and balloons. Looping markers and the
 * icon sit under fixed tags, so a refresh finds them instead of adding more. The setters for the
 * single parts look their widgets up by name in the chip.
 */
#include "engine/action/actions.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>

namespace velorn {
namespace {

namespace action = engine::action;
using Dungeon = VnWidgetFactory::Dungeon;

// Finds the icon again on a refresh, when only its tint changes.
constexpr int kMapIconTag = 364463;
constexpr int kMarkerTag = 0;
/// The icon id of a landmark, which shares the first picture.
constexpr int kLandmarkIconId = 1024;
// With two rows, a chip shows ten missions at most.
constexpr int kStarsInRow = 5;
constexpr std::string_view kStarRows[] = {"missionStar01", "missionStar02"};

/// By a dungeon's balloon icon id.
constexpr std::string_view kBalloonPictures[] = {
    "map_icon_ivent",   "map_icon_ivent", "map_icon_exc",    "map_icon_ruby",  "map_icon_Sapphire",
    "map_icon_emerald", "map_icon_topaz", "map_icon_g_coin", "map_icon_sword", "map_icon_mage",
    "map_icon_monk",    "map_icon_thief", "map_icon_ombry",  "map_icon_g_exp",
};

// Compares by position in the enumeration, so a type placed between Endless and Daily counts as
// timed as well.
bool isTimed(const Dungeon& dungeon)
{
    return dungeon.type >= DungeonType::Endless && dungeon.type <= DungeonType::Daily;
}

void showLandName(Widget* chip, const Dungeon& dungeon)
{
    Widget* plate =
        setPicture(chip, "landName", formatText("map/land_name/landName_%d.qvp", dungeon.dungeonGroupMasterId));
    const bool numbered = dungeon.type != DungeonType::Endless && dungeon.type != DungeonType::Daily;
    const bool twoDigits = dungeon.idx >= 10;
    // The number is aligned to the left: 7 puts 7 in dungeonNumber10 and hides dungeonNumber1,
    // while 12 puts 1 and 2 in them. A 0 shows neither.
    const int leading = twoDigits ? dungeon.idx / 10 % 10 : dungeon.idx;
    setNumber(showWidget(plate, "dungeonNumber10", numbered && leading != 0), {}, leading);
    setNumber(showWidget(plate, "dungeonNumber1", numbered && twoDigits), {}, dungeon.idx % 10);
}

/// Gives the holder a looping marker, unless it has one.
void addMarker(Widget& holder, const std::string& name, engine::Point position)
{
    // Chips are refreshed again and again; without this check each refresh would add another
    // animation.
    if (holder.nodeByTag(kMarkerTag))
        return;
    if (VnArmature* marker = VnArmature::createScreenAnimation(name, "loop")) {
        marker->setPosition(position);
        holder.addChild(marker, 0, kMarkerTag);
    }
}

void addBalloonPicture(Widget& balloon, const Dungeon& dungeon)
{
    const auto index = static_cast<std::size_t>(dungeon.balloonIconId);
    // The picture is added once and found again by the name it is given below. An id outside the
    // table, negative ones included, adds none.
    if (!balloon.findOptional("balloon") && index < std::size(kBalloonPictures)) {
        auto* picture = engine::make<gui::ImageView>(formatText("BaseLayout/texture/%s.qvp", kBalloonPictures[index]));
        picture->setName("balloon");
        picture->setAnchor({});
        balloon.addChild(picture);
    }
    if (dungeon.type == DungeonType::Endless)
        showWidget(&balloon, "imadakeImage");
    if (dungeon.type == DungeonType::Daily)
        showWidget(&balloon, "higawariImage");
}

} // namespace

void VnWidgetFactory::setMapChip(Widget* chip, const Dungeon& dungeon, const MapChipLook& look)
{
    if (!chip)
        return;
    // Must be set exactly once for a chip: a second time would add another icon under the same
    // tag, and without it there is no icon to tint.
    if (look.firstBuild) {
        // Id 1024 is replaced by 0 and so loads map_icon_0000.
        const int iconId = dungeon.iconId == kLandmarkIconId ? 0 : dungeon.iconId;
        chip->addChild(createDungeonMapIconWithWidget(iconId, chip), 0, kMapIconTag);
        showLandName(chip, dungeon);
    }
    setTint(chip->widgetByTag(kMapIconTag), {}, dungeon.playable ? engine::kWhite : kDisabledTint);

    if (dungeon.type == DungeonType::Endless) {
        // Endless dungeons show no mission stars, so both rows are hidden instead of filled.
        for (const std::string_view row : kStarRows)
            hideWidget(chip, row);
    } else {
        setMapChipStar(chip, dungeon);
    }

    if (look.firstBuild) {
        for (const auto* marker : {"next", "leftBalloon", "rightArrow", "topBalloon"})
            hideWidget(chip, marker);
        // A first build ends with all markers hidden; they appear only with the next call that has
        // firstBuild off.
        return;
    }
    setMapChipNext(chip, dungeon, dungeon.playable && look.showNext);
    setMapChipLeftBalloon(chip, look.balloon);
    setMapChipArrow(chip, look.showArrow);
    setMapChipTopBalloon(chip, dungeon);
}

// Writes one character for each mission, '1' for completed and '0' for open, five to a row. With 7
// missions and 6 completed, the first row reads "11111" and the second "10".
void VnWidgetFactory::setMapChipStar(Widget* chip, const Dungeon& dungeon)
{
    for (int before = 0; const std::string_view row : kStarRows) {
        const int stars = std::clamp(dungeon.missionIndex - before, 0, kStarsInRow);
        // Capping at stars keeps the text from growing longer than the row, so the resize below
        // only ever pads.
        const int cleared = std::clamp(dungeon.completedMissionIndex - before, 0, stars);
        std::string text(static_cast<std::size_t>(cleared), '1');
        text.resize(static_cast<std::size_t>(stars), '0');
        setText(showWidget(chip, row, stars > 0), {}, text);
        before += kStarsInRow;
    }
}

void VnWidgetFactory::setMapChipNext(Widget* chip, const Dungeon& dungeon, bool show)
{
    // For an Endless dungeon, having reached anything at all is enough to drop the marker.
    const bool visited = dungeon.type == DungeonType::Endless && dungeon.reached > 0;
    const bool hasOpenMission = dungeon.missionIndex > 0 && dungeon.completedMissionIndex < dungeon.missionIndex;
    Widget* marker = showWidget(chip, "next", show && !visited && hasOpenMission);
    if (!marker || !marker->isVisible())
        return;
    // The blink starts afresh with each refresh, where a second loop would otherwise run beside
    // the first. A round lasts 0.25 + 0.75 + 0.25 + 0.25 = 1.5 seconds.
    marker->stopAllActions();
    marker->runAction(action::forever(
        action::sequence({action::fadeIn(0.25f), action::delay(0.75f), action::fadeOut(0.25f), action::delay(0.25f)})));
}

void VnWidgetFactory::setMapChipLeftBalloon(Widget* chip, MapChipBalloon kind)
{
    // Indexed by the value of MapChipBalloon. An empty word, at 0 and 3, means no balloon, and a
    // value beyond the table is treated the same way.
    static constexpr std::string_view kWords[] = {"", "rescue", "success", "", "help"};
    const auto index = static_cast<std::size_t>(kind);
    const std::string_view word = index < std::size(kWords) ? kWords[index] : "";
    Widget* balloon = showWidget(chip, "leftBalloon", !word.empty());
    if (!balloon)
        return;
    // Taking the marker off makes room for the next kind's animation, since addMarker adds nothing
    // while one is attached.
    if (word.empty())
        balloon->removeNodeByTag(kMarkerTag);
    else
        addMarker(*balloon, formatText("map_baloon_left_%s", word), {balloon->size().width, 0});
}

void VnWidgetFactory::setMapChipArrow(Widget* chip, bool show)
{
    Widget* arrow = showWidget(chip, "rightArrow", show);
    if (!arrow || !show)
        return;
    // A marker from an earlier call is shown and started again, and the addMarker call below then
    // does nothing. Only the first showing creates one.
    if (auto* marker = dynamic_cast<VnArmature*>(arrow->nodeByTag(kMarkerTag))) {
        marker->setVisible(true);
        marker->playAnimation("loop");
    }
    addMarker(*arrow, "map_arrow_place", {});
}

void VnWidgetFactory::setMapChipTopBalloon(Widget* chip, const Dungeon& dungeon)
{
    Widget* balloon = showWidget(chip, "topBalloon", dungeon.playable && isTimed(dungeon));
    if (!balloon || !balloon->isVisible())
        return;
    // A chip is refreshed many times, and jumps would add up.
    if (balloon->runningActionCount() == 0) {
        // Both jumps have no offset, so the balloon lands where it began. A round takes 1.0 + 0.5
        // + 1.0 = 2.5 seconds.
        balloon->runAction(action::forever(
            action::sequence({action::jumpBy(1.0f, {}, 32), action::jumpBy(0.5f, {}, 12), action::delay(1.0f)})));
    }
    addBalloonPicture(*balloon, dungeon);
    setMapChipTopBalloonTimeLeft(chip, dungeon);
}

void VnWidgetFactory::setMapChipTopBalloonTimeLeft(Widget* chip, const Dungeon& dungeon)
{
    // Checked here too, so the time can be refreshed without going through setMapChipTopBalloon.
    if (!isTimed(dungeon))
        return;
    const std::string timeLeft = VnDateTool::convertDiffDateMapChipString(dungeon.timeLimit);
    // An empty text for the time left hides the label.
    setText(showWidget(chip, "topBalloon/timeLeftValueLabel", !timeLeft.empty()), {}, timeLeft);
}

} // namespace velorn
