/*
 * Draws the icons of the running timed skills in a centred row, each with a round gauge that
 * shrinks with the time left. renderTimerEffect() places the icons, and drawSweep() builds the
 * gauge as a fan of triangles.
 */
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/dig_timer_effect.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr float kIconScale = 0.6f;
constexpr float kIconPitch = 128;
constexpr float kIconY = kFieldHeight - 250;
constexpr int kSlicesPerTurn = 32;

/// The slice of a round picture that runs clockwise from the top for `share` of a turn.
void drawSweep(const engine::Sprite& disc, engine::Point centre, float share)
{
    const float radius = disc.size().width * kIconScale / 2;
    const auto rim = [&](int slice) {
        // The cap ends the last slice at the share itself: a share of 0.51 needs 17 slices, and
        // the last one stops at 0.51 instead of 17/32.
        const float angle = 2 * engine::kPi * std::min(share, static_cast<float>(slice) / kSlicesPerTurn);
        const engine::Point way{std::sin(angle), std::cos(angle)};
        // Texture rows run down while the field's y runs up, hence the minus: the top of the disc
        // reads from (0.5, 0).
        return engine::Vertex{.position = centre + way * radius, .texCoord = {0.5f + way.x / 2, 0.5f - way.y / 2}};
    };
    std::vector<engine::Vertex> vertices;
    for (int slice = 0; static_cast<float>(slice) < share * kSlicesPerTurn; ++slice)
        vertices.insert(vertices.end(), {{.position = centre, .texCoord = {0.5f, 0.5f}}, rim(slice), rim(slice + 1)});
    engine::Graphics::instance().drawTriangles(disc.material(), vertices);
}

} // namespace

void dig_timerEffect::renderTimerEffect()
{
    const auto running = std::ranges::count_if(slots_, &Slot::isRunning);
    if (running > 0 && !gauge_)
        gauge_ = engine::Sprite::create("dig/time_gauge.qvp");

    // Three icons start 128 left of the middle, so the second stands on it.
    engine::Point place{(kFieldWidth - static_cast<float>(running - 1) * kIconPitch) / 2, kIconY};
    for (const Slot& slot : slots_) {
        if (!slot.isRunning())
            continue;
        if (slot.icon) {
            slot.icon->setScale(kIconScale * kIconPitch / slot.icon->size().width);
            slot.icon->setPosition(place);
            slot.icon->visit();
        }
        if (gauge_)
            drawSweep(*gauge_, place, static_cast<float>(slot.stepsLeft) / static_cast<float>(slot.stepsTotal));
        place.x += kIconPitch;
    }
}

} // namespace velorn
