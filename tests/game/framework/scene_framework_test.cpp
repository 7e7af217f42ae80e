/*
 * These tests drive the scene framework: models notify observers, layers listen while they run,
 * views stack overlays and the manager replaces scenes. BareGame supplies a running game, and
 * goTo, step and wait move it on. Accessors such as model() and view() follow the current scene,
 * so after a change they give other objects; a test that needs the old ones holds a Ref.
 */
#include "driver/bare_game.h"
#include "driver/call_observer.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/scene/skeleton/vn_skeleton_scene_layer.h"
#include "game/ui/overlay/vn_charge_scene_layer.h"
#include "game/ui/vn_dialog_command.h"

namespace velorn {
namespace {

using test::BareGame;
using test::CallObserver;

// Counts its notifications. The test never registers it with the model, so the count shows when
// the framework itself connects a layer.
struct ObservingLayer : VnSceneLayer, VnObserver {
    int calls = 0;
    void updateObserver(engine::Object* /*subject*/) override { ++calls; }
};

TEST(SceneModel, ObserversMayChangeTheListWhileTheyAreNotified)
{
    const auto model = engine::makeRef<VnSceneModel>();
    CallObserver first;
    CallObserver removed;
    CallObserver added;
    CallObserver returning;
    auto destroyed = std::make_unique<CallObserver>();
    destroyed->action = [](auto*) { ADD_FAILURE() << "a destroyed observer was called"; };
    // `first` is registered twice but must be called once per notification and be gone after one
    // removal. It stands at the front so that its action changes the list while the others still
    // wait for their turn.
    for (CallObserver* observer : {&first, &first, &removed, destroyed.get(), &returning})
        model->registerObserver(observer);
    first.action = [&](auto*) {
        model->removeObserver(&first);
        model->removeObserver(&removed);
        model->registerObserver(&added);
        // The later of the two calls holds.
        model->removeObserver(&returning);
        model->registerObserver(&returning);
        // Unlike a removed observer, a destroyed one must be skipped even in the notification that
        // is running, as its object no longer exists.
        destroyed.reset();
    };

    model->notifyObserver();
    // An observer added during a notification is first called by the next one.
    EXPECT_EQ(added.calls, 0);
    model->notifyObserver();
    EXPECT_EQ(first.calls, 1);
    // Taken off by an observer before it, it still hears the notification that was running.
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 1);
    // Removed and registered again in the first round, it is heard once in each of the two rounds,
    // neither lost nor doubled.
    EXPECT_EQ(returning.calls, 2);
}

TEST(SceneModel, EveryObserverSeesTheAnsweredRequestEvenAfterAnotherWasSent)
{
    BareGame game;
    const auto model = engine::makeRef<VnSceneModel>();
    CallObserver sender;
    CallObserver reader;
    VnAPI seen = VnAPI::None;
    // Runs before the reader and overwrites lastApi, so the reader gets the right answer only if
    // the notification carries the answered request itself.
    sender.action = [&](auto*) { model->requestChargeList(); };
    reader.action = [&](auto* subject) { seen = answeredApi(subject); };
    model->registerObserver(&sender);
    model->registerObserver(&reader);

    model->cbNetwork(0, VnEntityId::User, VnAPI::UserData);
    EXPECT_EQ(seen, VnAPI::UserData);
    EXPECT_EQ(model->lastApi, VnAPI::ChargeList);
    model->notifyObserver();
    // A notification that no answer caused names no request, whatever was sent last.
    EXPECT_EQ(seen, VnAPI::None);
}

TEST(SceneModel, SharesTheAccountAndHeldTablesAndLoadsItsOwnCopyOfTheRest)
{
    BareGame game;
    EXPECT_EQ(game.model().getEntity(VnEntityId::User), &game.user());
    EXPECT_EQ(game.model().getEntity(VnEntityId::DigUnitMaster),
              VnEntityManager::getInstance().getExistenceEntity(VnEntityId::DigUnitMaster));
    EXPECT_EQ(game.model().getEntity(VnEntityId{504}), nullptr);

    // 0.5 is saved and 0.25 is not. The current model keeps 0.25, while the next scene's model
    // loads its own copy and finds 0.5.
    game.model().entity<VnAudioEntity>().musicVolume = 0.5f;
    game.model().entity<VnAudioEntity>().save();
    game.model().entity<VnAudioEntity>().musicVolume = 0.25f;
    EXPECT_EQ(game.model().entity<VnAudioEntity>().musicVolume, 0.25f);
    game.goTo<VnSkeletonSceneController>();
    EXPECT_EQ(game.model().entity<VnAudioEntity>().musicVolume, 0.5f);
}

TEST(SceneLayer, HearsOnlyWhileRunningAndMayOutliveItsScene)
{
    BareGame game;
    const engine::Ref<ObservingLayer> layer = createWithView<ObservingLayer>(&game.view());
    game.model().notifyObserver();
    EXPECT_EQ(layer->calls, 0);
    // Creating the layer with a view is not enough; it hears the model only once it has entered
    // the scene.
    game.view().addChildAsSubLayer(layer);
    game.model().notifyObserver();
    EXPECT_EQ(layer->calls, 1);
    EXPECT_TRUE(layer->hasEntered());

    int answers = 0;
    // The three calls below run the callback once in total. The last comes when the scene has
    // gone, and must do nothing although the Ref keeps command and layer alive.
    const engine::Ref<VnDialogCommand> command = layer->makeCommand([&] { ++answers; });
    command->execNG();
    command->execOK();
    game.goTo<VnSkeletonSceneController>();
    game.step();
    command->execOK();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(layer->getView(), nullptr);
}

TEST(SceneView, StacksItsOverlaysOnceAndCountsPurchases)
{
    BareGame game;
    game.view().registerChargeLayer(true);
    // The complete child list is compared by z order and visibility, so an overlay that is added
    // twice, or out of order, fails.
    std::vector<std::pair<int, bool>> stack;
    for (const engine::Node* child : game.view().children())
        stack.emplace_back(child->zOrder(), child->isVisible());
    EXPECT_EQ(stack, (decltype(stack){{0, true}, {3, false}, {6, false}, {8, false}, {9, false}, {10, true}}));

    // A purchase that the store delivers again ends without having started.
    game.controller().chargeEnd();
    // The early end must not count below zero. From -1, two starts would give 1, and the next end
    // would hide the layer while a purchase still runs.
    game.controller().chargeStart();
    game.controller().chargeStart();
    game.controller().chargeEnd();
    EXPECT_TRUE(game.view().getChargeLayer()->isVisible());
    game.controller().chargeEnd();
    EXPECT_FALSE(game.view().getChargeLayer()->isVisible());
}

TEST(SceneManager, GoesBackToASceneByItsId)
{
    BareGame game;
    // The leading asterisk is skipped and letters are taken in upper case: a starts the hash as
    // 0x41, which is multiplied by the 32-bit FNV prime and combined with 0x42 for B.
    EXPECT_EQ(VnSceneManager::hashSceneTypeName("*aB"), (0x41U * 16777619U) ^ 0x42U);

    const engine::Ref<VnSceneController> first = &game.controller();
    // An id that is not in the stack changes nothing, and the current controller stays.
    EXPECT_FALSE(game.scenes().changeSceneFromStack(first->sceneId() + 1));
    EXPECT_EQ(&game.controller(), first);
    EXPECT_TRUE(game.scenes().changeSceneFromStack(first->sceneId()));
    // Going back builds a new controller; the old one lives on through the Ref, but has lost its
    // view once the change is over.
    EXPECT_NE(&game.controller(), first);
    game.wait(0.5f);
    EXPECT_EQ(first->view(), nullptr);
    EXPECT_TRUE(game.view().getMainLayer()->hasEntered());
}

} // namespace
} // namespace velorn
