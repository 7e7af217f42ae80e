/*
 * Checks the tutorial and scenario entities: where the tutorial resumes, which tutorials count as
 * finished, which story is reported as read and which lists its rewards mark as outdated. Tutorial
 * progress is written as a string of marks, one per list entry, and its place in the list decides
 * what an entry means. Scenario tests send several answers to one entity, since what an earlier
 * answer left behind is what they check.
 */
#include "game/entity/entity_test.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/story/vn_tutorial_master_entity.h"

namespace velorn {
namespace {

class StoryEntity : public EntityTest {
protected:
    /// An entity that has been told of one tutorial for each character: read for an "x".
    static VnTutorialEntity withTutorials(std::string_view marks)
    {
        engine::Array list;
        for (const char mark : marks)
            list.emplace_back(engine::Dictionary{{"is_read", mark == 'x'}});
        VnTutorialEntity entity;
        // The response is handed over directly, so the list has to be wrapped in a "body" here.
        entity.fetchResponseBody({{"body", engine::Dictionary{{"tutorials", list}}}}, VnAPI::TutorialList);
        return entity;
    }
};

TEST_F(StoryEntity, TheTutorialResumesWhereTheServerSaysAndNeverGoesBack)
{
    // The first unread entry decides: place 0 gives script 0, place 1 gives 8, place 2 gives 12
    // and place 3 gives 21. With all of them read the script is 22, but a list of only three gives
    // 0.
    const std::pair<const char*, int> cases[] = {{"xxx", 0},   {"-xxx", 0},  {"x-xx", 8},
                                                 {"xx--", 12}, {"xxx-", 21}, {"xxxxx", 22}};
    for (const auto& [marks, script] : cases)
        EXPECT_EQ(withTutorials(marks).tutorialScript(), script) << marks;

    auto tutorial = loadedEntity<VnTutorialEntity>();
    // Setting 23 twice reports the finish once, and neither the lower 5 nor the answer without a
    // body moves the script back.
    for (const int script : {23, 23, 5})
        tutorial.setTutorialScript(script);
    answer(tutorial, VnAPI::TutorialList, "");
    EXPECT_EQ(tutorial.encodeToDictionary().value_or(engine::Dictionary())["tutorial_script"], engine::Value(23));
    EXPECT_THAT(javaCalls, testing::ElementsAre("promoTutorial tutorial finish"));
}

TEST_F(StoryEntity, TutorialsAreFinishedByTheirPlaceInTheList)
{
    // Only the fourteenth entry decides: thirteen read ones are not enough, while that one alone
    // is.
    EXPECT_FALSE(withTutorials(std::string(13, 'x')).isFinishedCompulsionTutorial());
    EXPECT_TRUE(withTutorials(std::string(13, '-') + 'x').isFinishedCompulsionTutorial());

    const VnTutorialEntity sixteen = withTutorials(std::string(16, 'x'));
    // The range runs past both ends, so scripts just outside 24 to 37 and a negative one are seen
    // to be unfinished even with every entry read.
    for (int script = -1; script <= 40; ++script)
        EXPECT_EQ(sixteen.isFinishedSoloTutorial(script), script >= 24 && script <= 37) << script;

    // The master list sets how many tutorials there are. A single read entry is not enough for two
    // records, although nothing in the list is unread.
    store<VnTutorialMasterEntity>(R"({"master_list": [{"id": 1}, {"id": 2}]})");
    EXPECT_TRUE(withTutorials("xx").isFinishedTutorial());
    EXPECT_FALSE(withTutorials("x-").isFinishedTutorial());
    EXPECT_FALSE(withTutorials("x").isFinishedTutorial());
}

TEST_F(StoryEntity, TheFirstDueStoryIsTheOneReported)
{
    VnScenarioEntity scenario;
    answer(scenario, VnAPI::ScenarioCheck, R"({"scenariomaster_ids": [12, 15]})");
    // An empty list does not withdraw the story found before, so 12 is still the one reported.
    answer(scenario, VnAPI::ScenarioCheck, R"({"scenariomaster_ids": []})");
    EXPECT_EQ(request(scenario, VnAPI::ScenarioRead), R"({"sm_id":12})");

    answer(scenario, VnAPI::ScenarioCheck, "");
    EXPECT_EQ(scenario.startScenario(nullptr, VnLayerDemo::NEXT_SCENE::Stay, true), nullptr);
}

TEST_F(StoryEntity, RewardsFlagTheListsThatTheyChange)
{
    VnFllowEntity fllow;
    VnScenarioEntity scenario;
    const char* rewards = R"({"rewards": [{"type": 4}, {"type": 9}]})";
    // No selections are attached yet, so this answer must get by without marking anything.
    answer(scenario, VnAPI::ScenarioRead, rewards);
    // The pointer serves one answer and is null afterwards, so it has to be set again before each
    // read that should mark lists.
    scenario.selectionsToMark = &fllow;
    answer(scenario, VnAPI::ScenarioRead, rewards);

    const auto saved = loadedEntity<VnFllowEntity>();
    EXPECT_TRUE(saved.needsUpdate(NeedUpdateKind::ItemList));
    // Two rewards came in, yet exactly one flag may be set.
    EXPECT_THAT(saved.needUpdate, testing::Contains(true).Times(1));
    EXPECT_EQ(scenario.selectionsToMark, nullptr);
}

} // namespace
} // namespace velorn
