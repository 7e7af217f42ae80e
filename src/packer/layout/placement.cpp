/*
 * Works out the position and size of each box, starting from the screen. place() measures the root
 * and puts it into an empty screen box; putting a box arranges its element's children, which are
 * measured and put in turn, so a parent's size is settled before its children are placed. Groups
 * differ: their members are measured first, as the group's natural size depends on them, and then
 * land directly in the group's parent. Picture sizes and message texts come from LayoutResources.
 */
#include "packer/layout/placement.h"

#include <algorithm>
#include <cmath>

namespace packer::layout {
namespace {

constexpr Pair kScreen{720, 1280};
/// As the engine sets its lines.
constexpr float kLineHeightPerFontSize = 7.0f / 6;
constexpr std::size_t kX = 0;
constexpr std::size_t kY = 1;

/// The words that speak of one axis. "Low" is left or down.
struct Axis {
    const char* length;
    const char* offset;
    const char* lowEdge;
    const char* highEdge;
    const char* lowSide;
    const char* highSide;
};

constexpr std::array<Axis, 2> kAxes{Axis{"w", "x", "left", "right", "before", "after"},
                                    Axis{"h", "y", "bottom", "top", "below", "above"}};

// The corner is the lower left one with y upwards, except in Cells.
struct Frame {
    Pair corner{};
    Pair size{};
};

/// The anchor that keeps a text against whatever it was placed by when its length changes.
float textAnchor(const Words& words, std::size_t axis)
{
    if (axis == kX && words.has("align")) {
        const std::string align = words.choice("align", "left center right");
        return align == "left" ? 0.f : align == "right" ? 1.f : 0.5f;
    }
    // A text held by its left edge, or placed after another widget, has its fixed side on the
    // left, so it gets anchor 0 and grows to the right. With neither side or both, low equals high
    // and it grows from the middle.
    const bool low = words.has(kAxes[axis].lowEdge) || words.has(kAxes[axis].highSide);
    const bool high = words.has(kAxes[axis].highEdge) || words.has(kAxes[axis].lowSide);
    return low == high ? 0.5f : low ? 0.f : 1.f;
}

Pair anchorOf(const Element& element)
{
    if (element.words.has("anchor")) {
        const std::vector<float> anchor = element.words.numbers("anchor", 2);
        return {anchor[kX], anchor[kY]};
    }
    if (element.isText())
        return {textAnchor(element.words, kX), textAnchor(element.words, kY)};
    return element.isPanel() ? Pair{0, 0} : Pair{0.5f, 0.5f};
}

/// The size that a box takes up in its parent.
Pair extentOf(const Box& box)
{
    const std::vector<float> scale =
        box.element->words.has("scale") ? box.element->words.numbers("scale", 2) : std::vector<float>{1, 1};
    return {box.size[kX] * scale[kX], box.size[kY] * scale[kY]};
}

void requireWidth(const Box& box)
{
    // naturalSize() can give a text a width of 0, and whatever is placed beside it would then
    // start on top of it.
    if (box.element->isText() && box.size[kX] == 0)
        throw Fault(box.element->words.where, "this text needs a width, because something is placed beside it");
}

/// The lower left corner of a box within `area`.
Pair cornerIn(const Frame& area, const Box& box, const Frame* previous)
{
    const Words& words = box.element->words;
    const Pair extent = extentOf(box);
    Pair corner{};
    for (const std::size_t i : {kX, kY}) {
        const Axis& axis = kAxes[i];
        const auto number = [&](const char* key) { return words.number(key, 0, area.size[i]); };
        // Counts the ways in which the box is placed on this axis. Both edges together stretch it
        // and count as one, so left with right is accepted, while left with x makes 2 and is
        // refused.
        const bool stretched = words.has(axis.lowEdge) && words.has(axis.highEdge);
        if (words.has(axis.lowEdge) + words.has(axis.highEdge) - stretched + words.has(axis.offset) +
                words.has(axis.lowSide) + words.has(axis.highSide) + words.has("at") >
            1)
            throw Fault(words.where, std::string("it is placed twice along ") + axis.offset);
        if (!previous && (words.has(axis.lowSide) || words.has(axis.highSide)))
            throw Fault(words.where, "there is no widget before this one to place it by");

        // With an area from 0 to 200 and an extent of 50, right=10 gives 200 - 10 - 50 = 140, no
        // word gives the middle, 75, and x=5 gives 80. Next to a widget at 100 that is 40 wide,
        // after=8 gives 148. On the y axis, a widget set before or after another is centred on it
        // unless it has a vertical word of its own.
        if (words.has(axis.lowEdge))
            corner[i] = area.corner[i] + number(axis.lowEdge);
        else if (words.has(axis.highEdge))
            corner[i] = area.corner[i] + area.size[i] - number(axis.highEdge) - extent[i];
        else if (words.has(axis.lowSide))
            corner[i] = previous->corner[i] - number(axis.lowSide) - extent[i];
        else if (words.has(axis.highSide))
            corner[i] = previous->corner[i] + previous->size[i] + number(axis.highSide);
        else if (i == kY && !words.has("y") && (words.has("after") || words.has("before")))
            corner[i] = previous->corner[i] + (previous->size[i] - extent[i]) / 2;
        else
            corner[i] = area.corner[i] + (area.size[i] - extent[i]) / 2 + number(axis.offset);
    }
    return corner;
}

/// Works in two passes: measure() sizes a box from the room it has, arrange() then places its children in it.
class Placer {
public:
    explicit Placer(const LayoutResources& resources) : resources_(resources) {}

    Box measure(Element& element, Pair room) const
    {
        const Words& words = element.words;
        Box box{&element, {}, {}, anchorOf(element), {}, {}};
        for (const std::size_t i : {kX, kY}) {
            const Axis& axis = kAxes[i];
            const bool stretched = words.has(axis.lowEdge) && words.has(axis.highEdge);
            box.sized[i] = stretched || words.has(axis.length);
            if (stretched)
                box.size[i] =
                    room[i] - words.number(axis.lowEdge, 0, room[i]) - words.number(axis.highEdge, 0, room[i]);
            else
                box.size[i] = words.number(axis.length, room[i], room[i]);
            if (box.size[i] < 0)
                throw Fault(words.where, "its size comes out negative");
        }

        // Group members are measured now because the group's natural size is made of theirs. Other
        // children wait for arrange(), when the size of their parent is known.
        if (element.isGroup()) {
            for (Element& child : element.children)
                box.children.push_back(measure(child, box.size));
        }
        // Panels keep the whole room on a side without a given size.
        if (!element.isPanel()) {
            const Pair natural = naturalSize(box);
            for (const std::size_t i : {kX, kY})
                box.size[i] = box.sized[i] ? box.size[i] : natural[i];
        }
        return box;
    }

    /// Puts a measured box, or the members of a group, into `parent` with the lower left corner at `corner`.
    void put(Box box, Pair corner, Box& parent) const
    {
        if (box.element->isGroup()) {
            putMembers(box, corner, parent);
            return;
        }
        // A space has already had its effect: its size shaped the cells or the spot of the next
        // widget.
        if (box.element->kind == "space")
            return;

        const Pair extent = extentOf(box);
        // Children of a panel are positioned from its lower left corner, those of other widgets
        // from the parent's anchor point. In a 100 wide image with anchor 0.5, a centred child 20
        // wide with anchor 0.5 gets 40 + 10 - 50 = 0.
        const bool fromCorner = !parent.element || parent.element->isPanel();
        for (const std::size_t i : {kX, kY}) {
            const float origin = fromCorner ? 0 : parent.anchor[i] * parent.size[i];
            box.position[i] = box.element->words.has("at") ? box.element->words.numbers("at", 2)[i]
                                                           : corner[i] + box.anchor[i] * extent[i] - origin;
        }
        arrange(box);
        parent.children.push_back(std::move(box));
    }

private:
    void arrange(Box& parent) const
    {
        Frame area{{}, parent.size};
        // A scroll's children are placed in its inner area, which is at least as large as the box:
        // 600x400 with an inner size of 500x900 gives 600x900.
        if (parent.element->kind == "scroll") {
            const std::vector<float> inner = parent.element->words.numbers("inner", 2);
            area.size = {std::max(area.size[kX], inner[kX]), std::max(area.size[kY], inner[kY])};
        }

        std::optional<Frame> previous;
        for (Element& child : parent.element->children) {
            Box box = measure(child, area.size);
            if (!parent.children.empty() && (child.words.has("after") || child.words.has("before")))
                requireWidth(parent.children.back());
            previous = Frame{cornerIn(area, box, previous ? &*previous : nullptr), extentOf(box)};
            // Turns put()'s formula around to get the corner from the `at` point, so that the next
            // widget can be placed beside this one and a group's members know where to start.
            if (child.words.has("at")) {
                for (const std::size_t i : {kX, kY}) {
                    const float origin = parent.element->isPanel() ? 0 : parent.anchor[i] * parent.size[i];
                    previous->corner[i] = origin + child.words.numbers("at", 2)[i] - box.anchor[i] * previous->size[i];
                }
            }
            put(std::move(box), previous->corner, parent);
        }
    }

    Pair naturalSize(const Box& box) const
    {
        const Element& element = *box.element;
        const Words& words = element.words;
        if (element.isGroup())
            return cellsOf(box, {}).total;
        if (element.kind == "atlas") {
            const std::vector<float> cell = words.numbers("cell", 2);
            return {cell[kX] * static_cast<float>(textOf(words, "text", resources_).size()), cell[kY]};
        }
        if (element.isText()) {
            const auto lines = static_cast<float>(std::ranges::count(textOf(words, "text", resources_), '\n') + 1);
            return {0, std::round(words.number("font", kDefaultFontSize) * kLineHeightPerFontSize) * lines};
        }
        if (!words.has("picture"))
            return {};

        const PictureSize picture = sizeOfPicture(words, "picture", resources_);
        const Pair size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
        // One given side scales the other, unless the picture is made to be stretched.
        const std::size_t given = box.sized[kX] ? kX : kY;
        // A 200x100 picture with w=50 has factor 0.25 and comes out as 50x25.
        const float factor = box.sized[given] && !words.has("slice") ? box.size[given] / size[given] : 1;
        return {size[kX] * factor, size[kY] * factor};
    }

    struct Cells {
        /// From the group's top left corner, y downwards.
        std::vector<Frame> frames;
        Pair total{};
    };

    /// The cell of each member of a group. `spare` widens the gaps.
    static Cells cellsOf(const Box& group, Pair spare)
    {
        const Element& element = *group.element;
        const std::size_t count = group.children.size();
        const float asked = element.kind == "grid" ? element.words.number("columns") : 1;
        if (asked < 1)
            throw Fault(element.words.where, "a grid needs columns=");
        const std::size_t columns = element.kind == "row" ? count : static_cast<std::size_t>(asked);
        const std::vector<float> gap = element.words.numbers("gap", 2);

        Pair largest{};
        for (const Box& member : group.children) {
            if (element.kind != "column")
                requireWidth(member);
            largest = {std::max(largest[kX], extentOf(member)[kX]), std::max(largest[kY], extentOf(member)[kY])};
        }

        Cells cells;
        Pair pen{};
        // Three 50x30 members in a grid of 2 columns with a gap of 10 get cells at (0,0), (60,0)
        // and (0,40), and a total of 110x70; the gap after the last cell is not counted.
        for (std::size_t i = 0; i < count; ++i) {
            Pair size = largest;
            if (element.kind == "row")
                size = {extentOf(group.children[i])[kX], group.sized[kY] ? group.size[kY] : largest[kY]};
            else if (element.kind == "column")
                size = {group.sized[kX] ? group.size[kX] : largest[kX], extentOf(group.children[i])[kY]};
            cells.frames.push_back({pen, size});
            cells.total = {std::max(cells.total[kX], pen[kX] + size[kX]), pen[kY] + size[kY]};
            pen[kX] += size[kX] + gap[kX] + spare[kX];
            if ((i + 1) % columns == 0)
                pen = {0, pen[kY] + size[kY] + gap[kY] + spare[kY]};
        }
        return cells;
    }

    void putMembers(Box& group, Pair corner, Box& parent) const
    {
        Cells cells = cellsOf(group, {});
        if (!group.element->words.has("gap")) {
            // Without a gap the members spread over the group's size; each unit of spare gap adds one for each gap.
            const Pair widened = cellsOf(group, {1, 1}).total;
            Pair spare{};
            for (const std::size_t i : {kX, kY}) {
                // Three members 100 wide in a row of 400: the total is 300 and widened it is 302,
                // so there are 2 gaps and each gets 50. Members too large for the group give a
                // negative spare and overlap. With no gap on an axis the division is skipped.
                const float gaps = std::round(widened[i] - cells.total[i]);
                spare[i] = gaps > 0 ? (group.size[i] - cells.total[i]) / gaps : 0;
            }
            cells = cellsOf(group, spare);
        }

        const float left = corner[kX] + (group.size[kX] - cells.total[kX]) / 2;
        const float top = corner[kY] + (group.size[kY] + cells.total[kY]) / 2;
        for (std::size_t i = 0; i < group.children.size(); ++i) {
            const Frame& cell = cells.frames[i];
            // Cells count down from the top and boxes up from the bottom, hence the flip: with
            // `top` at 80, a cell 0 down and 30 high starts at 50.
            const Frame area{{left + cell.corner[kX], top - cell.corner[kY] - cell.size[kY]}, cell.size};
            const Pair memberCorner = cornerIn(area, group.children[i], nullptr);
            put(std::move(group.children[i]), memberCorner, parent);
        }
    }

    const LayoutResources& resources_;
};

} // namespace

Box place(Element& root, const LayoutResources& resources)
{
    const Placer placer(resources);
    Box box = placer.measure(root, kScreen);
    // A root without one of these words sits in the screen's lower left corner, where cornerIn()
    // would have centred it.
    const bool placed = std::ranges::any_of(
        root.words.values, [](const auto& word) { return isOneOf(word.first, "left right top bottom x y"); });
    const Pair corner = placed ? cornerIn({{}, kScreen}, box, nullptr) : Pair{};
    Box screen;
    placer.put(std::move(box), corner, screen);
    // A box was put because expand() refuses a group or a space as the root.
    return std::move(screen.children.front());
}

PictureSize sizeOfPicture(const Words& words, const std::string& key, const LayoutResources& resources)
{
    const std::optional<PictureSize> size = resources.pictureSize(words.get(key));
    if (!size)
        throw Fault(words.where, "there is no picture " + words.get(key));
    return *size;
}

std::string textOf(const Words& words, const std::string& key, const LayoutResources& resources)
{
    std::string text = words.get(key);
    // The @ is tested before the quotes come off, so "@home" in quotes is plain text. Message
    // texts are returned as they are, without the escapes below.
    if (text.starts_with('@')) {
        const std::optional<std::string> message = resources.message(text.substr(1));
        if (!message)
            throw Fault(words.where, "there is no message " + text.substr(1));
        return *message;
    }
    text = unquoted(text);
    for (const auto& [escape, meaning] : {std::pair{"\\n", "\n"}, std::pair{"\\_", " "}}) {
        for (auto at = text.find(escape); at != std::string::npos; at = text.find(escape))
            text.replace(at, 2, meaning);
    }
    return text;
}

} // namespace packer::layout
