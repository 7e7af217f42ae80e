#include "engine/render/image.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;

/// Looks at the header first, so that a damaged size does not ask for gigabytes.
bool isPngOfSaneSize(std::string_view bytes)
{
    const auto side = [bytes](std::size_t offset) {
        std::uint32_t stored = 0;
        std::memcpy(&stored, bytes.data() + offset, sizeof stored);
        return SDL_SwapBE32(stored);
    };
    return bytes.starts_with(kPngSignature) && bytes.size() >= kPngHeightOffset + sizeof(std::uint32_t) &&
           side(kPngWidthOffset) <= Image::kMaxSide && side(kPngHeightOffset) <= Image::kMaxSide;
}

Surface loadSurface(std::string_view bytes)
{
    const bool known = isPngOfSaneSize(bytes) || bytes.starts_with(kJpegSignature);
    if (!known || bytes.size() > std::numeric_limits<int>::max())
        return {nullptr, SDL_FreeSurface};
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface};
}

} // namespace

Image Image::filled(int width, int height, Color color)
{
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    Surface surface = loadSurface(bytes);
    if (!surface || surface->w > kMaxSide || surface->h > kMaxSide)
        return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Rows of four-byte pixels are never padded.
    const auto* first = static_cast<const Color*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
}

bool Image::savePng(const std::string& path) const
{
    constexpr int kPixelBytes = sizeof(Color);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             kPixelBytes * 8, width * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
