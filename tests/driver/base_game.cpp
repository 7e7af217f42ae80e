/*
 * Brings a BareGame to a signed-in player with all lists loaded, then steers the base scene from
 * screen to screen. Account changes are made directly on the server, and the client learns of them
 * through its usual requests. Navigation waits until isSettled holds, so a test can act on the
 * screen as soon as a call returns.
 */
#include "driver/base_game.h"

#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/scene/base/vn_base_scene_controller.h"
#include "server/player/account.h"

#include <algorithm>

namespace test {

using namespace velorn;

BaseGame::BaseGame(const DriverOptions& options) : BareGame(options)
{
    // A start from the logo is left to the test, without connecting or signing in here.
    if (options.fromLogo)
        return;
    connect();
    if (!VnGameManager::getInstance().isValidUser()) {
        const int uid = server().makeStockedAccount().uid;
        user().makeNewUDID();
        user().makeNewVarnexUUID();
        // The account is tied to the UUID the client has just made, so this comes after
        // makeNewVarnexUUID and before the request that inherits it.
        server().edit(uid, [](server::Context& context) { server::claimAccount(context, user().getVarnexUUID()); });
        request(VnAPI::UserInherit);
    }
    request(VnAPI::UserLogin);
    request(VnAPI::UserScramble);
    VnSceneModel::deployAllMasterData();
    VnEntityManager::getInstance().reloadExistenceEntity();
    selections().initStartingTitle();
    fetchLists();
}

void BaseGame::fetchLists()
{
    request(VnAPI::UserData);
    request(VnAPI::UnitList, VnEntityId::DigUnit);
    request(VnAPI::DeckList, VnEntityId::DigDeck);
    request(VnAPI::ItemList, VnEntityId::Item);
    request(VnAPI::TutorialList, VnEntityId::Tutorial);
    // Comes after the answer to TutorialList, which brings the entity up to date.
    entity<VnTutorialEntity>().calcScriptNumber();
    entity<VnTutorialEntity>().save();
}

void BaseGame::edit(const std::function<void(server::Context&)>& work)
{
    // The player is taken from the latest recorded request, so at least one must have been made.
    server().edit(server().requests().back().uid, work);
    if (!scenes().isNowBaseController())
        fetchLists();
}

bool BaseGame::isSettled()
{
    // Checked first, because mainLayer is meant for the base scene alone.
    if (!scenes().isNowBaseController() || engine::Director::instance().isChangingScene() ||
        scenes().isStillConnecting())
        return false;
    const VnHubLayer* shown = mainLayer().currentScreen();
    return shown && shown->isStarted() && !mainLayer().isCovered();
}

void BaseGame::enter(VnShortcutId shortcut)
{
    selections().saveShortcutId(shortcut);
    goTo<VnBaseSceneController>();
    EXPECT_TRUE(waitUntil(isSettled));
}

void BaseGame::open(Status wanted)
{
    if (!scenes().isNowBaseController()) {
        enter();
        // enter has already waited for the scene to settle, so Home needs no further step.
        if (wanted == Status::Home)
            return;
    }
    view().nextLayer(wanted);
    EXPECT_TRUE(reaches(wanted)) << "status " << static_cast<int>(wanted);
}

bool BaseGame::reaches(Status wanted, float seconds)
{
    return waitUntil([wanted] { return isSettled() && status() == wanted; }, seconds);
}

void BaseGame::answerWith(std::string path, std::string body)
{
    server().inject({.kind = server::Fault::Kind::Body, .value = 0, .text = std::move(body), .path = std::move(path)});
}

std::vector<std::string> BaseGame::takeRequests()
{
    const std::vector<server::RequestRecord> records = server().requests();
    std::vector<std::string> paths;
    // The counter outlasts the call, so each call answers only what is new: with 5 records and 3
    // taken, the last 2.
    for (; requestsTaken_ < records.size(); ++requestsTaken_)
        paths.push_back(records[requestsTaken_].path);
    // Sorted so that a comparison does not depend on the order in which requests arrived.
    std::ranges::sort(paths);
    return paths;
}

} // namespace test
