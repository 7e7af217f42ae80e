/*
 * Checks how EffectTable turns the bytes of an effect file into textures and rows. The first test
 * gives each field its own value, so that a wrong offset shows up as a wrong number; the second
 * covers files that are too short or have too many entries.
 */
#include "driver/stage.h"
#include "game/dig/effect/effect_file.h"
#include "game/dig/effect/effect_table.h"

#include <gtest/gtest.h>

namespace velorn {
namespace {

using engine::Point;
using File = test::EffectFile;

TEST(DigEffectTable, ReadsEachFieldFromItsPlace)
{
    File file;
    file.texture(0, "").texture(1, "glow.png");
    file.put(1, File::kTexture, 1).put(1, File::kSpread, 0.25f).put(1, File::kLifetime, 30).put(1, File::kDelay, 5);
    file.put(1, File::kCurve, 4).put(1, File::kScale, 1.5f).put(1, File::kScaleRandom, 0.5f);
    file.put(1, File::kMotion, 101).put(1, File::kAttack, 7).put(1, File::kHits, '\1').put(1, File::kSound, 29);
    // The frames are single bytes from 120 to 239, so 119 is the last one, right before the offset
    // field.
    file.put(1, File::kFront, '\1').put(1, File::kFrameDuration, -1).put(1, File::kFrames + 119, '\3');
    file.put(1, File::kOffset, Point{1, 2}).put(1, File::kVelocity, Point{3, 4});
    file.put(1, File::kAcceleration, Point{5, 6}).put(1, File::kRotation, 90.0f).put(1, File::kRotationRandom, 10.0f);
    file.put(1, File::kFlip, '\1');
    // Only the first byte of a flag counts, and a frame list that starts with its end is no animation.
    file.put(2, File::kHits, 0x01010100).put(2, File::kFrameDuration, 3).put(2, File::kFrames, char{100});

    const EffectTable table = EffectTable::read(file.bytes()).value();
    ASSERT_EQ(table.textures.size(), 2u);
    EXPECT_EQ(table.textures[0].file, "");
    // The folder and the ending are changed on reading, while an empty name stays empty.
    EXPECT_EQ(table.textures[1].file, "effect/glow.qvp");
    EXPECT_EQ(table.textures[1].blend, EffectBlend::Additive);

    const tagEffectparam& row = table.rows[1];
    // Nothing was written for the type: it is the number of the row.
    EXPECT_EQ(std::tie(row.type, row.texture, row.lifetime, row.startDelay), std::tuple(1, 1, 30, 5));
    EXPECT_EQ(std::tie(row.spread, row.scale, row.scaleRandom), std::tuple(0.25f, 1.5f, 0.5f));
    EXPECT_EQ(std::tie(row.scaleCurve, row.motion), std::tuple(ScaleCurve::PopIn, EffectMotion::Follow));
    EXPECT_EQ(std::tie(row.defaultAttack, row.sound, row.frameDuration, row.frames[119]), std::tuple(7, 29, -1, 3));
    EXPECT_EQ(std::tie(row.offset, row.velocity, row.acceleration), std::tuple(Point{1, 2}, Point{3, 4}, Point{5, 6}));
    EXPECT_EQ(std::tie(row.rotation, row.rotationRandom), std::tuple(90, 10));
    EXPECT_TRUE(row.hits && row.front && row.flip);
    // Stored low byte first, 0x01010100 begins with a 0, although the number as a whole is not
    // zero.
    EXPECT_FALSE(table.rows[2].hits);
    // The 100 in the first frame is the end mark, so the duration of 3 is dropped.
    EXPECT_EQ(table.rows[2].frameDuration, 0);
    // The file stops after row 2, but the table has all its rows; those not in the file have no
    // texture.
    EXPECT_EQ(table.rows[255].texture, tagEffectparam::kNone);
}

TEST(DigEffectTable, RefusesAFileThatIsCutShortAndIgnoresWhatIsTooMuch)
{
    File file;
    for (int texture = 0; texture < 300; ++texture)
        file.texture(0, "a.png");
    // Writing row 299 creates 300 rows, so textures and rows both exceed the 256 that are kept.
    const std::string bytes = file.put(299, File::kLifetime, 1).bytes();
    // The head, 300 textures and the end record: 4 + 301 x 68 = 20472.
    const std::size_t firstRow = 4 + 301 * 68;

    // Cuts the file to nothing, inside the first texture, one byte before the end of the end
    // record and one byte before the end of the first row.
    for (const std::size_t size : {std::size_t{0}, std::size_t{40}, firstRow - 1, firstRow + 275})
        EXPECT_FALSE(EffectTable::read(std::string_view(bytes).substr(0, size))) << size;
    const EffectTable table = EffectTable::read(bytes).value();
    EXPECT_EQ(table.textures.size(), 256u);
    EXPECT_EQ(table.rows.size(), 256u);
}

} // namespace
} // namespace velorn
