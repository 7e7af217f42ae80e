// Draws the packed layouts, and gathers them and the tests' screenshots on contact sheets.
//
//     ombry-screens DIRECTORY [--hidden] [TEXT...]

#include "common/pack_directory.h"
#include "common/stored_file.h"
#include "contact_sheets.h"
#include "engine/armature/armature.h"
#include "engine/armature/armature_cache.h"
#include "engine/armature/armature_data.h"
#include "engine/armature/bone.h"
#include "engine/base/value.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/scroll_panel.h"
#include "engine/io/files.h"
#include "engine/render/gl_context.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

using namespace engine;
using screens::Tile;
namespace fs = std::filesystem;

constexpr Color kGround = Color::hex(0x2B1D16);
constexpr float kBorder = 12;
constexpr int kSheetHeight = 2060;
/// Chosen pictures that would fill more screens than this are shown at half size.
constexpr float kMostAtFullSize = 6;
constexpr const char* kSheetFolder = "sheets";
/// Where the stages that stand in for the game put their screenshots.
constexpr const char* kSampleFolder = "samples/";
constexpr const char* kChosenFile = "chosen.png";

// What the command line asks for. Without texts every name is wanted; with several, a name needs
// to contain just one of them.
struct Request {
    fs::path directory;
    std::vector<std::string> texts;
    bool showsHidden = false;

    bool wants(const std::string& name) const
    {
        return texts.empty() || std::ranges::any_of(texts, [&](auto& text) { return name.find(text) != name.npos; });
    }
};

std::vector<std::string> wantedFiles(const Request& request, const fs::path& root, const char* extension)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root);
        if (entry.path().extension() == extension && request.wants(name))
            names.push_back(name);
    }
    // Directory iteration has no set order, so sorting keeps the tiles in the same places from run
    // to run.
    std::ranges::sort(names);
    return names;
}

void showAll(gui::Widget& widget)
{
    widget.setVisible(true);
    widget.setEnabled(true);
    // Partly transparent widgets keep their opacity; only those at 0 are raised, as setVisible()
    // alone would not make them show.
    if (widget.opacity() == 0)
        widget.setOpacity(kOpaque);
    for (gui::Widget* child : widget.childWidgets())
        showAll(*child);
}

Rect enclosing(Rect a, Rect b)
{
    const Point corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    return Rect::of(corner, {std::max(a.right(), b.right()) - corner.x, std::max(a.top(), b.top()) - corner.y});
}

/// The box around a widget and what sticks out of it.
Rect reachOf(const gui::Widget& widget)
{
    Rect reach = widget.toWorld().apply(widget.localBounds());
    // A scroll panel counts by its own box, so content that scrolls beyond it does not widen the
    // reach.
    if (dynamic_cast<const gui::ScrollPanel*>(&widget))
        return reach;
    for (const gui::Widget* child : widget.childWidgets())
        reach = enclosing(reach, reachOf(*child));
    return reach;
}

Image photographLayout(gui::Widget& root)
{
    const Rect screen = Rect::of({}, GlContext::kFrameSize);
    Rect reach = reachOf(root);
    // What does not fit the screen falls back to the root's own bounds, leaving out the parts that
    // stick out.
    if (reach.width > screen.width || reach.height > screen.height)
        reach = root.bounds();
    const Point shift = screen.centre() - reach.centre();
    // Moving by whole pixels keeps the art on the pixel grid; a shift of 10.4 becomes 10.
    root.setPosition(root.position() + Point{std::round(shift.x), std::round(shift.y)});

    // A reach of 100 by 50 gives an area of 124 by 74, which the intersection then trims to the
    // screen.
    const Size framed{reach.width + 2 * kBorder, reach.height + 2 * kBorder};
    return screens::photograph(root, Rect::of(screen.centre() - framed.centre(), framed).intersection(screen), kGround);
}

std::vector<Tile> layoutTiles(const Request& request)
{
    std::vector<Tile> tiles;
    for (const std::string& name : wantedFiles(request, Files::instance().packagePath(), ".qvs")) {
        const Value stored = Files::instance().readJson(name);
        gui::Widget* root = stored["root"].isNone() ? nullptr : gui::buildLayout(name, stored);
        if (!root)
            continue;
        // The root is shown even without --hidden, as a layout stored hidden would give an empty
        // tile.
        root->setVisible(true);
        root->setEnabled(true);
        if (request.showsHidden)
            showAll(*root);
        tiles.push_back({fs::path(name).replace_extension(), photographLayout(*root)});
        // This comes after the photograph, which still uses `root`; the tile keeps only pixels.
        drainAutoreleasePool();
    }
    return tiles;
}

/// The box around all that the bones of an armature show in its present pose, added to `reach`.
void widenToPose(Rect& reach, const Node& node)
{
    // The whole branch is skipped, so parts that the pose does not show cannot widen the box.
    if (!node.isVisible() || node.opacity() == 0)
        return;
    reach = enclosing(reach, node.toWorld().apply(node.localBounds()));
    for (const Node* child : node.children())
        widenToPose(reach, *child);
}

/// A few moments of each movement of the chosen armatures.
std::vector<Tile> armatureTiles(const Request& request)
{
    constexpr float kMoments[] = {0.1f, 0.35f, 0.65f, 1};
    const Rect screen = Rect::of({}, GlContext::kFrameSize);
    std::vector<Tile> tiles;
    for (const std::string& name : wantedFiles(request, Files::instance().packagePath(), ".qvx")) {
        const auto data = ArmatureCache::instance().addFile(name);
        if (!data)
            continue;
        Armature armature(data);
        armature.setPosition(screen.centre());
        for (const Timeline& movement : data->movements) {
            // Each pose plays the movement anew, so that the moment counts from its start: 0.35 of
            // a duration of 2 advances by 0.7. Advancing alone would add to the pose before.
            const auto poseAt = [&](float moment) {
                armature.play(movement.name);
                armature.advance(moment * movement.duration);
            };
            // A first pass gathers one box around all the moments, so the pictures of a movement
            // share the same frame and can be compared. The box starts as 1 by 1 at the armature's
            // position.
            Rect reach = Rect::of(screen.centre(), {1, 1});
            for (const float moment : kMoments) {
                poseAt(moment);
                widenToPose(reach, armature);
            }
            for (const float moment : kMoments) {
                poseAt(moment);
                tiles.push_back({movement.name, screens::photograph(armature, reach.intersection(screen), kGround)});
            }
        }
    }
    return tiles;
}

/// The screenshots of the game itself, or those of the stages that only stand in for it.
std::vector<Tile> screenshotTiles(const Request& request, bool samples = false)
{
    std::vector<Tile> tiles;
    for (const std::string& name : wantedFiles(request, request.directory, ".png")) {
        // Leaves out what an earlier run of this program wrote, or its sheets would show up as
        // screenshots. The last test picks the group: with `samples` false, a name below samples/
        // gives true != false and is skipped.
        if (name == kChosenFile || name.starts_with(kSheetFolder) || name.starts_with(kSampleFolder) != samples)
            continue;
        if (auto image = Image::decode(readBytes(request.directory / name).value_or("")))
            tiles.push_back({fs::path(name).replace_extension(), std::move(*image)});
    }
    return tiles;
}

bool save(const Image& sheet, const fs::path& file)
{
    // The path is printed before the attempt, so it appears even if saving fails.
    std::puts(file.c_str());
    return sheet.savePng(file);
}

bool saveChosen(const Request& request)
{
    std::vector<Tile> tiles = layoutTiles(request);
    std::ranges::move(armatureTiles(request), std::back_inserter(tiles));
    std::ranges::move(screenshotTiles(request), std::back_inserter(tiles));
    std::ranges::move(screenshotTiles(request, true), std::back_inserter(tiles));
    if (tiles.empty()) {
        std::fputs("No layout, armature or screenshot has such a name.\n", stderr);
        return false;
    }
    long area = 0;
    for (const Tile& tile : tiles)
        area += std::ssize(tile.image.pixels);
    const bool crowded =
        static_cast<float>(area) > kMostAtFullSize * GlContext::kFrameSize.width * GlContext::kFrameSize.height;
    // With no limit on the height everything lands on one sheet, and there is at least one tile
    // here, so front() exists.
    return save(screens::makeSheets(tiles, crowded ? 2 : 1, std::numeric_limits<int>::max()).front(),
                request.directory / kChosenFile);
}

bool saveAll(const Request& request)
{
    const fs::path folder = request.directory / kSheetFolder;
    // Clears the earlier sheets, as a run that makes fewer would leave the old higher numbers
    // behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    bool saved = true;
    // All three groups are gathered before the first sheet is saved. Armatures are drawn only when
    // texts are given.
    for (const auto& [title, tiles] :
         {std::pair{"layouts-", layoutTiles(request)}, std::pair{"screenshots-", screenshotTiles(request)},
          std::pair{"samples-", screenshotTiles(request, true)}}) {
        int number = 0;
        // Numbers restart at 1 for each group. The loop goes on after a failed save, and one
        // failure still makes the result false.
        for (const Image& sheet : screens::makeSheets(tiles, 2, kSheetHeight))
            saved &= save(sheet, folder / (title + std::to_string(++number) + ".png"));
    }
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("Usage: ombry-screens DIRECTORY [--hidden] [TEXT...]\n", stderr);
        return 2;
    }
    if (!GlContext::openOffscreen()) {
        std::fputs("There is no off-screen graphics context.\n", stderr);
        return 1;
    }

    Request request{argv[1], {argv + 2, argv + argc}};
    // The flag may stand anywhere after the directory. It has to leave the texts, or it would
    // count as a name to look for and turn a full run into a chosen one.
    request.showsHidden = std::erase(request.texts, "--hidden") != 0;
    fs::create_directories(request.directory);

    Files::instance().setRoots(common::packDirectory() / "app", request.directory);
    // Only names of resources are decoded; other files pass as stored.
    Files::instance().setHooks({{}, [](std::string_view path, std::string stored) {
                                    return common::isResourceName(path) ? common::decodeResource(stored)
                                                                        : std::optional(std::move(stored));
                                }});
    return (request.texts.empty() ? saveAll(request) : saveChosen(request)) ? 0 : 1;
}
