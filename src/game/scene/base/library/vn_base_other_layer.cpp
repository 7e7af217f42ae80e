/*
 * Builds the scrolling menu, wires its buttons by their names and locks those that do not apply.
 * The transfer button is locked on entry from the user's state, the ranking button later, when a
 * ranking answer says that it is closed.
 */
#include "game/scene/base/library/vn_base_other_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr engine::Color kLockedTint{166, 166, 166};
constexpr float kRoomForHint = 32;

} // namespace

void VnBaseOtherLayer::onEnter()
{
    menu_ =
        gui::find(addHeaderWithHint("GAME_WORD_OTHERS", "OTHER_HINT_MENU", "BaseLayout/otherMenu.qvs"), "ScrollView");
    if (!menu_)
        return;
    resizeScreenAdjust(menu_, kRoomForHint);
    VnSnapTool::snap(menu_, VnSnapTool::PLACE::Bottom);

    VnGameManager& game = VnGameManager::getInstance();
    if (game.isUnderReview())
        menu_->removeChild(menu_->find("campaignCodeButton"));
    // Runs after the removal above, so that only the buttons that stay are wired.
    for (const Widget* button : menu_->childWidgets())
        wireButtons(menu_, {button->name()});
    if (game.getUserEntity().getIsVarnexEntry())
        setTint(setUsable(menu_, "dataTransferButton", false), "Label", kLockedTint);

    registerReturnTitleCommand();
    showTicker("SHORTCUT_MSG_OTHER");
}

void VnBaseOtherLayer::updateObserver(engine::Object* subject)
{
    if (answeredApi(subject) == VnAPI::RankingList && entity<VnRankingEntity>().isClosed())
        setTint(setTouchable(menu_, "rankingButton", false), {}, kLockedTint);
}

// The pages below lead back to this menu, so the menu itself needs another way out: the home
// screen.
void VnBaseOtherLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

} // namespace velorn
