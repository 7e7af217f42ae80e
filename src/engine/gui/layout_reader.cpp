/*
 * Turns a stored layout into a tree of live widgets. loadLayout reads the JSON and passes it to
 * buildLayout, which has buildTree walk the stored nodes and then installs the animations on the
 * flat list of widgets gathered on the way. A table leads from a stored kind to a builder, which
 * makes the widget, applies the shared properties and then calls the read overload for its type.
 * That order matters, because some overloads use or replace what the shared step has set.
 */
#include "engine/gui/layout_reader.h"

#include "engine/base/diagnostics.h"
#include "engine/base/value.h"
#include "engine/gui/gui.h"
#include "engine/io/files.h"

#include <algorithm>

namespace engine::gui {
namespace {

Point pointOf(const Value& pair, Point fallback = {})
{
    return {pair.at(0).number(fallback.x), pair.at(1).number(fallback.y)};
}

// Negative sides are raised to 0, so a stored -5 by 20 becomes 0 by 20.
Size sizeOf(const Value& pair)
{
    return {std::max(0.0f, pair.at(0).number()), std::max(0.0f, pair.at(1).number())};
}

// The fallback counts channel by channel: a colour stored with three numbers takes its alpha from
// it.
Color colorOf(const Value& channels, Color fallback)
{
    return Color::clamped(channels.at(0).integer(fallback.r), channels.at(1).integer(fallback.g),
                          channels.at(2).integer(fallback.b), channels.at(3).integer(fallback.a));
}

// None and four zeros are different answers. Without a slice a Picture is drawn as one piece,
// while four zeros cut it into thirds.
std::optional<Margin> marginOf(const Value& sides)
{
    if (sides.isNone())
        return std::nullopt;
    return Margin{sides.at(0).number(), sides.at(1).number(), sides.at(2).number(), sides.at(3).number()};
}

Gravity gravityOf(const Value& word, Gravity fallback)
{
    const std::string& text = word.string();
    return text == "start"    ? Gravity::Start
           : text == "center" ? Gravity::Centre
           : text == "end"    ? Gravity::End
                              : fallback;
}

// Unlike gravityOf, this uses the fallback just for an empty word. Words other than the three
// named here, such as "right" or "bottom", mean the far side.
Align alignOf(const Value& word, Align fallback)
{
    const std::string& text = word.string();
    if (text.empty())
        return fallback;
    return text == "center" ? Align::Centre : text == "left" || text == "top" ? Align::Start : Align::End;
}

TextLook lookOf(const Value& stored)
{
    TextLook look;
    look.fontSize = stored["font_size"].number(look.fontSize);
    look.outline = stored["outline"].number();
    look.outlineColor = colorOf(stored["outline_color"], look.outlineColor);
    return look;
}

// A widget without a stored size is left alone, so that a later step can still size it, as
// LoadingBar::setPicture does.
void readSize(Widget& widget, const Value& stored)
{
    if (!stored["size"].isNone())
        widget.setSize(sizeOf(stored["size"]));
}

void readColor(Widget& widget, const Value& stored)
{
    const Color color = colorOf(stored["color"], kWhite);
    widget.setColor(color);
    // A stored opacity wins over the colour's alpha. With an alpha of 128 and no opacity the
    // result is 128; with an opacity of 200 it is 200.
    widget.setOpacity(stored["opacity"].integer(color.a));
}

void readCommon(Widget& widget, const Value& stored)
{
    const Point scale = pointOf(stored["scale"], {1, 1});
    widget.setName(stored["name"].string());
    widget.setPosition(pointOf(stored["position"]));
    // The fallback is the widget's own anchor, since the types do not all start with the same one.
    widget.setAnchor(pointOf(stored["anchor"], widget.anchor()));
    widget.setScale(scale.x, scale.y);
    widget.setRotation(stored["rotation"].number());
    widget.setZOrder(stored["z"].integer());
    widget.setTag(stored["tag"].integer(Node::kNoTag));
    // These three flags are stored in the negative, so that a layout without them gives a visible,
    // enabled and bright widget. Touch is the other way round and has to be asked for.
    widget.setVisible(!stored["hidden"].boolean());
    widget.setEnabled(!stored["disabled"].boolean());
    widget.setBright(!stored["dim"].boolean());
    widget.setTouchEnabled(stored["touch"].boolean());
    widget.setMargin(marginOf(stored["margin"]).value_or(Margin{}));
    readColor(widget, stored);
}

void read(Panel& panel, const Value& stored)
{
    const std::string& flow = stored["flow"].string();
    readSize(panel, stored);
    panel.setBackgroundColor(colorOf(stored["background"], kClear));
    panel.setBackgroundPicture(stored["picture"].string());
    panel.setSlice(marginOf(stored["slice"]));
    panel.setFlow(flow == "row" ? Flow::Row : flow == "column" ? Flow::Column : Flow::None);
    // Clipping is switched on here but never off, so a type that already clips is not changed by
    // an absent key.
    if (stored["clip"].boolean())
        panel.setClipping(true);
}

void read(ScrollPanel& scroller, const Value& stored)
{
    read(static_cast<Panel&>(scroller), stored);
    // In a ListView or PageView this size is provisional: their arrange() works it out again from
    // the children.
    scroller.setInnerSize(sizeOf(stored["inner"]));
    scroller.setBounces(!stored["no_bounce"].boolean());
    // Vertical is not set explicitly, because page views are read here too and an absent key must
    // not undo the horizontal direction from their constructor.
    if (stored["horizontal"].boolean())
        scroller.setDirection(ScrollDirection::Horizontal);
}

void read(ListView& list, const Value& stored)
{
    read(static_cast<ScrollPanel&>(list), stored);
    list.setItemMargin(stored["gap"].number());
    list.setItemGravity(gravityOf(stored["gravity"], Gravity::Centre));
}

void read(ImageView& image, const Value& stored)
{
    readSize(image, stored);
    image.setPicture(stored["picture"].string());
    image.setSlice(marginOf(stored["slice"]));
    image.setKeepsShape(stored["fit"].boolean());
    image.setFlipped(stored["flip_x"].boolean(), stored["flip_y"].boolean());
}

void read(Button& button, const Value& stored)
{
    readSize(button, stored);
    button.setPictures(stored["picture"].string(), stored["pressed"].string(), stored["off"].string());
    button.setSlice(marginOf(stored["slice"]));
    button.setFlipped(stored["flip_x"].boolean(), stored["flip_y"].boolean());
    button.setTitleLook(lookOf(stored));
    // On a button with a title the stored colour belongs to the text. readCommon has already given
    // it to the widget, so it moves to the title and the widget turns white, which leaves the
    // pictures untinted. The title is made opaque because readColor has already used the alpha as
    // a fallback for the opacity.
    if (!stored["text"].isNone()) {
        button.setTitle(stored["text"].string());
        button.setTitleColor(button.color().withAlpha(kOpaque));
        button.setColor(kWhite);
    }
}

void read(Label& label, const Value& stored)
{
    const float side = label.anchor().x;
    TextLook look = lookOf(stored);
    // Without a stored word the text follows the anchor: 0 aligns it left, 1 right, and anything
    // between centres it. This needs the anchor that readCommon has set.
    look.horizontal = alignOf(stored["align"], side == 0 ? Align::Start : side == 1 ? Align::End : Align::Centre);
    look.vertical = alignOf(stored["valign"], Align::Centre);
    label.setLook(std::move(look));
    readSize(label, stored);
    label.setText(stored["text"].string());
}

void read(TextField& field, const Value& stored)
{
    read(static_cast<Label&>(field), stored);
    field.setHint(stored["hint"].string());
    field.setMaxLength(stored["max_length"].integer());
}

void read(AtlasLabel& label, const Value& stored)
{
    const std::string& first = stored["first"].string();
    // Just the first byte of the stored string is used; without one the atlas begins at the digit
    // 0.
    label.setAtlas(stored["picture"].string(), sizeOf(stored["cell"]), first.empty() ? '0' : first.front());
    label.setText(stored["text"].string());
}

void read(BitmapLabel& label, const Value& stored)
{
    // The width serves as the limit for the text, and the stored height is ignored.
    label.setMaxWidth(sizeOf(stored["size"]).width);
    label.setFont(stored["font"].string());
    label.setText(stored["text"].string());
}

void read(LoadingBar& bar, const Value& stored)
{
    // Has to come before setPicture, which takes the picture's size if the bar is still 0 x 0.
    readSize(bar, stored);
    bar.setPicture(stored["picture"].string());
    bar.setSlice(marginOf(stored["slice"]));
    bar.setReversed(stored["reverse"].boolean());
    bar.setPercent(stored["percent"].integer(100));
}

void read(Slider& slider, const Value& stored)
{
    readSize(slider, stored);
    slider.setBarPicture(stored["picture"].string());
    slider.setSlice(marginOf(stored["slice"]).value_or(Margin{}));
    slider.setThumbPictures(stored["thumb"].string(), stored["pressed"].string());
    slider.setTrailPicture(stored["trail"].string(), stored["inset"].number());
    slider.setPercent(stored["percent"].integer());
}

template <class Kind>
Widget* build(const Value& stored)
{
    Kind* widget = make<Kind>();
    // Goes before read(), because a label looks at its anchor there and a button moves its colour
    // to the title.
    readCommon(*widget, stored);
    // The gravity of a list is that of its items.
    if constexpr (!std::is_same_v<Kind, ListView>)
        widget->setGravity(gravityOf(stored["gravity"], Gravity::Inherited));
    read(*widget, stored);
    return widget;
}

struct Builder {
    std::string_view kind;
    Widget* (*build)(const Value&);
};

// Page views have no read overload of their own; the call resolves to the one for ScrollPanel,
// their nearest base.
constexpr Builder kBuilders[] = {
    {"panel", build<Panel>},        {"scroll", build<ScrollPanel>}, {"list", build<ListView>},
    {"pages", build<PageView>},     {"image", build<ImageView>},    {"button", build<Button>},
    {"label", build<Label>},        {"field", build<TextField>},    {"atlas", build<AtlasLabel>},
    {"bitmap", build<BitmapLabel>}, {"bar", build<LoadingBar>},     {"slider", build<Slider>},
};

/// Appends the widgets to `made` in reading order; none when one is of no known kind.
Widget* buildTree(const Value& stored, std::vector<Widget*>& made)
{
    const auto builder = std::ranges::find(kBuilders, stored["kind"].string(), &Builder::kind);
    if (builder == std::end(kBuilders))
        return nullptr;
    // A widget is listed before its children are built, so the order is parent, first child, that
    // child's descendants, then the second child. The stored animations rely on this order through
    // install().
    Widget* widget = made.emplace_back(builder->build(stored));
    for (const Value& storedChild : stored["children"].array()) {
        Widget* child = buildTree(storedChild, made);
        // The failure passes up through all levels, so one unknown kind deep in the tree rejects
        // the whole layout.
        if (!child)
            return nullptr;
        widget->addChild(child);
    }
    // Runs after the children are added, because lists and pages measure them. The children have
    // been arranged by then in their own calls.
    widget->arrange();
    return widget;
}

} // namespace

Widget* loadLayout(std::string_view file)
{
    const Value layout = Files::instance().readJson(file);
    return layout.isNone() ? nullptr : buildLayout(file, layout);
}

Widget* buildLayout(std::string_view file, const Value& layout)
{
    std::vector<Widget*> widgets;
    Widget* root = buildTree(layout["root"], widgets);
    // The animations are installed only for a complete tree, and damaged ones reject the layout
    // even though its widgets could be built.
    if (root && LayoutAnimation::install(file, layout["animations"], widgets))
        return root;
    reportMiss("unreadable", file);
    return nullptr;
}

} // namespace engine::gui
