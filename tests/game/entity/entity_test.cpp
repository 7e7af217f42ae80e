/*
 * Builds the surroundings the entity tests run in: file roots, a wall clock that reads `now`, and
 * the fixture itself as the Java link. The helpers pass JSON text through an entity's own response
 * and request methods, so a test exercises its real decoding and encoding. Calls to static Java
 * methods arrive in callStatic(), which notes them in `javaCalls` for the test to compare.
 */
#include "game/entity/entity_test.h"

#include "common/pack_directory.h"
#include "engine/base/clock.h"
#include "engine/io/files.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_json.h"
#include "game/storage/vn_file_controller.h"
#include "game/storage/vn_file_utils.h"

#include <sstream>

namespace velorn {

EntityTest::EntityTest()
{
    engine::Files::instance().setRoots(common::packDirectory() / "app", home.path());
    // The lambda reads `now` on each call, so a test moves time by assigning to the field. It also
    // holds `this`, so the destructor has to replace it.
    engine::setWallClock([this] { return static_cast<double>(now); });
    engine::java::setLink(this);
    VnFileUtils::install();
    VnFileController::setup();
}

EntityTest::~EntityTest()
{
    engine::java::setLink(nullptr);
    engine::setWallClock({});
}

engine::Value EntityTest::json(std::string_view text)
{
    engine::Value value = VnJson::JSONObjectWithString(text);
    EXPECT_FALSE(value.isNone()) << "malformed: " << text;
    return value;
}

void EntityTest::answer(VnEntity& entity, VnAPI api, std::string_view body)
{
    entity.fetchResponseBody(body.empty() ? engine::Dictionary() : engine::Dictionary{{"body", json(body)}}, api);
}

std::string EntityTest::request(const VnEntity& entity, VnAPI api)
{
    const auto body = entity.fetchRequestBody(api);
    std::string text = body ? VnJson::convertObject(*body) : "none";
    for (std::size_t colon = 0; (colon = text.find(" : ")) != std::string::npos;)
        text.replace(colon, 3, ":");
    return text;
}

void EntityTest::installPackagedMasters()
{
    std::filesystem::copy(common::packDirectory() / "app/repo", VnFileController::repositoryPath());
    VnEntityManager::getInstance().reloadExistenceEntity();
}

std::optional<engine::java::Value> EntityTest::callStatic(const engine::java::Method& method,
                                                          const engine::java::Arguments& arguments)
{
    std::ostringstream call;
    call << method.name;
    for (const engine::java::Value& argument : arguments) {
        std::visit(
            [&call]<class T>(const T& value) {
                if constexpr (!std::is_same_v<T, std::monostate>)
                    call << ' ' << value;
            },
            argument);
    }
    javaCalls.push_back(call.str());
    // The signature's end decides the answer: a method named "getX" that returns a string yields
    // "getX-result", and others yield an empty value.
    return method.signature.ends_with("String;") ? engine::java::Value(std::string(method.name) + "-result")
                                                 : engine::java::Value();
}

} // namespace velorn
