/*
 * Puts together the bytes of an effect file for tests: 4 bytes of head, texture records of 68
 * bytes, an end record of FF bytes and rows of 276 bytes. The setters return the object, so calls
 * can be chained, and bytes() joins the parts in file order.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace test {

/// An effect file, built field by field at the offsets of its format.
class EffectFile {
public:
    // Offsets within a row.
    static constexpr std::size_t kTexture = 36, kSpread = 72, kLifetime = 76, kDelay = 80, kCurve = 84, kScale = 88,
                                 kScaleRandom = 92, kMotion = 96, kAttack = 100, kHits = 104, kSound = 108,
                                 kFront = 112, kFrameDuration = 116, kFrames = 120, kOffset = 240, kVelocity = 248,
                                 kAcceleration = 256, kRotation = 264, kRotationRandom = 268, kFlip = 272;

    EffectFile& texture(int blend, std::string name)
    {
        // Cuts the name or pads it with zeros, so that with the blend number a record has 4 + 64 =
        // 68 bytes.
        name.resize(64);
        textures_.append(reinterpret_cast<const char*>(&blend), sizeof blend).append(name);
        return *this;
    }

    // The type of the value decides how many bytes are written: '\1' sets one, 1 sets four. Rows
    // up to the one asked for are created full of zeros; offset and size must stay within 276.
    template <class T>
    EffectFile& put(int row, std::size_t offset, T value)
    {
        if (std::ssize(rows_) <= row)
            rows_.resize(row + 1, std::string(276, '\0'));
        std::memcpy(&rows_[row][offset], &value, sizeof value);
        return *this;
    }

    std::string bytes() const
    {
        std::string file = "head" + textures_ + std::string(68, '\xFF');
        for (const std::string& row : rows_)
            file += row;
        return file;
    }

private:
    std::string textures_;
    std::vector<std::string> rows_;
};

} // namespace test
