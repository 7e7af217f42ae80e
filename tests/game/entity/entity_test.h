#pragma once

#include "driver/temporary_directory.h"
#include "engine/java/java.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_api.h"

#include <gmock/gmock.h>

namespace velorn {

/// An empty repository, a clock that stands still, and a Java side that only takes notes.
class EntityTest : public testing::Test, private engine::java::Link {
protected:
    EntityTest();
    ~EntityTest() override;

    /// Fails the test when the text is malformed.
    static engine::Value json(std::string_view text);
    /// Hands over an answer with that body; an empty text stands for an answer without one.
    static void answer(VnEntity& entity, VnAPI api, std::string_view body);
    /// The request's body as it is sent, without the spaces around its colons.
    static std::string request(const VnEntity& entity, VnAPI api);

    /// Puts a file with that content into the repository.
    template <class Entity>
    static void store(std::string_view text)
    {
        Entity entity;
        entity.decodeDictionary(json(text).dictionary());
        ASSERT_TRUE(entity.save());
    }
    /// The same for a master table, which the entity manager then reads if it holds that one.
    template <class Master>
    static void installMaster(std::string_view text)
    {
        store<Master>(text);
        VnEntityManager::getInstance().reloadExistenceEntity();
    }
    /// Puts the game's own master files there.
    static void installPackagedMasters();

    std::int64_t now = 1'700'000'000;
    /// Each call as its name and arguments, with spaces between them.
    std::vector<std::string> javaCalls;
    test::TemporaryDirectory home;

private:
    std::optional<engine::java::Value> callStatic(const engine::java::Method& method,
                                                  const engine::java::Arguments& arguments) override;
};

} // namespace velorn
