#include "driver/base_game.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/net/vn_api.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "soak/soak_size.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace velorn {
namespace {

using test::BaseGame;

constexpr int kGuildHall = 1;
constexpr int kPriceOfADraw = 5;
constexpr int kStartingGold = 1000;
constexpr std::size_t kStartingUnits = 20;
constexpr std::size_t kDrawsBetweenRestocks = 10;

/// The home base's requests that a cut may strike: its lists, and a draw, which turns Ombry Coins into a unit.
struct Asked {
    VnAPI api;
    VnEntityId entity;
};
constexpr std::array kAsked{Asked{VnAPI::UserData, VnEntityId::User},    Asked{VnAPI::UnitList, VnEntityId::DigUnit},
                            Asked{VnAPI::DeckList, VnEntityId::DigDeck}, Asked{VnAPI::ItemList, VnEntityId::Item},
                            Asked{VnAPI::GachaList, VnEntityId::Gacha},  Asked{VnAPI::GachaDraw, VnEntityId::Gacha},
                            Asked{VnAPI::GachaDraw, VnEntityId::Gacha}};

/// What the trial's processes hand on to each other, in memory that outlives them.
struct Ledger {
    int uid = 0;
    long requests = 0;
    long cuts = 0;
    long cutUnapplied = 0;
    long draws = 0;
    /// What the server must hold: the draws take a price each and add a unit.
    int gold = kStartingGold;
    std::size_t units = kStartingUnits;
};

/// Keeps the account clear of the limits on units and on Ombry Coins, as a long trial would reach them.
void restock(BaseGame& game, Ledger& ledger)
{
    game.edit([](server::Context& context) {
        server::Player& player = context.player();
        player.units.resize(kStartingUnits);
        player.paidGold = 0;
        player.freeGold = kStartingGold;
    });
    ledger.gold = kStartingGold;
    ledger.units = kStartingUnits;
}

/// The balances, as the server holds them and as the game shows them, are the same.
void expectTheGameHoldsWhatTheServerHolds(BaseGame& game, const Ledger& ledger)
{
    game.edit([&](server::Context& context) {
        const server::Player& player = context.player();
        EXPECT_EQ(player.gold(), ledger.gold) << "Ombry Coins, on the server";
        EXPECT_EQ(player.units.size(), ledger.units) << "units, on the server";
        EXPECT_EQ(BaseGame::user().getCoin(), player.coins) << "coins";
        EXPECT_EQ(BaseGame::user().getPayGold() + BaseGame::user().getFreeGold(), player.gold()) << "Ombry Coins";
        EXPECT_EQ(BaseGame::entity<VnDigUnitEntity>().getUnitList().size(), player.units.size()) << "units";
    });
}

TEST(SoakCutAnswers, EachCutIsToldAndTheAccountLogsInAgainWithNothingLostOrDoubled)
{
    const test::TemporaryDirectory data;
    auto& ledger =
        *new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
    std::mt19937 random(test::soakSize("OMBRY_SOAK_SEED", 1));
    const long cuts = test::soakSize("OMBRY_SOAK_CUTS", 4);

    test::inFreshProcess([&] {
        BaseGame game({.dataDirectory = data.path()});
        ledger.uid = BaseGame::user().getUserId();
        restock(game, ledger);
        game.request(VnAPI::UserData);
        game.request(VnAPI::UnitList, VnEntityId::DigUnit);
        game.request(VnAPI::GachaList, VnEntityId::Gacha);
        auto& gacha = game.entity<VnGachaEntity>();
        // The list is fetched again among the requests, so the offer is kept by value.
        const auto listed = std::ranges::find(gacha.gachas, kGuildHall, [](const auto& each) { return each.id; });
        ASSERT_NE(listed, gacha.gachas.end());
        const auto offer = *listed;

        while (ledger.cuts < cuts) {
            const Asked asked = kAsked[random() % kAsked.size()];
            const bool cut = random() % 2 == 0;
            const int share = static_cast<int>(random() % 100);
            const bool applied = random() % 2 == 0;
            const std::string path(apiPath(asked.api));
            SCOPED_TRACE(path + (cut ? ", cut at " + std::to_string(share) + (applied ? "%, applied" : "%") : ""));
            ++ledger.requests;
            if (asked.api == VnAPI::GachaDraw) {
                gacha.gachaGroupId = offer.gachaGroupId;
                gacha.gachaGroupMasterId = offer.id;
                gacha.payType = VnGachaEntity::PayType::OmbryCoin;
                gacha.drawCount = 1;
            }
            if (cut)
                game.server().inject(
                    {.kind = server::Fault::Kind::CutShort, .value = share, .path = path, .applied = applied});
            game.BareGame::model().sendHttpRequest(asked.entity, asked.api);
            if (cut) {
                // A cut answer is a broken connection, which a retry mends; never one read as whole, or as garbled.
                ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0127_NO_STATUS")); }));
                EXPECT_FALSE(game.shows(message("GAME_MESS_0151")));
                ++ledger.cuts;
                ledger.cutUnapplied += applied ? 0 : 1;
                game.wait(0.3f);
                game.tapWidget("yesButton");
            }
            game.awaitAnswers();
            ASSERT_FALSE(game.shows(message("GAME_WORD_COMM_ERROR"))) << "the retry failed";
            if (asked.api == VnAPI::GachaDraw) {
                EXPECT_EQ(gacha.getDrawErrorFromResult(), 0) << "the draw was refused";
                ++ledger.draws;
                ledger.gold -= kPriceOfADraw;
                ++ledger.units;
            }
            // A draw brings its units and coins with its answer; the lists bring theirs.
            game.request(VnAPI::UserData);
            game.request(VnAPI::UnitList, VnEntityId::DigUnit);
            expectTheGameHoldsWhatTheServerHolds(game, ledger);
            if (HasFailure())
                return;
            if (ledger.units >= kStartingUnits + kDrawsBetweenRestocks)
                restock(game, ledger);
        }
    });
    ASSERT_FALSE(HasFailure());

    test::inFreshProcess([&] {
        BaseGame game({.dataDirectory = data.path()});
        EXPECT_EQ(BaseGame::user().getUserId(), ledger.uid);
        EXPECT_TRUE(game.server().requests().back().hasSession) << "no login";
        expectTheGameHoldsWhatTheServerHolds(game, ledger);
    });
    std::printf("%ld cut answers, over %ld requests and %ld draws; %ld of them cut before the server applied them, "
                "each told and taken again\n",
                ledger.cuts, ledger.requests, ledger.draws, ledger.cutUnapplied);
}

} // namespace
} // namespace velorn
