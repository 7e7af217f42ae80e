/*
 * Reads an effect from an XML property list, emits its particles over a set duration and works out
 * the place, size and colour of each from its age. Loading fills the properties and ends with a
 * restart; after that, each update ages the living, drops those whose life is over and emits those
 * that are due. What varies between particles is picked at birth, so drawing changes no particle.
 */
#include "engine/render/particle_system.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_cache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMostParticles = 10000;

// A missing property gives opaque white, as pugixml answers with the default for an absent node or
// attribute.
Color readColor(pugi::xml_node property)
{
    return Color::hex(property.attribute("value").as_uint(0xFFFFFF))
        .withAlpha(property.attribute("opacity").as_int(kOpaque));
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    return makeInitialised<ParticleSystem>(&ParticleSystem::load, file);
}

bool ParticleSystem::load(std::string_view file)
{
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text)
        return false;
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(text->data(), text->size());
    const pugi::xml_node list = document.child("particles");
    if (!wellFormed || !list) {
        reportMiss("unreadable", file);
        return false;
    }

    // A missing entry reads as 0 without spread.
    const auto varied = [&list](const char* name) {
        return Varied{list.child(name).attribute("value").as_float(), list.child(name).attribute("spread").as_float()};
    };
    // The clamp bounds both the particle list and the loop that emits into it.
    properties_ = {.count = std::clamp(list.attribute("count").as_int(), 0, kMostParticles),
                   .duration = list.attribute("duration").as_float(),
                   .life = varied("life"),
                   .angle = varied("angle"),
                   .speed = varied("speed"),
                   .spin = varied("spin"),
                   .startSize = varied("startSize"),
                   .endSize = varied("endSize"),
                   .gravity = varied("gravity").value,
                   .startColor = readColor(list.child("startColor")),
                   .endColor = readColor(list.child("endColor"))};
    if (list.attribute("glow").as_bool())
        setBlend(kBlendAdditive);
    useTexture(TextureCache::instance().load(list.attribute("picture").value()));
    restart();
    // draw() uses the texture without a check, so a missing picture has to fail the whole load.
    return texture() != nullptr;
}

void ParticleSystem::restart()
{
    particles_.clear();
    unborn_ = properties_.count;
    elapsed_ = 0;
}

void ParticleSystem::runningChanged()
{
    if (isRunning())
        scheduleUpdate();
}

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : particles_)
        particle.age += seconds;
    // The negated comparison also drops a particle whose life is not a number; `age >= life` would
    // keep it for good.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

    elapsed_ += seconds;
    // With a count of 100 and a duration of 2, after 0.5 seconds the share left is 0.75, so 25
    // particles have been emitted. A duration of 0 never reaches the division and emits everything
    // in the first update. After stop() the loop does nothing, since 0 is never above the share.
    const float shareLeft = elapsed_ < properties_.duration ? 1 - elapsed_ / properties_.duration : 0;
    for (; static_cast<float>(unborn_) > shareLeft * static_cast<float>(properties_.count); --unborn_)
        emit();
}

void ParticleSystem::emit()
{
    const float angle = radians(pick(properties_.angle));
    particles_.push_back({.birthplace = position(),
                          .velocity = Point{std::cos(angle), std::sin(angle)} * pick(properties_.speed),
                          .spin = pick(properties_.spin),
                          .startSize = pick(properties_.startSize),
                          .endSize = pick(properties_.endSize),
                          .life = pick(properties_.life),
                          .age = 0});
}

float ParticleSystem::pick(Varied varied)
{
    // A value of 10 with a spread of 2 gives 8 to 12.
    return varied.value + varied.spread * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::draw()
{
    // Birthplaces are in the parent's space, but drawing happens in the system's own. Taking them
    // back through the inverse is what leaves old particles behind when the system moves. The
    // distance flown is added afterwards, so it turns and scales with the system.
    const Transform fromParent = toParent().inverse();
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        // A newborn has age 0 and possibly life 0 too, which must not be divided.
        const float share = age > 0 ? age / particle.life : 0;
        const Point flown = particle.velocity * age - Point{0, properties_.gravity * age * age / 2};
        const float size = mix(particle.startSize, particle.endSize, share);
        const DrawTransformScope place(
            Transform::of(fromParent.apply(particle.birthplace) + flown, particle.spin * age, size, size));
        // A unit square around the origin turns about its middle, and the scale becomes its side
        // length, whatever the picture's proportions.
        Graphics::instance().drawQuad(material(), {-0.5f, -0.5f, 1, 1}, texture()->bounds(),
                                      shownColor() * mix(properties_.startColor, properties_.endColor, share));
    }
}

} // namespace engine
