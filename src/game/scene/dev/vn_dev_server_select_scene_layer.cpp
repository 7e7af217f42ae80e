/*
 * Builds a column of labels, one for each entry of VnHttpProxy's list, and switches the server
 * source when one is chosen. An entry's index travels as its menu item's tag, so the static
 * actApi() needs nothing from the layer. After the switch actApi() leaves by the stack of scene
 * ids, or for the title.
 */
#include "game/scene/dev/vn_dev_server_select_scene_layer.h"

#include "engine/text/label.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_default_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/net/vn_http_proxy.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_layer_kinds.h"

namespace velorn {
namespace {

using PLACE = VnSnapTool::PLACE;

constexpr int kLargeText = 40;
constexpr int kSmallText = 30;
constexpr float kItemGap = 26;
constexpr float kMenuLift = 128;

engine::Label* makeLabel(std::string_view text, int size)
{
    return engine::make<engine::Label>(text, "fonts/game.ttf", size);
}

engine::Label* placed(engine::Label* label, PLACE place, engine::Point offset = {})
{
    label->setPosition(VnSnapTool::fitWithinScreen(label, place, label->anchor()) + offset);
    return label;
}

} // namespace

void VnDevServerSelectSceneLayer::onEnter()
{
    entity<VnDefaultEntity>().load();
    // A tester's screen, but still one of the mine's.
    getView()->setBackground("title/texture/help_bg.qvp");
    addChild(placed(makeLabel("APIサーバー選択", kLargeText), PLACE::TopCentre));
    addChild(placed(makeLabel("設定済み", kSmallText), PLACE::LeftTop, {10, -50}));
    addChild(
        placed(makeLabel(VnHttpProxy::getInstance().getSettingServerName(), kSmallText), PLACE::LeftTop, {10, -100}));

    std::vector<engine::MenuItem*> items;
    for (int index = 0; index < VnHttpProxy::getUrlInfoNums(); ++index) {
        items.push_back(engine::make<engine::MenuItem>(makeLabel(VnHttpProxy::getApiSettingName(index), kLargeText),
                                                       nullptr, actApi));
        // The tag is the index into the proxy's list, and the one thing by which actApi() tells
        // the items apart.
        items.back()->setTag(index);
    }
    VnMenu* menu = VnMenu::createWithArray(items);
    menu->arrangeInColumn(kItemGap);
    // Lifts the menu from the height it was created at, so the position is relative and not a
    // fixed place.
    menu->setY(menu->position().y + kMenuLift);
    addChild(menu);
    menu->addTouchPriorityFromParent();
    menu->setTouchEnabled(true);
}

void VnDevServerSelectSceneLayer::actApi(const engine::Node& item)
{
    // Lets through just the indices of the list: with 3 entries, the tags 0 to 2.
    if (item.tag() < 0 || item.tag() >= VnHttpProxy::getUrlInfoNums())
        return;
    VnHttpProxy::getInstance().setServerSourceIndex(item.tag());
    VnGameManager::getInstance().resetUserEntity();

    VnSceneManager& scenes = VnSceneManager::getInstance();
    if (scenes.sceneIdStack().empty()) {
        scenes.changeScene<VnTitleSceneController>();
        return;
    }
    // Copied before the pop, as back() refers to an element that is gone afterwards.
    const std::uint32_t sceneId = scenes.sceneIdStack().back();
    scenes.sceneIdStack().pop_back();
    scenes.changeSceneFromStack(sceneId);
}

} // namespace velorn
