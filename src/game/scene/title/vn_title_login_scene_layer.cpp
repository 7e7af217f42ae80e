/*
 * Draws the title picture, with figures from the player's own units where possible, and logs in at
 * a tap. The login answer leads to the account screen when the name is missing or an inviter may
 * still be named, and otherwise to the next request; the item list answer then leaves the screen.
 * Repair uses the same login, with a flag that makes its answer clear the download state first.
 */
#include "game/scene/title/vn_title_login_scene_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_rand_tool.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_update_scene_layer.h"

namespace velorn {

void VnTitleLoginSceneLayer::onEnter()
{
    build(chooseFigures(), [this] { loginButtonEvent(); });
    onRelease(footer(), "Button_Repair", whenArmed([this] { cbOpenRepairDialog(); }));
    setTouchable(footer(), "Button_Repair", false);
}

TitlePictureLayer::Figures VnTitleLoginSceneLayer::chooseFigures() const
{
    // A start that did not get this far may have died on a damaged unit, so the next one keeps clear of them.
    Figures figures = kDefaultFigures;
    if (checkBootLimitOver())
        return figures;
    std::vector<VnDigUnitEntity::Unit> units = entity<VnDigUnitEntity>().getUnitList();
    // With at least one unit for each figure, the draw below cannot run the list empty and divide
    // by zero.
    if (units.size() < figures.size())
        return figures;

    VnRandTool::initRandom();
    for (int& figure : figures) {
        // Drawn without putting back, from a local copy of the list: with 5 units a random 12
        // picks index 2, and the next draw is out of 4. No unit comes up twice, though two units
        // may share a model.
        const auto chosen = units.begin() + VnRandTool::makeRandom() % std::ssize(units);
        figure = chosen->modelId;
        units.erase(chosen);
    }
    return figures;
}

void VnTitleLoginSceneLayer::onArmed()
{
    // Without a valid user the screen stays disarmed, so Repair remains off and updateObserver
    // ignores answers.
    if (!VnGameManager::getInstance().isValidUser()) {
        disarm();
        return;
    }
    TitlePictureLayer::onArmed();
    setTouchable(footer(), "Button_Repair", true);
}

void VnTitleLoginSceneLayer::login()
{
    titleModel().requestLogin();
}

void VnTitleLoginSceneLayer::cbOpenRepairDialog()
{
    getView()->openYesNoDialog(message("RES_TITLE"), message("RES_DL_MSG"), makeCommand([this] { cbRepairOK(); }));
}

void VnTitleLoginSceneLayer::cbRepairOK()
{
    // A program below the minimum gets the new version dialog instead of a repair: minimum 12
    // stops program 11, but not program 12.
    if (VnGameManager::getInstance().versions().minimumProgram > VnGameManager::kProgramVersion) {
        getView()->getLoadingLayer()->openNewVersionDialog();
        return;
    }
    // Nothing is deleted yet: the login answer does that when it finds this flag.
    repairPending_ = true;
    login();
}

void VnTitleLoginSceneLayer::updateObserver(engine::Object* subject)
{
    if (!isArmed())
        return;
    if (answeredApi(subject) == VnAPI::UserLogin)
        onLoggedIn();
    else if (answeredApi(subject) == VnAPI::ItemList)
        nextCommand();
}

void VnTitleLoginSceneLayer::onLoggedIn()
{
    // Reading the flag also clears it, so a later login does not delete the version again.
    if (std::exchange(repairPending_, false)) {
        VnFileController::resetDownloadPath();
        getView()->getUpdateLayer()->assetsManager().deleteVersion();
    }

    const auto& user = entity<VnUserEntity>();
    // An inviter can be named only while none is set, the tutorial script is below 1 and the game
    // is not under review. A missing name goes first.
    const bool mayNameInviter = user.getInviteUid() < 1 && entity<VnTutorialEntity>().tutorialScript() < 1 &&
                                !VnGameManager::getInstance().isUnderReview();
    if (user.getisNoName())
        sendToAccountScreen("GAME_MESS_0134");
    else if (mayNameInviter)
        sendToAccountScreen("GAME_MESS_0189");
    else
        titleModel().requestShuffleScramble();
}

void VnTitleLoginSceneLayer::sendToAccountScreen(std::string_view reasonKey)
{
    // Both answers share one command, so either leads to the account screen.
    const auto confirm = [this] { cbNoNameConfirm(); };
    getView()->openAttentionDialog(message(reasonKey), makeCommand(confirm, confirm), nullptr, message("GAME_WORD_OK"));
}

void VnTitleLoginSceneLayer::cbNoNameConfirm()
{
    stopFooterAnimation();
    titleView().goAccount();
}

void VnTitleLoginSceneLayer::nextCommand()
{
    stopFooterAnimation();
    disarm();
    if (VnGameManager::getInstance().isValidUser())
        titleView().goUpdateOrDailyBonus();
    else
        titleView().goAcceptPolicy();
}

} // namespace velorn
