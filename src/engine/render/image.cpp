#include "engine/render/image.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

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

/// The width and height that a JPEG's frame header gives, read from the segments before the first scan: the decoder
/// would take memory for all of them before it looked at a single pixel.
std::optional<std::pair<int, int>> jpegSize(std::string_view bytes)
{
    constexpr unsigned char kMarker = 0xFF;
    constexpr unsigned char kStartOfScan = 0xDA;
    const auto byteAt = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto wordAt = [&](std::size_t at) { return byteAt(at) << 8 | byteAt(at + 1); };
    // Markers that stand alone, with no length after them: the restarts, and the padding marker.
    const auto standsAlone = [](unsigned char marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; };
    // The frame headers: every start of frame but the colour tables (C4), the arithmetic tables (CC) and C8.
    const auto isFrame = [](unsigned char marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };

    std::size_t at = kJpegSignature.size();
    while (at + 1 < bytes.size()) {
        if (byteAt(at) != kMarker)
            return std::nullopt;
        const unsigned char marker = byteAt(at + 1);
        at += 2;
        if (marker == kMarker) {
            --at;
            continue;
        }
        if (standsAlone(marker))
            continue;
        if (marker == kStartOfScan || at + 2 > bytes.size())
            return std::nullopt;
        const std::size_t length = wordAt(at);
        if (isFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 7 > bytes.size())
                return std::nullopt;
            return std::pair(wordAt(at + 5), wordAt(at + 3));
        }
        if (length < 2)
            return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

bool isJpegOfSaneSize(std::string_view bytes)
{
    const auto size = bytes.starts_with(kJpegSignature) ? jpegSize(bytes) : std::nullopt;
    return size && size->first > 0 && size->second > 0 && size->first <= Image::kMaxSide &&
           size->second <= Image::kMaxSide;
}

Surface loadSurface(std::string_view bytes)
{
    const bool known = isPngOfSaneSize(bytes) || isJpegOfSaneSize(bytes);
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
