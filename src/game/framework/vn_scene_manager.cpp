/*
 * Owns the current scene controller and replaces it. A change first lets go of the old controller,
 * then makes and initialises the new one, and only then starts the scene. Scene ids are hashes of
 * the controllers' type names, so an id kept on the stack can be matched to a class later.
 * Application events go to the current controller's view.
 */
#include "game/framework/vn_scene_manager.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/map/vn_dungeon_master_entity.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_charge_controller.h"
#include "game/scene/base/vn_base_scene_controller.h"
#include "game/scene/dev/vn_dev_server_select_scene_controller.h"
#include "game/scene/digstart/vn_dig_start_scene_controller.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/scene/skeleton/vn_skeleton_scene_controller.h"
#include "game/scene/title/vn_title_scene_controller.h"

#include <typeinfo>

namespace velorn {
namespace {

constexpr std::uint32_t kHashPrime = 16777619;

template <class Controller>
std::uint32_t sceneIdOf()
{
    return VnSceneManager::hashSceneTypeName(typeid(Controller).name());
}

} // namespace

VnSceneManager::VnSceneManager() = default;

VnSceneManager::~VnSceneManager() = default;

VnSceneManager& VnSceneManager::getInstance()
{
    // Never destroyed: delegates unregister here whenever they die, even at exit.
    static VnSceneManager& instance = *new VnSceneManager;
    return instance;
}

// Runs before the new controller is made, so the manager never holds two at once, and a failed
// change leaves none.
void VnSceneManager::prepareChange(bool purgeCache, bool clearStack)
{
    if (purgeCache)
        VnGameManager::getInstance().purgeAllResourceCache();
    if (clearStack)
        sceneIdStack_.clear();
    releaseController();
}

void VnSceneManager::releaseController()
{
    // Drops just this reference; a caller that holds its own, as applicationWillEnterForeground()
    // does, can finish with the controller.
    controller_ = nullptr;
}

bool VnSceneManager::makeCurrent(VnSceneController* controller)
{
    // On a scene change the controller is not yet current while its init() runs, so
    // currentController() gives null there.
    if (!controller->init())
        return false;
    controller_ = controller;
    // Takes the class of the object itself, not of the base pointer, so that the id equals
    // sceneIdOf() for that class.
    controller->sceneId_ = hashSceneTypeName(typeid(*controller).name());
    return true;
}

bool VnSceneManager::fadeToCurrent()
{
    // Needs a current controller: the callers get here only after makeCurrent() has returned true.
    return controller_->changeScene();
}

bool VnSceneManager::runCurrent()
{
    return controller_->runScene();
}

// Keeps the cache and the stack. An unknown id leaves the current scene as it is, whereas a known
// one whose controller fails to initialise leaves no controller.
bool VnSceneManager::changeSceneFromStack(std::uint32_t sceneId)
{
    if (sceneId == sceneIdOf<VnSkeletonSceneController>())
        return changeScene<VnSkeletonSceneController>(false, false);
    if (sceneId == sceneIdOf<VnTitleSceneController>())
        return changeScene<VnTitleSceneController>(false, false);
    if (sceneId == sceneIdOf<VnDevServerSelectSceneController>())
        return changeScene<VnDevServerSelectSceneController>(false, false);
    return false;
}

std::uint32_t VnSceneManager::hashSceneTypeName(std::string_view typeName)
{
    if (typeName.starts_with('*'))
        typeName.remove_prefix(1);
    std::uint32_t hash = 0;
    // ASCII letters count as capitals and the product wraps at 32 bits. For "ab", 'A' gives 0x41,
    // then 0x41 * 16777619 is 0x41006653, and xor with 'B' (0x42) gives 0x41006611.
    for (const unsigned char byte : typeName)
        hash = (hash * kHashPrime) ^ (byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    return hash;
}

bool VnSceneManager::isNowTitleController() const
{
    // Also true for a derived controller, and false without one, since casting null gives null.
    return dynamic_cast<VnTitleSceneController*>(currentController()) != nullptr;
}

bool VnSceneManager::isNowBaseController() const
{
    return dynamic_cast<VnBaseSceneController*>(currentController()) != nullptr;
}

bool VnSceneManager::isNowMapController() const
{
    return dynamic_cast<VnMapSceneController*>(currentController()) != nullptr;
}

bool VnSceneManager::isNowDigStartController() const
{
    return dynamic_cast<VnDigStartSceneController*>(currentController()) != nullptr;
}

bool VnSceneManager::isVisibleSystemLayer() const
{
    return !controller_ || controller_->isVisibleSystemLayer();
}

void VnSceneManager::applicationDidEnterBackground()
{
    if (controller_ && controller_->view())
        controller_->view()->applicationDidEnterBackground();
}

void VnSceneManager::applicationWillEnterForeground()
{
    // The calls below may change the scene; this reference keeps the controller alive until the
    // end.
    const engine::Ref<VnSceneController> controller = controller_;
    if (!controller)
        return;
    if (controller->view())
        controller->view()->applicationWillEnterForeground();
    VnChargeController::treateStayingTransaction();
    if (!isNowTitleController())
        controller->updateStamina();
}

VnDigUnitMasterEntity* VnSceneManager::getDigUnitMasterEntity()
{
    return &VnEntityManager::master<VnDigUnitMasterEntity>();
}

VnDungeonMasterEntity* VnSceneManager::getDungeonMasterEntity()
{
    return &VnEntityManager::master<VnDungeonMasterEntity>();
}

} // namespace velorn
