/*
 * Compiles layout sources written in the tests, together with a shared kit of styles, components
 * and motions, and checks the outcome. Good sources are built into widgets on the test stage,
 * where boxes, texts and pixels are compared with values worked out by hand. Bad sources stop at
 * the compiler, and only its error list is examined.
 */
#include "driver/stage_test.h"
#include "engine/base/json.h"
#include "engine/gui/gui.h"
#include "packer/layout_compiler.h"

#include <gmock/gmock.h>

namespace test {

using namespace engine;

namespace {

constexpr const char* kKit = R"(
colors:
  gold: F5B83D
styles:
  label: font=20
  title: font=40 color=gold
components:
  choice(text, icon=):
    - button 200x80 kit/button slice=8 bottom=10:
      - label caption text=$text w=180
      - image icon $icon if=$icon
  window(h=300):
    - panel 600x$h:
      - image back kit/button fill=20 slot
    - animation open:
      - back pop from=0.5
motions:
  pop(from=0.8): 0 scale=$from | 0.5 scale=1 ease=backOut
)";

} // namespace

class PackerLayouts : public StageTest {
protected:
    PackerLayouts()
    {
        // Both pictures have the size that compile() reports for them, so compiled and drawn sizes
        // agree. The off picture is blue, which lets a pixel tell the two apart.
        addPicture("kit/button.qvp", 40, 20);
        addPicture("kit/button_off.qvp", 40, 20, {0, 0, 255});
    }

    // The compiler sees no real files: it asks these callbacks, which know two pictures and the
    // single message OK. Any other picture or message counts as absent, which the error cases rely
    // on.
    static packer::CompiledLayouts compile(const std::string& text)
    {
        const packer::LayoutResources resources{
            [](const std::string& path) {
                const bool exists = path == "kit/button" || path == "kit/button_off";
                return exists ? std::optional(packer::PictureSize{40, 20}) : std::nullopt;
            },
            [](const std::string&) { return false; },
            [](const std::string& key) {
                return key == "OK" ? std::optional<std::string>("All right") : std::nullopt;
            }};
        // The kit goes first, so a second definition of gold in test.yaml is the one reported.
        return packer::compileLayouts({{"kit.yaml", kKit}, {"test.yaml", text}}, resources);
    }

    /// Compiles the one layout of a source and puts it on stage.
    gui::Widget& show(const std::string& text)
    {
        const packer::CompiledLayouts compiled = compile(text);
        EXPECT_THAT(compiled.errors, testing::IsEmpty());
        // The expectation above does not stop the test; if no layout was compiled, at(0) throws.
        gui::Widget* layout = gui::buildLayout("test", *parseJson(compiled.layouts.at(0).json));
        scene().addChild(layout);
        return *layout;
    }

    // Gives the widget's box in world coordinates, y pointing up. A path that finds nothing yields
    // an empty box, so a misspelt name shows up as a mismatch.
    Rect boxOf(std::string_view path)
    {
        const gui::Widget* widget = gui::find(&scene(), path);
        return widget ? widget->toWorld().apply(widget->localBounds()) : Rect{};
    }
};

TEST_F(PackerLayouts, WidgetsLandWhereTheirWordsSay)
{
    show(R"(
test:
  - panel 600x400:
    - image centred kit/button
    - image corner kit/button w=80 right=10 top=20:
      - panel inImage 10x10 left bottom
    - panel under 50%x30 below=5 left=24
    - image beside kit/button after=6
    - panel stretched left=10 right=30 h=100%/8 y=-100
    - image raw kit/button at=7,9
    - row gap=10 bottom=4:
      - panel cell$i 100x$(10*$i) repeat=2
    - row left right top:
      - panel spread_$it 100x10 each=a,b,c
    - grid columns=2 gap=4,6 left top:
      - panel grid$ii 20x10 repeat=0..2
    - column w=200 right bottom:
      - panel first 50x10 left
      - space 0x5
      - panel second 50x10
)");
    // Positions follow from the 600x400 panel. Corner is 80 wide, so its height doubles to 40,
    // giving x = 600-10-80 = 510 and y = 400-20-40 = 340. Under hangs 5 below it at 340-5-30 =
    // 305. Raw is placed by its centre, so 7,9 becomes -13,-1. The cells take 100+10+100 = 210,
    // start at (600-210)/2 = 195, and the lower one is centred in the row's height of 20.
    const std::pair<const char*, Rect> expected[] = {
        {"centred", {280, 190, 40, 20}},   {"corner", {510, 340, 80, 40}}, {"inImage", {510, 340, 10, 10}},
        {"under", {24, 305, 300, 30}},     {"beside", {330, 310, 40, 20}}, {"stretched", {10, 75, 560, 50}},
        {"raw", {-13, -1, 40, 20}},        {"cell1", {195, 9, 100, 10}},   {"cell2", {305, 4, 100, 20}},
        {"spread_c", {500, 390, 100, 10}}, {"grid01", {24, 390, 20, 10}},  {"grid02", {0, 374, 20, 10}},
        {"first", {400, 15, 50, 10}},      {"second", {475, 0, 50, 10}},
    };
    for (const auto& [name, box] : expected)
        EXPECT_EQ(boxOf(name), box) << name;
}

TEST_F(PackerLayouts, ComponentsStylesAndMotionsExpand)
{
    gui::Widget& layout = show(R"(
test:
  - window h=200:
    - label title .title "Time:\_up" right=0 top
    - choice yes @OK left
    - choice no "No way" icon=kit/button top dim:
      - set caption .title
)");
    // The back fills the 600x200 window less 20 on each side, so it spans 20 to 580 across and 20
    // to 180 up. Yes therefore sits at 20+10 = 30, and no, held to the top, at 180-80 = 100.
    EXPECT_EQ(boxOf("yes"), (Rect{20, 30, 200, 80}));
    EXPECT_EQ(boxOf("no"), (Rect{200, 100, 200, 80}));
    EXPECT_EQ(layout.find<gui::Label>("back/yes/caption")->text(), "All right");
    EXPECT_EQ(layout.find<gui::Label>("yes/caption")->fontSize(), 20);
    EXPECT_EQ(layout.find<gui::Label>("no/caption")->fontSize(), 40);
    // Without icon= the parameter is empty, and if=$icon then drops the image altogether instead
    // of hiding it.
    EXPECT_EQ(layout.findOptional("yes/icon"), nullptr);
    EXPECT_NE(layout.findOptional("no/icon"), nullptr);
    // The point lies 5 inside the lower left corner of no; blue there means that the dim button
    // draws the off picture.
    EXPECT_EQ(pixelAt(capture(), {205, 105}), (Color{0, 0, 255}));

    auto& title = *layout.find<gui::Label>("title");
    EXPECT_EQ(title.text(), "Time: up");
    EXPECT_EQ(title.color(), Color::hex(0xF5B83D));
    title.setText("Something much longer");
    // The longer text must grow leftwards: right=0 keeps its edge at the back's 580 after the
    // change at run time.
    EXPECT_EQ(boxOf("title").right(), 580);

    gui::LayoutAnimation::play("test", "open");
    // No frame has passed since play, so the first key, scaled by the from=0.5 that overrides the
    // motion's 0.8, has to apply at once.
    EXPECT_EQ(layout.find("back")->scaleY(), 0.5f);
}

TEST_F(PackerLayouts, EveryKindIsReadBackAsItself)
{
    gui::Widget& layout = show(R"(
test:
  - panel:
    - list list 200x100 gap=10:
      - button 200x80 "Go" repeat=2
    - pages pages 200x100:
      - panel repeat=3
    - scroll scroll 200x100 inner=200x500:
      - panel head 200x50 top
    - atlas atlas kit/button cell=4x20 "123"
    - bar bar kit/button percent=30
    - slider slider kit/button thumb=kit/button percent=40
    - field field 200x40 hint=@OK max=2 "abc"
)");
    // Two buttons of 80 and one gap of 10 make 170.
    EXPECT_EQ(layout.find<gui::ListView>("list")->innerSize().height, 170);
    EXPECT_EQ(layout.find<gui::PageView>("pages")->pageCount(), 3);
    // The content is 500 high in a 100 high window, so equal tops show that the scroll starts at
    // its upper end.
    EXPECT_EQ(boxOf("head").top(), boxOf("scroll").top());
    // Three characters in cells of 4x20 give 12x20.
    EXPECT_EQ(layout.find<gui::AtlasLabel>("atlas")->size(), (Size{12, 20}));
    EXPECT_EQ(layout.find<gui::LoadingBar>("bar")->percent(), 30);
    EXPECT_EQ(layout.find<gui::Slider>("slider")->percent(), 40);
    // The initial text "abc" is cut to max=2 as well.
    EXPECT_EQ(layout.find<gui::TextField>("field")->text(), "ab");
}

TEST_F(PackerLayouts, AFaultIsReportedWithItsFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"- image kit/absent", "test.yaml:3: there is no picture kit/absent"},
        {"- label @ABSENT", "test.yaml:3: there is no message ABSENT"},
        {"- label a colour=gold", "test.yaml:3: label does not know the word colour"},
        {"- label a color=mauve", "test.yaml:3: there is no colour mauve"},
        {"- label a .huge", "test.yaml:3: there is no style .huge"},
        {"- label a hiden", "test.yaml:3: cannot make sense of hiden"},
        {"- label a left=2x", "test.yaml:3: \"2x\" is not a number"},
        {"- label a left x=4", "test.yaml:3: it is placed twice"},
        {"- label a below=4", "test.yaml:3: there is no widget before"},
        {"- label $who", "test.yaml:3: there is no parameter $who"},
        {"- knob", "test.yaml:3: there is no kind or component knob"},
        {"- choice", "test.yaml:3: choice needs text="},
        {"- choice @ABSENT", "kit.yaml:10: there is no message ABSENT (used at test.yaml:3)"},
        {"- image kit/button slice=10", "test.yaml:3: the slice leaves nothing"},
        {"- panel a\n      - panel b", "test.yaml:3: a line that has children must end in a colon"},
        {"- row:\n      - label a", "test.yaml:4: this text needs a width"},
        {"- animation open:\n      - absent pop", "test.yaml:4: there is no widget absent"},
        {"- [", "test.yaml:"},
        {"- ring\ncomponents:\n  ring:\n    - ring", "ring contains itself"},
        {"- panel\ncolors:\n  gold: FFFFFF", "test.yaml:5: gold is already defined at kit.yaml:3"},
    };
    for (const auto& [lines, message] : cases) {
        // Exactly one error is allowed for each case, so a fault must not set off further
        // complaints.
        EXPECT_THAT(compile(std::string("test:\n  - panel:\n    ") + lines).errors,
                    testing::ElementsAre(testing::HasSubstr(message)));
    }
}

} // namespace test
