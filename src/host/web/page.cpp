/*
 * Builds a litehtml tree from HTML, lays it out once at the view's width and answers questions
 * from the result. The constructor does the whole layout and then walks the tree to collect the
 * links with their boxes. Text, height, hit tests and painting afterwards read that finished
 * state, so a new width or a newly arrived resource takes a new Page.
 */
#include "host/web/page.h"

#include "game/tools/vn_string_tool.h"
#include "host/web/painter.h"

#include <algorithm>

namespace host::web {
namespace {

using Element = litehtml::element;

/// What the tags mean before a page says anything.
constexpr const char* kBaseStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form,
header, footer, main, nav, section, article, aside, figure { display: block; }
head, title, meta, link, base, style, script, template { display: none; }
img, br { display: inline-block; }
li { display: list-item; }
table { display: table; border-spacing: 2px; }
caption { display: table-caption; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 4px; vertical-align: middle; }

html { width: 100%; position: relative; color: #2B1D16; }
body { margin: 24px; }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin: 0.7em 0; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.25em; }
h3 { font-size: 1.1em; }
small { font-size: 0.9em; }
ul, ol, dd, blockquote { padding-left: 1.6em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
center, th, caption { text-align: center; }
pre { white-space: pre-wrap; }
hr { margin: 0.7em 0; border-top: 2px solid #C9A26B; }
a { color: #1C7A70; text-decoration: underline; }
u { text-decoration: underline; }
s, del { text-decoration: line-through; }
)";

/// Visits an element and what is shown below it, in reading order. `leave` comes after an element's children.
template <class Enter, class Leave>
void walk(Element& element, Enter enter, Leave leave)
{
    // Leaves out the whole subtree, so text and links inside a hidden element are not found
    // either.
    if (element.get_display() == litehtml::display_none || element.is_comment())
        return;
    enter(element);
    for (int index = 0; index < static_cast<int>(element.get_children_count()); ++index)
        walk(*element.get_child(index), enter, leave);
    leave(element);
}

bool runsInText(const Element& element)
{
    // An inline-block does not count, so in textOf() it gets a line of its own like a block.
    return element.get_display() == litehtml::display_inline || element.get_display() == litehtml::display_inline_text;
}

// Collects the words in reading order, with line breaks around whatever does not run in the text.
// "<p>a </p><p>b</p>" gives "a", then "a " for the space; the end of the first paragraph turns
// that space into a line break, the start of the second adds nothing more, and "b" follows.
std::string textOf(Element& root)
{
    std::string text;
    const auto separate = [&](char separator) {
        // A waiting space gives way to the new separator, and nothing is added at the start or
        // after a line break. Nested blocks therefore yield one break, not several, and runs of
        // spaces yield one space.
        if (text.ends_with(' '))
            text.pop_back();
        if (!text.empty() && !text.ends_with('\n'))
            text += separator;
    };
    const auto leave = [&](Element& element) {
        if (!runsInText(element))
            separate('\n');
    };
    const auto enter = [&](Element& element) {
        // A block is set off from what comes before it in the same way as from what comes after.
        leave(element);
        if (element.is_space())
            separate(' ');
        else if (element.get_display() == litehtml::display_inline_text)
            element.get_text(text);
    };
    walk(root, enter, leave);
    return velorn::VnStringTool::trim(text);
}

/// The boxes that make up an element: its own, or for one that runs in the text, those of what it holds.
void collectPlaces(Element& element, std::vector<engine::Rect>& places)
{
    // An inline element may be spread over several lines, where a single box would also cover text
    // that is not part of it, so its children are asked instead.
    if (element.get_display() == litehtml::display_inline) {
        for (int index = 0; index < static_cast<int>(element.get_children_count()); ++index)
            collectPlaces(*element.get_child(index), places);
    } else if (element.get_display() != litehtml::display_none && !element.skip()) {
        // The placement is the content alone; padding and border widen it to what the reader sees
        // as the box. Content at x 50 and 100 wide, with 8 of padding and 2 of border on each
        // side, becomes x 40 and 120 wide.
        litehtml::position box = element.get_placement();
        box += element.get_paddings();
        box += element.get_borders();
        places.push_back({static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                          static_cast<float>(box.height)});
    }
}

} // namespace

/// In the order of their need for one another.
struct Page::Document {
    Document(std::string address, Source source, int width, int height)
        : painter(std::move(address), std::move(source), width, height)
    {
        // The base style has to be in the context before the tree is created from it, which the
        // Page constructor does next.
        context.load_master_stylesheet(kBaseStyle);
    }

    // Members are destroyed in reverse, so the tree goes first, while the painter and the context
    // it was created with still exist.
    Painter painter;
    litehtml::context context;
    litehtml::document::ptr tree;
};

Page::Page(const std::string& html, std::string address, Source source, engine::Size view)
    : document_(std::make_unique<Document>(std::move(address), std::move(source), static_cast<int>(view.width),
                                           static_cast<int>(view.height)))
{
    document_->tree = litehtml::document::createFromUTF8(html.c_str(), &document_->painter, &document_->context);
    // Boxes get their places only here, so the links can be collected no earlier.
    document_->tree->render(static_cast<int>(view.width));

    const auto noteLink = [this](Element& element) {
        const char* reference = element.get_attr("href");
        // An "a" without an href leads nowhere and is not noted.
        if (!reference || std::string_view(element.get_tagName()) != "a")
            return;
        links_.push_back({reference, textOf(element), {}});
        collectPlaces(element, links_.back().places);
    };
    walk(*document_->tree->root(), noteLink, [](Element&) {});
}

Page::~Page() = default;

int Page::height() const
{
    return document_->tree->height();
}

const std::string& Page::baseAddress() const
{
    return document_->painter.baseAddress();
}

std::string Page::text() const
{
    return textOf(*document_->tree->root());
}

const Page::Link* Page::linkAt(engine::Point point) const
{
    // Each box is tested by itself, so the empty room beside a link that wraps onto a second line
    // is not a hit. Where boxes of two links overlap, the one earlier in the page wins.
    const auto found = std::ranges::find_if(links_, [point](const Link& link) {
        return std::ranges::any_of(link.places, [point](engine::Rect place) { return place.contains(point); });
    });
    // Points into links_, so it is valid only as long as this Page.
    return found != links_.end() ? &*found : nullptr;
}

engine::Image Page::paint(int top, int height) const
{
    return document_->painter.paint(*document_->tree, top, height);
}

} // namespace host::web
