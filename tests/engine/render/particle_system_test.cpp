/*
 * Follows one burst of particles from release to extinction by count and captured pixel, then
 * hands the loader cut-off markup and expects a reported miss and a null result.
 */
#include "driver/stage_test.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

using EngineParticles = test::StageTest;

TEST_F(EngineParticles, ABurstFliesFromItsBirthplaceAndDiesOut)
{
    addPicture("spark.png", 4, 4);
    addFile("burst", R"(<particles picture="spark.png" count="10" duration="0.1">
        <life value="1"/><angle value="90"/><speed value="200"/><startSize value="40"/><endSize value="40"/>
        <startColor value="0xFF0000"/><endColor value="0xFF0000"/></particles>)");
    ParticleSystem* burst = ParticleSystem::create("burst");
    burst->stop();
    scene().addChild(burst);
    step(10);
    EXPECT_EQ(burst->particleCount(), 0);

    burst->setPosition({100, 100});
    burst->restart();
    wait(0.5f);
    // The system moves away after release, yet the red pixel is sought above the old place: 0.5 s
    // at speed 200 and angle 90 is 100 units, from y 100 to 200.
    burst->setPosition({500, 500});
    EXPECT_EQ(burst->particleCount(), 10);
    EXPECT_EQ(test::pixelAt(capture(), {100, 200}), Color::hex(0xFF0000));
    wait(0.7f);
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(EngineParticles, ADamagedListGivesNoSystem)
{
    addFile("burst", "<particles");
    expectMiss("unreadable: burst");
    EXPECT_EQ(ParticleSystem::create("burst"), nullptr);
}

} // namespace
} // namespace engine
