// The same frame three ways: 2,000 small translucent sprites that move, at 720 x 1280, drawn to the last pixel.

#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "ratio.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// At 32 x 32 pixels each, they cover 2,048,000 pixels, about 2.2 times the 921,600 of the frame,
// so many overlap and blend.
constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr int kWidth = GlContext::kFrameSize.width;
constexpr int kHeight = GlContext::kFrameSize.height;

Image picture()
{
    return Image::filled(kSide, kSide, Color::hex(0xF5B83D).withAlpha(200));
}

// All three ways ask here, so they draw the same places. The remainder keeps a sprite wholly
// inside the frame: sprite 20 in frame 5 is at x = 745 % 688 = 57 and y = 2030 % 1248 = 782.
Point placeOf(int sprite, int frame)
{
    return {static_cast<float>((sprite * 37 + frame) % (kWidth - kSide)),
            static_cast<float>((sprite * 101 + frame * 2) % (kHeight - kSide))};
}

bool haveGraphics(benchmark::State& state)
{
    const bool opened = GlContext::openOffscreen();
    if (!opened)
        state.SkipWithError("no graphics context");
    return opened;
}

void spritesInSceneGraph(benchmark::State& state)
{
    if (!haveGraphics(state))
        return;
    const auto texture = makeRef<Texture>(picture());
    auto* scene = make<Scene>();
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = make<Sprite>(texture.get());
        sprite->setAnchor({});
        scene->addChild(sprite);
    }
    Director::instance().runScene(scene);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        // Taken by index, which relies on the scene holding at least kSprites children.
        for (int i = 0; i < kSprites; ++i)
            scene->children()[i]->setPosition(placeOf(i, frame));
        Director::instance().step(1.0f / 60);
        // Waits until the GPU has finished; otherwise an iteration could end with its drawing
        // still queued.
        glFinish();
    }
    // The function is called more than once in a run, and each call hands the shared director a
    // new scene. This comes after the loop, so it is not timed.
    Director::instance().shutDown();
}

/// The least that GL can be asked to do: one array and one call.
void spritesAsBareGl(benchmark::State& state)
{
    if (!haveGraphics(state))
        return;
    const auto texture = makeRef<Texture>(picture());
    const auto target = makeRef<Texture>(kWidth, kHeight);
    // Maps pixels to GL's range of -1 to 1: x = 0 becomes -1, 360 becomes 0 and 720 becomes 1.
    ShaderProgram::cached("void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }")
        ->use(Transform::of({-1, -1}, 0, 2.0f / kWidth, 2.0f / kHeight));
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
    glViewport(0, 0, kWidth, kHeight);
    glBindTexture(GL_TEXTURE_2D, texture->handle());
    glEnable(GL_BLEND);
    // The source is added whole, over a background weakened by the source's alpha: at 200, 55/255
    // of what lies below remains.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Two triangles to a sprite, so 12,000 vertices in all. A corner is both the offset, times
    // kSide, and the texture coordinate.
    constexpr Point kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}};
    std::vector<Vertex> vertices(kSprites * std::size(kCorners));
    // With no array buffer bound, these are addresses in the vector itself, read at each draw
    // call. The loop must therefore overwrite the vertices in place and never make the vector
    // reallocate.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texCoord);
    for (const GLuint attribute : {kPositionAttribute, kColorAttribute, kTexCoordAttribute})
        glEnableVertexAttribArray(attribute);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        Vertex* next = vertices.data();
        for (int i = 0; i < kSprites; ++i) {
            const Point place = placeOf(i, frame);
            for (const Point corner : kCorners)
                *next++ = {place + corner * kSide, kWhite, corner};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        glFinish();
    }
}

// The texture is not destroyed here, as SDL frees it along with the renderer, which the caller
// destroys.
void drawWithSdl(benchmark::State& state, SDL_Renderer* renderer)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, picture().pixels.data(), kSide * sizeof(Color));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frame;
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const Point place = placeOf(i, frame);
            const SDL_FRect rect{place.x, place.y, kSide, kSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &rect);
        }
        // With batching, the copies are only queued until now; without the flush, glFinish() would
        // not wait for them.
        SDL_RenderFlush(renderer);
        glFinish();
    }
}

/// SDL's renderer on the same driver, with its batching on.
void spritesInSdlRenderer(benchmark::State& state)
{
    if (!haveGraphics(state))
        return;
    // Creating SDL's renderer makes another context current, so the engine's own is remembered and
    // put back at the end for the benchmarks that follow.
    SDL_Window* const ownWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext ownContext = SDL_GL_GetCurrentContext();

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Asked for by name, as SDL turns batching off by default once a render driver is chosen by
    // hint. Both hints must be set before the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        drawWithSdl(state, renderer);
        SDL_DestroyRenderer(renderer);
    } else {
        // A window that could not be created ends up here too, since SDL makes no renderer without
        // one.
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(ownWindow, ownContext);
}

BENCHMARK(spritesInSceneGraph)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesAsBareGl)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInSdlRenderer)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Ratio kAgainstBareGl("2,000 sprites: scene graph / bare GL calls", "spritesInSceneGraph",
                                  "spritesAsBareGl", 1.2);
// A goal below 1 asks the scene graph to be the faster: if SDL takes 10 ms, it may take 9.
const bench::Ratio kAgainstSdl("2,000 sprites: scene graph / SDL's renderer", "spritesInSceneGraph",
                               "spritesInSdlRenderer", 0.9);

} // namespace
