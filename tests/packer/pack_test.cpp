/*
 * Runs the packer on small sources and checks what it leaves on disk. A shared fixture writes the
 * sources below content/ in a temporary directory, packs them, and reads back loose files under
 * app/ and zips and version files under www/. Some tests change files and pack again into the same
 * output, so the order of their runs matters. The expression language is tested alone, without the
 * fixture.
 */
#include "common/asset_packages.h"
#include "common/stored_file.h"
#include "driver/stage.h"
#include "driver/temporary_directory.h"
#include "engine/io/files.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/text/bitmap_font.h"
#include "packer/art/expression.h"
#include "packer/pack_writer.h"
#include "packer/source.h"

#include <gmock/gmock.h>
#include <sndfile.h>
#include <unzip.h>

#include <filesystem>

namespace packer {
namespace {

using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

std::string art(const std::string& body)
{
    return "<svg dir='dig'>\n" + body + "</svg>";
}

class Packer : public testing::Test {
protected:
    void source(const std::string& name, const std::string& text) { root.write("content/" + name, text); }

    PackResult pack(const std::string& output = "pack", const std::string& cache = "")
    {
        return writePack({path("content"), path(output), cache.empty() ? "" : path(cache), 2});
    }

    std::string path(const std::string& name) const { return root.path() + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    std::string resource(const std::string& name) const
    {
        return common::decodeResource(readFile(path("pack/app/" + name))).value();
    }
    engine::Image picture(const std::string& name) const { return engine::Image::decode(resource(name)).value(); }

    std::vector<float> samples(const std::string& name) const
    {
        SF_INFO info{};
        SNDFILE* file = sf_open(path("pack/app/" + name).c_str(), SFM_READ, &info);
        std::vector<float> all(info.frames);
        // sf_read_float counts single samples and not frames, so this reads the whole of a mono
        // sound. The resize drops whatever part was not filled.
        all.resize(sf_read_float(file, all.data(), info.frames));
        sf_close(file);
        return all;
    }

    std::map<std::string, std::string> unzipped(const std::string& package) const
    {
        std::map<std::string, std::string> entries;
        unzFile zip = unzOpen(path("pack/www/" + package + ".android.zip").c_str());
        for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
            unz_file_info info{};
            char name[256] = {};
            unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
            std::string& bytes = entries[name] = std::string(info.uncompressed_size, '\0');
            unzOpenCurrentFile(zip);
            unzReadCurrentFile(zip, bytes.data(), bytes.size());
            // Closing reports a CRC mismatch once an entry has been read to its end, so this also
            // checks the bytes.
            EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK);
        }
        unzClose(zip);
        return entries;
    }

    test::TemporaryDirectory root;
};

TEST_F(Packer, WritesOnlyWhatChangedAndRemovesWhatIsGone)
{
    source("files/dig/deep/a.txt", "a");
    source("files/map/b.txt", "b");
    ASSERT_THAT(pack().errors, IsEmpty());
    EXPECT_EQ(pack().written, 0);
    const std::string digVersion = readFile(path("pack/www/dig.android.v"));
    const std::string mapVersion = readFile(path("pack/www/map.android.v"));

    source("files/dig/deep/a.txt", "changed");
    EXPECT_EQ(pack().written, 3) << "the file, its package and the package's version";
    EXPECT_NE(readFile(path("pack/www/dig.android.v")), digVersion);
    EXPECT_EQ(readFile(path("pack/www/map.android.v")), mapVersion);

    // This deletes an output and keeps its source. Only the loose file is written again, as its
    // zip and version still match.
    std::filesystem::remove(path("pack/app/map/b.txt"));
    EXPECT_EQ(pack().written, 1);

    // Now the source goes. The emptied folder disappears too without adding to the count, and the
    // zip stays with a single entry.
    std::filesystem::remove(path("content/files/dig/deep/a.txt"));
    EXPECT_EQ(pack().removed, 1);
    EXPECT_FALSE(exists("pack/app/dig"));
    EXPECT_EQ(unzipped("dig").size(), 1u);
}

TEST_F(Packer, APackageHoldsItsOwnFolderAsStored)
{
    source("files/dig/deep/a.qvd", "table");
    // This name also begins with dig, so choosing files by bare prefix would put it into the dig
    // zip.
    source("files/dig_layout/b.txt", "b");
    ASSERT_THAT(pack().errors, IsEmpty());

    using testing::Pair;
    EXPECT_THAT(unzipped("dig"), ElementsAre(Pair("dig/", ""), Pair("dig/deep/", ""),
                                             Pair("dig/deep/a.qvd", common::encodeResource("table").value())));
    ASSERT_EQ(common::assetPackageNames().size(), 85u);
    EXPECT_EQ(common::assetPackageNames()[25], "repo");
    for (const std::string& package : common::assetPackageNames())
        EXPECT_TRUE(unzipped(package).contains(package + "/")) << package;
}

TEST_F(Packer, TheSameSourcesGiveTheSameBytesWithOrWithoutTheCache)
{
    source("art/a.svg", art("<picture name='a' size='9 9'><circle c='4 4 rand(1)*4' fill='#F00'/></picture>"));
    source("sounds/a.score", "effect dig/a\n noise: 9000");
    // The first run fills the cache, the second builds a new output with it, and the third makes
    // everything anew. Values from rand() and noise must come out equal in all three.
    ASSERT_THAT(pack("pack", "cache").errors, IsEmpty());
    ASSERT_THAT(pack("cached", "cache").errors, IsEmpty());
    ASSERT_THAT(pack("fresh").errors, IsEmpty());
    const std::string zip = readFile(path("pack/www/dig.android.zip"));
    EXPECT_TRUE(zip == readFile(path("cached/www/dig.android.zip")));
    EXPECT_TRUE(zip == readFile(path("fresh/www/dig.android.zip")));

    const std::string sound = readFile(path("pack/app/dig/a.ogg"));
    // The cache still holds the earlier sound, so a lookup that ignored the new option would give
    // the old bytes.
    source("sounds/a.score", "effect dig/a\n noise lowpass=900: 9000");
    ASSERT_THAT(pack("pack", "cache").errors, IsEmpty());
    EXPECT_FALSE(sound == readFile(path("pack/app/dig/a.ogg")));
}

TEST_F(Packer, AFaultFailsTheRunWithItsFileAndLine)
{
    struct Case {
        std::string file, text, error;
    };
    const auto inPicture = [](const std::string& body) {
        return art("<picture name='a' size='8 8'>\n" + body + "</picture>");
    };
    const Case cases[] = {
        {"messages/z.yaml", "A: a\nTAKEN: b", "z.yaml:2: TAKEN is already at"},
        {"messages/z.yaml", "A: a\nB: [b]", "z.yaml:2: B is not a text"},
        {"messages/z.yaml", "A: a\nB: \"b\nC: c: c", "z.yaml:3"},
        {"art/z.svg", inPicture("<rect>"), "z.svg:3"},
        {"art/z.svg", inPicture("<rect fill='glod'/>"), "z.svg:3: nothing is called 'glod'"},
        {"art/z.svg", inPicture("<gme/>"), "z.svg:3: there is no part 'gme'"},
        {"art/z.svg", inPicture("<circle c='1 2'/>"), "z.svg:3: expected 3 numbers"},
        {"art/z.svg", inPicture("<let c='dark(c)'/><rect fill='c'/>"), "is not a colour"},
        {"art/z.svg", inPicture("<table>\na b\n1 2\n3\n</table>"), "z.svg:6: expected 2 columns"},
        {"art/z.svg", art("<part name='p'><p/></part><picture name='a' size='1 1'><p/></picture>"), "without end"},
        {"art/z.svg", art("<part name='p'/><picture name='a' size='1 1'><p q='1'/></picture>"), "no parameter 'q'"},
        {"art/z.svg", art("<picture name='a' for='i=1..2' size='1 1'/>"), "z.svg:2: dig/a.qvp is already made"},
        {"art/z.svg", art("<picture name='../../a' size='1 1'/>"), "not a plain relative path"},
        {"art/z.svg", art("<picture name='a'/>"), "z.svg:2: a picture needs a size"},
        {"dig/enemies.yaml", "animations:\n  a: 0:2 16:2", "enemies.yaml:2: \"16:2\" is not CELL:FRAMES"},
        {"dig/enemies.yaml", "enemies:\n- script:\n  - pause 1\n  - hurt, attack up", "enemies.yaml:4: no attack"},
        {"dig/enemies.yaml", "enemies:\n- {id: 1, picture: ogre}", "enemies.yaml:2: there is no picture enemy/ogre"},
        {"sounds/z.score", "effect a\n  tuba: c4", "z.score:2: 'tuba'"},
        {"sounds/z.score", "effect a\n  sine: h4", "z.score:2"},
        {"sounds/z.score", "music a bar=4\n  sine: c4:3 | c4", "z.score:2: a bar line after 3 steps"},
        {"sounds/z.score", "phrase p: $p\neffect a\n  sine: $p", "z.score:3: the phrase $p"},
    };
    source("messages/a.yaml", "TAKEN: a");
    for (const Case& fault : cases) {
        source(fault.file, fault.text);
        // A single matcher asks for exactly one error, so a fault may not set off further ones.
        EXPECT_THAT(pack().errors, ElementsAre(HasSubstr(fault.error))) << fault.text;
        std::filesystem::remove(path("content/" + fault.file));
    }
    EXPECT_FALSE(exists("pack"));
}

TEST_F(Packer, MergesMessagesAndMakesSpeechOneWord)
{
    source("messages/a.yaml", "B: \"two\\nlines\"");
    source("messages/b.yaml", "A: 007");
    source("stories/one.story", "// a | b\n>Odo | Well, dig\n#END");
    ASSERT_THAT(pack().errors, IsEmpty());
    EXPECT_EQ(resource("sysm/sysm.qvs"), R"({"A":"007","B":"two\nlines"})");
    // The comment line passes unchanged. In the speech the bar goes and leaves both its spaces,
    // the comma becomes U+201A and the space after it U+00A0. The last line gains its newline.
    EXPECT_EQ(resource("demo/script/one.qvc"), "// a | b\n>Odo  Well\u201A\u00A0dig\n#END\n");
}

TEST_F(Packer, DrawsAFamilyFromAPartInAnotherFile)
{
    // The rows make p02 and p03, 20 and 30 wide. The tile covers x 0 to 10 and y 10 to 20. Only n
    // = 3 passes the `if`, and its inner box starts at x = 4, so x = 1 shows the face, x = 6 the
    // red and x = 15 nothing.
    source("art/a.svg", art(R"(<picture name="p{n:02}" size="n*10 20">
        <table>n tint
               2 #F00
               3 #00F</table>
        <tile face="{tint}" at="0 10"><rect if="n > 2" fill="#F00" box="4 -10 99 99"/></tile></picture>
        <picture name="/www/b.jpg" size="16 16"><rect fill="#FFF"/></picture>)"));
    source("art/b.svg", art(R"(<part name="tile" face=""><rect box="0 0 10 10" fill="face"><slot/></rect></part>)"));
    ASSERT_THAT(pack().errors, IsEmpty());

    EXPECT_EQ(picture("dig/p02.qvp").at(1, 15), kRed);
    const engine::Image third = picture("dig/p03.qvp");
    EXPECT_EQ(third.width, 30);
    EXPECT_EQ(third.at(1, 15), kBlue);
    EXPECT_EQ(third.at(6, 15), kRed);
    EXPECT_EQ(third.at(15, 15).a, 0) << "what is inside a shape is clipped to it";
    EXPECT_TRUE(readFile(path("pack/www/b.jpg")).starts_with("\xFF\xD8"));
}

TEST_F(Packer, MirrorsOutlinesAndKeepsAlphaStraight)
{
    source("art/a.svg", art(R"(<picture name="a" size="40 20">
        <rect box="4 4 6 6" fill="#F00" mirror="20" outline="2 #00F"/><rect box="0 16 40 4" fill="#FF000080"/></picture>)"));
    ASSERT_THAT(pack().errors, IsEmpty());
    const engine::Image image = picture("dig/a.qvp");
    // The box covers x 4 to 10. Mirrored at x = 20 it covers 30 to 36, and the outline of 2 adds a
    // band from 28, so 27 is still empty.
    EXPECT_EQ(image.at(30, 7), kRed);
    EXPECT_EQ(image.at(28, 7), kBlue);
    EXPECT_EQ(image.at(27, 7).a, 0);
    // Premultiplied colour would have 128 in red here.
    EXPECT_EQ(image.at(5, 18), (Color{255, 0, 0, 128}));
}

TEST_F(Packer, TheEngineReadsSheetsAndFonts)
{
    source("art/a.svg", art(R"(<picture name="sheet" cell="8 6" columns="2">
          <cell for="i=0..2" name="frame{i}"><rect box="-9 -9 99 99" fill="i == 1 ? #00F : #F00"/></cell></picture>
        <font name="font" size="40"><text at="w/2 h/2" size="size" fill="#F00">{ch}</text></font>)"));
    ASSERT_THAT(pack().errors, IsEmpty());
    // Three cells of 8 by 6 in two columns need two rows, hence 16 by 12, and the fourth place
    // stays transparent. Each rect is far larger than its cell, so these pixels also show the
    // clipping.
    const engine::Image sheet = picture("dig/sheet.qvp");
    ASSERT_EQ(std::pair(sheet.width, sheet.height), std::pair(16, 12));
    EXPECT_EQ(sheet.at(8, 5), kBlue);
    EXPECT_EQ(sheet.at(7, 6), kRed);
    EXPECT_EQ(sheet.at(8, 6).a, 0);

    // The roots and the decoding hook have to be in place before the sheet and the font are loaded
    // from the new pack.
    engine::Files::instance().setRoots(path("pack/app"), root.path());
    engine::Files::instance().setHooks(
        {.decode = [](auto, std::string stored) { return common::decodeResource(stored); }});
    const test::Stage stage;
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSheet("dig/sheet.qvl"));
    EXPECT_NE(engine::SpriteFrameCache::instance().find("frame2"), nullptr);
    const auto font = engine::BitmapFont::load("dig/font.qvn");
    ASSERT_TRUE(font);
    EXPECT_LT(font->find('I')->advance, font->find('W')->advance);
    const engine::Rect stem = font->find('I')->source;
    EXPECT_EQ(picture("dig/font.qvp").at(stem.centre().x, stem.centre().y), kRed);
}

TEST_F(Packer, PlaysNotesAtTheirPitchAndTimeAndLoopsMusic)
{
    source("sounds/a.score", "voice flat sine sustain=1 release=0.01");
    // In steps of a quarter second, the phrase, raised 12 semitones from a3 to a4, lasts until
    // 0.5, the rests until 1.0 and c#5 until 1.5. The first music track is silent and only sets
    // the length of 2 seconds.
    source("sounds/b.score", "phrase p: a3 -\n"
                             "effect e step=0.25 volume=0.5\n  flat: $p^12 .*2 c#5:2\n"
                             "music m tempo=60\n  flat: .:3 a4!0\n  flat start=0.25: . 100");
    ASSERT_THAT(pack().errors, IsEmpty());

    // Over a fifth of a second.
    const auto hertzAt = [](const std::vector<float>& sound, double seconds) {
        // A cycle counts when the sample rises above 0.1, and the next one only after a fall to
        // -0.1, so ripples around zero add nothing. The window has 8820 samples: 440 Hz gives 88
        // cycles, times 5.
        int cycles = 0;
        bool high = false;
        for (std::size_t i = 0; i < 44100 / 5; ++i) {
            const float sample = sound.at(static_cast<std::size_t>(seconds * 44100) + i);
            cycles += !high && sample > 0.1F;
            high = sample > (high ? -0.1F : 0.1F);
        }
        return cycles * 5;
    };
    const std::vector<float> effect = samples("e.ogg");
    // This window lies in the second step of the phrase, so it also shows that `-` holds the note.
    // One cycle more or less shifts the result by 5.
    EXPECT_NEAR(hertzAt(effect, 0.28), 440, 6);
    EXPECT_EQ(hertzAt(effect, 0.6), 0);
    EXPECT_NEAR(hertzAt(effect, 1.1), 554, 8);
    EXPECT_NEAR(std::ranges::max(effect), 0.5, 0.05);

    const std::vector<float> music = samples("m.ogg");
    EXPECT_EQ(music.size(), 2u * 44100);
    // The second track lasts 1 second, with 100 Hz in its second half. Moved by 0.25, it sounds
    // from 0.75 to 1.25 and from 1.75 to 2.25, and the part past the end comes back at 0 to 0.25.
    EXPECT_NEAR(hertzAt(music, 1.78), 100, 6) << "the shorter track repeats";
    EXPECT_NEAR(hertzAt(music, 0.02), 100, 6) << "and rings on into the start";
    EXPECT_EQ(hertzAt(music, 0.4), 0);
}

TEST(PackerExpression, Evaluates)
{
    Scope scope;
    scope.set("n", 7);
    scope.set("red", "#F00");
    // Minus groups from the left, so 7 - 4 - 1 is 2. pick() wraps its index: 7 % 3 is 1, which
    // gives 'b'. In the nested choice the last colon starts the format, so 2 prints as 02. Large
    // numbers print without an exponent.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - 4 - 1}", "2"},
        {"{-(n % 4) / 2}", "-1.5"},
        {"a{n:03}b{n:3}", "a007b  7"},
        {"{n >= 7 and !0 ? 'x' : 'y'}", "x"},
        {"{n < 3 ? 1 : n < 9 ? 2 : 3:02}", "02"},
        {"{pick(n, 'a', 'b', 'c')}", "b"},
        {"{n * 100000}", "700000"},
        {"{mix('red', #0000FF)}", "#800080"},
        {"{fade(hsl(120, 1, .5), .2)}", "#00FF0033"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(interpolate(text, scope), value) << text;
    for (const char* fault : {"{1 +}", "{(1}", "{1 2}", "{1 / 0}", "{red + 1}", "{min(1)}", "{n"})
        EXPECT_ANY_THROW(interpolate(fault, scope)) << fault;
}

} // namespace
} // namespace packer
