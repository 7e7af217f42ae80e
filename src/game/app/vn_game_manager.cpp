/*
 * Keeps the account, the asset versions and the server's clock in one shared instance, and
 * prepares the services that the game runs on. The constructor only creates the two entities;
 * setup() loads the versions, while the account is read by reloadUserEntity(). Purchase events
 * arrive here once setupPurchase() has registered the instance, and go on to whichever scene
 * controller is current at that moment.
 */
#include "game/app/vn_game_manager.h"

#include "common/stored_file.h"
#include "engine/armature/armature_cache.h"
#include "engine/base/clock.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_save_watch.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_assets_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_audio_manager.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_device.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/clock/vn_clock_manager.h"

#include <algorithm>
#include <memory>

namespace velorn {
namespace {

constexpr float kFrameInterval = 1.0f / 60;
/// Files that only an account's first answers write.
constexpr VnEntityId kTracesOfAnAccount[] = {VnEntityId::DigUnit, VnEntityId::DigDeck, VnEntityId::Item};

VnSceneController* currentController()
{
    // May be null, so each caller tests it.
    return VnSceneManager::getInstance().currentController();
}

} // namespace

VnGameManager& VnGameManager::getInstance()
{
    static VnGameManager instance;
    return instance;
}

VnGameManager::VnGameManager()
    : user_(std::make_unique<VnUserEntity>()), dataVersion_(std::make_unique<VnDataVersionEntity>())
{
}

// Defined here, where the entity types are complete, because the header only declares them and
// unique_ptr needs the full type to delete.
VnGameManager::~VnGameManager() = default;

void VnGameManager::reloadUserEntity()
{
    user_->load();
}

bool VnGameManager::isValidUser() const
{
    // Ids start above 0; anything else means no account.
    return user_->getUserId() > 0;
}

bool VnGameManager::hasLostAccount() const
{
    // A device id with no user id is a sign-up that was left unfinished, and its file is sound.
    if (isValidUser() || !user_->getUDID().empty())
        return false;
    // The setting is looked at first, so that the files are read only when it is empty.
    if (!engine::settings_store::get(VnUserEntity::kCoreDataSetting).empty())
        return true;
    return std::ranges::any_of(kTracesOfAnAccount, [](VnEntityId id) {
        // A file counts as a trace as soon as it can be read, whatever it holds.
        return engine::readBytes(VnFileController::repositoryPath() + common::repositoryFileName(static_cast<int>(id)))
            .has_value();
    });
}

void VnGameManager::resetUserEntity()
{
    user_->resetID();
    // The account is given up on purpose, so that nothing is taken for the traces of a lost one.
    engine::settings_store::set(VnUserEntity::kCoreDataSetting, "");
    VnFileController::removeRepositoryFiles();
    // The list is emptied, filled with its initial entries and saved at once, so that the next
    // setup() has a stored list to load.
    dataVersion_->clearAllVersionList();
    dataVersion_->initializeVersionList();
    dataVersion_->save();

    // Nothing waits for it: the title, where the player goes next, fetches it again and says when it cannot.
    VnHttpProxy::getInstance().setupServerInformation(std::make_shared<VnAssetsManager>());
}

std::int64_t VnGameManager::getServerTime() const
{
    // Until the first setServerTime() the lead is 0, and this is simply the local clock.
    return engine::wallClockSeconds() + serverClockLead_;
}

void VnGameManager::setServerTime(std::int64_t now)
{
    // Only the difference is stored. If the server says 1000 while the local clock shows 990, the
    // lead is 10, and at local 1050 getServerTime() answers 1060.
    serverClockLead_ = now - engine::wallClockSeconds();
}

void VnGameManager::initDisplay()
{
    VnDevice::fixedScreenResolutionSize();
    engine::Director::instance().setFrameInterval(kFrameInterval);
}

void VnGameManager::setup()
{
    // When no version list can be loaded, as on a first start, an initial one is made and saved.
    if (!dataVersion_->load()) {
        dataVersion_->initializeVersionList();
        dataVersion_->save();
    }
    VnClockManager::getInstance().setup();
    VnAudioManager::getInstance().setup();
    VnSaveWatch::setup();

    const auto settings = loadedEntity<VnAudioEntity>();
    VnAudioController& audio = VnAudioController::getInstance();
    // The saved volumes are applied last, after the audio manager has been set up.
    audio.setBackgroundMusicVolume(settings.musicVolume);
    audio.setEffectsVolume(settings.effectVolume);
}

void VnGameManager::setupPurchase()
{
    // The controller is handed a plain pointer to this object, which as a static instance lasts
    // until the program exits.
    VnChargeController::setDelegate(this);
}

void VnGameManager::purgeAllResourceCache()
{
    // Sprite frames and textures go first, then the armatures, which the lighter purge leaves in
    // place.
    purgeUnusedResourceCache();
    engine::ArmatureCache::instance().purge();
}

void VnGameManager::purgeUnusedResourceCache()
{
    // Frames first: they hold their textures.
    engine::SpriteFrameCache::instance().purge();
    engine::TextureCache::instance().purge();
}

void VnGameManager::shutdown()
{
    engine::Director::instance().end();
}

void VnGameManager::onChargeStart()
{
    // The controller is looked up at each event, so after a change of scene the new one hears the
    // rest of the purchase. Without a scene the event is dropped.
    if (auto* controller = currentController())
        controller->chargeStart();
}

void VnGameManager::onChargeRecieveReponse()
{
    if (auto* controller = currentController())
        controller->chargeRecieveResponse();
}

void VnGameManager::onChargeSuccess()
{
    if (auto* controller = currentController())
        controller->chargeEnd();
}

void VnGameManager::onChargeCancel()
{
    if (auto* controller = currentController()) {
        controller->openDialogWithMessageID("PURCHASE_ERROR");
        // A cancelled purchase ends with the same call as a successful one, so a controller that
        // was told chargeStart() hears of the end either way.
        controller->chargeEnd();
    }
}

} // namespace velorn
