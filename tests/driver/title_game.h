#pragma once

#include "driver/driver.h"
#include "engine/scene/director.h"
#include "game/framework/vn_scene_manager.h"
#include "game/scene/demo/demo_message.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/title/vn_title_accept_policy_scene_layer.h"
#include "game/scene/title/vn_title_account_scene_layer.h"
#include "game/scene/title/vn_title_attension_scene_layer.h"
#include "game/scene/title/vn_title_login_scene_layer.h"
#include "game/scene/title/vn_title_ranking_scene_layer.h"
#include "game/scene/title/vn_title_touch_start_scene_layer.h"
#include "game/tools/messages.h"
#include "server/core/context.h"
#include "server/core/database.h"
#include "server/core/text.h"
#include "server/game_server.h"
#include "server/player/account.h"
#include "server/player/player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

/// The game started as a player starts it, with the ways through the title screens. All of it goes by taps.
class TitleGame : public Driver {
public:
    static constexpr engine::Point kMiddle{360, 640};

    using Driver::Driver;

    static velorn::VnSceneManager& scenes() { return velorn::VnSceneManager::getInstance(); }

    /// Waits until that title screen has faded in.
    template <class Screen>
    void awaitScreen()
    {
        ASSERT_TRUE(waitUntil([this] { return shown<Screen>() && shown<Screen>()->isArmed(); }));
    }

    /// Waits for the dialog with that message, and presses one of its buttons.
    void answerDialog(std::string_view messageKey, std::string_view button = "yesButton")
    {
        ASSERT_TRUE(waitUntil([&] { return shows(velorn::message(messageKey)); })) << messageKey;
        wait(0.3f);
        tapWidget(button);
    }

    void passNotice()
    {
        awaitScreen<velorn::VnTitleAttensionSceneLayer>();
        tap(kMiddle);
    }

    /// From the logo of a fresh install.
    void reachAccountForm()
    {
        passNotice();
        awaitScreen<velorn::VnTitleTouchStartSceneLayer>();
        tap(kMiddle);
        awaitScreen<velorn::VnTitleAcceptPolicySceneLayer>();
        tapWidget("yesButton");
        awaitScreen<velorn::VnTitleAccountSceneLayer>();
    }

    void fillIn(std::string_view label, std::string text)
    {
        tapWidget(label);
        enterText(std::move(text));
        wait(0.2f);
    }

    /// From the logo of a fresh install to the opening story.
    void signUp(std::string name = "Marlow")
    {
        reachAccountForm();
        fillIn("Label_Name", std::move(name));
        tapWidget("Button_Start");
        answerDialog("GAME_MESS_0132");
        answerDialog("GAME_MESS_0130");
        awaitStory();
    }

    /// From the logo of a fresh install, takes an account over through the portal's page.
    void migrate(const std::string& transferCode)
    {
        reachAccountForm();
        tapWidget("Button_DataLoad");
        for (const char digit : transferCode)
            tapLink(std::string(1, digit));
        tapLink("Move the account");
        pressBack();
    }

    /// Makes a stocked account on another device, and from the logo of a fresh install takes it over; answers its keys
    /// once its items have come.
    server::AccountKeys migrateVeteran()
    {
        const server::AccountKeys keys = server().makeStockedAccount("Veteran", "old-device");
        launch();
        migrate(keys.transferCode);
        EXPECT_TRUE(waitUntil([&] { return requestCount("item/list") > 0; })) << "the items never came";
        return keys;
    }

    /// The player of that name on the server; 0 when there is none.
    int uidOf(const std::string& name) const
    {
        int uid = 0;
        server().edit(0, [&](server::Context& context) {
            const auto holder = context.database().holderOfName(server::foldedName(name), 0);
            const server::Player* player = holder ? context.findPlayer(*holder) : nullptr;
            uid = player && player->name == name ? player->uid : 0;
        });
        return uid;
    }

    /// A new transfer code of that player's, as the portal's page gives one.
    std::string newTransferCode(int uid) const
    {
        std::string code;
        server().edit(uid, [&](server::Context& context) { code = server::issueTransferCode(context); });
        return code;
    }

    /// Answers the dialog of an account that this device lost, and takes the account back with the code.
    void takeBack(const std::string& transferCode)
    {
        answerDialog("GAME_MESS_ACCOUNT_LOST");
        ASSERT_TRUE(waitUntil([this] { return showsPage(); }));
        for (const char digit : transferCode)
            tapLink(std::string(1, digit));
        tapLink("Move the account");
        pressBack();
    }

    /// From the logo of an install that has an account.
    void logIn()
    {
        passNotice();
        awaitScreen<velorn::VnTitleLoginSceneLayer>();
        tap(kMiddle);
    }

    /// The ranking comes between the bonuses and the news: its back button goes on.
    void passRanking()
    {
        awaitScreen<velorn::VnTitleRankingSceneLayer>();
        ASSERT_TRUE(waitUntil([this] { return !scenes().isStillConnecting() && widgetInSight("ListView_Ranker"); }));
        tapWidget("backButton");
    }

    void awaitStory()
    {
        ASSERT_TRUE(waitUntil([this] { return shown<velorn::VnLayerDemo>() && shown<velorn::DemoMessage>(); }));
    }

    void skipStory()
    {
        awaitStory();
        tap({100, 1230});
        ASSERT_TRUE(waitUntil([this] { return !shown<velorn::VnLayerDemo>(); }));
    }

    /// How many requests the server has had for that path.
    long requestCount(std::string_view path) const
    {
        return std::ranges::count(server().requests(), path, &server::RequestRecord::path);
    }
};

} // namespace test
