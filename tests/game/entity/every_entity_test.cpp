/*
 * Runs each listed kind of entity through two checks: saving and loading gives back the same
 * dictionary, and damaged input still leaves it able to encode readable JSON. Both start from
 * makeFilled(), which loads the entity, sets it up in prepare() and feeds it the matching sample
 * answers, so that there is content to compare or spoil. forEachDamage() then spoils one place at
 * a time in the entity's dictionary and in each of its sample bodies. Two plain tests at the end
 * pin down the value readers and what the entity manager holds and makes.
 */
#include "engine/io/files.h"
#include "game/dig/dig_system.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/dig/vn_kept_dig_end_entity.h"
#include "game/entity/entity_test.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/local/vn_default_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/sample_answers.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_json.h"

#include <climits>
#include <functional>

namespace velorn {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Value;

constexpr int kEntityIds[] = {0,   1,   2,   3,   4,   5,   7,   10,  11,  100, 201, 203, 206, 207, 208, 209,
                              210, 211, 212, 213, 214, 215, 300, 301, 302, 303, 304, 400, 501, 502, 503, 505,
                              506, 507, 508, 509, 510, 511, 512, 513, 515, 516, 517, 518, 600, 601, 800, 900};

/// Cuts every array down to its first two elements, as the rest of a master table is more of the same.
Value shortened(const Value& value)
{
    // Objects keep all their keys, because each key may be decoded by different code; only arrays
    // lose elements. {"a": [1, 2, 3]} becomes {"a": [1, 2]}. This matters for the running time, as
    // each place left in the value costs twelve rounds of damage.
    if (const auto* object = value.ifDictionary()) {
        Dictionary copy;
        for (const auto& [key, member] : *object)
            copy.set(key, shortened(member));
        return copy;
    }
    if (const auto* array = value.ifArray()) {
        Array copy;
        for (std::size_t i = 0; i < std::min<std::size_t>(array->size(), 2); ++i)
            copy.push_back(shortened((*array)[i]));
        return copy;
    }
    return value;
}

/// Calls `use` once for each way of spoiling one place in `value`, and leaves the value as it was.
void forEachDamage(Value& value, const std::function<void()>& use)
{
    // The twelve values cover each way a field can be of the wrong kind or size: nothing at all, a
    // flag, numbers at the limits of int, a float far beyond them, texts that are empty or no
    // plain number, and empty or nested containers.
    static const Value kWrong[] = {Value(), true,  -1,          INT_MAX, INT_MIN,        1e30f,
                                   "",      "nan", "1,2,3,4,5", Array(), Array{Array()}, Dictionary()};
    // The original is moved aside and put back before the members are visited, so exactly one
    // place is wrong at a time. For {"a": 1} there are twelve calls with the whole object replaced
    // and twelve with only "a" replaced, 24 in all.
    Value original = std::move(value);
    for (const Value& wrong : kWrong) {
        value = wrong;
        use();
    }
    value = std::move(original);

    if (auto* array = value.ifArray()) {
        for (Value& element : *array)
            forEachDamage(element, use);
    } else if (auto* object = value.ifDictionary()) {
        // The loop sees its entries as const, so the member is looked up again by key to get one
        // that can be changed in place. Only values are replaced during the walk, never keys.
        for (const auto& entry : *object)
            forEachDamage(*object->find(entry.key), use);
    }
}

class EveryEntity : public EntityTest, public testing::WithParamInterface<int> {
protected:
    EveryEntity()
    {
        // The master files are in the repository, and the manager has reread them, before the dig
        // system initializes.
        installPackagedMasters();
        system.initialize();
    }

    std::unique_ptr<VnEntity> make() const
    {
        // VnEntityManager::makeEntity() returns null for some ids in kEntityIds, and the callers
        // use the result unchecked. A listed kind that the manager does not make therefore needs
        // its own case here.
        switch (id) {
        case VnEntityId::User: return std::make_unique<VnUserEntity>();
        case VnEntityId::DataVersion: return std::make_unique<VnDataVersionEntity>();
        default: return VnEntityManager::makeEntity(id);
        }
    }

    /// The entity with something in every list: from its master file, from the sample answers or from a screen.
    std::unique_ptr<VnEntity> makeFilled()
    {
        auto entity = make();
        entity->load();
        // The setup comes before the answers, so that the category, type or dig system it assigns
        // is already in place when they are decoded.
        prepare(*entity);
        for (const SampleAnswer& sample : kSampleAnswers) {
            if (sample.entity == id)
                answer(*entity, sample.api, sample.body);
        }
        return entity;
    }

    void prepare(VnEntity& entity)
    {
        // At most one branch applies. A kind without a branch relies on its master file or on the
        // sample answers; if those leave it blank too, the round trip test stops at "nothing was
        // filled in".
        if (auto* dig = dynamic_cast<VnDigDungeonEntity*>(&entity)) {
            system.dungeonId = 1;
            system.missionNo = 1;
            dig->setDigSystem(system, selections);
        } else if (auto* victims = dynamic_cast<VnVictimEntity*>(&entity)) {
            victims->setDigSystem(&system);
        } else if (auto* book = dynamic_cast<VnCollectionEntity*>(&entity)) {
            book->category = VnCollectionEntity::COLLECTION_TYPE::Unit;
        } else if (auto* treasures = dynamic_cast<VnTreasureEntity*>(&entity)) {
            treasures->type = TreasureType::Article;
        } else if (auto* data = dynamic_cast<VnDataVersionEntity*>(&entity)) {
            data->initializeVersionList();
        } else if (auto* fllow = dynamic_cast<VnFllowEntity*>(&entity)) {
            fllow->copyToTreasureSeries(
                json(R"({"artifacts": [1], "vehicles": [{"id": 2, "parts": [{"new": true}]}]})"));
            fllow->initStartingTitle();
            fllow->setMaterialUnit("a", 1);
            fllow->setSellUnit("b");
        } else if (auto* audio = dynamic_cast<VnAudioEntity*>(&entity)) {
            audio->musicVolume = 0.53f;
        } else if (auto* settings = dynamic_cast<VnDefaultEntity*>(&entity)) {
            settings->serverIndex = 1;
        } else if (auto* kept = dynamic_cast<VnKeptDigEndEntity*>(&entity)) {
            kept->keep(1001,
                       json(R"({"dm_id": 2, "jewels": {"1": [{"id": 501, "num": 2}]}, "hash": "x"})").dictionary());
        }
    }

    const VnEntityId id{GetParam()};
    dig_system system;
    VnFllowEntity selections;
};

TEST_P(EveryEntity, SaveThenLoadGivesTheSameDictionary)
{
    const auto blank = make()->encodeToDictionary();
    const auto entity = makeFilled();
    ASSERT_EQ(entity->entityId(), id);
    // Saving has to succeed exactly for the kinds that encode a dictionary at all; for one that
    // gives none, save() must report false.
    ASSERT_EQ(entity->save(), blank.has_value());
    if (!blank || blank->empty())
        return;
    // Without this check an entity that stayed blank would pass, since two blank dictionaries are
    // equal as well.
    ASSERT_NE(entity->encodeToJson(), VnJson::convertObject(*blank)) << "nothing was filled in";

    // The second load shows a list that is appended to rather than replaced.
    const auto loaded = make();
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(loaded->load());
        EXPECT_EQ(loaded->encodeToJson(), entity->encodeToJson());
    }
}

TEST_P(EveryEntity, SurvivesAnyDamagedFileOrAnswer)
{
    const auto entity = makeFilled();
    // Thousands of saves follow, and need not reach the disk.
    engine::Files::instance().setRoots(engine::Files::instance().packagePath(), home.path() + "/nowhere");

    // Whatever came in, what goes out must still be readable.
    const auto expectUsable = [&] {
        // An empty text is not parsed; for any other, json() fails the test if it is malformed.
        if (const std::string text = entity->encodeToJson(); !text.empty())
            json(text);
        // All api numbers are tried, including those the entity has no request for, which return
        // no body and are skipped.
        for (int api = 0; api < kApiCount; ++api) {
            if (const auto body = entity->fetchRequestBody(VnAPI{api}))
                json(VnJson::convertObject(*body));
        }
    };

    // A kind without a dictionary starts from an empty one and still meets the twelve wrong values
    // at the top level, where dictionary() is called on values that hold none.
    Value file = shortened(entity->encodeToDictionary().value_or(Dictionary()));
    // One entity takes all the damaged dictionaries in turn and is never made anew, so each decode
    // also has to cope with what the previous one left behind.
    forEachDamage(file, [&] {
        entity->decodeDictionary(file.dictionary());
        expectUsable();
    });

    for (const SampleAnswer& sample : kSampleAnswers) {
        if (sample.entity != id)
            continue;
        Value body = json(sample.body);
        forEachDamage(body, [&] {
            entity->fetchResponseBody({{"body", body}}, sample.api);
            expectUsable();
        });
        // The intact answer is given again after the damage, so that the next sample meets an
        // entity with proper content.
        answer(*entity, sample.api, sample.body);
    }
    for (int api = 0; api < kApiCount; ++api)
        answer(*entity, VnAPI{api}, "");
    expectUsable();
}

// The empty prefix and the printed id give test names that end in the bare number, such as "/100".
INSTANTIATE_TEST_SUITE_P(, EveryEntity, testing::ValuesIn(kEntityIds), testing::PrintToStringParamName());

using EntityFramework = EntityTest;

TEST_F(EntityFramework, EachReaderTakesExactlyItsKinds)
{
    // Texts are read by their leading number, so "-3.5x" gives -3 and -3.5, and "9999999999" is
    // capped at INT_MAX. Other values count only for their own kind: the number 1 is no flag,
    // `true` is no number, and 3.5f gives 0 as an integer. As a flag, a text is false only when it
    // is "false", "0" or empty among these cases; "FALSE" is true.
    const struct {
        Value value;
        int integer;
        bool flag;
        double real;
    } cases[] = {
        {" 007", 7, true, 7},
        {"-3.5x", -3, true, -3.5},
        {"FALSE", 0, true, 0},
        {"false", 0, false, 0},
        {"0", 0, false, 0},
        {"", 0, false, 0},
        {1, 1, false, 1},
        {3.5f, 0, false, 3.5},
        {0.1, 0, false, 0.1},
        {true, 0, true, 0},
        {Value(), 0, false, 0},
        {Array{1}, 0, false, 0},
        {"9999999999", INT_MAX, true, 9999999999},
    };
    for (const auto& [value, integer, flag, real] : cases) {
        SCOPED_TRACE(VnJson::convertObject(value));
        EXPECT_EQ(VnEntity::toIntFromObject(value), integer);
        EXPECT_EQ(VnEntity::toBoolFromObject(value), flag);
        EXPECT_EQ(VnEntity::toDoubleFromObject(value), real);
    }
}

TEST_F(EntityFramework, OnlyTheUnitMasterIsHeldLoadedFromTheStart)
{
    store<VnDigUnitMasterEntity>(R"({"unit_master_list": [{"master_id": 1}]})");
    store<VnItemMasterEntity>(R"({"my_item_master_list": [{"master_id": 1}]})");
    // No reload has happened since the files were stored. The unit is found all the same, while
    // the item appears only after reloadExistenceEntity().
    EXPECT_TRUE(VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(1));
    EXPECT_FALSE(VnEntityManager::master<VnItemMasterEntity>().getItemMasterFromId(1));
    VnEntityManager::getInstance().reloadExistenceEntity();
    EXPECT_TRUE(VnEntityManager::master<VnItemMasterEntity>().getItemMasterFromId(1));

    // Ids 6 and 504 are absent from kEntityIds, while 1 and 900 are listed there and so must be
    // built by EveryEntity::make() itself.
    for (const int unmade : {1, 6, 504, 900})
        EXPECT_EQ(VnEntityManager::makeEntity(VnEntityId{unmade}), nullptr);
}

} // namespace
} // namespace velorn
