/*
 * Feeds bytes to the parsers of engine, game and server, one named reader at a time, and supplies
 * sound inputs to start from. prepareReader() has to come first: it points the file system at the
 * pack and a temporary home, loads the master data and looks the name up in kReaders. Results are
 * mostly dropped, since what counts is that reading ends without a crash. A reader that covers
 * several formats takes the input's first byte as the choice, and its seeds are built to match.
 */
#include "fuzz/readers.h"

#include "common/cipher.h"
#include "common/pack_directory.h"
#include "common/settings.h"
#include "common/stored_file.h"
#include "driver/temporary_directory.h"
#include "engine/base/diagnostics.h"
#include "engine/base/json.h"
#include "engine/io/files.h"
#include "game/dig/dig_system.h"
#include "game/dig/dungeon_resource.h"
#include "game/dig/effect/effect_table.h"
#include "game/dig/enemy/enemy_param.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/sample_answers.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/framework/vn_scene_model.h"
#include "game/net/vn_json.h"
#include "game/scene/demo/demo_text.h"
#include "game/scene/demo/script.h"
#include "game/storage/unzip.h"
#include "game/storage/vn_file_controller.h"
#include "game/storage/vn_file_utils.h"
#include "server/core/call.h"
#include "server/core/envelope.h"
#include "server/core/gateway.h"
#include "server/core/realm.h"
#include "server/core/refusal.h"
#include "server/core/session.h"
#include "server/core/switchboard.h"
#include "server/endpoints/endpoints.h"
#include "server/player/stocked_account.h"

#include <algorithm>
#include <filesystem>

namespace fuzz {
namespace {

using namespace velorn;
using Seeds = std::vector<std::string>;

constexpr int kRepositoryEntity = 4;
constexpr const char* kDigTables[] = {"dig/blocks.qvd", "dig/dungeon.qvd", "dig/ef.qvd", "dig/enm.qvd"};

const test::TemporaryDirectory& home()
{
    // Made on first use and kept until the process ends, so inputs share one directory and must
    // clear away what the next should not find.
    static const test::TemporaryDirectory directory;
    return directory;
}

std::string packed(const std::string& path)
{
    // A file that cannot be read gives an empty string, so it shows up as an empty seed and not as
    // a failure.
    return engine::readBytes(common::packDirectory() / path).value_or("");
}

std::string resource(const std::string& name)
{
    return common::decodeResource(packed("app/" + name)).value_or("");
}

/// Has the game find these bytes under a resource's name.
void download(const std::string& name, std::string_view content)
{
    // Encoded like the game's own resources, so that the fuzzed bytes get past the decoding and
    // reach the parser behind it.
    home().write("data/" + name, common::encodeResource(content).value_or(""));
}

/// The first byte of an input picks one of several things; the rest is the thing's own.
std::size_t takeChoice(std::string_view& bytes, std::size_t count)
{
    // The cast keeps bytes above 127 from giving a wrong index where char is signed. With four
    // choices, byte 6 picks 6 % 4 = 2; an empty input picks 0.
    const std::size_t choice = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front()) % count;
    // An empty view has nothing to remove, and taking one byte from it would be undefined.
    bytes.remove_prefix(std::min<std::size_t>(1, bytes.size()));
    return choice;
}

void readJson(std::string_view bytes)
{
    // The converter's text is parsed again, so what it writes for odd values is read as well.
    if (const auto value = engine::parseJson(bytes))
        engine::parseJson(VnJson::convertObject(*value));
}

void readStoredFile(std::string_view bytes)
{
    common::decodeResource(bytes);
    common::decodeRepositoryFile(bytes, common::repositoryKey(kRepositoryEntity));
}

/// As the answer to a request, and as the entity's file.
void readAnswer(std::string_view bytes)
{
    const SampleAnswer& sample = kSampleAnswers[takeChoice(bytes, std::size(kSampleAnswers))];
    const auto body = engine::parseJson(bytes);
    const std::unique_ptr<VnEntity> entity = sample.entity == VnEntityId::User
                                                 ? std::make_unique<VnUserEntity>()
                                                 : VnEntityManager::makeEntity(sample.entity);
    if (!body || !entity)
        return;

    dig_system system;
    VnFllowEntity selections;
    // Only the dungeon entity works on a dig system, so it alone is given one, with dungeon and
    // mission set to 1.
    if (auto* dig = dynamic_cast<VnDigDungeonEntity*>(entity.get())) {
        system.initialize();
        system.dungeonId = system.missionNo = 1;
        dig->setDigSystem(system, selections);
    }
    entity->fetchResponseBody({{"body", *body}}, sample.api);
    // What the entity writes after taking in the answer is read back, and then the raw body goes
    // in once more as a dictionary.
    entity->decodeJson(entity->encodeToJson());
    entity->decodeDictionary(body->dictionary());
}

Seeds answerSeeds()
{
    Seeds seeds;
    // The size before each push is the sample's index, so the third seed starts with byte 2 and
    // takeChoice() leads back to the third sample.
    for (const SampleAnswer& sample : kSampleAnswers)
        seeds.push_back(static_cast<char>(seeds.size()) + std::string(sample.body));
    return seeds;
}

void readPackage(std::string_view bytes)
{
    const std::string target = home().path() + "/unpacked/";
    std::filesystem::create_directory(target);
    uncompress(home().write("package.zip", bytes), target, [] { return false; });
    // Removed after each input, so that files unpacked from one package do not meet the next.
    std::filesystem::remove_all(target);
}

void readDigTable(std::string_view bytes)
{
    const std::string_view name = kDigTables[takeChoice(bytes, std::size(kDigTables))];
    // Two tables have readers that take bytes directly. The other two are loaded by name, so the
    // bytes are put where the game looks and removed after the load, or a later input would find
    // them.
    if (name == "dig/ef.qvd") {
        EffectTable::read(bytes);
    } else if (name == "dig/enm.qvd") {
        readEnemyParams(bytes);
    } else {
        download(std::string(name), bytes);
        DungeonResource().load();
        std::filesystem::remove(VnFileController::downloadPath().append(name));
    }
}

Seeds digTableSeeds()
{
    Seeds seeds;
    for (const char* name : kDigTables)
        seeds.push_back(static_cast<char>(seeds.size()) + resource(name));
    return seeds;
}

void readStory(std::string_view bytes)
{
    // A script can jump back and so never end; the limit stops such a loop after 300 steps.
    constexpr int kMostSteps = 300;
    download("demo/script/fuzzed.qvc", bytes);
    Script script;
    script.load("fuzzed");
    std::string word;
    for (int step = 0; step < kMostSteps && script.Decode(word) != Script::Step::Ended; ++step) {
        script.waitSteps(0);
        // The number behind WAIT is taken here, or the next Decode() would meet it as a word.
        if (word == "WAIT")
            script.loadFloat();
        else
            DemoText text(word);
    }
}

/// A path, a blank and a text. The text goes in as the deciphered header, and as the body that an endpoint reads.
void readRequest(std::string_view bytes)
{
    // Realm, switchboard and account are built at the first input and serve all later ones. The
    // fixed seed makes a realm's random draws repeatable from run to run.
    static server::Realm realm({.seed = 1});
    static server::Switchboard switchboard;
    static const int uid = [] {
        server::AccountKeys keys;
        realm.transact(0, [&](server::Context& context) { keys = createStockedAccount(context, "Fuzzed", "device"); });
        return keys.uid;
    }();

    // Without a blank, find() gives npos: the whole input becomes the path and the text is empty.
    // Otherwise the text keeps its leading blank.
    const std::string path(bytes.substr(0, bytes.find(' ')));
    const std::string_view text = bytes.substr(path.size());
    // Enciphered with the game's own key, so that the gateway's deciphering gives the fuzzed text
    // back.
    answerRequest(realm, switchboard, {"", path, "", common::encrypt(common::settings::kCipherKey, text)});

    const server::Endpoint* endpoint = server::findEndpoint(path);
    // Calls the endpoint directly as the stocked account, so a body reaches it whatever the
    // gateway made of the request. A refusal from the handler ends up in the same catch as the one
    // thrown on purpose; an exception of another type escapes and stops the fuzzer.
    try {
        const server::Json body = server::parseGameJson(text);
        const server::Channel channel{.uid = uid};
        realm.transactAlone([&] {
            server::Call call(realm, body, channel, "", "");
            call.actAs(uid);
            if (endpoint)
                endpoint->handler(call);
            // Rolled back, so that every input meets the same account.
            throw server::Refusal{};
        });
    } catch (const server::Refusal&) { // NOLINT(bugprone-empty-catch)
    }
}

Seeds requestSeeds()
{
    return {
        R"(user/regist {"uid": 0, "ent_id": 1, "vm": 0, "prg": 2, "vb": "IiI=", "vh": "9d4568c009d203ab10e33ea9953a0264"})",
        R"(user/change_name {"name": "Ash"})",
        R"(user/birth_year_month {"birth_year_month": "199001"})",
        R"(unit/synth {"from": "1", "to": ["7", "8"]})",
        R"(unit/sell {"unit_id": ["7"]})",
        R"(classup/exec {"u_id": "1"})",
        R"(gacha/draw {"ggm_id": 1, "gg_id": 1, "pay_type": 2, "count": 10})",
        R"(dungeon/start {"dm_id": 1, "index": 1, "deck_no": 1})",
        R"(map/list {"mm_id": 1})",
        R"(mail/list {"page": 1})",
        R"(friend/search {"friend_code": "104729001"})",
        R"(treasure/trade {"tsm_id": 1})"};
}

// Seeds are functions, so the pack is read only for the reader that was asked for. Those of
// "stored" stay encoded because their reader does the decoding, while "json" gets decoded text.
const Reader kReaders[] = {
    {"json", readJson,
     [] {
         return Seeds{resource("title/LOGIN.qvs"), "[1e2, -0.5, \"a\nb\\u00e9\", null, true]"};
     }},
    {"stored", readStoredFile,
     [] {
         return Seeds{packed("app/title/LOGIN.qvs"),
                      packed("app/repo/" + common::repositoryFileName(kRepositoryEntity))};
     }},
    {"answer", readAnswer, answerSeeds},
    {"package", readPackage, [] { return Seeds{packed("www/repo.android.zip")}; }},
    {"table", readDigTable, digTableSeeds},
    {"story", readStory,
     [] {
         return Seeds{resource("demo/script/event_0002.qvc"),
                      "#MOV F01 R3 #if F01 < 2 { #GOTO a } a: WAIT R 1 2 #ADD F02 F01 #CHANGE fuzzed #END"};
     }},
    {"request", readRequest, requestSeeds},
};

} // namespace

const Reader* prepareReader(std::string_view name)
{
    // Comes before the steps below, which load through these roots.
    engine::Files::instance().setRoots(common::packDirectory() / "app", home().path());
    // Damaged input is the rule here, so reports of misses are swallowed.
    engine::setMissListener([](std::string_view, std::string_view) {});
    VnFileUtils::install();
    VnFileController::setup();
    VnSceneModel::deployAllMasterData();
    VnEntityManager::getInstance().reloadExistenceEntity();

    const auto reader = std::ranges::find(kReaders, name, &Reader::name);
    // Points into a static table, so the caller does not own the result.
    return reader == std::end(kReaders) ? nullptr : reader;
}

} // namespace fuzz
