#pragma once

#include <cairo.h>
#include <litehtml.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {
struct Image;
}

namespace host::web {

/// Measures and paints for the HTML library: with cairo, and in the game's one font.
class Painter final : public litehtml::document_container {
public:
    /// The content at an address; none when it is not there, or not yet.
    using Source = std::function<const std::string*(const std::string& address)>;

    Painter(std::string address, Source source, int width, int height);
    virtual ~Painter() = default;

    /// What the page's references count from.
    const std::string& baseAddress() const { return base_; }
    /// The rows from `top` down of a document that was laid out with this painter.
    engine::Image paint(litehtml::document& document, int top, int height);

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    struct Face;

    litehtml::uint_ptr create_font(const char* name, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "game"; }

    void load_image(const char* source, const char* base, bool) override { picture(source, base); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override;

    void set_base_url(const char* address) override;
    void import_css(std::string& text, const std::string& address, std::string& base) override;
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, width_, height_}; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    // There is no title bar, no pointer and no element of our own, and taps are the view's business.
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        return nullptr;
    }

    /// `base` is empty, or none, for a reference in the page itself.
    std::string addressOf(const std::string& reference, const char* base) const;
    /// None when it is not there or cannot be decoded.
    cairo_surface_t* picture(const std::string& reference, const char* base);
    void drawPicture(cairo_surface_t& surface, const litehtml::background_paint& background);

    std::string base_;
    Source source_;
    int width_;
    int height_;
    std::map<std::string, Surface> pictures_;
    std::set<std::string> importedSheets_;
    /// During paint().
    cairo_t* canvas_ = nullptr;
};

} // namespace host::web
