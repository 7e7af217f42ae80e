/*
 * Turns art elements into one SVG document. drawChildren() walks the elements under a scope of
 * variables and lets the library repeat each, and drawElement() sends it on: to a plain SVG node,
 * a cell, lettering drawn as a path, or a part, whose own children are drawn the same way. A Place
 * goes down with the recursion and carries the node to append to, the caller whose children fill a
 * slot, and the depth. Gradients, filters and clip paths gather in one `defs` and are referred to
 * by id. The grid must be set before cells without a box are drawn.
 */
#include "packer/art/drawing.h"

#include "packer/art/lettering.h"

#include <set>
#include <sstream>

namespace packer {
namespace {

using Attributes = std::map<std::string, std::string>;

// Parts and slots each add a level, so a part that uses itself ends in an error instead of
// exhausting the stack.
constexpr int kDeepestNesting = 64;
constexpr double kDefaultTextSize = 28;

// These names, like the other elements and the filter primitives, are tried before the parts, so a
// part named "rect" would not be reached. Children of a shape are clipped to it; those of the
// other elements are simply nested.
const std::set<std::string> kShapes = {"rect", "circle", "ellipse", "path", "polygon", "polyline", "line"};
const std::set<std::string> kOtherElements = {"g",    "use",     "defs",           "clipPath",       "mask",
                                              "stop", "pattern", "linearGradient", "radialGradient", "filter"};
/// What applies to an element as a whole, and so goes to a group around it.
const std::set<std::string> kGroupAttributes = {"at",      "rot",  "scale",   "transform",
                                                "opacity", "blur", "outline", "mirror"};

bool isFilterPrimitive(const std::string& kind)
{
    return kind.size() > 2 && kind.starts_with("fe") && kind[2] >= 'A' && kind[2] <= 'Z';
}

void set(pugi::xml_node node, const char* name, const std::string& value)
{
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

void setNumbers(pugi::xml_node node, const std::vector<const char*>& names, const std::vector<double>& values,
                std::size_t least)
{
    if (values.size() < least || values.size() > names.size())
        throw std::runtime_error("expected " + std::to_string(least) + " numbers, from " + names.front() + " on");
    for (std::size_t i = 0; i < values.size(); ++i)
        set(node, names[i], fromNumber(values[i]));
}

// Removes what it returns, so that shorthand does not reach the SVG and whatever is left of a
// part's attributes can be reported.
std::optional<std::string> take(Attributes& attributes, const std::string& name)
{
    auto entry = attributes.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

double numberOf(const std::string& text, const Scope& scope)
{
    return toNumber(evaluate(text, scope));
}

std::string referenceTo(pugi::xml_node definition)
{
    return "url(#" + std::string(definition.attribute("id").value()) + ")";
}

/// Scaled, then turned, then moved.
std::string transformOf(Attributes& attributes, const Scope& scope)
{
    std::string transform;
    // SVG applies a list of transforms from the last to the first, hence this order: at="10 20"
    // with rot="90" gives translate(10 20)rotate(90).
    for (const auto& [attribute, operation] : {std::pair{"at", "translate"}, {"rot", "rotate"}, {"scale", "scale"}}) {
        if (const auto value = take(attributes, attribute)) {
            transform += std::string(operation) + "(";
            for (const double number : numbersOf(*value, scope))
                transform += fromNumber(number) + ' ';
            transform.back() = ')';
        }
    }
    return transform + take(attributes, "transform").value_or("");
}

/// Turns the attributes of a text into those of the path that draws it.
void spellOut(const std::string& text, Attributes& attributes, const Scope& scope)
{
    const double size = numberOf(take(attributes, "size").value_or(fromNumber(kDefaultTextSize)), scope);
    Lettering lettering = letter(text, size);
    // Only ever shrinks: a text 200 wide at size 28 with a fit of 150 is lettered again at 28 *
    // 150 / 200 = 21.
    if (const auto fit = take(attributes, "fit"); fit && lettering.width > numberOf(*fit, scope))
        lettering = letter(text, size * numberOf(*fit, scope) / lettering.width);

    const std::string align = take(attributes, "align").value_or("center");
    // The origin is the point aligned to: a width of 80 moves the text by 0, -40 or -80 for left,
    // center and right.
    const double shift = align == "left" ? 0 : align == "right" ? lettering.width : lettering.width / 2;
    attributes["d"] = lettering.path;
    attributes["transform"] = "translate(" + fromNumber(-shift) + ")";
    attributes.emplace("fill", "parchment");
    // Only the outer half of the stroke shows, so that thin letters keep their weight.
    attributes["paint-order"] = "stroke";
    // Evaluated later by drawShape(); an ink of 3 gives a stroke of 6, of which the fill hides the
    // inner 3.
    if (const auto ink = attributes.find("ink"); ink != attributes.end())
        ink->second = "2*" + ink->second;
}

/// Makes a copy of a drawing into its silhouette, `width` larger all round.
void flatten(pugi::xml_node node, double width)
{
    // A stroke straddles the edge, so growing by `width` on both sides takes twice that: a stroke
    // of 3 with an outline of 2 becomes 7. An unstroked shape loses its stroke width and inherits
    // the silhouette's.
    const bool stroked = node.attribute("stroke") && std::string_view(node.attribute("stroke").value()) != "none";
    if (stroked)
        set(node, "stroke-width", fromNumber(node.attribute("stroke-width").as_double(1) + 2 * width));
    else
        node.remove_attribute("stroke-width");
    // Without a fill of its own, the node inherits the silhouette's colour. A fill of none stays,
    // or open line work would be filled in.
    if (std::string_view(node.attribute("fill").value()) != "none")
        node.remove_attribute("fill");
    node.remove_attribute("stroke");

    for (pugi::xml_node child = node.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        // What drawInside() clips lies within a shape that is there already, and a blur or a
        // translucent layer would turn into a solid patch.
        if (child.attribute("clip-path") || child.attribute("filter") || child.attribute("opacity"))
            node.remove_child(child);
        else
            flatten(child, width);
        child = next;
    }
}

/// `value` is a width, and a colour unless it is ink.
void addOutline(pugi::xml_node group, const std::string& value, const Scope& scope)
{
    const std::vector<std::string> words = splitWords(value);
    const double width = numberOf(words.empty() ? "" : words[0], scope);
    const std::string color = resolvePaint(words.size() > 1 ? words[1] : "ink", scope);

    pugi::xml_node silhouette = group.prepend_child("g");
    for (pugi::xml_node child = silhouette.next_sibling(); child; child = child.next_sibling())
        silhouette.append_copy(child);
    // Must come before the colours are set, as it would strip them from the silhouette as well.
    flatten(silhouette, width);
    set(silhouette, "fill", color);
    set(silhouette, "stroke", color);
    set(silhouette, "stroke-width", fromNumber(2 * width));
}

void addMirrorImage(pugi::xml_node group, double axis)
{
    // Maps x to 2 * axis - x, so with an axis of 50 a point at 30 lands on 70. Being first in the
    // group, the image lies behind the original.
    pugi::xml_node image = group.prepend_child("g");
    set(image, "transform", "matrix(-1 0 0 1 " + fromNumber(2 * axis) + " 0)");
    for (pugi::xml_node child = image.next_sibling(); child; child = child.next_sibling())
        image.append_copy(child);
}

} // namespace

std::vector<double> numbersOf(const std::string& text, const Scope& scope)
{
    std::vector<double> numbers;
    // Split into words before evaluation, so an expression in a list must not contain spaces: "w/2
    // 10" is two numbers.
    for (const std::string& word : splitWords(interpolate(text, scope)))
        numbers.push_back(numberOf(word, scope));
    return numbers;
}

Drawing::Drawing(const ArtLibrary& library)
    : library_(library), root_(document_.append_child("svg")), definitions_(root_.append_child("defs"))
{
    set(root_, "xmlns", "http://www.w3.org/2000/svg");
    set(root_, "preserveAspectRatio", "xMidYMid slice");
    set(root_, "stroke-linejoin", "round");
    set(root_, "stroke-linecap", "round");
}

void Drawing::setGrid(double cellWidth, double cellHeight, int columns)
{
    grid_ = {cellWidth, cellHeight, columns};
}

void Drawing::draw(pugi::xml_node parent, const Scope& scope)
{
    drawChildren(parent, scope, {root_});
}

void Drawing::drawCell(pugi::xml_node parent, const Scope& scope, const Box& box)
{
    drawCell(parent, scope, box, {root_});
}

std::string Drawing::svg(const Box& view)
{
    set(root_, "viewBox",
        fromNumber(view[0]) + ' ' + fromNumber(view[1]) + ' ' + fromNumber(view[2]) + ' ' + fromNumber(view[3]));
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

void Drawing::drawChildren(pugi::xml_node parent, const Scope& scope, const Place& place)
{
    // What a `let` sets is seen by the siblings after it and what they contain, and is gone when
    // the parent is done.
    Scope local(&scope);
    for (const pugi::xml_node child : parent) {
        const std::string_view kind = child.name();
        if (kind == "let") {
            library_.repeat(child, local, [&](const Scope& inner) {
                for (const pugi::xml_attribute variable : child.attributes())
                    if (!ArtLibrary::isRepetitionAttribute(variable.name()))
                        local.set(variable.name(), interpolate(variable.value(), inner));
            });
        } else if (child.type() == pugi::node_element && kind != "table") {
            library_.repeat(child, local, [&](const Scope& inner) { drawElement(child, inner, place); });
        }
    }
}

void Drawing::drawElement(pugi::xml_node element, const Scope& scope, const Place& outerPlace)
{
    if (outerPlace.depth > kDeepestNesting)
        throw std::runtime_error("a part draws itself without end");

    Attributes own;
    Attributes whole;
    for (const pugi::xml_attribute attribute : element.attributes())
        if (!ArtLibrary::isRepetitionAttribute(attribute.name()))
            (kGroupAttributes.contains(attribute.name()) ? whole : own)[attribute.name()] =
                interpolate(attribute.value(), scope);

    Place place = outerPlace;
    // Noted before outline and mirror are taken out, so that either alone still gets a group.
    // addOutline() and addMirrorImage() copy everything in the target, which would otherwise
    // include the siblings.
    const bool grouped = !whole.empty();
    const auto outline = take(whole, "outline");
    const auto mirror = take(whole, "mirror");
    if (grouped) {
        place.target = place.target.append_child("g");
        if (const std::string transform = transformOf(whole, scope); !transform.empty())
            whole["transform"] = transform;
        setAttributes(place.target, whole, scope);
    }

    // A `use` with a part attribute stands for that part, whose name can thus be computed; without
    // one it is SVG's own.
    const std::string kind =
        element.name() == std::string_view("use") ? take(own, "part").value_or("use") : element.name();
    if (kind == "slot") {
        // Draws the contents that the caller put inside the part, in the caller's own scope.
        // Passing on `outer` makes a slot within those contents mean the part around the caller,
        // not this one again.
        if (const Caller* caller = place.caller)
            drawChildren(caller->element, *caller->scope, {place.target, caller->outer, place.depth + 1});
    } else if (kind == "cell") {
        drawCell(element, scope, boxOfCell(own, scope), place);
    } else if (kind == "text") {
        spellOut(interpolate(element.child_value(), scope), own, scope);
        drawShape("path", element, own, scope, place);
    } else if (kShapes.contains(kind) || kOtherElements.contains(kind) || isFilterPrimitive(kind)) {
        drawShape(kind, element, own, scope, place);
    } else if (const pugi::xml_node part = library_.findPart(kind, element)) {
        drawPart(part, element, own, scope, place);
    } else {
        throw std::runtime_error("there is no part '" + kind + "'");
    }

    // The mirror image comes first so that the outline goes round both halves.
    if (mirror)
        addMirrorImage(place.target, numberOf(*mirror, scope));
    if (outline)
        addOutline(place.target, *outline, scope);
}

void Drawing::drawPart(pugi::xml_node part, pugi::xml_node element, Attributes attributes, const Scope& scope,
                       const Place& place)
{
    Scope inner(&scope);
    // Follows the order of the part's attributes, so a default may refer to the parameters before
    // it. Through the parent scope the part also sees the variables of the place where it is used.
    for (const pugi::xml_attribute parameter : part.attributes()) {
        if (parameter != part.attribute("name")) {
            const auto given = take(attributes, parameter.name());
            inner.set(parameter.name(), given ? *given : interpolate(parameter.value(), inner));
        }
    }
    // Declared parameters were taken out above, so anything left is a name the part does not know.
    if (!attributes.empty())
        throw std::runtime_error("the part '" + std::string(part.attribute("name").value()) + "' has no parameter '" +
                                 attributes.begin()->first + "'");

    // Lives on the stack: the pointers to it serve only while the part's children are being drawn.
    const Caller caller{element, &scope, place.caller};
    drawChildren(part, inner, {place.target, &caller, place.depth + 1});
}

void Drawing::drawShape(const std::string& kind, pugi::xml_node element, Attributes attributes, const Scope& scope,
                        const Place& place)
{
    pugi::xml_node node = pugi::xml_node(place.target).append_child(kind.c_str());
    // A box gives position, size and optionally a corner radius. A rect with neither box nor width
    // fills the cell around it, through the w and h that drawCell() sets.
    if (const auto box = take(attributes, "box"))
        setNumbers(node, {"x", "y", "width", "height", "rx"}, numbersOf(*box, scope), 4);
    else if (kind == "rect" && !attributes.contains("width"))
        setNumbers(node, {"width", "height"}, numbersOf("w h", scope), 2);
    if (const auto c = take(attributes, "c"); c && kind == "ellipse")
        setNumbers(node, {"cx", "cy", "rx", "ry"}, numbersOf(*c, scope), 4);
    else if (c)
        setNumbers(node, {"cx", "cy", "r"}, numbersOf(*c, scope), 3);

    if (const auto ink = take(attributes, "ink")) {
        attributes.emplace("stroke", "ink");
        attributes["stroke-width"] = fromNumber(numberOf(*ink, scope));
    }
    // A width and then a paint, which may be several words: "3 down gold brown" is a gradient
    // stroke 3 wide. It overrides `ink`, and leaves the shape unfilled unless a fill is given.
    if (const auto pen = take(attributes, "pen")) {
        const std::vector<std::string> words = splitWords(*pen);
        attributes["stroke-width"] = fromNumber(numberOf(words.empty() ? "" : words[0], scope));
        attributes["stroke"] = words.size() > 1 ? trimmed(trimmed(*pen).substr(words[0].size())) : "ink";
        attributes.emplace("fill", "none");
    }
    setAttributes(node, attributes, scope);

    const auto isDrawn = [](pugi::xml_node child) {
        return child.type() == pugi::node_element && child.name() != std::string_view("table");
    };
    if (!kShapes.contains(kind))
        drawChildren(element, scope, place.inside(node));
    else if (element.find_child(isDrawn))
        drawInside(node, element, scope, place);
}

void Drawing::drawInside(pugi::xml_node shape, pugi::xml_node element, const Scope& scope, const Place& place)
{
    // The copy in the clip path keeps the shape's geometry and transform. The group is added after
    // the shape, so the contents cover its fill.
    pugi::xml_node clip = addDefinition("clipPath");
    clip.append_copy(shape);
    pugi::xml_node inside = shape.parent().append_child("g");
    set(inside, "clip-path", referenceTo(clip));
    drawChildren(element, scope, place.inside(inside));

    // The shape's own stroke goes over what is inside it.
    if (shape.attribute("stroke") && !shape.attribute("paint-order")) {
        set(shape.parent().append_copy(shape), "fill", "none");
        // Only after the copy above has taken the stroke along. Lettering, which sets paint-order,
        // keeps its stroke beneath the fill.
        shape.remove_attribute("stroke");
    }
}

Box Drawing::boxOfCell(const Attributes& attributes, const Scope& scope)
{
    Box box{};
    if (const auto given = attributes.find("box"); given != attributes.end()) {
        const std::vector<double> numbers = numbersOf(given->second, scope);
        if (numbers.size() != box.size())
            throw std::runtime_error("expected box=\"x y width height\"");
        std::copy(numbers.begin(), numbers.end(), box.begin());
    } else if (grid_) {
        // Counts up with each cell that has no box. With 3 columns and cells of 100 by 80, place 4
        // is row 1, column 1, so its box is 100 80 100 80. With 0 columns, all cells go in one
        // row.
        const int place = grid_->used++;
        const int row = grid_->columns > 0 ? place / grid_->columns : 0;
        box = {(place - row * grid_->columns) * grid_->cellWidth, row * grid_->cellHeight, grid_->cellWidth,
               grid_->cellHeight};
    } else {
        throw std::runtime_error("a cell needs a box, or a picture with cell=\"width height\"");
    }
    if (const auto name = attributes.find("name"); name != attributes.end())
        namedCells_[name->second] = box;
    return box;
}

void Drawing::drawCell(pugi::xml_node parent, const Scope& scope, const Box& box, const Place& place)
{
    // A nested svg element starts its own coordinates at the corner of the box and clips to it.
    pugi::xml_node cell = pugi::xml_node(place.target).append_child("svg");
    setNumbers(cell, {"x", "y", "width", "height"}, {box.begin(), box.end()}, box.size());
    cellsWidth_ = std::max(cellsWidth_, box[0] + box[2]);
    cellsHeight_ = std::max(cellsHeight_, box[1] + box[3]);

    Scope inner(&scope);
    inner.set("w", box[2]);
    inner.set("h", box[3]);
    drawChildren(parent, inner, place.inside(cell));
}

void Drawing::setAttributes(pugi::xml_node node, const Attributes& attributes, const Scope& scope)
{
    for (const auto& [name, value] : attributes) {
        if (name == "fill" || name == "stroke" || name == "stop-color")
            set(node, name.c_str(), paint(value, scope));
        else if (name == "blur")
            set(node, "filter", blurFilter(numberOf(value, scope)));
        else if (name == "opacity")
            set(node, "opacity", fromNumber(numberOf(value, scope)));
        else
            set(node, name.c_str(), value);
    }
}

std::string Drawing::paint(const std::string& value, const Scope& scope)
{
    std::string resolved = resolvePaint(value, scope);
    const std::vector<std::string> words = splitWords(resolved);
    if (words.size() == 1)
        return resolved;

    // The same paint is defined once and shared by all that use it. The reference stays valid
    // below, as addDefinition() does not touch this map.
    std::string& reference = gradients_[resolved];
    if (reference.empty()) {
        const std::string& kind = words[0];
        pugi::xml_node gradient = addDefinition(kind == "glow" ? "radialGradient" : "linearGradient");
        // The gradient runs from 0 0 to x2 y2: down ends at 0 1, across at 1 0, and any other word
        // gives the diagonal to 1 1.
        if (kind != "glow")
            setNumbers(gradient, {"x2", "y2"}, {kind == "down" ? 0.0 : 1.0, kind == "across" ? 0.0 : 1.0}, 2);
        // Spreads the stops evenly: three colours make four words, so the offsets are 0/2, 1/2 and
        // 2/2.
        for (std::size_t i = 1; i < words.size(); ++i) {
            pugi::xml_node stop = gradient.append_child("stop");
            set(stop, "offset", fromNumber(static_cast<double>(i - 1) / static_cast<double>(words.size() - 2)));
            set(stop, "stop-color", words[i]);
        }
        reference = referenceTo(gradient);
    }
    return reference;
}

std::string Drawing::blurFilter(double radius)
{
    pugi::xml_node filter = addDefinition("filter");
    // In fractions of the blurred object's bounds: one whole size extra on each side, as SVG's
    // default margin of a tenth would cut a wide blur off.
    setNumbers(filter, {"x", "y", "width", "height"}, {-1, -1, 3, 3}, 4);
    set(filter, "color-interpolation-filters", "sRGB");
    set(filter.append_child("feGaussianBlur"), "stdDeviation", fromNumber(radius));
    return referenceTo(filter);
}

pugi::xml_node Drawing::addDefinition(const char* kind)
{
    // An XML id must not begin with a digit, hence the underscore: _1, _2 and so on.
    pugi::xml_node definition = definitions_.append_child(kind);
    set(definition, "id", "_" + std::to_string(++definitionCount_));
    return definition;
}

} // namespace packer
