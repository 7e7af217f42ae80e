/*
 * Draws SVG documents with librsvg onto one Cairo surface and encodes the result as PNG or JPEG
 * through GdkPixbuf. rasterise() owns the surface and hands the layers to draw() in list order, so
 * later ones cover earlier ones. straightPixels() then turns the finished surface into the byte
 * layout that GdkPixbuf takes. The C resources sit in Owned pointers, so a throw part-way still
 * releases them.
 */
#include "packer/art/raster.h"

#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace packer {
namespace {

template <auto kRelease>
struct Releaser {
    void operator()(auto* resource) const { kRelease(resource); }
};
template <typename T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

void throwIfSet(GError* error)
{
    // Takes ownership of the error; its message is copied into the exception before the GError is
    // freed. A null error does nothing.
    if (const Owned<GError, g_error_free> owned{error})
        throw std::runtime_error(owned->message);
}

void draw(cairo_t* canvas, const PlacedSvg& layer)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(layer.svg.data()), layer.svg.size(), &error));
    throwIfSet(error);
    const RsvgRectangle viewport{layer.x, layer.y, layer.width, layer.height};
    cairo_save(canvas);
    cairo_rectangle(canvas, layer.x, layer.y, layer.width, layer.height);
    cairo_clip(canvas);
    rsvg_handle_render_document(document.get(), canvas, &viewport, &error);
    // Restored before the error is checked, so a failed drawing does not leave its clip on the
    // canvas.
    cairo_restore(canvas);
    throwIfSet(error);
}

/// Cairo keeps premultiplied words; image files hold straight bytes.
std::vector<guchar> straightPixels(cairo_surface_t* surface, std::size_t count, bool withAlpha)
{
    cairo_surface_flush(surface);
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<guchar> bytes(count * (withAlpha ? 4 : 3));
    guchar* next = bytes.data();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t alpha = words[i] >> 24;
        // Red, green, blue. Dividing by alpha undoes the premultiplying, and half of alpha is
        // added for rounding: alpha 128 with channel 64 gives (16320 + 64) / 128 = 128. Alpha 0 is
        // kept out of the division.
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = words[i] >> shift & 0xFF;
            *next++ = static_cast<guchar>(alpha == 0 || alpha == 255 ? channel : (channel * 255 + alpha / 2) / alpha);
        }
        if (withAlpha)
            *next++ = static_cast<guchar>(alpha);
    }
    return bytes;
}

} // namespace

std::string rasterise(int width, int height, const std::vector<PlacedSvg>& layers, ImageFormat format)
{
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the image is too large");
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    for (const PlacedSvg& layer : layers)
        draw(canvas.get(), layer);

    const bool png = format == ImageFormat::Png;
    // GdkPixbuf does not copy these bytes, so the vector has to outlive the image. Being declared
    // first, it is destroyed later.
    const std::vector<guchar> pixels = straightPixels(surface.get(), static_cast<std::size_t>(width) * height, png);
    const Owned<GdkPixbuf, g_object_unref> image(gdk_pixbuf_new_from_data(
        pixels.data(), GDK_COLORSPACE_RGB, png, 8, width, height, width * (png ? 4 : 3), nullptr, nullptr));

    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(image.get(), &buffer, &size, png ? "png" : "jpeg", &error,
                              png ? "compression" : "quality", png ? "3" : "92", nullptr);
    const Owned<gchar, g_free> file(buffer);
    throwIfSet(error);
    return {file.get(), size};
}

} // namespace packer
