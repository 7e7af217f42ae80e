/*
 * Encodes through libsndfile's virtual file into a string, then walks the finished Ogg pages to
 * zero their serial numbers. That second pass is what makes equal samples give equal bytes, and it
 * has to wait until the encoder is closed.
 */
#include "packer/sound/ogg.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace packer {
namespace {

/// The encoder keeps each write on the stack.
constexpr std::size_t kSamplesPerWrite = 4096;

sf_count_t lengthOf(void* file)
{
    return std::ssize(*static_cast<std::string*>(file));
}

sf_count_t append(const void* bytes, sf_count_t count, void* file)
{
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

/// The encoder gives the stream a random serial number, which every page repeats.
void clearSerialNumbers(std::string& file)
{
    constexpr long kSerialOffset = 14;
    constexpr long kFixedHeaderLength = 27;
    auto* page = reinterpret_cast<unsigned char*>(file.data());
    for (const unsigned char* end = page + file.size(); end - page >= kFixedHeaderLength;) {
        // The last byte of the fixed header counts the segment lengths that follow it, and their
        // sum is the body. Segments of 255, 255 and 10 give a header of 30 bytes and a body of
        // 520.
        const long headerLength = kFixedHeaderLength + page[kFixedHeaderLength - 1];
        const long bodyLength = std::accumulate(page + kFixedHeaderLength, page + headerLength, 0L);
        std::fill_n(page + kSerialOffset, 4, 0);
        ogg_page view{page, headerLength, page + headerLength, bodyLength};
        // The checksum covers the header too, so it is renewed after the serial number has
        // changed.
        ogg_page_checksum_set(&view);
        page += headerLength + bodyLength;
    }
}

} // namespace

std::string encodeOgg(const std::vector<float>& samples, int sampleRate)
{
    std::string file;
    SF_VIRTUAL_IO output{lengthOf, [](sf_count_t, int, void* file) { return lengthOf(file); },
                         [](void*, sf_count_t, void*) { return sf_count_t{0}; }, append, lengthOf};
    SF_INFO format{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* encoder = sf_open_virtual(&output, SFM_WRITE, &format, &file);
    bool written = encoder != nullptr;
    for (std::size_t i = 0; written && i < samples.size(); i += kSamplesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(kSamplesPerWrite, samples.size() - i));
        written = sf_write_float(encoder, &samples[i], count) == count;
    }
    // Closing writes out what the encoder still holds, so its result counts as well. It is also
    // closed after a failed write.
    if (!encoder || sf_close(encoder) != 0 || !written)
        throw std::runtime_error("cannot encode the sound");
    clearSerialNumbers(file);
    return file;
}

} // namespace packer
