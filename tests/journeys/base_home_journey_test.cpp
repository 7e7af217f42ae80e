/*
 * Plays the home screen: its drawer of buttons, the ring of banners, the turntable of deck units
 * and the notices shown on arrival. Most tests fix the server's answers or state first, enter, and
 * then drag, tap or hold at fixed design points. The waits matter as much as the gestures, because
 * banners advance by time and the drawer and turntable need a moment to settle. Results are read
 * from the widgets, the saved selections and the current status.
 */
#include "driver/base_game.h"
#include "engine/gui/image_view.h"
#include "engine/io/files.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/base/home/banner_carousel.h"
#include "game/scene/base/home/unit_turntable.h"
#include "game/storage/vn_file_controller.h"
#include "game/ui/armature/vn_armature.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

// Design coordinates with y running upwards, so the banner lies near the top of the 1280 high
// screen and the front unit below the middle.
constexpr engine::Point kBanner{360, 1030};
constexpr engine::Point kFrontUnit{360, 520};

bool hasBadge(BaseGame& game, std::string_view button)
{
    // The search covers the whole tree, in sight or not, which is why a button inside the closed
    // drawer can be asked about. The button must exist, and only its direct children are looked
    // at.
    return std::ranges::any_of(gui::find(&game.screen(), button)->children(),
                               [](const auto& child) { return dynamic_cast<VnArmature*>(child.get()) != nullptr; });
}

TEST(BaseJourney, HomeKeepsItsBadgedButtonsInADrawer)
{
    BaseGame game;
    game.enter();
    game.wait(2);
    game.screenshot("home/home");
    EXPECT_TRUE(hasBadge(game, "mailButton"));
    EXPECT_TRUE(hasBadge(game, "questButton"));
    EXPECT_TRUE(hasBadge(game, "todoButton"));
    EXPECT_NE(game.widgetInSight("inOutButton"), nullptr);
    EXPECT_EQ(game.widgetInSight("questButton"), nullptr);

    // A short, slow pull falls back; a long one opens; a tap closes.
    const engine::Point handle{50, 870};
    // Both pulls take half a second, so it is the distance that tells them apart: 40 is too short
    // to open the drawer and 90 is enough.
    game.drag(handle, handle + engine::Point{40, 0}, 0.5f);
    game.wait(0.5f);
    EXPECT_EQ(game.widgetInSight("questButton"), nullptr);
    game.drag(handle, handle + engine::Point{90, 0}, 0.5f);
    game.wait(0.5f);
    EXPECT_NE(game.widgetInSight("questButton"), nullptr);
    game.screenshot("home/drawer");
    game.tapWidget("inOutButton2");
    game.wait(0.5f);
    EXPECT_EQ(game.widgetInSight("questButton"), nullptr);

    game.tapWidget("inOutButton");
    game.wait(0.5f);
    game.tapWidget("questButton");
    ASSERT_TRUE(game.reaches(Status::Quests));
    game.tapWidget("homeButton");
    ASSERT_TRUE(game.reaches(Status::Home));

    game.pressBack();
    EXPECT_TRUE(game.shows(message("GAME_WORD_STOP_GAME")));
}

TEST(BaseJourney, BannersMoveOnWrapAroundAndLeadOn)
{
    BaseGame game;
    // Set before entering, because the list is fetched on the way in. Of the four banners the one
    // whose picture can't be fetched is left out, so the pages are 0 for the news, 1 for the
    // quests and 2 for the exchange.
    game.answerWith("banner/list", R"({"banners": [{"type": 6, "mid": 1, "url": "banner/festival_news.jpg"},
        {"type": 8, "mid": 0, "url": "banner/quests.jpg"}, {"type": 5, "mid": 999, "url": "banner/missing.jpg"},
        {"type": 1, "mid": 0, "url": "banner/exchange.jpg"}]})");
    game.enter();
    const engine::Files& files = engine::Files::instance();
    // The slash in a banner's url becomes an underscore in the stored file's name.
    EXPECT_TRUE(files.exists(VnFileController::downloadPath() + "banner_quests.jpg"));
    EXPECT_FALSE(files.exists(VnFileController::downloadPath() + "banner_missing.jpg"));

    const BannerCarousel& banners = *game.shown<BannerCarousel>();
    game.wait(5.2f);
    EXPECT_EQ(banners.currentPage(), 1);
    // That gacha is not on offer, so the ring just goes on.
    game.tap(kBanner);
    // Two more turns of about five seconds each lead from page 1 over 2 back to 0, which also
    // proves that the missing banner has no page.
    game.wait(10.4f);
    EXPECT_EQ(game.status(), Status::Home);
    EXPECT_EQ(banners.currentPage(), 0);

    // Dragging to the right goes back a page, so from page 0 the ring wraps to its last, page 2.
    game.drag({200, kBanner.y}, {460, kBanner.y});
    game.screenshot("home/banner_dragged");
    game.wait(1);
    EXPECT_EQ(banners.currentPage(), 2);
    game.tap(kBanner);
    ASSERT_TRUE(game.reaches(Status::Shop));
    EXPECT_NE(game.widgetInSight("receiveButton"), nullptr);
}

TEST(BaseJourney, ABannerOfNoKnownKindLeavesTheRingStandingUntilTheNextTouch)
{
    BaseGame game;
    game.answerWith("banner/list", R"({"banners": [{"type": 12, "mid": 0, "url": "banner/quests.jpg"},
        {"type": 8, "mid": 0, "url": "banner/exchange.jpg"}]})");
    game.enter();
    const BannerCarousel& banners = *game.shown<BannerCarousel>();
    // The tap on the unknown kind leads nowhere but stops the timer. Six seconds would otherwise
    // have been enough for a turn to page 1.
    game.tap(kBanner);
    game.wait(6);
    EXPECT_EQ(game.status(), Status::Home);
    EXPECT_EQ(banners.currentPage(), 0);
    game.drag({460, kBanner.y}, {200, kBanner.y});
    game.wait(1);
    EXPECT_EQ(banners.currentPage(), 1);
    // With the second already spent after the drag, six seconds have passed, enough for one turn
    // from page 1 round to 0.
    game.wait(5);
    EXPECT_EQ(banners.currentPage(), 0) << "a drag sets the ring going again";
}

TEST(BaseJourney, WithoutBannersTheCarouselStandsStill)
{
    BaseGame game;
    game.answerWith("banner/list", R"({"banners": []})");
    game.enter();
    game.wait(6);
    // With no pages there is nothing to turn to or to open, so the drag and the tap must both
    // leave page 0 and the home status as they are.
    game.drag({500, kBanner.y}, {100, kBanner.y});
    game.tap(kBanner);
    game.wait(1);
    EXPECT_EQ(game.shown<BannerCarousel>()->currentPage(), 0);
    EXPECT_EQ(game.status(), Status::Home);
}

TEST(BaseJourney, TheTurntableSettlesOnAUnitWhichAHoldChooses)
{
    BaseGame game;
    game.enter();
    const UnitTurntable& table = *game.shown<UnitTurntable>();
    // This drag lasts longer than the 1.1 seconds that count as a hold further down, yet it must
    // only turn the table and not open the unit's detail.
    game.drag({560, kFrontUnit.y}, {260, kFrontUnit.y}, 1.5f);
    game.wait(1);
    EXPECT_EQ(table.frontIndex(), 1);
    EXPECT_EQ(game.mainLayer().nextStatus(), Status::Home);

    // A flick carries on past the place where the finger left it.
    game.drag({260, kFrontUnit.y}, {560, kFrontUnit.y}, 0.1f);
    game.wait(2);
    const int front = table.frontIndex();
    // The flick covers the same 300 points as the slow drag, in the other direction. Without
    // momentum it would just undo that drag and end on unit 0.
    EXPECT_NE(front, 0);
    game.screenshot("home/turned");

    // A figure and the plaque at its feet stand in one light, and the plaque of the one hidden at the back is gone.
    int plaquesShown = 0;
    // Only the direct image children of a stand are collected, in order, so tints[0] is the figure
    // and tints[1] its plaque. Alpha is levelled before comparing because the plaque may fade
    // while the colours must still agree.
    for (const auto& stand : game.widgetInSight("charPanel")->children()) {
        std::vector<engine::Color> tints;
        for (const auto& part : stand->children()) {
            if (dynamic_cast<const gui::ImageView*>(part.get()))
                tints.push_back(part->color());
        }
        ASSERT_EQ(tints.size(), 2U) << "the figure and its plaque";
        EXPECT_EQ(tints[0].withAlpha(engine::kOpaque), tints[1].withAlpha(engine::kOpaque));
        plaquesShown += tints[1].a > 0 ? 1 : 0;
    }
    EXPECT_EQ(plaquesShown, 3);

    game.hold(kFrontUnit, 1.1f);
    // The index at the front is also the index in the deck, so a hold must store both that index
    // and the id of the unit found there.
    EXPECT_EQ(game.selections().selectUnitIndex, front);
    EXPECT_EQ(game.selections().selectDetailUnitId,
              game.entity<VnDigDeckEntity>().getDeck(1).units[static_cast<std::size_t>(front)].unitId);
}

TEST(BaseJourney, AHeldUnitsDetailSwipesToTheNextMemberWhoBecomesAFavourite)
{
    BaseGame game;
    game.enter();
    const auto second = game.entity<VnDigDeckEntity>().getDeck(1).units[1];
    // Looks the unit up anew at each call, so the same check serves before the change and after
    // the list has been fetched again.
    const auto isFavourite = [&] { return game.entity<VnDigUnitEntity>().getUnitWithId(second.unitId).favorite; };
    ASSERT_FALSE(isFavourite());

    game.hold(kFrontUnit, 1.1f);
    ASSERT_TRUE(game.reaches(Status::DetailFromHome));
    game.drag({600, 760}, {160, 760});
    game.wait(1);
    EXPECT_EQ(game.textOf("unitNameLabel"), second.name);
    game.tapWidget("favoriteButton");
    game.awaitAnswers();
    game.tapWidget("yesButton");
    game.screenshot("home/favourite");

    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::Home));
    // Fetching the list again shows that the server has kept the favourite, and not just the
    // screen.
    game.request(VnAPI::UnitList, VnEntityId::DigUnit);
    EXPECT_TRUE(isFavourite());
}

TEST(BaseJourney, ALoneUnitStandsStillAndAGuerrillaDungeonIsAnnounced)
{
    BaseGame game;
    game.edit([](server::Context& context) {
        server::Player& player = context.player();
        // The deck keeps one unit, the one with the highest master id, and three empty places. The
        // player must own at least one unit, as std::ranges::max needs a range that isn't empty.
        player.decks[0] = {std::ranges::max(player.units, {}, &server::Unit::masterId).id, "", "", ""};
    });
    // What a visit to the event map leaves behind.
    game.request(VnAPI::MapMaps, VnEntityId::Map);
    // The map number is set between the two requests, so that the list is asked for with map 3 as
    // the current one.
    game.entity<VnMapEntity>().setNowMapNo(3);
    game.request(VnAPI::MapList, VnEntityId::Map);
    game.enter();
    EXPECT_TRUE(hasBadge(game, "mapButton"));

    game.drag({560, kFrontUnit.y}, {260, kFrontUnit.y});
    game.wait(1);
    game.screenshot("home/lone");
    game.hold(kFrontUnit, 1.1f);
    EXPECT_EQ(game.selections().selectDetailUnitId, game.entity<VnDigDeckEntity>().getDeck(1).units[0].unitId);
}

TEST(BaseJourney, ARescueIsAnnouncedAtHomeOnce)
{
    BaseGame game;
    const std::string rescued = R"({"victim": {"status": 2, "dm_id": 1, "mission_index": 1}})";
    game.answerWith("victim/check", rescued);
    game.enter();
    ASSERT_TRUE(game.shows("has been rescued"));
    game.tapWidget("noButton");

    // A prepared answer serves one request, so it is set again. The second visit gets exactly the
    // same rescue, and only the memory of having told it keeps the notice away.
    game.answerWith("victim/check", rescued);
    game.open(Status::Home);
    EXPECT_FALSE(game.shows("has been rescued"));
}

} // namespace
} // namespace velorn
