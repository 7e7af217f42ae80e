/*
 * Plays through the shop as a player would, by taps on named widgets, and compares what the screen
 * shows with the balance held by the user entity. A test opens the shop as a scene layer or as a
 * pop-up, registers a birth month if the user has none, taps a row's buy button and lets
 * payInStore() carry the purchase through. The product list is looked up again for each question,
 * so no test holds a row across a purchase that may change it.
 */
#include "driver/hub_game.h"
#include "engine/gui/list_view.h"
#include "game/platform/vn_charge_manager.h"
#include "game/ui/overlay/vn_purchase_product_scene_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/widget/vn_slider.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

/// The game's clock starts in January 2025.
class ShopOverlayJourney : public testing::Test {
protected:
    // The game member is already built when this body runs, so purchases are set up inside a game
    // that exists.
    ShopOverlayJourney() { VnGameManager::getInstance().setupPurchase(); }

    void openShop()
    {
        game.addHeader("Shop");
        game.screen().addChild(createWithView<VnPurchaseProductSceneLayer>(&game.view()));
        game.awaitAnswers();
    }

    void enter(std::string_view field, const std::string& text)
    {
        game.tapWidget(field);
        game.enterText(text);
        game.wait(0.3f);
    }

    // The month is fixed at June. With the clock in January 2025, the year 2012 makes a player of
    // 12 and 1990 one of 34. The date is confirmed twice, on the form and in the dialog after it.
    void registerBirth(const std::string& year)
    {
        enter("Label_Year", year);
        enter("Label_Month", "6");
        game.tapWidget("Button_OK");
        game.tapWidget("yesButton");
        game.awaitAnswers();
        game.step();
    }

    // The list has to be in sight. The cast is to a reference, so a widget of another type throws
    // instead of giving null.
    std::vector<Widget*> rows() const
    {
        return dynamic_cast<gui::ListView&>(*game.widgetInSight("ListView_Product")).items();
    }

    /// A letter for each row: "b" can be bought, "-" is covered.
    std::string offers() const
    {
        std::string letters;
        for (const Widget* row : rows()) {
            // Exactly one of the button and its cover may be enabled, so the letter taken from the
            // button speaks for both.
            EXPECT_NE(row->find("Button_Buy")->isEnabled(), row->find("panel_cover")->isEnabled());
            letters += row->find("Button_Buy")->isEnabled() ? 'b' : '-';
        }
        return letters;
    }

    // Rows count from 0, and at() throws for a row the list does not have. The button is scrolled
    // into view first, since a tap needs it on the screen.
    void tapBuy(int row)
    {
        Widget& button = *rows().at(row)->find("Button_Buy");
        game.scrollTo(button);
        game.tapWidget(button);
    }

    // Answers are awaited on both sides of the store's confirmation. A balance read before the
    // second wait could still be the old one.
    void payInStore()
    {
        game.awaitAnswers();
        game.confirmPurchase();
        game.wait(0.5f);
        game.awaitAnswers();
    }

    // One product can add to both kinds of gold, so tests compare the sum.
    int balance() const { return game.user().getPayGold() + game.user().getFreeGold(); }

    test::HubGame game;
};

TEST_F(ShopOverlayJourney, ANewMinorRegistersAndBuysWithinTheAllowance)
{
    openShop();
    game.screenshot("hub/shop_birth");
    registerBirth("2012");
    EXPECT_EQ(offers(), "bbbbbb-");
    game.screenshot("hub/shop");

    const int before = balance();
    tapBuy(4);
    // The minor has a dialog to accept before the store opens. The player born in 1990, in the
    // pop-up test, goes straight from the tap to the store.
    EXPECT_TRUE(game.shows(message("GAME_MESS_0121")));
    game.tapWidget("yesButton");
    payInStore();
    EXPECT_EQ(balance(), before + 30 + 14);
    // The number is padded to three places here, so 44 would read " 44". The pop-up shows the same
    // label without padding.
    EXPECT_EQ(game.textOf("stoneValueLabel"), formatText("%3d", balance()));
    // The purchase has used up part of the allowance: rows 4 and 5 were on offer before and are
    // now covered, the product just bought among them.
    EXPECT_EQ(offers(), "bbbb---");
    EXPECT_FALSE(game.shows(message("GAME_MESS_0117")));
    game.screenshot("hub/shop_after_purchase");

    tapBuy(3);
    game.tapWidget("yesButton");
    payInStore();
    // The second purchase leaves nothing within the allowance, and only now is GAME_MESS_0117
    // expected. It had to be absent while four rows could still be bought.
    EXPECT_EQ(offers(), "-------");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0117")));

    for (const auto& [button, heading] : {std::pair{"Button_Law1", "Terms of Sale"}, {"Button_Law2", "Keeping them"}}) {
        game.tapWidget(button);
        game.wait(0.2f);
        EXPECT_THAT(game.pageText(), testing::HasSubstr(heading));
        game.screenshot(std::string("hub/shop_") + button);
        game.tapWidget("Button_Close");
    }
}

TEST_F(ShopOverlayJourney, OnlyADateInThePastCanBeRegistered)
{
    struct Entry {
        const char* field;
        const char* typed;
        const char* shown;
        bool complete;
        /// What a refused entry is told, which the player closes.
        std::string told;
    };
    // The upper bound is the current year of the game's clock.
    const std::string years = message("BIRTH_YEAR_REFUSED", 1900, 2025);
    const std::string months = message("BIRTH_MONTH_REFUSED", 12);
    openShop();
    // The form keeps its state from entry to entry, so the order matters. Month 2 stays while the
    // years change: with 1900 the form is complete, 2026 empties the year, and with 2025 February
    // is still to come, so the form is incomplete. The month typed next is then held to a limit of
    // 1 instead of 12, and January completes the form.
    for (const Entry& entry : {
             Entry{"Label_Month", "13", "", false, months},
             Entry{"Label_Month", "02", "2", false},
             Entry{"Label_Year", "1899", "", false, years},
             Entry{"Label_Year", "1900", "1900", true},
             Entry{"Label_Year", "2026", "", false, years},
             Entry{"Label_Year", "2025", "2025", false},
             Entry{"Label_Month", "2", "", false, message("BIRTH_MONTH_REFUSED", 1)},
             Entry{"Label_Month", "", "", false},
             Entry{"Label_Month", "1", "1", true},
         }) {
        enter(entry.field, entry.typed);
        // Without a dialog the empty string is compared, which matches the entries that leave told
        // out.
        EXPECT_EQ(game.widgetInSight("messageLabel") ? game.textOf("messageLabel") : "", entry.told) << entry.typed;
        if (!entry.told.empty()) {
            if (entry.told == months)
                game.screenshot("hub/shop_month_refused");
            game.tapWidget("yesButton");
        }
        EXPECT_EQ(game.textOf(entry.field), entry.shown) << entry.typed;
        EXPECT_EQ(game.widgetInSight("Button_OK") != nullptr, entry.complete) << entry.typed;
        // Until then a dimmed one tells the player where the form ends.
        EXPECT_THAT(game.shownTexts(), testing::Contains(message("GAME_WORD_OK"))) << entry.typed;
    }
}

TEST_F(ShopOverlayJourney, ThePopUpAlwaysHasAWayOutAndHearsNothingOnceClosed)
{
    int closed = 0;
    const auto openPopUp = [&] {
        // The callback belongs to this one pop-up, so each opening sets it again, and closed
        // counts over both.
        VnPurchaseProductSceneLayer::openPopUp(game.screen(), 100, false)->onClosed = [&] { ++closed; };
        game.awaitAnswers();
    };
    game.addHeader("Mossy Shaft");
    openPopUp();
    game.screenshot("hub/shop_pop_up_form");
    // The button of the bar is still in sight, but a tap on it must not get past the open pop-up.
    game.tap(*game.widgetInSight("shortcutShopButton"));
    EXPECT_THAT(game.view().shortcuts, testing::IsEmpty());
    // The form can be left without a date, which is why the next pop-up asks for one again.
    game.tapWidget("returnButton");
    EXPECT_EQ(closed, 1);

    // As in the dig, which has no bars.
    game.view().getStatusLayer()->removeFromParent();
    game.shortcutBar().setEnabled(false);
    openPopUp();
    registerBirth("1990");
    game.screenshot("hub/shop_pop_up");
    const int before = balance();
    tapBuy(0);
    payInStore();
    EXPECT_EQ(game.textOf("stoneValueLabel"), std::to_string(before + 1));
    game.tapWidget("closeButton");
    EXPECT_EQ(closed, 2);
    // This tap is meant for the screen below. A count of exactly 1 also shows that the two taps
    // that closed the pop-ups were not passed on as back presses.
    game.tapWidget("backButton");
    EXPECT_EQ(game.screen().backPresses, 1);
}

TEST_F(ShopOverlayJourney, OnlyWhatTheServerListsIsOnSale)
{
    // With a birth month already set, the shop goes to its list without showing the form.
    game.user().setBirth("1990-06");
    const std::string listed = VnChargeManager::getInstance().rows[2].productId;
    // The altered answer must be in place before openShop(), which waits for the list. It names a
    // single product, the third that the charge manager knows.
    game.server().inject({.kind = server::Fault::Kind::Body,
                          .text = R"([{"product_name":")" + listed + R"("}])",
                          .path = "charge/list"});
    openShop();
    ASSERT_EQ(offers(), "b");
    // The slider stands beside the list even when there is nothing to scroll.
    EXPECT_TRUE(game.shown<VnSlider>());
    tapBuy(0);
    // The selection is an index into the manager's own rows, not into the shorter list on the
    // screen: row 0 here is row 2 there.
    EXPECT_EQ(VnChargeManager::getInstance().selectedRow, 2);
}

} // namespace
} // namespace velorn
