// The gacha menu, from the home screen and from the tutorial, up to the presentation of a draw.

#include "driver/map_game.h"
#include "engine/gui/list_view.h"
#include "engine/io/files.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/base/gacha/vn_base_pub_gacha_layer.h"
#include "game/scene/base/gacha/vn_base_pub_layer.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/text_format.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;
using test::MapGame;

constexpr int kWinterCourt = 4;

int premium()
{
    return BaseGame::user().getPayGold() + BaseGame::user().getFreeGold();
}

VnBasePubLayer& menu()
{
    return BaseGame::screen<VnBasePubLayer>();
}

int shownGacha()
{
    const Widget* current = menu().carousel().current;
    return current ? current->tag() : -1;
}

/// Drags the ring by one place: to the right brings the gacha before the shown one to the middle.
void dragRing(BaseGame& game, float dx)
{
    const engine::Point from = menu().carousel().current->worldPosition();
    game.drag(from, from + engine::Point{dx, 0}, 0.4f);
    game.wait(1);
}

/// After the draw's answers, the presentation of that status.
void expectPresentation(BaseGame& game, Status presentation)
{
    game.awaitAnswers();
    EXPECT_EQ(game.selections().presentationStatus, 0);
    EXPECT_TRUE(game.reaches(presentation));
}

TEST(SocialJourney, OfSixGachasTheFifthIsReadAndDrawnTenTimes)
{
    BaseGame game;
    game.enter();
    game.tapWidget("gachaButton");
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
    game.wait(1);
    EXPECT_EQ(menu().carousel().count, 6);
    EXPECT_EQ(shownGacha(), 0);
    // With tickets enough, the premium gacha offers both ways to pay.
    EXPECT_TRUE(game.widgetInSight("Panel_Detail_2"));
    EXPECT_TRUE(game.widgetInSight("Panel_Detail_3"));
    EXPECT_FALSE(game.widgetInSight("GachaButton"));
    game.screenshot("gacha/01_menu");

    // To the right brings the sixth, then the fifth.
    dragRing(game, 220);
    EXPECT_EQ(shownGacha(), 5);
    EXPECT_TRUE(game.widgetInSight("ImageDiscount"));
    game.screenshot("gacha/02_discounted");
    game.tapWidget("GachaEventButton1");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0173", message("SYS_NAME_OMBRYCOIN"), 5, 2)));
    EXPECT_EQ(game.textOf("ButtonGacha1/coinValueLabel"), "2");
    EXPECT_EQ(game.textOf("ButtonGacha2/coinValueLabel"), "50");
    game.screenshot("gacha/02_discount_dialog");
    game.tapWidget("blank_btn_left/yesButton");
    EXPECT_FALSE(game.widgetInSight("ButtonGacha1"));
    dragRing(game, 220);
    ASSERT_EQ(shownGacha(), kWinterCourt);
    EXPECT_FLOAT_EQ(menu().carousel().current->position().x, VnBasePubLayer::GachaLayout::kCentre);
    EXPECT_TRUE(game.widgetInSight("GachaEventButton1"));
    EXPECT_TRUE(game.widgetInSight("GachaEventButton2"));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0172", "Hoarfrost", 3)));
    game.screenshot("gacha/03_event");

    game.tapWidget("percentButton");
    ASSERT_TRUE(game.shows(message("GACHA_WORD_LINE_UP")));
    EXPECT_TRUE(game.shows("Isolde"));
    game.screenshot("gacha/04_rates");
    auto* list = game.shown<gui::ListView>();
    ASSERT_NE(list, nullptr);
    game.scrollTo(*list->items().back());
    game.wait(0.5f);
    EXPECT_TRUE(game.shows(message("GACHA_WORD_CHANCES")));
    EXPECT_TRUE(game.shows("58"));
    game.screenshot("gacha/05_chances");
    game.tapWidget("okButton");

    // Hidden panels leave the picture, and come back.
    game.tapWidget("hideButton");
    EXPECT_FALSE(game.widgetInSight("GachaEventButton1"));
    game.screenshot("gacha/06_view");
    game.tapWidget("hideButton");
    EXPECT_TRUE(game.widgetInSight("GachaEventButton1"));

    const int coins = premium();
    const std::size_t owned = game.entity<VnDigUnitEntity>().getUnitList().size();
    game.tapWidget("GachaEventButton1");
    ASSERT_TRUE(game.widgetInSight("ButtonGacha2"));
    EXPECT_TRUE(game.widgetInSight("ButtonGacha2")->isBright());
    game.screenshot("gacha/07_coins");
    game.takeRequests();
    game.tapWidget("ButtonGacha2");
    EXPECT_EQ(game.selections().presentationStatus, static_cast<int>(Status::EventDraw));
    expectPresentation(game, Status::EventDraw);
    EXPECT_EQ(game.takeRequests(), (std::vector<std::string>{"gacha/draw", "tutorial/list", "unit/list"}));
    EXPECT_EQ(premium(), coins - 10 * 5);
    EXPECT_EQ(game.entity<VnDigUnitEntity>().getUnitList().size(), owned + 10);
    EXPECT_EQ(game.selections().gachaGroupId, 5);

    // The souls are swiped up, the draw skipped to its list, and one of the ten met.
    auto& presentation = BaseGame::screen<VnBasePubGachaLayer>();
    ASSERT_EQ(presentation.unitCount(), 10);
    game.wait(0.6f);
    game.drag({360, 220}, {360, 560});
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("skipButton") != nullptr; }));
    game.tapWidget("skipButton");
    game.wait(1);
    ASSERT_TRUE(game.widgetInSight("unit10"));
    game.tapWidget("unit3");
    game.wait(0.5f);
    const int third = game.entity<VnGachaEntity>().drawResults.at(2).unitMasterId;
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(third).name));
    game.tapWidget("backButton");
    game.wait(0.5f);
    EXPECT_FALSE(presentation.isDetailOpen());

    // The tap that ends the list leads back to the menu, on the gacha of the last draw, and it stays there.
    game.tap({360, 120});
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
    game.awaitAnswers();
    game.wait(1);
    EXPECT_EQ(game.status(), Status::GachaMenu);
    EXPECT_EQ(shownGacha(), kWinterCourt);
    EXPECT_FLOAT_EQ(menu().carousel().current->position().x, VnBasePubLayer::GachaLayout::kCentre);
}

TEST(SocialJourney, ARefusedDrawShowsItsErrorAndReloadsTheMenu)
{
    BaseGame game;
    game.open(Status::GachaMenu);
    const int coins = premium();
    game.answerWith("gacha/draw", R"({"error": 1, "ombry_coins": {"free": 0, "pay": 0}, "new_units": []})");
    game.tapWidget("GachaEventButton1");
    game.tapWidget("ButtonGacha1");
    game.awaitAnswers();
    ASSERT_TRUE(game.shows(message("NOT_FOUND_GACHA_ERROR")));
    EXPECT_EQ(premium(), coins);
    game.screenshot("gacha/08_refused");
    game.takeRequests();
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
    // Even a refused draw leaves the units to be fetched again.
    EXPECT_EQ(game.takeRequests(),
              (std::vector<std::string>{"collection/list", "gacha/list", "item/list", "unit/list"}));
}

TEST(SocialJourney, TooFewCoinsForADrawLeadToTheShop)
{
    BaseGame game;
    game.edit([](server::Context& context) {
        context.player().freeGold = 3;
        context.player().paidGold = 0;
        context.player().gachaTickets = 0;
    });
    game.open(Status::GachaMenu);
    game.tapWidget("GachaButton");
    // Not even one draw: its choice asks to buy, and ten cannot be chosen, which its grey look says.
    EXPECT_FALSE(game.widgetInSight("ButtonGacha2")->isTouchEnabled());
    EXPECT_FALSE(game.widgetInSight("ButtonGacha2")->isBright());
    game.tapWidget("ButtonGacha1");
    ASSERT_TRUE(game.shows(message("GAME_MESS_0088", 3)));
    game.screenshot("gacha/15_buy_coins");
    game.takeRequests();
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::Shop));
    EXPECT_EQ(std::ranges::count(game.takeRequests(), std::string("gacha/draw")), 0);
}

/// A premium gacha of the list, with that picture.
std::string offer(int id, std::string_view background)
{
    return formatText(R"({"id": %d, "gachagroup_id": %d, "name": "Guild Hall", "type": 2, "price": 5,
        "discount_price": 0, "drawed_num": 0, "background_image": "%s", "infos": [],
        "available_num": {"ombry_coin": 100, "gacha_ticket": -1, "gacha_point": -1, "items": -1, "treasureseries": -1}})",
                      id, id, background);
}

TEST(SocialJourney, APictureThatIsMissingOrNoPictureIsNotKept)
{
    BaseGame game;
    game.enter();
    game.answerWith("gacha/list",
                    R"({"gachas": [)" + offer(1, "gacha/lost.jpg") + ", " + offer(6, "BaseLayout.android.v") + "]}");
    game.view().nextLayer(Status::GachaMenu);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("FAILED_DOWNLOAD_GACHA_BG")); }));
    game.screenshot("gacha/14_no_picture");
    const std::string folder = VnFileController::downloadPath();
    for (const char* name :
         {"gacha_lost.jpg", "gacha_lost.jpg.part", "BaseLayout.android.v", "BaseLayout.android.v.part"})
        EXPECT_FALSE(engine::Files::instance().exists(folder + name)) << name;
    EXPECT_TRUE(game.entity<VnGachaEntity>().downloadedBackgrounds.empty());

    // The answer opens the menu again, on the list as it is.
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
    EXPECT_EQ(menu().carousel().count, 6);
    EXPECT_TRUE(engine::Files::instance().exists(folder + "gacha_background_1.jpg"));
    EXPECT_FALSE(game.shows(message("FAILED_DOWNLOAD_GACHA_BG")));
}

TEST(SocialJourney, AGachaThatHasLeftTheListGivesWayToThePremiumOne)
{
    BaseGame game;
    game.enter();
    std::string points = offer(2, "gacha/background_2.jpg");
    points.replace(points.find(R"("type": 2)"), 9, R"("type": 1)");
    game.answerWith("gacha/list", R"({"gachas": [)" + points + ", " + offer(1, "gacha/background_1.jpg") + "]}");
    game.selections().gachaGroupId = 99;
    game.view().nextLayer(Status::GachaMenu);
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
    game.wait(1);
    EXPECT_EQ(shownGacha(), 1);
    EXPECT_TRUE(game.widgetInSight("GachaEventButton1"));
}

TEST(SocialJourney, EachWayToPayIsAskedForFirst)
{
    BaseGame game;
    game.open(Status::GachaMenu);
    game.wait(1);

    // Tickets, on the premium gacha.
    game.tapWidget("GachaEventButton2");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0085", 1, 10)));
    // A unit list that comes while the question is open is no draw's: the menu stays, and so does the question.
    game.model().requestUnitList();
    game.awaitAnswers();
    game.wait(0.5f);
    EXPECT_EQ(game.status(), Status::GachaMenu);
    EXPECT_TRUE(game.shows(message("GAME_MESS_0085", 1, 10)));
    game.tapWidget("noButton");

    // Points: ten at most, however many the points would pay for.
    dragRing(game, -220);
    ASSERT_EQ(shownGacha(), 1);
    EXPECT_FALSE(game.widgetInSight("percentButton")->isTouchEnabled());
    game.screenshot("gacha/09_points");
    game.tapWidget("GachaButton");
    EXPECT_EQ(game.textOf("AtlasLabelGachaNumMulti"), "10");
    const int points = game.user().getGachaPoint();
    EXPECT_EQ(game.textOf("AtlasLabelHaveGachaPt"), std::to_string(points) + " pt");
    game.screenshot("gacha/10_point_dialog");
    game.tapWidget("ButtonGacha2");
    expectPresentation(game, Status::PointDraw);
    EXPECT_EQ(game.user().getGachaPoint(), points - 10 * 200);
    game.open(Status::GachaMenu);

    // Items alone, on the lamplighters' gacha: three draws' worth.
    game.wait(1);
    ASSERT_EQ(shownGacha(), 1);
    dragRing(game, -220);
    dragRing(game, -220);
    ASSERT_EQ(shownGacha(), 3);
    EXPECT_EQ(game.textOf("Label_Count"), message("GAME_PARAM_ANOTHER_INT_TIME", 3));
    game.screenshot("gacha/11_items_panel");
    game.tapWidget("GachaButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0171", "Lamp Oil", 5, "Lamp Oil", 15)));
    game.screenshot("gacha/11_items");
    game.tapWidget("yesButton");
    expectPresentation(game, Status::EventDraw);
    EXPECT_EQ(game.entity<VnGachaEntity>().payType, VnGachaEntity::PayType::Item);
    EXPECT_EQ(game.entity<VnGachaEntity>().drawResults.size(), 1u);

    // That gacha is in none of the first five places, and is found all the same.
    game.open(Status::GachaMenu);
    EXPECT_EQ(shownGacha(), 3);
    EXPECT_FLOAT_EQ(menu().carousel().current->position().x, VnBasePubLayer::GachaLayout::kCentre);
}

TEST(SocialJourney, TheTutorialsFirstDrawIsOneFromThePremiumGacha)
{
    MapGame game;
    game.edit([](server::Context& context) {
        for (int id = 4; id <= 14; ++id)
            context.player().finishedTutorials.erase(id);
        // As a new player, who has no tickets yet.
        context.player().gachaTickets = 0;
    });
    // Where a player stands who has cleared the first dungeon's missions.
    auto& tutorials = game.entity<VnTutorialEntity>();
    const std::optional<engine::Dictionary> encoded = tutorials.encodeToDictionary();
    if (!encoded)
        FAIL() << "the tutorials could not be written";
    engine::Dictionary stored = *encoded;
    stored.set("tutorial_script", 21);
    tutorials.decodeDictionary(stored);
    tutorials.save();
    game.arriveOnMap();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("TUTO4_MAP_GACHA_START_CAPTION")); }));
    while (game.widgetInSight("tutoBalloon"))
        game.tap({360, 640});
    game.wait(1);
    game.tapWidget("shortcutGachaButton");
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
    game.wait(1);
    EXPECT_TRUE(game.widgetInSight("GachaButton/tutoFlame"));
    for (const auto* button : {"backButton", "hideButton", "shortcutDungeonButton", "homeButton"})
        EXPECT_FALSE(game.widgetInSight(button)->isTouchEnabled()) << button;
    EXPECT_EQ(game.widgetInSight("hideButton")->color(), kDisabledTint) << "it looks as out of reach as it is";
    // The other kinds cannot be chosen, and the ring does not turn.
    for (Widget* slot : menu().carousel().slots) {
        const auto* gacha = game.entity<VnGachaEntity>().getGacha(slot->tag());
        EXPECT_EQ(slot->isTouchEnabled(), gacha->type == GachaType::Premium) << slot->tag();
    }
    game.screenshot("gacha/12_tutorial");
    // The ring does not turn, and a press that moved nothing is a tap wherever it is let go: it asks for the draw.
    dragRing(game, 220);
    EXPECT_EQ(shownGacha(), 0);
    ASSERT_TRUE(game.widgetInSight("ButtonGacha1/tutoFlame"));
    EXPECT_FALSE(game.widgetInSight("ButtonGacha2")->isTouchEnabled());
    EXPECT_FALSE(game.widgetInSight("yesButton")->isTouchEnabled());
    game.screenshot("gacha/13_tutorial_dialog");
    // A press let go off its button gives back only what it took: ten draws stay out of reach.
    const engine::Point one = game.widgetInSight("ButtonGacha1")->worldPosition();
    game.drag(one, one + engine::Point{0, 300}, 0.2f);
    EXPECT_TRUE(game.widgetInSight("ButtonGacha1")->isTouchEnabled());
    EXPECT_FALSE(game.widgetInSight("ButtonGacha2")->isTouchEnabled());
    const std::size_t owned = game.entity<VnDigUnitEntity>().getUnitList().size();
    game.takeRequests();
    game.tapWidget("ButtonGacha1");
    expectPresentation(game, Status::PremiumDraw);
    EXPECT_EQ(game.takeRequests(), (std::vector<std::string>{"gacha/draw", "tutorial/list", "unit/list"}));
    EXPECT_EQ(game.entity<VnDigUnitEntity>().getUnitList().size(), owned + 1);
    EXPECT_TRUE(game.entity<VnTutorialEntity>().tutorial(4)->isRead);
}

} // namespace
} // namespace velorn
