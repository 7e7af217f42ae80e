/*
 * Sends requests through the scene's controller and tells the observers when one has succeeded.
 * The id and API of the latest request are kept in the model, where answeredApi() reads them
 * during a notification. Also copies the packaged master tables into the repository.
 */
#include "game/framework/vn_scene_model.h"

#include "common/stored_file.h"
#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_controller.h"
#include "game/storage/vn_file_controller.h"
#include "game/storage/vn_repository.h"
#include "game/tools/text_format.h"

#include <tuple>

namespace velorn {
namespace {

/// The packaged master tables, one row for each master table: the unit levels share the units' file, and the gacha
/// groups the gachas'.
constexpr VnEntityId kMasterTables[] = {
    VnEntityId::ItemMaster,          VnEntityId::DigSkill,
    VnEntityId::DigUnitMaster,       VnEntityId::DigUnitMaster,
    VnEntityId::QuestMaster,         VnEntityId::DungeonMaster,
    VnEntityId::RouteMaster,         VnEntityId::LoadingTipsMaster,
    VnEntityId::LoadingImageMaster,  VnEntityId::GachaMaster,
    VnEntityId::GachaMaster,         VnEntityId::MissionMaster,
    VnEntityId::UserLevelMaster,     VnEntityId::MonsterMaster,
    VnEntityId::MapMaster,           VnEntityId::TreasureMaster,
    VnEntityId::TutorialMaster,      VnEntityId::LoginBonus,
    VnEntityId::EventScheduleMaster, VnEntityId::ScenarioScheduleMaster,
    VnEntityId::DungeonGroupMaster,
};

} // namespace

void VnSceneModel::sendHttpRequest(VnHttpDelegate* delegate, VnEntityId id, VnAPI api)
{
    VnEntity* sender = getEntity(id);
    // Noted before sending, and even if there is no scene controller to send through. cbNetwork()
    // compares these two fields to find out whether an observer has sent something.
    lastEntityId = id;
    lastApi = api;
    if (auto* sceneController = dynamic_cast<VnSceneController*>(controller()))
        sceneController->sendHttpRequest(delegate, sender, api);
}

void VnSceneModel::cbNetwork(int /*code*/, VnEntityId id, VnAPI api)
{
    // One observer may react by sending the next request. The others must still see the one that was answered, or they
    // would take the new one for a success.
    const engine::Ref<VnSceneModel> keepAlive(this);
    const std::tuple answered(id, api);
    // Holds what the fields must say once all observers have been told. If TutorialList was
    // answered and the first observer calls syncUser(), this becomes User and UserData; the second
    // observer still sees TutorialList, and the fields end as User and UserData.
    std::tuple latest = answered;
    // A tuple of references: assigning to it writes lastEntityId and lastApi themselves.
    auto last = std::tie(lastEntityId, lastApi);

    isNetworkResult = true;
    notifyEach([&](VnObserver& observer) {
        last = answered;
        observer.updateObserver(this);
        if (last != answered)
            latest = last;
    });
    last = latest;
}

void VnSceneModel::requestUserBirthInput()
{
    // The entity builds the body of the request, so the date is cleared after sending; the other
    // way round there would be none to send.
    sendHttpRequest(VnEntityId::User, VnAPI::UserBirthYearMonth);
    VnGameManager::getInstance().getUserEntity().setBirth({});
}

void VnSceneModel::deployAllMasterData()
{
    const engine::Files& files = engine::Files::instance();
    for (const VnEntityId id : kMasterTables) {
        const std::string name = common::repositoryFileName(static_cast<int>(id));
        // The id is padded to five digits: 42 gives "repo/00042.bin".
        const std::string packaged = formatText("repo/%05d.bin", static_cast<int>(id));
        const auto bytes = files.exists(packaged) ? files.read(packaged) : std::nullopt;
        // A table that is not packaged is skipped silently and leaves the repository's file as it
        // was. The log line means that writing failed, and the loop goes on with the next table.
        if (bytes && !VnRepository::writeFile(VnFileController::repositoryPath() + name, *bytes))
            engine::log("master file is NULL");
    }
}

VnAPI answeredApi(const engine::Object* subject)
{
    // A null subject, or one that is no scene model, gives VnAPI::None.
    const auto* model = dynamic_cast<const VnSceneModel*>(subject);
    return model && model->isNetworkResult ? model->lastApi : VnAPI::None;
}

} // namespace velorn
