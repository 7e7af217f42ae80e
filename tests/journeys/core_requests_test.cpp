/*
 * Sends requests to a test server that answers with chosen faults, and checks what the game makes
 * of them: the callback its delegate hears, the dialog, the session and the requests kept for a
 * retry. ask() sends one "user/data" and reports the callback, while pathsSince() lists what was
 * sent after a given point. Probe supplies scenes of a wanted kind, since several outcomes depend
 * on the scene. Faults are injected just before the request they are meant for, because they are
 * used up by the requests that follow.
 */
#include "driver/bare_game.h"
#include "engine/net/http_client.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/framework/vn_event_delegate.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/scene/maintenance/vn_maintenance_scene_controller.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using server::Fault;
using test::BareGame;
using testing::ElementsAre;
using enum Fault::Kind;

/// A scene that the manager takes for one of `Real`'s kind, without its screens.
template <class Real = VnSkeletonSceneController>
struct Probe : Real {
    bool init() override
    {
        using Model = std::conditional_t<std::is_same_v<Real, VnTitleSceneController>, VnTitleSceneModel, VnSceneModel>;
        // The title's controller gets the title's model, and every other kind the plain one.
        // Without "this->" the name would not be looked up in the base class, which depends on the
        // template parameter.
        return this->template initScene<Model, VnSceneView>();
    }
};

struct Listener : VnHttpDelegate {
    // Stays empty if neither callback comes. A later callback replaces an earlier one.
    std::string heard;

    void cbNetwork(int code, VnEntityId, VnAPI) override { heard = formatText("success %d", code); }
    void cbNetworkError(int code, VnEntityId, VnAPI) override { heard = formatText("error %d", code); }
};

/// Sends "user/data" and answers what its delegate heard.
std::string ask(BareGame& game)
{
    Listener listener;
    game.model().sendHttpRequest(&listener, VnEntityId::User, VnAPI::UserData);
    // The answers have to be in before the return, because the listener lives on this stack frame.
    game.awaitAnswers();
    return listener.heard;
}

// Takes the number of requests counted earlier as the index of the first one sent after that
// moment. Nothing sent since then gives an empty list.
std::vector<std::string> pathsSince(BareGame& game, std::size_t first)
{
    std::vector<std::string> paths;
    const auto requests = game.server().requests();
    for (std::size_t index = first; index < requests.size(); ++index)
        paths.push_back(requests[index].path);
    return paths;
}

TEST(CoreJourney, AnAccountSurvivesARestartWithItsKeyPatternAndAnAwkwardName)
{
    const test::TemporaryDirectory directory;
    // A quote, a closing brace and a backslash, which upset a body or a saved file that is put
    // together without escaping.
    const std::string name = R"(A"}\)";
    test::inFreshProcess([&] {
        BareGame game({.dataDirectory = directory.path()});
        game.signUp();
        EXPECT_THAT(pathsSince(game, 0), ElementsAre("user/regist", "user/scramble", "user/data"));
        game.user().settmpName(name);
        game.request(VnAPI::UserChangeName);
        game.request(VnAPI::UserData);
        EXPECT_EQ(game.user().getName(), name);
    });
    test::inFreshProcess([&] {
        BareGame game({.dataDirectory = directory.path()});
        // Nothing has been sent in this process yet, so the name comes from storage.
        EXPECT_EQ(game.user().getName(), name);
        game.connect();
        game.request(VnAPI::UserLogin);
        // The first request after the restart already carries the session and the key pattern of
        // the first run.
        const server::RequestRecord login = game.server().requests().at(0);
        EXPECT_TRUE(login.hasSession);
        EXPECT_EQ(login.scrambleType, 2);

        // Emptied on the device only, to show that the answer brings the name back from the
        // server.
        game.user().setName("");
        EXPECT_EQ(ask(game), "success 0");
        EXPECT_EQ(game.user().getName(), name);
    });
}

TEST(CoreJourney, EachKindOfAnswerHasItsOutcome)
{
    // An empty dialog means that none opens, and an empty heard that the delegate was not called.
    // kept counts the requests held for a retry.
    struct Row {
        Fault fault;
        std::string dialog;
        std::size_t kept;
        std::string heard;
        bool resetsSession = false;
    };
    BareGame game;
    game.signUp();
    const auto coded = [](int code) { return message("GAME_MESS_0128", code); };
    const std::string unreadable = message("GAME_MESS_0151");
    // Keeping a request and telling the delegate are separate matters. The broken connection keeps
    // it in silence, code 7 keeps it and reports an error, and code 9004 reports an error and
    // keeps nothing. Code 14001 and the wrong key also empty the session.
    const Row rows[] = {
        {{ErrorCode, 64}, "", 0, "success 64"},
        // The connection breaks after the status line, whose success is no news to the player.
        {{DropBefore}, message("GAME_MESS_0127_NO_STATUS"), 1, ""},
        {{PlainText, 0, "[1]"}, unreadable, 0, ""},
        {{PlainText, 0, R"({"expect_cp":{"data":1}})"}, coded(0), 0, "error 0"},
        {{PlainText, 0, R"({"ent_id":1,"expect_cp":{"prg_min":3,"data":1}})"}, message("GAME_MESS_0178"), 0, "error 0"},
        {{PlainText, 0, R"({"ent_id":0,"expect_cp":{"prg_min":2,"data":1}})"}, "", 0, "success 0"},
        {{ErrorCode, 9004}, coded(9004), 0, "error 9004"},
        {{ErrorCode, 90004}, coded(90004), 0, "error 90004"},
        {{ErrorCode, 90005}, coded(90005), 0, "error 90005"},
        {{ErrorCode, 10003}, message("GAME_MESS_0175"), 0, "error 10003"},
        {{ErrorCode, 10006}, message("GAME_MESS_0106"), 0, "error 10006"},
        {{ErrorCode, 7}, coded(7), 1, "error 7"},
        {{ErrorCode, 14001}, coded(14001), 1, "error 14001", true},
        {{WrongKey}, unreadable, 0, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        // A new scene for each row starts with no dialog and no kept request from the row before.
        const auto& scene = game.goTo<Probe<>>();
        // Renews the session that a row may have emptied. It goes ahead of the fault, which would
        // otherwise hit the login.
        game.request(VnAPI::UserLogin);
        game.server().inject(row.fault);
        EXPECT_EQ(ask(game), row.heard);
        // The label is looked up first, because rows without a dialog have none to read.
        EXPECT_EQ(game.widgetInSight("messageLabel") ? game.textOf("messageLabel") : "", row.dialog);
        // The offer to retry has to appear exactly when a request was kept.
        EXPECT_EQ(game.shows(message("GAME_WORD_RETRY")), row.kept > 0);
        EXPECT_EQ(scene.stackedRequestCount(), row.kept);
        EXPECT_EQ(VnHttpProxy::getInstance().session().empty(), row.resetsSession);
        game.wait(0.5f);
        // An answer that opens nothing leaves the bare probe, which is no picture of the game.
        if (!row.dialog.empty())
            game.screenshot(formatText("core/answer_%02d", &row - rows));
    }
}

TEST(CoreJourney, AFailedTransferNamesOnlyTheStatusOfARefusal)
{
    BareGame game;
    game.signUp();
    VnHttpProxy& proxy = VnHttpProxy::getInstance();
    const std::string api = proxy.getApiUrlBase();
    // Cuts the address off before "/api/", which leaves the server without its path.
    const std::string site = api.substr(0, api.rfind("/api/"));
    struct Row {
        std::string base;
        std::string dialog;
    };
    const Row rows[] = {
        // Without a route for it, the server turns the game's unclosed body away.
        {site + "/nowhere/", message("GAME_MESS_0127", 400)},
        // Nothing listens on that port, so there is no status at all.
        {"http://127.0.0.1:1/api/", message("GAME_MESS_0127_NO_STATUS")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        const auto& scene = game.goTo<Probe<>>();
        proxy.setApiUrlBase(row.base);
        // Neither failure reaches the delegate. The player sees the dialog, and the request waits
        // for a retry.
        EXPECT_EQ(ask(game), "");
        EXPECT_EQ(game.textOf("messageLabel"), row.dialog);
        EXPECT_EQ(scene.stackedRequestCount(), 1U);
    }
    // The proxy is shared by the whole process, so the address is put back for whatever runs next.
    proxy.setApiUrlBase(api);
}

// Stands outside the template, because a static inside it would exist once for each kind of scene
// and the pictures would overwrite each other.
int sceneDialogShots = 0;

/// Whether the answer opens a system dialog in a scene of this kind.
template <class Real>
bool opensDialog(BareGame& game, Fault::Kind fault)
{
    game.goTo<Probe<Real>>();
    game.server().inject({fault});
    ask(game);
    game.wait(0.5f);
    const bool opened = game.scenes().isVisibleSystemLayer();
    if (opened)
        game.screenshot(formatText("core/scene_dialog_%d", sceneDialogShots++));
    return opened;
}

TEST(CoreJourney, MaintenanceAndANewDayDependOnTheScene)
{
    BareGame game;
    game.signUp();
    EXPECT_TRUE(opensDialog<VnSkeletonSceneController>(game, DayChange));
    // A dig is not interrupted by the new day, while the plain scene is.
    EXPECT_FALSE(opensDialog<VnDigSceneController>(game, DayChange));

    EXPECT_TRUE(opensDialog<VnSkeletonSceneController>(game, Maintenance));
    // An ordinary scene drops the request on maintenance. A dig, below, keeps it so that it can go
    // on afterwards.
    EXPECT_EQ(game.controller().stackedRequestCount(), 0U);
    EXPECT_TRUE(opensDialog<VnDigSceneController>(game, Maintenance));
    EXPECT_EQ(game.controller().stackedRequestCount(), 1U);
    EXPECT_FALSE(opensDialog<VnMaintenanceSceneController>(game, Maintenance));
    EXPECT_TRUE(opensDialog<VnTitleSceneController>(game, Maintenance));

    game.goTo<Probe<VnTitleSceneController>>();
    game.server().inject({Maintenance});
    game.request(VnAPI::InfomationList, VnEntityId::Infomation);
    // The same answer opens a dialog on the title for "user/data", but not for this request. The
    // loading layer must go away all the same.
    EXPECT_FALSE(game.scenes().isVisibleSystemLayer());
    EXPECT_FALSE(game.view().getLoadingLayer()->isVisible());
}

TEST(CoreJourney, ADigKeepsEveryRequestThroughAMaintenance)
{
    BareGame game;
    game.signUp();
    game.goTo<Probe<VnDigSceneController>>();
    // Unlike an injected fault this lasts until it is switched off, so it meets both requests
    // below.
    game.server().setMaintenance(true);
    game.request(VnAPI::UserData);
    game.enterBackground();
    // The return sends "user/recovery_stamina" by itself, which is the second request to be kept.
    game.enterForeground();
    game.awaitAnswers();

    game.server().setMaintenance(false);
    const std::size_t sent = game.server().requests().size();
    // One tap sends both again, in the order in which they were first sent.
    game.tapWidget("yesButton");
    game.awaitAnswers();
    EXPECT_THAT(pathsSince(game, sent), ElementsAre("user/data", "user/recovery_stamina"));
}

TEST(CoreJourney, NewMasterDataWaitsForTheEndOfADigAndIsTakenUpByTheTitle)
{
    BareGame game;
    game.signUp();
    game.server().setDataVersion(2);

    game.goTo<Probe<VnDigSceneController>>();
    // During a dig the newer version passes without a dialog, and the delegate hears a success.
    EXPECT_EQ(ask(game), "success 0");
    EXPECT_FALSE(game.view().getLoadingLayer()->isVisible());
    EXPECT_FALSE(game.scenes().isVisibleSystemLayer());

    game.goTo<Probe<>>();
    // The same request in an ordinary scene fails for its delegate and opens the dialog.
    EXPECT_EQ(ask(game), "error 0");
    EXPECT_TRUE(game.scenes().isVisibleSystemLayer());
    game.wait(0.5f);
    game.screenshot("core/new_data");

    game.goTo<Probe<VnTitleSceneController>>();
    EXPECT_EQ(ask(game), "success 0");
    // The title takes the new version up and clears the mark, so its own request succeeds.
    EXPECT_FALSE(VnGameManager::getInstance().getDataVersionEntity().newData);
}

TEST(CoreJourney, FailedRequestsAreRetriedInOrder)
{
    BareGame game;
    game.signUp();
    // The two faults are used in order: the shop list is dropped and the user data gets code 7.
    // Both requests are kept, for different reasons.
    game.server().inject({DropBefore});
    game.server().inject({ErrorCode, 7});
    game.model().requestUserShopList();
    game.model().syncUser();
    game.awaitAnswers();

    const std::size_t sent = game.server().requests().size();
    game.tapWidget("yesButton");
    game.awaitAnswers();
    EXPECT_THAT(pathsSince(game, sent), ElementsAre("shop/list", "user/data"));
    // The result is that of the last request, so the retries were also answered in order.
    EXPECT_EQ(game.model().result().api, VnAPI::UserData);
    EXPECT_EQ(game.controller().stackedRequestCount(), 0U);
    EXPECT_FALSE(game.view().getLoadingLayer()->isVisible());
}

TEST(CoreJourney, ARequestMayOutliveItsSceneAndStillBeRetried)
{
    BareGame game;
    game.signUp();
    game.setHoldsTime(false);
    // Meant for the two requests below in turn: the shop list hangs and the change of name is
    // dropped.
    game.server().inject({Delay, 60000});
    game.server().inject({DropBefore});
    game.user().settmpName("Late");
    game.model().requestUserShopList();
    game.model().sendHttpRequest(VnEntityId::User, VnAPI::UserChangeName);
    // Changes the scene while both requests are still under way.
    const auto& next = game.goTo<Probe<>>();
    game.step();
    // The new scene must not look busy because of requests that the old one sent.
    EXPECT_FALSE(game.scenes().isStillConnecting());

    const auto allDelivered = [&] {
        // Called on each check, so that a request delayed later is let go as well.
        game.server().releaseDelayed();
        return engine::HttpClient::instance().pendingCount() == 0;
    };
    ASSERT_TRUE(game.waitUntil(allDelivered, 600));
    // The failed change of name is kept by the scene that is current when the failure arrives, not
    // by the one that sent it.
    ASSERT_EQ(next.stackedRequestCount(), 1U);
    game.view().sendStackErrorHttpRequest();
    ASSERT_TRUE(game.waitUntil(allDelivered, 600));
    // The retry does not count as a request of the new scene's own model.
    EXPECT_EQ(game.model().connectState(), VnHttpDelegate::ConnectState::NeverSent);
    game.setHoldsTime(true);
    game.request(VnAPI::UserData);
    EXPECT_EQ(game.user().getName(), "Late");
}

struct LifecycleLayer : engine::Node, VnEventDelegate {
    // Written in the order of the calls, so one comparison shows both the order and that each came
    // once.
    std::string events;

    void applicationDidEnterBackground() override { events += "left "; }
    void applicationWillEnterForeground() override { events += "returned"; }
};

TEST(CoreJourney, ReturningResumesSoundAndRefreshesStaminaExceptOnTheTitle)
{
    BareGame game;
    game.signUp();
    auto* layer = engine::make<LifecycleLayer>();
    game.view().addChild(layer);
    VnAudioController& audio = VnAudioController::getInstance();
    audio.playBackgroundMusic(VnBgmId::Title);
    // Counted before the first return, so the final check covers both the ordinary scene and the
    // title.
    const std::size_t sent = game.server().requests().size();

    game.enterBackground();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    game.enterForeground();
    game.awaitAnswers();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Read before the change of scene below, because the layer belongs to the view of the current
    // scene.
    EXPECT_EQ(layer->events, "left returned");

    game.goTo<Probe<VnTitleSceneController>>();
    game.enterBackground();
    game.enterForeground();
    game.awaitAnswers();
    // One request for two returns: the ordinary scene sent it and the title sent none.
    EXPECT_THAT(pathsSince(game, sent), ElementsAre("user/recovery_stamina"));
}

} // namespace
} // namespace velorn
