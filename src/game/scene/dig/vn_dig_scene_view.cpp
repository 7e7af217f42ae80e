/*
 * Carries one dig from its first layer to its result. Initialisation creates the dig state, hands
 * it to the model and the dungeon entity, fills it from the player's selections and only then adds
 * the first layer. After that the server's answers move the scene on: a start fades to the play
 * layer and an end to the result layer, or to a story while the compulsory tutorial is unfinished.
 * The wording and checking of bonus missions read the same dig state.
 */
#include "game/scene/dig/vn_dig_scene_view.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/entity/collection/vn_monster_master_entity.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/dig/vn_dig_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_layer_clear.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/tools/messages.h"
#include "game/ui/changer/vn_layer_changer_fade.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/vn_dialog_command.h"

namespace velorn {
namespace {

constexpr float kFadeSeconds = 1;

/// The story that follows the second mission of the compulsory tutorial.
constexpr int kTutorialStory = 2;
constexpr int kTutorialStoryDungeon = 1;
constexpr int kTutorialStoryMission = 2;

/// By SubMissonKind.
constexpr std::array<std::string_view, MissionRecordSub::kKindCount> kVerbs{
    "GAME_WORD_LETS_BREAK",    "GAME_WORD_LETS_ACQUIRE", "GAME_WORD_LETS_KNOCK_DOWN",
    "GAME_WORD_LETS_START_UP", "GAME_WORD_LETS_DIG",     "GAME_WORD_LETS_GET"};

} // namespace

VnDigSceneView::VnDigSceneView() = default;

// Members are freed right after this body and before the base destructor runs, so children left to
// the base class would outlive system_.
VnDigSceneView::~VnDigSceneView()
{
    // Only openEventEndDialog sets the command, so a dig that never opened that dialog has nothing
    // to unregister.
    if (command_)
        unregisterCommand(command_);
    // The layers read the dig state until they are gone.
    destroyChildren();
}

bool VnDigSceneView::initWithControllerModel(VnSceneController* controller, VnSceneModel* model)
{
    VnSceneView::initWithControllerModel(controller, model);
    // The state has to exist before a layer is created, since getDigSystem dereferences system_
    // without a test.
    system_ = std::make_unique<dig_system>();
    system_->initialize();
    system_->initShader();
    static_cast<VnDigSceneModel*>(model)->setDigSystem(system_.get());
    entity<VnDigDungeonEntity>().setDigSystem(*system_, entity<VnFllowEntity>());
    setupDigSystem();

    unregisterWebLayer();
    return addChildAsMainLayer(createWithView<VnDigSceneLayer>(this));
}

void VnDigSceneView::setupDigSystem()
{
    auto& selections = entity<VnFllowEntity>();
    // The selection counts decks from 0 and getDeck is asked from 1, so index 0 asks for deck 1
    // and index 2 for deck 3.
    system_->deck.units = entity<VnDigDeckEntity>().getDeck(selections.selectDeckIndex + 1).units;
    system_->setCurDungeon(selections.selectDungeon, selections.selectMissionIndex);
    system_->partnerUid = selections.selectFriendId;
    // Copied before play begins, so that the earlier depth is still known if reached changes
    // during the dig.
    system_->dungeon.reachedDepthBefore = system_->dungeon.reached;

    // A restart wins over a rescue: with restartFlag set, a victim still named in the selections
    // is passed over. A uid of 0 means no victim, and an ordinary dig takes neither branch.
    if (selections.restartFlag) {
        system_->restartFlag = true;
    } else if (const int uid = selections.selectVictimUid; uid > 0) {
        const VnVictimEntity::Victim victim = entity<VnVictimEntity>().getVictimFromUid(uid);
        system_->rescue.setVictim(uid, selections.selectVictimMeter, victim.umId, victim.message);
        selections.rescueFlag = false;
    }
}

void VnDigSceneView::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    if (api == VnAPI::DungeonStart)
        swapMainLayer(createWithView<VnDigSceneLayer_main>(this));
    else if (api == VnAPI::DungeonEnd && entity<VnTutorialEntity>().isFinishedCompulsionTutorial())
        swapMainLayer(createWithView<VnDigSceneLayer_Clear>(this));
    else if (api == VnAPI::DungeonEnd)
        leaveTutorialDig();
}

void VnDigSceneView::swapMainLayer(VnSceneLayer* next)
{
    VnLayerChangerFade::create(kFadeSeconds, getMainLayer(), next);
}

void VnDigSceneView::leaveTutorialDig()
{
    using enum NeedUpdateKind;
    auto& selections = entity<VnFllowEntity>();
    for (const NeedUpdateKind kind : {ItemList, MapContent, PartnerList})
        selections.setNeedUpdate(kind);
    selections.save();

    auto& scenario = entity<VnScenarioEntity>();
    // Only this mission chooses the story here and reports it as read. Another one starts whatever
    // scenarioMasterId already holds.
    if (selections.selectDungeon == kTutorialStoryDungeon && selections.selectMissionIndex == kTutorialStoryMission) {
        scenario.scenarioMasterId = kTutorialStory;
        model()->requestScenarioRead();
    }
    scenario.startScenario(this, VnLayerDemo::NEXT_SCENE::Map, true);
}

std::string VnDigSceneView::nameOfTarget(SubMissonKind kind, int id)
{
    // An unknown item gives an empty name instead of a null access. Kinds without a case of their
    // own have their id looked up as a block.
    switch (kind) {
    case SubMissonKind::Item: {
        const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(id);
        return item ? item->name : std::string();
    }
    case SubMissonKind::Monster: return entity<VnMonsterMasterEntity>().getMonsterMasterWithId(id).name;
    case SubMissonKind::Energy: return message("SYS_NAME_ENERGY");
    default: return dig_block::getName(id);
    }
}

bool VnDigSceneView::checkSubMission(std::string& line1, std::string& line2, SubMissonKind kind, int id, int target)
{
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind turns into a huge unsigned index, so this one test covers both ends of the
    // table. Both lines are then left as they came.
    if (index >= kVerbs.size())
        return false;
    // A Monster target of 3 adds the monster's name and GAME_WORD_TO to line1, and "3" with the
    // verb to line2. A Depth target of 50 puts the distance in line1 and leaves line2 with the
    // verb alone.
    if (kind == SubMissonKind::Depth) {
        line1 += message("GAME_PARAM_INT_METER", target) + message("GAME_WORD_UNTIL");
    } else {
        line1 += nameOfTarget(kind, id) + message("GAME_WORD_TO");
        line2 += std::to_string(target);
    }
    line2 += message(kVerbs[index]);
    return system_->getCountMissionKind(kind, id) >= target;
}

void VnDigSceneView::openEventEndDialog()
{
    if (VnLoadingSceneLayer* loading = getLoadingLayer())
        loading->setVisible(false);
    // Without a dialog layer there is no button to press, so the scene goes to the map at once
    // instead of waiting for one.
    if (!getDialogLayer()) {
        cbCloseDialog();
        return;
    }
    const auto close = [this] { cbCloseDialog(); };
    // Both callbacks are the same, so either answer leads to the map. They hold a plain pointer to
    // this view, which is why the destructor unregisters the command.
    command_ = VnDialogCommand::create(this, close, close);
    registerCommand(command_);
    openAttentionDialog(message("GAME_MESS_0188"), command_);
    getDialogLayer()->setVisible(true);
}

void VnDigSceneView::cbCloseDialog()
{
    changeToNextScene(VnLayerDemo::NEXT_SCENE::Map);
}

} // namespace velorn
