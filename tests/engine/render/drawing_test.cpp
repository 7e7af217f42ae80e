/*
 * Draws small scenes and compares pixels of the captured frame, covering sprites, blending,
 * batching, clipping, render textures and the caches. The fixture's picture has a different colour
 * in each quarter, so that a flip, a shift or a wrong cut shows at once. Stage y grows upwards
 * while picture rows run down, and sprites from addQuarters() have their anchor at the lower left,
 * so their local points equal stage points until they are moved.
 */
#include "driver/stage_test.h"
#include "engine/io/files.h"
#include "engine/render/clipping_node.h"
#include "engine/render/gradient_layer.h"
#include "engine/render/graphics.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

using test::isClose;
using test::pixelAt;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Probe {
    Point point;
    Color color;
};

void expectPixels(const Image& image, std::initializer_list<Probe> probes)
{
    // isClose allows for rounding in the blending, and the message names the point that failed.
    for (const auto& [point, color] : probes)
        EXPECT_PRED2(isClose, pixelAt(image, point), color) << "at " << testing::PrintToString(point);
}

// Runs a closure as its drawing step, which lets a test issue draw calls in the middle of a frame.
struct Painter : Node {
    explicit Painter(std::function<void()> painting) : paint(std::move(painting)) {}
    void draw() override { paint(); }
    std::function<void()> paint;
};

class EngineDrawing : public test::StageTest {
protected:
    /// 20 x 20: red and green above blue and white.
    EngineDrawing()
    {
        Image image = Image::filled(20, 20, kWhite);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                image.at(x, y) = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
        }
        addPicture("quarters.png", image);
    }

    template <class T = Sprite>
    T& addQuarters()
    {
        auto& sprite = add<T>(TextureCache::instance().load("quarters.png"));
        sprite.setAnchor({});
        return sprite;
    }
};

TEST_F(EngineDrawing, SpritesAreUprightAndTheirRectanglesMirrorAndClamp)
{
    Sprite& sprite = addQuarters();
    expectPixels(capture(), {{{5, 15}, kRed}, {{15, 15}, kGreen}, {{5, 5}, kBlue}, {{20, 5}, kBlack}});

    // A negative width starts at x 20 and runs left, which mirrors the upper half; the size stays
    // positive.
    sprite.setTextureRect({20, 0, -20, 10});
    EXPECT_EQ(sprite.size(), (Size{20, 10}));
    expectPixels(capture(), {{{5, 5}, kGreen}, {{15, 5}, kRed}});

    // The picture is just 20 wide; beyond that its last column repeats, so x 55 shows the right
    // half's colours. Flipping then puts the upper row at the bottom.
    sprite.setTextureRect({0, 0, 60, 20});
    sprite.setFlippedY(true);
    expectPixels(capture(), {{{5, 5}, kRed}, {{55, 5}, kGreen}, {{55, 15}, kWhite}});
}

TEST_F(EngineDrawing, EachBlendCountsOpacityOnce)
{
    struct Case {
        Blend blend;
        int opacity;
        Color expected;
    };
    addPicture("orange.png", 8, 8, {200, 100, 0});
    add<ColorLayer>(Color{100, 100, 100});
    Sprite& sprite = add<Sprite>(TextureCache::instance().load("orange.png"));

    // Over grey 100, orange at half opacity gives 200 / 2 + 100 / 2 = 150 in red. Were opacity
    // counted twice, it would be about 100. Additive keeps the whole background, 100 + 100 = 200;
    // multiply gives 200 * 100 / 255 = 78.
    for (const auto& [blend, opacity, expected] :
         {Case{kBlendPremultiplied, 128, {150, 100, 50}}, Case{kBlendAlpha, 128, {150, 100, 50}},
          Case{kBlendAdditive, 128, {200, 150, 100}}, Case{kBlendMultiply, 255, {78, 39, 0}},
          Case{kBlendReplace, 128, {100, 50, 0}}}) {
        sprite.setBlend(blend);
        sprite.setOpacity(opacity);
        expectPixels(capture(), {{{1, 1}, expected}});
    }
}

TEST_F(EngineDrawing, EachSpriteOfABatchKeepsItsOwnTint)
{
    // Alike but for their tint, so that they are drawn together, in both orders.
    Sprite& first = addQuarters();
    Sprite& second = addQuarters();
    Sprite& third = addQuarters();
    second.setPosition({30, 0});
    third.setPosition({60, 0});
    second.setColor({255, 0, 0});
    // Each point at local x 15, y 5 lies in the white quarter, where a tint shows unaltered. A
    // tint leaking to a neighbour would colour the first or third sprite.
    expectPixels(capture(), {{{15, 5}, kWhite}, {{45, 5}, kRed}, {{75, 5}, kWhite}, {{35, 15}, kRed}});

    second.setColor(kWhite);
    first.setOpacity(0);
    expectPixels(capture(), {{{15, 5}, kBlack}, {{45, 5}, kWhite}, {{75, 5}, kWhite}});

    // A tinted sprite that starts a batch, handing the one before to the driver.
    first.setOpacity(255);
    // On black, adding looks the same as covering, so the blend changes the batches but not the
    // expected colours.
    first.setBlend(kBlendAdditive);
    second.setColor({255, 0, 0});
    expectPixels(capture(), {{{15, 5}, kWhite}, {{45, 5}, kRed}, {{75, 5}, kWhite}});
}

TEST_F(EngineDrawing, OneSpriteDrawnManyTimesKeepsTheStateOfEachMoment)
{
    const Ref<ShaderProgram> masked = ShaderProgram::create(R"(
        uniform sampler2D u_mask;
        uniform float rate;
        void main() { gl_FragColor = vec4(texture2D(u_mask, v_texCoord).rgb * rate, 1.0); })");
    ASSERT_TRUE(masked);
    // Texture unit 1 carries the sprite's second texture, the green pixel, while the sprite's own
    // red quarter is on unit 0.
    masked->setUniform("u_mask", 1);
    const Ref<Sprite> sprite = Sprite::create("quarters.png", {0, 0, 10, 10});
    sprite->setSecondTexture(makeRef<Texture>(Image::filled(1, 1, kGreen)));

    // One sprite is drawn three times in one frame, with its position, shader and a uniform
    // changed in between. Each draw must keep the values of its moment; if they were read when the
    // frame ends, all three would land at x 50 in dark green.
    add<Painter>([&] {
        const auto drawAt = [&](float x) {
            sprite->setPosition({x, 10});
            sprite->visit();
        };
        drawAt(10);
        sprite->setShader(masked);
        masked->setUniform("rate", 1.0f);
        drawAt(30);
        masked->setUniform("rate", 0.5f);
        drawAt(50);

        // This projection shows a tenth of the 720 x 1280 stage, so the unit square at 10 covers
        // pixels 100 to 110. The sprites drawn before it must keep the former projection.
        Graphics::instance().setProjection({0, 0, 72, 128});
        Graphics::instance().fillRect({10, 10, 1, 1}, kBlue);
    });
    expectPixels(capture(), {{{10, 10}, kRed}, {{30, 10}, kGreen}, {{50, 10}, {0, 128, 0}}, {{105, 105}, kBlue}});
}

TEST_F(EngineDrawing, NestedClipsShowOnlyTheirOverlapAndRestoreTheOuterBox)
{
    auto& outer = add<ClippingNode>(Size{100, 100});
    outer.setPosition({100, 100});
    auto* inner = make<ClippingNode>(Size{100, 100});
    inner->setPosition({50, 50});
    inner->addChild(make<ColorLayer>(kRed));
    outer.addChild(inner);
    outer.addChild(make<ColorLayer>(kGreen, Size{500, 10}));
    add<ColorLayer>(kBlue, Size{10, 10});

    // The boxes cover 100 to 200 and 150 to 250, so red fills 150 to 200 with the upper edge left
    // out. The green strip is drawn after the inner clip and must end at 200, the outer box's
    // edge; blue, outside both, isn't clipped.
    expectPixels(capture(), {{{150, 150}, kRed},
                             {{199, 199}, kRed},
                             {{200, 199}, kBlack},
                             {{199, 200}, kBlack},
                             {{105, 105}, kGreen},
                             {{205, 105}, kBlack},
                             {{5, 5}, kBlue}});
}

TEST_F(EngineDrawing, RenderTexturesAccumulateUprightAndPremultipliedAndOutliveTheirSprite)
{
    Ref<Texture> texture;
    {
        const auto canvas = makeRef<RenderTexture>(Size{40, 40});
        // An outer shift and a one pixel scissor box are in force here. Drawing into the canvas
        // must ignore both, or next to nothing would arrive in it.
        const DrawTransformScope ignoredInside(Transform::of({500, 500}));
        const ScissorScope alsoIgnored({0, 0, 1, 1});
        canvas->begin();
        Graphics::instance().fillRect({0, 20, 40, 20}, kRed);
        canvas->end();
        // The second begin() doesn't clear the canvas: green at half opacity goes over the red
        // left from the first round.
        canvas->begin();
        Graphics::instance().fillRect({0, 0, 20, 40}, kGreen.withAlpha(128), kBlendAlpha);
        canvas->end();
        texture = canvas->texture();
    }
    // Where green meets bare canvas, the colour is stored multiplied by its alpha, 128 and not
    // 255. Over red it gives 127 and 128.
    expectPixels(Graphics::instance().read(*texture),
                 {{{30, 30}, kRed}, {{10, 30}, {127, 128, 0}}, {{10, 10}, {0, 128, 0, 128}}, {{30, 10}, kClear}});

    add<ColorLayer>(kBlue);
    add<Sprite>(texture.get()).setAnchor({});
    // The canvas is gone, and its texture is drawn on blue. Green stays 128, since it was
    // multiplied already; a second time would bring it to 64. Blue keeps the remaining 127.
    expectPixels(capture(), {{{30, 30}, kRed}, {{10, 10}, {0, 128, 127}}, {{30, 10}, kBlue}});
}

TEST_F(EngineDrawing, NineSliceCornersKeepTheirSizeUntilTheyMustShrink)
{
    auto& panel = addQuarters<NineSliceSprite>();
    // In picture rows, counted from the top, this leaves borders of 12 at the left and top and 4
    // at the right and bottom. The upper left corner thus holds parts of the red, green and blue
    // quarters at their own size.
    panel.setCentre({12, 12, 4, 4});
    panel.setSize({200, 100});
    expectPixels(capture(), {{{8, 92}, kRed}, {{11, 92}, kGreen}, {{8, 88}, kBlue}, {{199, 0}, kWhite}});

    // The side borders need 12 + 4 = 16 but get 8, so both are halved to 6 and 2. The height still
    // suffices and keeps its borders.
    panel.setSize({8, 100});
    expectPixels(capture(), {{{2, 95}, kRed}, {{7, 95}, kGreen}, {{8, 95}, kBlack}});
}

TEST_F(EngineDrawing, GradientsRunAlongTheirDirection)
{
    auto& layer = add<GradientLayer>(kRed, kBlue);
    expectPixels(capture(), {{{9, 1279}, kRed}, {{9, 640}, {128, 0, 128}}, {{9, 0}, kBlue}});
    layer.setGradient(kRed, kBlue, {1, 0});
    expectPixels(capture(), {{{0, 9}, kRed}, {{719, 9}, kBlue}});
}

TEST_F(EngineDrawing, ASceneChangeFadesThroughBlack)
{
    add<ColorLayer>(kRed);
    auto* next = make<Scene>();
    next->addChild(make<ColorLayer>(kGreen));
    // Four frames make five pictures: the old scene darkens over two, black stands in the middle,
    // and the new scene brightens over two.
    Director::instance().replaceScene(next, 4 * kFrameSeconds);
    for (const Color expected : {kRed, Color{128, 0, 0}, kBlack, Color{0, 128, 0}, kGreen})
        expectPixels(capture(), {{{9, 9}, expected}});
}

TEST_F(EngineDrawing, PurgingKeepsWhatIsInUseAndAReplacedFileIsReadAgain)
{
    addFile("sheet.json", R"({"picture": "quarters.png", "frames": {"green": [10, 0, 10, 10]}})");
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("sheet.json"));
    Sprite& sprite = add<Sprite>();
    sprite.setFrame(*SpriteFrameCache::instance().find("green"));

    SpriteFrameCache::instance().purge();
    TextureCache::instance().purge();
    EXPECT_FALSE(SpriteFrameCache::instance().find("green"));
    // The purge forgets the frame, but the sprite still holds the texture, so loading by name
    // returns that one instead of a second copy.
    EXPECT_EQ(TextureCache::instance().load("quarters.png"), sprite.texture());

    addPicture("quarters.png", 3, 3);
    const Ref<Texture> replaced = TextureCache::instance().load("quarters.png");
    EXPECT_EQ(replaced->size(), (Size{3, 3}));
    // The sprite keeps drawing from the old texture; just a new load sees the replaced file.
    expectPixels(capture(), {{{1, 1}, kGreen}});
}

TEST_F(EngineDrawing, DamagedPicturesAndShadersAreReported)
{
    const std::string good = *Files::instance().read("quarters.png");
    std::string huge = good;
    // Bytes 16 to 23 of a PNG hold its width and height. Overwriting them claims an enormous
    // picture while the rest of the file stays as it was.
    huge.replace(16, 8, 8, '\x7F');
    int number = 0;
    for (const std::string& bytes : {std::string(), good.substr(0, 10), good.substr(0, good.size() / 2), huge,
                                     std::string("\xFF\xD8 not a photograph")}) {
        // Each picture gets a name of its own, so that no result cached for an earlier one can
        // answer for it.
        const std::string name = "damaged" + std::to_string(++number) + ".png";
        addFile(name, bytes);
        expectMiss("unreadable: " + name);
        EXPECT_FALSE(Sprite::create(name));
    }
    expectMiss("file: absent.png");
    EXPECT_FALSE(Sprite::create("absent.png"));
    expectMiss("shader");
    EXPECT_FALSE(ShaderProgram::create("void main() { nonsense }"));
}

} // namespace
} // namespace engine
