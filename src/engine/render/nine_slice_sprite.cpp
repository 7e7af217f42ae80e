/*
 * Splits a picture into a three by three grid and draws each cell as a quad of its own, so that
 * with enough room the corners keep their size and the rest stretches. One helper finds the
 * borders along a single axis and runs once for the width and once for the height; the drawing
 * function then pairs both results cell by cell. The sprite merely hands its own state to that
 * free function.
 */
#include "engine/render/nine_slice_sprite.h"

#include "engine/render/graphics.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::size_t kSlices = 3;

/// The four borders of the three slices along one side, in the picture and on the screen.
struct Cuts {
    std::array<float, kSlices + 1> source;
    std::array<float, kSlices + 1> place;
};

Cuts cut(float pictureLength, float centreStart, float centreLength, float placeLength, bool flipped)
{
    // The clamps keep the borders in ascending order within the picture, even when the centre
    // reaches beyond it.
    const float before = std::clamp(centreStart, 0.0f, pictureLength);
    const float after = std::clamp(pictureLength - before - centreLength, 0.0f, pictureLength - before);
    // A picture 30 long with its centre from 10 to 20 has 10 before and 10 after. A place of 100
    // gives the borders 0, 10, 90, 100; a place of 10 halves both ends and gives 0, 5, 5, 10.
    const float shrink = before + after > placeLength ? placeLength / (before + after) : 1;
    Cuts cuts{{0, before, pictureLength - after, pictureLength},
              {0, before * shrink, placeLength - after * shrink, placeLength}};
    // Mirroring turns 0, 10, 90, 100 into 100, 90, 10, 0, so the slice lengths taken from these
    // borders become negative.
    if (flipped) {
        for (float& border : cuts.place)
            border = placeLength - border;
    }
    return cuts;
}

} // namespace

NineSliceSprite* NineSliceSprite::create(std::string_view file, Rect centre)
{
    auto* sprite = makeInitialised<NineSliceSprite>(&Sprite::load, file);
    if (sprite)
        sprite->setCentre(centre);
    return sprite;
}

void NineSliceSprite::draw()
{
    drawNineSlices(material(), size(), textureRect(), centre_, shownColor(), isFlippedX(), isFlippedY());
}

void drawNineSlices(const Material& material, Size room, Rect picture, Rect centre, Color color, bool flipX, bool flipY)
{
    if (!material.texture || picture.width <= 0 || picture.height <= 0 || room.width <= 0 || room.height <= 0)
        return;

    const Size third = picture.size() * (1.0f / kSlices);
    // A centre with just one side at zero is kept as it is.
    const Rect middle = centre.size() == Size{} ? Rect::of({third.width, third.height}, third) : centre;
    const Cuts across = cut(picture.width, middle.x, middle.width, room.width, flipX);
    const Cuts down = cut(picture.height, middle.y, middle.height, room.height, flipY);
    for (std::size_t row = 0; row < kSlices; ++row) {
        for (std::size_t column = 0; column < kSlices; ++column) {
            // Rows are counted from the top but the room from its bottom, hence the subtraction
            // from the height.
            const Rect place{across.place[column], room.height - down.place[row + 1],
                             across.place[column + 1] - across.place[column], down.place[row + 1] - down.place[row]};
            const Rect source{picture.x + across.source[column], picture.y + down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]};
            Graphics::instance().drawQuad(material, place, source, color);
        }
    }
}

} // namespace engine
