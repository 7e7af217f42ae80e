/*
 * Plays a small rig and checks it by the events it reports and by the pixels it draws. Each
 * fixture loads the rig from a package file and records what its movement handler hears. Reading a
 * colour captures a frame, which moves the stage's clock on by one step, so colour checks take
 * part in the timing.
 */
#include "driver/stage_test.h"
#include "engine/armature/armature.h"
#include "engine/armature/armature_cache.h"
#include "engine/armature/bone.h"
#include "engine/gui/image_view.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kBlue = Color::hex(0x0000FF);

/// An arm that carries a red hand. "reach" moves the arm 200 to the right in a second; "wave" loops.
constexpr std::string_view kRig = R"({
    "root": {"kind": "bone", "name": "rig", "children": [
        {"kind": "bone", "name": "arm", "position": [100, 100], "children": [
            {"kind": "bone", "name": "hand", "position": [0, 50], "picture": "red.png"}]}]},
    "animations": [
        {"name": "reach", "events": [{"name": "grab", "widget": 2, "time": 0.5}], "tracks": [
            {"widget": 1, "property": "x", "keys": [[0, 0, "linear"], [1, 200, "linear"]]},
            {"widget": 2, "property": "visible", "keys": [[0, 1, "linear"]]}]},
        {"name": "wave", "loop": true, "tracks": [
            {"widget": 1, "property": "rotation", "keys": [[0, 90, "linear"], [0.5, 90, "linear"]]}]}]})";

class EngineArmature : public test::StageTest {
protected:
    void SetUp() override
    {
        addPicture("red.png", 20, 20, kRed);
        addFile("rig", kRig);
        ArmatureCache::instance().addFile("rig");
        rig = Armature::create("rig");
        // The rig already made must go on working after its file has left the cache.
        ArmatureCache::instance().removeFile("rig");
        scene().addChild(rig);
        rig->setMovementHandler([this](Armature::Event event, std::string_view movement) {
            // The names are looked up by the event's number, so they must stand in the order of
            // the enumeration.
            constexpr const char* kNames[] = {"start ", "complete ", "loop "};
            heard.push_back(kNames[static_cast<int>(event)] + std::string(movement));
        });
    }

    Color colorAt(Point point) { return test::pixelAt(capture(), point); }

    Armature* rig = nullptr;
    std::vector<std::string> heard;
};

TEST_F(EngineArmature, AMovementCompletesOnceAndALoopNever)
{
    // Bones count from 0 in tree order, so widget 2 is the hand. Its event at 0.5 seconds is
    // reported as frame 30, whatever the speed.
    rig->setFrameHandler([this](Bone& bone, std::string_view event, int frame, int /*current*/) {
        heard.push_back(bone.name() + ' ' + std::string(event) + ' ' + std::to_string(frame));
    });
    rig->setSpeedScale(2);
    rig->play("reach");
    // At double speed the one-second movement takes 30 frames: 29 fall just short, and the next 10
    // run past the end and would reveal a second completion.
    step(29);
    EXPECT_FALSE(rig->isComplete());
    step(10);
    EXPECT_TRUE(rig->isComplete());
    EXPECT_EQ(colorAt({300, 150}), kRed);

    rig->play("wave");
    // The loop of half a second lasts 15 frames at this speed, so 30 frames give two loops.
    step(30);
    EXPECT_FALSE(rig->isComplete());
    EXPECT_THAT(heard,
                ElementsAre("start reach", "hand grab 30", "complete reach", "start wave", "loop wave", "loop wave"));
    // The quarter turn swings the hand from 50 above the arm to 50 right of it. From the rest pose
    // that is x 150; from the end of "reach" it would be 350.
    EXPECT_EQ(colorAt({150, 100}), kRed) << "each movement starts from the rest pose";
}

TEST_F(EngineArmature, AHandlerMayChangeTheMovementOrDropTheArmature)
{
    rig->setFrameHandler([this](Bone&, std::string_view, int, int) { rig->play("wave"); });
    rig->play("reach");
    // One long advance crosses the event halfway and the end. The handler's new movement cancels
    // what was left, so neither a completion nor a loop is heard.
    rig->advance(5);
    EXPECT_THAT(heard, ElementsAre("start reach", "start wave"));

    rig->setMovementHandler([this](Armature::Event, std::string_view) { rig->removeFromParent(); });
    wait(1);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(EngineArmature, BonesCanBeHiddenOrShowAnotherNodeAndTheWholeFades)
{
    rig->findBone("hand")->setHidden(true);
    // The movement's first key makes the hand visible, but hiding it by hand must win.
    rig->play("reach");
    rig->stop();
    EXPECT_EQ(colorAt({100, 150}), kBlack);

    addPicture("blue.png", 10, 10, kBlue);
    rig->findBone("hand")->setHidden(false);
    rig->findBone("hand")->setDisplay(Sprite::create("blue.png"));
    rig->setOpacity(128);
    EXPECT_TRUE(test::isClose(colorAt({100, 150}), Color::hex(0x000080)));
    // The red picture reached to x 110, the blue one ends at 105, so black here shows that red is
    // gone.
    EXPECT_EQ(colorAt({108, 150}), kBlack);
}

TEST_F(EngineArmature, OutsideTheSceneItIsSteppedAndDrawnByHandWithAShaderAndAWidgetOnABone)
{
    struct Painter : Node {
        void draw() override { armature->visit(); }
        Ref<Armature> armature;
    };
    // Taken before the removal, so that the rig outlives its place in the scene.
    const Ref<Armature> held = rig;
    rig->removeFromParent();
    add<Painter>().armature = held;

    const Ref<ShaderProgram> green = ShaderProgram::create(
        "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, texture2D(u_texture, v_texCoord).a); }");
    ASSERT_TRUE(green);
    held->setShader(green);
    held->play("reach");
    wait(1);
    EXPECT_FALSE(held->isComplete()) << "off stage it moves only when told";
    // Half of "reach" puts the arm at x 200, and the shader turns the red hand green.
    held->advance(0.5f);
    EXPECT_EQ(colorAt({200, 150}), Color::hex(0x00FF00));

    addPicture("blue.png", 10, 10, kBlue);
    held->findBone("hand")->setDisplay(make<gui::ImageView>("blue.png"));
    held->advance(0.5f);
    EXPECT_TRUE(held->isComplete());
    // The widget keeps its own blue although the armature still has the green shader.
    EXPECT_EQ(colorAt({300, 150}), kBlue);
    EXPECT_EQ(colorAt({308, 150}), kBlack);
}

TEST_F(EngineArmature, DamagedFilesAndUnknownMovementsAreRefused)
{
    // Each pair spoils the first match in the sound text: a bone number past the last, which is 2,
    // an unknown property, a key earlier than the one before it, an unknown curve, a root of the
    // wrong kind, and broken JSON.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"\"widget\": 1", "\"widget\": 3"}, {"\"x\"", "\"z\""}, {"[1, 200", "[-1, 200"}, {"linear", "sudden"},
        {"\"bone\"", "\"panel\""},          {"{", "["}};
    expectMiss("unreadable: damaged");
    for (const auto& [sound, damaged] : damages) {
        std::string text(kRig);
        addFile("damaged", text.replace(text.find(sound), sound.size(), damaged));
        EXPECT_EQ(ArmatureCache::instance().addFile("damaged"), nullptr) << damaged;
    }

    expectMiss("movement: rig/dance");
    rig->play("dance");
    EXPECT_FALSE(rig->isPlaying());
}

} // namespace
} // namespace engine
