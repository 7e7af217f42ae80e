/*
 * Answers the HTML library's questions about fonts, pictures, style sheets and screen size during
 * layout, and draws the document with cairo when paint() is called. The drawing callbacks need
 * `canvas_`, which is set only while paint() runs; the measuring ones do without it. Fonts pass
 * through the library as handles to a Face, which keeps its glyphs as masks. Pictures and sheets
 * are fetched through `source_` by resolved address, and decoded pictures are kept for the
 * painter's life.
 */
#include "host/web/painter.h"

#include "engine/render/image.h"
#include "engine/text/font.h"
#include "game/tools/vn_string_tool.h"
#include "host/view/look.h"
#include "host/web/address.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace host::web {
namespace {

using litehtml::position;

constexpr int kDefaultFontSize = 26;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr double kRuleWidth = 2;
constexpr double kQuarterTurn = std::numbers::pi / 2;

void setColor(cairo_t* canvas, const litehtml::web_color& color)
{
    constexpr double kFull = engine::kOpaque;
    cairo_set_source_rgba(canvas, color.red / kFull, color.green / kFull, color.blue / kFull, color.alpha / kFull);
}

/// Adds the outline of a box, with its corners' radii less `inset`, to the path.
void traceBox(cairo_t* canvas, const position& box, const litehtml::border_radiuses& radii, int inset = 0)
{
    // Half the shorter side, so that corners cannot overlap: a 40 by 20 box with radius 50 gets
    // 10. Thick borders can leave an inner box of negative size, and std::clamp needs an upper
    // bound of at least 0.
    const int largest = std::max(0, std::min(box.width, box.height) / 2);
    int quarter = 0;
    const auto corner = [&](int radius, int x, int y, int inwardX, int inwardY) {
        radius = std::clamp(radius - inset, 0, largest);
        // Angles grow clockwise, as y points down, so quarter 0 is the bottom right corner and the
        // calls below must keep their order. A radius of 0 still adds the corner's point.
        cairo_arc(canvas, x + inwardX * radius, y + inwardY * radius, radius, quarter * kQuarterTurn,
                  (quarter + 1) * kQuarterTurn);
        ++quarter;
    };
    // Without this, a line would join the first arc to an outline already in the path, as when
    // draw_borders() traces two.
    cairo_new_sub_path(canvas);
    corner(radii.bottom_right_x, box.right(), box.bottom(), -1, -1);
    corner(radii.bottom_left_x, box.left(), box.bottom(), 1, -1);
    corner(radii.top_left_x, box.left(), box.top(), 1, 1);
    corner(radii.top_right_x, box.right(), box.top(), -1, 1);
    cairo_close_path(canvas);
}

void clipTo(cairo_t* canvas, const position& box, const litehtml::border_radiuses& radii = {})
{
    traceBox(canvas, box, radii);
    cairo_clip(canvas);
}

/// A new surface whose rows are filled by `pixelAt(x, y)`.
template <class Pixel, class Function>
cairo_surface_t* makeSurface(cairo_format_t format, int width, int height, Function pixelAt)
{
    // The caller owns the result. Rows are stepped by cairo's stride, which can exceed the width:
    // an A8 row of 5 pixels takes 8 bytes. A failed surface has no data, so the loop is skipped.
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    for (int y = 0; rows && y < height; ++y, rows += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < width; ++x)
            reinterpret_cast<Pixel*>(rows)[x] = pixelAt(x, y);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

// What a font handle points to. A mask holds coverage without colour, so one per character serves
// text of every colour at this size.
struct Painter::Face {
    engine::Font* font;
    int size;
    unsigned decoration;
    std::map<char32_t, Surface> masks;

    void draw(cairo_t* canvas, char32_t character, double x, double baseline)
    {
        const engine::Font::Glyph& glyph = font->glyph(character, size);
        auto mask = masks.find(character);
        if (mask == masks.end()) {
            const auto coverage = [&](int column, int row) { return glyph.coverage[row * glyph.width + column]; };
            auto* surface = makeSurface<std::uint8_t>(CAIRO_FORMAT_A8, glyph.width, glyph.height, coverage);
            mask = masks.try_emplace(character, surface, cairo_surface_destroy).first;
        }
        // The canvas's current source shows through the mask, so the colour must be set before.
        // `glyph.top` counts upwards from the baseline, hence the minus.
        cairo_mask_surface(canvas, mask->second.get(), x + glyph.left, baseline - glyph.top);
    }
};

Painter::Painter(std::string address, Source source, int width, int height)
    : base_(std::move(address)), source_(std::move(source)), width_(width), height_(height)
{
}

engine::Image Painter::paint(litehtml::document& document, int top, int height)
{
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height), cairo_surface_destroy);
    canvas_ = cairo_create(surface.get());
    setColor(canvas_, {look::kParchment.r, look::kParchment.g, look::kParchment.b});
    cairo_paint(canvas_);
    // Brings row `top` of the document to row 0 of the surface: with `top` 512, row 600 is drawn
    // at 88. `rows` lets the library pass over elements outside the strip.
    cairo_translate(canvas_, 0, -top);
    const position rows(0, top, width_, height);
    document.draw(0, 0, 0, &rows);
    cairo_destroy(std::exchange(canvas_, nullptr));
    // Pending drawing must reach memory before the pixels are read. RGB24 also takes 32 bits a
    // pixel, so the rows are read as 32-bit words.
    cairo_surface_flush(surface.get());

    engine::Image image = engine::Image::filled(width_, height, engine::kWhite);
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; row && y < height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < width_; ++x)
            image.at(x, y) = engine::Color::hex(reinterpret_cast<const std::uint32_t*>(row)[x]);
    }
    return image;
}

litehtml::uint_ptr Painter::create_font(const char*, int size, int, litehtml::font_style, unsigned decoration,
                                        litehtml::font_metrics* metrics)
{
    size = std::clamp(size, 1, engine::Font::kMaxSize);
    metrics->height = engine::Font::lineHeight(size);
    metrics->ascent = engine::Font::baseline(size);
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = size / 2;
    // Spaces need drawing only when a line is to run along them.
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    return reinterpret_cast<litehtml::uint_ptr>(new Face{engine::Font::load(look::kFont), size, decoration});
}

void Painter::delete_font(litehtml::uint_ptr font)
{
    delete reinterpret_cast<Face*>(font);
}

int Painter::text_width(const char* text, litehtml::uint_ptr font)
{
    const Face& face = *reinterpret_cast<Face*>(font);
    return face.font ? static_cast<int>(face.font->measure(text, face.size)) : 0;
}

void Painter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                        const position& place)
{
    auto* face = reinterpret_cast<Face*>(font);
    if (!face || !face->font)
        return;
    setColor(canvas_, color);
    // The same baseline that create_font() reported as the ascent, so glyphs sit where the layout
    // expects them.
    const int baseline = place.y + engine::Font::baseline(face->size);
    double x = place.x;
    for (const char32_t character : velorn::VnStringTool::codePoints(text)) {
        face->draw(canvas_, character, x, baseline);
        x += face->font->advance(character, face->size);
    }
    // `x` is now the end of the text, so the rules span its full advance, spaces included. Without
    // a decoration the path is empty and the fill draws nothing.
    if (face->decoration & litehtml::font_decoration_underline)
        cairo_rectangle(canvas_, place.x, baseline + 2 * kRuleWidth, x - place.x, kRuleWidth);
    if (face->decoration & litehtml::font_decoration_linethrough)
        cairo_rectangle(canvas_, place.x, baseline - face->size / 3.0, x - place.x, kRuleWidth);
    cairo_fill(canvas_);
}

int Painter::pt_to_px(int points) const
{
    // 12 points give 12 * 96 / 72 = 16 pixels; 10 give 13, the fraction being dropped. The product
    // is taken in 64 bits so that it cannot overflow.
    return static_cast<int>(std::int64_t{points} * kDotsPerInch / kPointsPerInch);
}

int Painter::get_default_font_size() const
{
    return kDefaultFontSize;
}

void Painter::get_image_size(const char* source, const char* base, litehtml::size& size)
{
    cairo_surface_t* surface = picture(source, base);
    size.width = surface ? cairo_image_surface_get_width(surface) : 0;
    size.height = surface ? cairo_image_surface_get_height(surface) : 0;
}

void Painter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    // Numbers come as text, so what is left is a bullet.
    const position& box = marker.pos;
    setColor(canvas_, marker.color);
    cairo_arc(canvas_, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0, 4 * kQuarterTurn);
    cairo_fill(canvas_);
}

void Painter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background)
{
    cairo_save(canvas_);
    // The two clips intersect: the rounded border box, then the part to be painted. The root skips
    // both, so its colour also fills the canvas beyond its own box.
    if (!background.is_root) {
        clipTo(canvas_, background.border_box, background.border_radius);
        clipTo(canvas_, background.clip_box);
    }
    setColor(canvas_, background.color);
    cairo_paint(canvas_);
    if (!background.image.empty() && background.image_size.width > 0 && background.image_size.height > 0) {
        if (cairo_surface_t* surface = picture(background.image, background.baseurl.c_str()))
            drawPicture(*surface, background);
    }
    cairo_restore(canvas_);
}

// Changes the clip and the transform without undoing them, so it must run between the save and
// restore of draw_background(). The clips come before the scaling because their boxes are in page
// pixels.
void Painter::drawPicture(cairo_surface_t& surface, const litehtml::background_paint& background)
{
    using namespace litehtml;
    const position place(background.position_x, background.position_y, background.image_size.width,
                         background.image_size.height);
    const position& box = background.clip_box;
    // repeat_x keeps the tile's rows and takes the box's width: a tile 20 high in a box 300 wide
    // fills a stripe of 300 by 20. Repeating both ways needs no further clip.
    if (background.repeat == background_repeat_no_repeat)
        clipTo(canvas_, place);
    else if (background.repeat == background_repeat_repeat_x)
        clipTo(canvas_, {box.x, place.y, box.width, place.height});
    else if (background.repeat == background_repeat_repeat_y)
        clipTo(canvas_, {place.x, box.y, place.width, box.height});

    cairo_translate(canvas_, place.x, place.y);
    cairo_scale(canvas_, static_cast<double>(place.width) / cairo_image_surface_get_width(&surface),
                static_cast<double>(place.height) / cairo_image_surface_get_height(&surface));
    cairo_set_source_surface(canvas_, &surface, 0, 0);
    const bool repeats = background.repeat != background_repeat_no_repeat;
    // Padding keeps the edges of a scaled picture from blending with the transparency around it;
    // the clip to `place` hides the padding itself.
    cairo_pattern_set_extend(cairo_get_source(canvas_), repeats ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_paint(canvas_);
}

void Painter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const position& place, bool)
{
    const auto widthOf = [](const litehtml::border& side) {
        return side.style > litehtml::border_style_hidden ? side.width : 0;
    };
    const int left = widthOf(borders.left);
    const int top = widthOf(borders.top);
    const int right = widthOf(borders.right);
    const int bottom = widthOf(borders.bottom);
    if (left + top + right + bottom == 0)
        return;

    // Every style is drawn solid. The ring between the two outlines is painted side by side, top and bottom last, since
    // those take the rounded corners.
    cairo_save(canvas_);
    cairo_set_fill_rule(canvas_, CAIRO_FILL_RULE_EVEN_ODD);
    traceBox(canvas_, place, borders.radius);
    const position inner(place.x + left, place.y + top, place.width - left - right, place.height - top - bottom);
    // The inner radius shrinks by the widest side: with radius 10 and sides of 4 it is 6. The
    // even-odd rule must be set before the clip is made, and leaves out what both outlines
    // enclose.
    traceBox(canvas_, inner, borders.radius, std::max({left, top, right, bottom}));
    cairo_clip(canvas_);

    const auto paintSide = [this](int width, const litehtml::web_color& color, const position& band) {
        setColor(canvas_, color);
        if (width > 0)
            cairo_rectangle(canvas_, band.x, band.y, band.width, band.height);
        cairo_fill(canvas_);
    };
    const litehtml::border_radiuses& radii = borders.radius;
    // A band as deep as the corner radius gives the whole curve the top or bottom colour: a top of
    // 4 with radius 10 paints 10 rows, and the clip hides what lies within the inner outline.
    const int topBand = std::max({top, radii.top_left_x, radii.top_right_x});
    const int bottomBand = std::max({bottom, radii.bottom_left_x, radii.bottom_right_x});
    paintSide(left, borders.left.color, {place.x, place.y, left, place.height});
    paintSide(right, borders.right.color, {inner.right(), place.y, right, place.height});
    paintSide(top, borders.top.color, {place.x, place.y, place.width, topBand});
    paintSide(bottom, borders.bottom.color, {place.x, place.bottom() - bottomBand, place.width, bottomBand});
    cairo_restore(canvas_);
}

void Painter::set_clip(const position& place, const litehtml::border_radiuses& radii, bool, bool)
{
    // Paired with the restore in del_clip(), so clips nest and come off in reverse order.
    cairo_save(canvas_);
    clipTo(canvas_, place, radii);
}

void Painter::del_clip()
{
    cairo_restore(canvas_);
}

void Painter::set_base_url(const char* address)
{
    if (address)
        base_ = resolve(base_, address);
}

void Painter::import_css(std::string& text, const std::string& address, std::string& base)
{
    // `base` is set even when no sheet is found; `text` is then left alone. The source is asked
    // first, so a sheet that is not there yet is not counted as imported.
    base = addressOf(address, base.c_str());
    // Each sheet counts once, or one that imports itself would never end.
    if (const std::string* sheet = source_(base); sheet && importedSheets_.insert(base).second)
        text = *sheet;
}

void Painter::get_media_features(litehtml::media_features& media) const
{
    constexpr int kBitsPerChannel = 8;
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = height_;
    media.color = kBitsPerChannel;
    media.resolution = kDotsPerInch;
}

std::string Painter::addressOf(const std::string& reference, const char* base) const
{
    return resolve(base && *base ? base : base_, reference);
}

cairo_surface_t* Painter::picture(const std::string& reference, const char* base)
{
    if (reference.empty())
        return nullptr;
    // The empty entry goes in before the fetch, so a failure is remembered too and the source is
    // asked once per address. `pictures_` owns the surface; callers must not destroy it.
    const auto [entry, isNew] = pictures_.try_emplace(addressOf(reference, base), nullptr, cairo_surface_destroy);
    const std::string* bytes = isNew ? source_(entry->first) : nullptr;
    if (const auto image = bytes ? engine::Image::decode(*bytes) : std::nullopt) {
        entry->second.reset(
            makeSurface<std::uint32_t>(CAIRO_FORMAT_ARGB32, image->width, image->height, [&](int x, int y) {
                // ARGB32 wants colours already multiplied by alpha, in one word with alpha on top:
                // full red at alpha 128 becomes 0x80800000. Alpha is widened first, since shifted
                // as an int it could reach the sign bit.
                const engine::Color color = engine::premultiplied(image->at(x, y));
                return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
            }));
    }
    return entry->second.get();
}

} // namespace host::web
