#include "driver/base_game.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "host/application.h"
#include "host/java_side.h"
#include "server/core/context.h"
#include "server/core/database.h"
#include "server/player/player.h"
#include "soak/soak_size.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

namespace velorn {
namespace {

using test::BaseGame;

constexpr int kHandful = 1;
constexpr int kGuildHall = 1;
constexpr int kCoinsInAHandful = 6;
constexpr int kPriceOfADraw = 5;
constexpr int kFullDiskEvery = 5;

enum class Doing { Purchase, Draw, List, DownloadCheck };
constexpr std::size_t kDoings = 4;
constexpr const char* kDoingNames[kDoings] = {"purchases", "draws", "lists", "version checks"};

/// What the game processes tell each other, one after another, in memory that outlives them.
struct Ledger {
    /// The account that the first start made, and that every later one must log into.
    int uid = 0;
    /// Coins, and units at a draw's price, at the last audit; and the receipts that the server had credited by then.
    int worth = -1;
    int receipts = 0;
    /// Since then: the purchases that the player has begun to confirm, and those whose confirmation went through.
    int begun = 0;
    int confirmed = 0;
    long draws = 0;
    long purchases = 0;
    std::atomic<bool> busy = false;
    /// What the game was doing when it was killed, and how often each was hit.
    std::atomic<Doing> doing = Doing::Purchase;
    std::atomic<bool> downloading = false;
    std::array<long, kDoings> hits{};
    long hitsWhileDownloading = 0;
    /// On a full disk: the draws that the server applied, each of which the game had to save and could not.
    long unsavedDraws = 0;
    /// Where the server of a full-disk round listens, once it does; empty when it could not start.
    std::atomic<bool> serverReady = false;
    char serverInformationUrl[128] = {};
};

void begin(Ledger& ledger, BaseGame& game, Doing doing)
{
    ledger.downloading = game.assets().running() > 0;
    ledger.doing = doing;
}

int worthOf(const server::Player& player)
{
    return player.gold() + kPriceOfADraw * static_cast<int>(player.units.size());
}

/// The start logged into the account of the first one: the session that the login gave is in use.
void expectLoggedIn(BaseGame& game, Ledger& ledger)
{
    const std::vector<server::RequestRecord> requests = game.server().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(requests.back().hasSession) << "no login";
    if (ledger.uid == 0)
        ledger.uid = BaseGame::user().getUserId();
    EXPECT_EQ(BaseGame::user().getUserId(), ledger.uid);
    EXPECT_EQ(requests.back().uid, ledger.uid);
}

/// Nothing paid for is lost or doubled: a draw turns coins into a unit, only a purchase adds to the sum, and each
/// purchase that the store has charged for is credited once against its receipt, by the time the next start settles.
void audit(BaseGame& game, Ledger& ledger)
{
    expectLoggedIn(game, ledger);
    const host::Store& store = game.application().javaSide().store();
    EXPECT_TRUE(game.waitUntil([&] { return store.unfinished().empty(); }, 5)) << "a purchase was not delivered";
    game.wait(1);
    game.edit([&](server::Context& context) {
        server::Player& player = context.player();
        const int receipts = context.database().countAliases(server::Alias::Receipt, ledger.uid);
        if (ledger.worth >= 0) {
            const int gained = worthOf(player) - ledger.worth;
            const int credited = receipts - ledger.receipts;
            EXPECT_EQ(gained, kCoinsInAHandful * credited);
            EXPECT_GE(credited, ledger.confirmed);
            EXPECT_LE(credited, ledger.begun);
            ledger.purchases += credited;
        }
        constexpr std::size_t kKeptUnits = 20;
        player.units.resize(kKeptUnits);
        player.freeGold = 1000;
        ledger.worth = worthOf(player);
        ledger.receipts = receipts;
    });
    ledger.begun = ledger.confirmed = 0;
}

[[noreturn]] void keepBusy(BaseGame& game, Ledger& ledger, bool fullDisk)
{
    game.request(VnAPI::ChargeList);
    game.request(VnAPI::GachaList, VnEntityId::Gacha);
    auto& gacha = game.entity<VnGachaEntity>();
    const auto offer = std::ranges::find(gacha.gachas, kGuildHall, [](const auto& listed) { return listed.id; });
    gacha.gachaGroupId = offer->gachaGroupId;
    gacha.gachaGroupMasterId = offer->id;
    gacha.payType = VnGachaEntity::PayType::OmbryCoin;
    gacha.drawCount = 1;
    // Every package again, so that a kill may fall in the middle of a download or an unpacking.
    const auto downloadAll = [&] {
        game.assets().deleteVersion();
        game.checkUpdate();
        game.assets().updateStart();
    };
    downloadAll();
    game.setHoldsTime(false);

    if (fullDisk) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ledger.busy = true;
    while (true) {
        begin(ledger, game, Doing::Purchase);
        VnChargeManager::getInstance().selectedRow = kHandful;
        game.request(VnAPI::ChargeStart);
        VnChargeController::purchase(kHandful);
        ++ledger.begun;
        game.confirmPurchase();
        // A store that cannot record the purchase turns it down.
        ledger.confirmed += fullDisk ? 0 : 1;
        begin(ledger, game, Doing::Draw);
        game.request(VnAPI::GachaDraw, VnEntityId::Gacha);
        ++ledger.draws;
        if (fullDisk && game.BareGame::model().result().api == VnAPI::GachaDraw)
            ++ledger.unsavedDraws;
        begin(ledger, game, Doing::List);
        game.request(VnAPI::UnitList, VnEntityId::DigUnit);
        if (game.assets().running() == 0) {
            begin(ledger, game, Doing::DownloadCheck);
            downloadAll();
        }
    }
}

/// A phone's full disk is not its server's. So the server of a full-disk round runs in a process of its own, on the
/// trial's state, until it is killed with the game; it dies with the trial too.
pid_t startServerProcess(const std::string& directory, Ledger& ledger)
{
    ledger.serverReady = false;
    ledger.serverInformationUrl[0] = '\0';
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child != 0)
        return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto server = server::GameServer::start({.dataDirectory = directory});
    if (server) {
        // The game's clock starts there too.
        server->setTime(static_cast<std::int64_t>(test::Stage::kStartTime));
        const std::string url = server->informationUrl();
        std::strncpy(ledger.serverInformationUrl, url.c_str(), sizeof ledger.serverInformationUrl - 1);
    }
    ledger.serverReady = true;
    while (server)
        pause();
    std::_Exit(EXIT_FAILURE);
}

TEST(SoakKills, TheNextStartLogsInAndNothingPaidForIsLostOrDoubled)
{
    const test::TemporaryDirectory data;
    auto& ledger =
        *new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
    std::mt19937 random(test::soakSize("OMBRY_SOAK_SEED", 1));
    const long kills = test::soakSize("OMBRY_SOAK_KILLS", kFullDiskEvery);

    for (long round = 1; round <= kills; ++round) {
        const bool fullDisk = round % kFullDiskEvery == 0;
        pid_t server = 0;
        if (fullDisk) {
            // The start that audits the round before needs the server in its own process, and then gives way.
            test::inFreshProcess([&] {
                BaseGame game({.dataDirectory = data.path()});
                audit(game, ledger);
            });
            ASSERT_FALSE(HasFailure()) << "the start after kill " << round - 1 << " failed";
            server = startServerProcess(data.path() + "/server", ledger);
            while (!ledger.serverReady)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_NE(ledger.serverInformationUrl[0], '\0') << "the server of round " << round << " did not start";
        }
        ledger.busy = false;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // An exception must end the child here, not unwind into the trial's own state and delete it.
            [&]() noexcept {
                BaseGame game({.dataDirectory = data.path(),
                               .serverInformationUrl = fullDisk ? ledger.serverInformationUrl : ""});
                if (!fullDisk)
                    audit(game, ledger);
                std::fflush(nullptr);
                if (HasFailure())
                    std::_Exit(EXIT_FAILURE);
                keepBusy(game, ledger, fullDisk);
            }();
        }

        int status = 0;
        while (!ledger.busy) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the start after kill " << round - 1 << " failed";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 1'000'000));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        if (server != 0) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
        ++ledger.hits[static_cast<std::size_t>(ledger.doing.load())];
        ledger.hitsWhileDownloading += ledger.downloading ? 1 : 0;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " ended by itself";
    }
    test::inFreshProcess([&] {
        BaseGame game({.dataDirectory = data.path()});
        audit(game, ledger);
    });
    std::printf("%ld kills, over %ld purchases and %ld draws\n", kills, ledger.purchases, ledger.draws);
    std::printf("killed in");
    for (std::size_t doing = 0; doing < kDoings; ++doing)
        std::printf(" %s %ld,", kDoingNames[doing], ledger.hits[doing]);
    std::printf(" while a package was downloading %ld; rounds on a full disk %ld, with %ld draws that the game could "
                "not save\n",
                ledger.hitsWhileDownloading, kills / kFullDiskEvery, ledger.unsavedDraws);
}

} // namespace
} // namespace velorn
