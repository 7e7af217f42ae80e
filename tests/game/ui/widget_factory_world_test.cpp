/*
 * Builds widgets through the factory, feeds them hand-made or master data, and checks the texts,
 * visibility and child counts that result. The map chip, reward and friend cases call the factory
 * directly and read named children back with textIn or find. The two armature cases instead start
 * a movement and let game time pass until it moves on or calls back. Several cases also place
 * their widgets on the screen with show and finish with a screenshot, so the positions passed
 * there only lay out that picture.
 */
#include "engine/armature/bone.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/armature/vn_login_bonus_armature.h"
#include "game/ui/armature/vn_ready_go_armature.h"
#include "game/ui/widget_factory_test.h"

namespace velorn {
namespace {

// Loaded anew for every chip under test, so nothing set on one chip can leak into the next.
constexpr std::string_view kChip = "BaseLayout/map_icon_chip.qvs";

// Turns a master row into a playable dungeon by assigning the master part through a base reference
// and then filling in the progress fields by hand. Without the cast, the assignment would have to
// be from a whole Dungeon.
VnMapEntity::Dungeon dungeonOf(const VnDungeonMasterEntity::DungeonMaster& master)
{
    VnMapEntity::Dungeon dungeon;
    static_cast<VnDungeonMasterEntity::DungeonMaster&>(dungeon) = master;
    dungeon.playable = true;
    dungeon.missionIndex = 7;
    dungeon.completedMissionIndex = 3;
    // The extra minute keeps the remaining time above five hours while the test runs, so the label
    // still reads "5h" and does not drop to a lower hour.
    dungeon.timeLimit = static_cast<int>(VnDateTool::getNowTime()) + 5 * VnDateTool::kHour + VnDateTool::kMinute;
    return dungeon;
}

TEST_F(WidgetFactory, ChipShowsNumberAndStars)
{
    // The expected text joins the tens label, the units label and two star rows. A single digit
    // goes into the tens label, so 7 gives "7 (hidden)" while 23 gives "2 3". A star row holds at
    // most five marks: 7 reached with 3 cleared gives "11100 00", and 12 reached with 6 cleared is
    // cut to ten marks, "11111 10000". Index 0 hides everything, a daily dungeon shows stars
    // without a number, and an endless one shows neither.
    const struct {
        DungeonType type;
        int idx, reached, cleared;
        std::string expected;
    } cases[] = {
        {DungeonType::Normal, 7, 7, 3, "7 (hidden) 11100 00"},
        {DungeonType::Normal, 23, 12, 6, "2 3 11111 10000"},
        {DungeonType::Normal, 0, 0, 0, "(hidden) (hidden) (hidden) (hidden)"},
        {DungeonType::Daily, 23, 2, 2, "(hidden) (hidden) 11 (hidden)"},
        {DungeonType::Endless, 3, 2, 1, "(hidden) (hidden) (hidden) (hidden)"},
    };
    for (const auto& [type, idx, reached, cleared, expected] : cases) {
        Factory::Dungeon dungeon;
        dungeon.type = type;
        dungeon.idx = idx;
        dungeon.missionIndex = reached;
        dungeon.completedMissionIndex = cleared;
        Widget* chip = gui::loadLayout(kChip);
        Factory::setMapChip(chip, dungeon, {.firstBuild = true});
        EXPECT_EQ(textIn(chip, "dungeonNumber10") + ' ' + textIn(chip, "dungeonNumber1") + ' ' +
                      textIn(chip, "missionStar01") + ' ' + textIn(chip, "missionStar02"),
                  expected);
    }
}

// Checks every dungeon in the master data, although only some chips are placed on the screen. What
// is expected depends on the dungeon type alone, so a new master row is covered without any change
// here.
TEST_F(WidgetFactory, ChipMarkersFollowTheDungeonAndAreMadeOnce)
{
    const auto& masters = VnEntityManager::master<VnDungeonMasterEntity>().dungeons;
    int shown = 0;
    for (const auto& master : masters) {
        Factory::Dungeon dungeon = dungeonOf(master);
        dungeon.reached = 1;
        const bool timed = master.type != DungeonType::Normal;
        Widget* chip = gui::loadLayout(kChip);
        // The first two chips are shown whatever their type, and after them only timed ones, which
        // keeps the picture small. They fill two columns, with rows 420 apart going down from 980.
        if (timed || shown < 2) {
            const int row = shown / 2;
            show(chip, {shown % 2 == 0 ? 100.0f : 440.0f, static_cast<float>(980 - row * 420)});
            ++shown;
        }
        Factory::setMapChip(chip, dungeon, {.firstBuild = true});
        // The first build leaves showNext at its default, so the marker must still be hidden
        // before the second look asks for it.
        EXPECT_FALSE(chip->find("next")->isVisible());

        // The counter has already been raised for a chip that is shown, so it equals 1 only for
        // the first chip, and only that one gets the arrow.
        const MapChipLook look{
            .showArrow = shown == 1, .balloon = timed ? MapChipBalloon::None : MapChipBalloon::Help, .showNext = true};
        Factory::setMapChip(chip, dungeon, look);
        // Applying the same look again must not add a second balloon or start a second action; the
        // counts of 0 or 1 below would catch either.
        Factory::setMapChip(chip, dungeon, look);
        // Endless dungeons keep the marker hidden even though the look asks for it.
        EXPECT_EQ(chip->find("next")->isVisible(), master.type != DungeonType::Endless);
        EXPECT_EQ(chip->find("leftBalloon")->children().size(), timed ? 0U : 1U);
        EXPECT_EQ(chip->find("topBalloon")->runningActionCount(), timed ? 1 : 0);
        EXPECT_EQ(textIn(chip, "timeLeftValueLabel"), timed ? "5h" : "(hidden)");
        EXPECT_EQ(chip->find("higawariImage")->isVisible(), master.type == DungeonType::Daily);
    }
    game.wait(0.9f);
    game.screenshot("widgets/map_chips");
}

// Goes from one balloon to none and then to another on the same chip, so that anything the earlier
// request left behind would show up in the child count.
TEST_F(WidgetFactory, RescueBalloonFollowsTheRequest)
{
    Widget* chip = gui::loadLayout(kChip);
    const Widget* balloon = chip->find("leftBalloon");
    Factory::setMapChipLeftBalloon(chip, MapChipBalloon::Rescue);
    Factory::setMapChipLeftBalloon(chip, MapChipBalloon::Finished);
    EXPECT_TRUE(!balloon->isVisible() && balloon->children().empty());
    Factory::setMapChipLeftBalloon(chip, MapChipBalloon::Success);
    EXPECT_TRUE(balloon->isVisible() && balloon->children().size() == 1);
}

TEST_F(WidgetFactory, RewardsHaveNamesAndPictures)
{
    // Listed in the numeric order of REWARD_TYPE starting from 1, so entry 0 belongs to type 1. A
    // change to the enum's values must be matched here and in the loop bound.
    const char* names[] = {"Coins",        "Ombry Coins",    "Gacha Points", "Copper",      "Unknown",
                           "Gacha Ticket", "Unknown reward", "Stamina",      "Legacy Soul", "Unknown reward"};
    for (int index = 0; index < 10; ++index) {
        const REWARD_TYPE type{index + 1};
        EXPECT_EQ(Factory::getStringRewardText(type, 10001, itemMasters(), unitMasters()), names[index]);
        // Units are looked up by their own id, 3; the other types share 10001, whether or not they
        // make use of an id.
        Widget* cell = Factory::createRewardCell("Day 10", {type == REWARD_TYPE::Unit ? 3 : 10001, type, 10000});
        // Five cells to a row, 132 apart: index 7 lands at x = 34 + 2 * 132 = 298 in the lower
        // row.
        show(cell, {static_cast<float>(34 + index % 5 * 132), index < 5 ? 1000.0f : 800.0f});
        EXPECT_EQ(cell->find<gui::ImageView>("Image_Item")->picture().isEmpty(), type == REWARD_TYPE::Gacha);
    }
    show(VnArmatureManager::createRewardObainArmature(), {600, 680})->playAnimation("wait");
    show(Factory::createDungeonItemIconWithWidget(30101, nullptr, true), {200, 680});
    show(Factory::createDungeonItemIconWithWidget(-1, nullptr), {400, 680});
    game.screenshot("widgets/rewards");

    // Reuses one image for two rewards. The coin picture is set on the image itself, so children
    // added for the item have to be gone or they would lie on top of it.
    gui::ImageView* image = Factory::createQuestionIcon();
    Factory::setRewardImage(image, {10001, REWARD_TYPE::Item, 1});
    Factory::setRewardImage(image, {0, REWARD_TYPE::Coin, 1});
    EXPECT_TRUE(image->children().empty()) << "the item still covers the coins";

    EXPECT_EQ(Factory::getPlayConditionString(itemMasters(), Factory::PlayCondition::Item, 10002, 3), "Needs Iron x3");
    EXPECT_EQ(Factory::getPlayConditionString(itemMasters(), Factory::PlayCondition::UserRank, 1, 8), "Needs rank 8");
}

// Builds two kinds of row from the same partner and the same model, so the differences in button
// and label come from the builder that was called and not from the data.
TEST_F(WidgetFactory, FriendRowsAndQuestions)
{
    VnFriendEntity::Partner partner;
    partner.user = {.uid = 42, .lv = 12, .name = "Marigold"};
    partner.user.lastAccess = static_cast<std::uint32_t>(VnDateTool::getNowTime() - 3 * VnDateTool::kHour);
    partner.unit.masterId = 3;
    partner.unit.level = 9;
    partner.unit.attack = 1200;
    partner.unit.skillIds = {10003, 4};
    partner.isFriend = true;
    int tapped = 0;
    const Factory::FriendRowModel model{.cell = gui::loadLayout("BaseLayout/friendListCell2.qvs"),
                                        .icon = gui::loadLayout("BaseLayout/unitIconBaseCell.qvs"),
                                        .sort = VnFriendEntity::SortType::UnitAttack,
                                        .onSkill = {},
                                        .onIcon = [&](Widget* icon, gui::Event) { tapped = icon->tag(); }};
    const auto skills = loadedEntity<VnDigSkillEntity>();
    Widget* friendRow = show(Factory::createFriendListCell2(partner, skills, model), {24, 1100});
    Widget* partnerRow = show(Factory::createPartnerListCell(partner, skills, model), {24, 930});
    EXPECT_EQ(textIn(friendRow, "unitStatusLabel"), "Attack: 1200");
    // Row and icon each have a label of this name. The plain name finds the row's, with its
    // caption; the path picks the icon's, which shows the bare number.
    EXPECT_EQ(textIn(friendRow, "imagePanel/unitStatusLabel"), "1200");
    EXPECT_TRUE(!friendRow->find("btnDecide")->isEnabled() && partnerRow->find("btnDecide")->isEnabled());
    EXPECT_TRUE(!friendRow->find("friendLabel")->isVisible() && partnerRow->find("friendLabel")->isVisible());
    game.tapWidget("imagePanel");
    EXPECT_EQ(tapped, 42);

    Widget* dialog =
        Factory::createFriendDetailWidget({3, "Marigold", "3 h ago", 12, 30, 30}, Factory::FriendQuestion::Delete);
    show(dialog, dialog->position());
    // The last two numbers passed are both 30, and the label then reads "MAX" in place of a
    // number.
    EXPECT_EQ(textIn(dialog, "AtlasLabel"), "MAX");
    EXPECT_TRUE(game.shows("Remove Friend") && game.shows("Are you sure?") && !game.shows("your friend?"));
    // A question that has no wording of its own shows all of them.
    Widget* unknown = Factory::createFriendDetailWidget({}, static_cast<Factory::FriendQuestion>(3));
    for (const char* line : {"messageAcceptLabel", "messageDeclineLabel", "messageDeleteLabel", "messageConfirmLabel"})
        EXPECT_TRUE(unknown->find(line)->isVisible()) << line;
    // With zeros in these places the labels are hidden instead of showing 0.
    Widget* bare = Factory::createFriendListCell({3, "Marigold", "", 0, 9, 0}, nullptr);
    EXPECT_EQ(textIn(bare, "AtlasLabel") + textIn(bare, "levelLabel"), "(hidden)(hidden)");
    game.screenshot("widgets/friends");
}

// The reward and the callback are set before play. Endings are counted, not flagged, so a second
// call during the last five seconds would be noticed.
TEST_F(WidgetFactory, LoginBattleShowsThePrizeAndEndsOnce)
{
    VnLoginBonusArmature* battle = show(VnLoginBonusArmature::create(), {});
    int endings = 0;
    battle->reward = {3, REWARD_TYPE::Unit, 1};
    battle->onComplete = [&] { ++endings; };
    battle->play();
    game.wait(2.2f);
    EXPECT_EQ(battle->armature().currentMovement(), "anm_01") << "the first movement plays twice";
    ASSERT_TRUE(game.waitUntil([&] { return battle->armature().currentMovement() == "anm_03"; }));
    game.wait(1);
    EXPECT_EQ(endings, 0);
    EXPECT_NE(game.shown<gui::ImageView>(), nullptr);
    game.screenshot("widgets/login_battle");
    game.wait(5);
    EXPECT_EQ(endings, 1);
}

TEST_F(WidgetFactory, ReadyGoStartsTheGameAfterItsSecondMovement)
{
    // Counts how often the banner reports the start of the game.
    struct PlayLayer {
        int starts = 0;
        void toGameStart() { ++starts; }
    } layer;
    // The reference keeps the banner alive after it has left the screen, which the parent check at
    // the end relies on.
    const engine::Ref banner =
        show(VnReadyGoArmature::createWithFile("screen_anim/ready_go/ReadyGo.qvx", "ReadyGo"), {210, 770});
    banner->setMainLayer(&layer);
    banner->playAnimation("start");
    ASSERT_TRUE(game.waitUntil([&] { return banner->armature().isComplete(); }));
    // Finishing the first movement must not start the game; only "out" does that, and it also
    // takes the banner off its parent.
    EXPECT_EQ(layer.starts, 0);
    banner->playAnimation("out");
    game.wait(2);
    EXPECT_EQ(layer.starts, 1);
    EXPECT_EQ(banner->parent(), nullptr);
}

} // namespace
} // namespace velorn
