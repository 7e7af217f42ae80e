#pragma once

#include "driver/bare_game.h"
#include "game/entity/vn_entity_manager.h"
#include "server/game_server.h"
#include "server/player/account.h"

namespace velorn {

/// A stocked account, moved to this device.
class ServerAnswers : public testing::Test {
protected:
    void SetUp() override
    {
        using enum VnAPI;
        keys = game.server().makeStockedAccount();
        game.connect();
        user.makeNewUDID();
        user.makeNewVarnexUUID();
        game.server().edit(keys.uid,
                           [&](server::Context& context) { server::claimAccount(context, user.getVarnexUUID()); });
        ask(user, UserInherit, UserLogin, UserScramble, UserData);
        VnSceneModel::deployAllMasterData();
        VnEntityManager::getInstance().reloadExistenceEntity();
    }

    template <class Entity>
    Entity& entity()
    {
        return static_cast<Entity&>(*game.model().getEntity(Entity::kId));
    }

    /// Whether the request ends as a success, which is when the screens are told of it.
    template <class Entity>
    bool isAnswered(Entity&, VnAPI api)
    {
        struct : VnHttpDelegate {
            int successes = 0;
            void cbNetwork(int, VnEntityId, VnAPI) override { ++successes; }
        } listener;
        game.model().sendHttpRequest(&listener, Entity::kId, api);
        game.awaitAnswers();
        return listener.successes == 1;
    }

    /// Sends each in turn, and expects a success.
    template <class Entity, class... Apis>
    void ask(Entity& entity, Apis... apis)
    {
        for (const VnAPI api : {apis...})
            EXPECT_TRUE(isAnswered(entity, api)) << "API " << static_cast<int>(api);
    }

    test::BareGame game;
    VnUserEntity& user = game.user();
    server::AccountKeys keys;
};

} // namespace velorn
