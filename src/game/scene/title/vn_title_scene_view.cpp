/*
 * Moves the title scene from screen to screen. Nearly every step goes through `fadeTo()`, which
 * disarms the leaving screen, creates the next and fades between them. After the login,
 * `goDailyBonus()` refreshes the local data and picks the first step that applies: tutorial,
 * commemorative bonus, daily bonus, ranking result, then news. A step with nothing to show calls
 * the next one directly, so the player sees no empty screen.
 */
#include "game/scene/title/vn_title_scene_view.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/title/vn_title_accept_policy_scene_layer.h"
#include "game/scene/title/vn_title_account_scene_layer.h"
#include "game/scene/title/vn_title_attension_scene_layer.h"
#include "game/scene/title/vn_title_commemorate_bonus_scene_layer.h"
#include "game/scene/title/vn_title_company_scene_layer.h"
#include "game/scene/title/vn_title_daily_bonus_scene_layer.h"
#include "game/scene/title/vn_title_login_scene_layer.h"
#include "game/scene/title/vn_title_news_scene_layer.h"
#include "game/scene/title/vn_title_ranking_now_layer.h"
#include "game/scene/title/vn_title_ranking_scene_layer.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/scene/title/vn_title_touch_start_scene_layer.h"
#include "game/scene/title/vn_title_update_scene_layer.h"
#include "game/tools/vn_message_manager.h"
#include "game/ui/changer/vn_layer_changer_fade.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/overlay/vn_update_scene_layer.h"

namespace velorn {
namespace {

constexpr float kFadeSeconds = 1;
constexpr std::string_view kBackground = "title/texture/login_bg.qvp";
constexpr int kOpeningStory = 1;
constexpr VnTutorialEntity::tutoScript kRankingTutorial = 34;

} // namespace

bool VnTitleSceneView::initWithControllerModel(VnSceneController* controller, VnSceneModel* model)
{
    VnSceneView::initWithControllerModel(controller, model);
    registerUpdateLayer();
    registerWebLayer(false);
    addChildAsMainLayer(createWithView<VnTitleCompanySceneLayer>(this));
    return true;
}

VnTitleSceneModel& VnTitleSceneView::titleModel() const
{
    // The unchecked cast relies on the controller, which sets this view up together with a
    // `VnTitleSceneModel`.
    return static_cast<VnTitleSceneModel&>(*model());
}

void VnTitleSceneView::onEnter()
{
    if (VnStatusSceneLayer* status = getStatusLayer())
        status->setHomeButonEnabled(false);
}

template <class Screen>
Screen* VnTitleSceneView::fadeTo()
{
    VnSceneLayer* leaving = getMainLayer();
    // The company's logo covers the whole screen, so the background is only read as the logo fades out: the first
    // frame has one picture less to decode, and the logo none drawn beneath it.
    if (dynamic_cast<VnTitleCompanySceneLayer*>(leaving))
        setBackground(kBackground);
    // Disarmed before the fade starts, so that a second press on a `whenArmed()` button cannot
    // begin another. The entering screen is armed when its fade ends.
    if (auto* screen = dynamic_cast<VnTitleSceneLayer*>(leaving))
        screen->disarm();
    Screen* entering = createWithView<Screen>(this);
    VnLayerChangerFade::create(kFadeSeconds, leaving, entering);
    return entering;
}

void VnTitleSceneView::showStatusBar(bool visible)
{
    if (VnStatusSceneLayer* status = getStatusLayer())
        status->setVisible(visible);
}

void VnTitleSceneView::goAttension()
{
    fadeTo<VnTitleAttensionSceneLayer>();
}

void VnTitleSceneView::goTouchStart()
{
    fadeTo<VnTitleTouchStartSceneLayer>();
}

void VnTitleSceneView::goAcceptPolicy()
{
    fadeTo<VnTitleAcceptPolicySceneLayer>();
}

void VnTitleSceneView::goAccount()
{
    fadeTo<VnTitleAccountSceneLayer>();
}

void VnTitleSceneView::goMigration()
{
    // The screen is still fading in here, so it is only told to open the page once it is shown.
    if (auto* account = fadeTo<VnTitleAccountSceneLayer>())
        account->migrateOnceShown();
}

void VnTitleSceneView::goLogin()
{
    showStatusBar(true);
    fadeTo<VnTitleLoginSceneLayer>();
}

void VnTitleSceneView::goUpdate()
{
    // The mark is saved before the update screen appears, so it is already stored if the game is
    // closed during the downloads.
    entity<VnUserEntity>().setShoudDownload(true);
    entity<VnUserEntity>().save();
    showStatusBar(true);
    fadeTo<VnTitleUpdateSceneLayer>();
}

void VnTitleSceneView::goUpdateOrDailyBonus()
{
    // The answer may come after the player has left. The reference keeps the view alive until
    // then, and the running check keeps a view that has left from starting a fade. `waited()` is
    // called ahead of that check, so the wait ends on both paths.
    getUpdateLayer()->assetsManager().checkUpdate(
        [self = engine::Ref(this), waited = countWait()](bool anyNeedsUpdate) {
            waited();
            if (!self->isRunning())
                return;
            if (anyNeedsUpdate)
                self->goUpdate();
            else
                self->goDailyBonus();
        });
}

void VnTitleSceneView::goDailyBonus()
{
    // Entities and messages are reloaded before anything below reads them, since this may follow a
    // download of new assets.
    VnEntityManager::getInstance().reloadExistenceEntity();
    VnMessageManager::getInstance().reload();
    entity<VnFllowEntity>().initStartingTitle();
    entity<VnFllowEntity>().save();
    entity<VnMapEntity>().initStartingTitle();
    // These are the lists that the model held back in `cbNetwork()` for a registered or migrated
    // account. They are requested only now, after the reload above.
    if (titleModel().isNewOnThisDevice())
        titleModel().requestGameData();
    showStatusBar(false);

    // An unfinished compulsory tutorial goes before any bonus. After it, a commemoration day of 3
    // shows that bonus, while 0 passes on to the daily one.
    if (!entity<VnTutorialEntity>().isFinishedCompulsionTutorial())
        continueTutorial();
    else if (entity<VnUserEntity>().commemorationBonus.day > 0)
        fadeTo<VnTitleCommemorateBonusSceneLayer>();
    else
        goDailyBonusFromCommemorate();
}

void VnTitleSceneView::continueTutorial()
{
    // A script of 0 plays the opening story, which itself leads to the map; from 1 on, the story
    // is skipped and the map opens at once.
    if (entity<VnTutorialEntity>().tutorialScript() >= 1) {
        changeToNextScene(VnLayerDemo::NEXT_SCENE::Map);
        return;
    }
    entity<VnScenarioEntity>().scenarioMasterId = kOpeningStory;
    titleModel().requestScenarioRead();
    VnLayerDemo* story = VnLayerDemo::create();
    registerDemoLayer(story);
    story->begin("event_0001", VnLayerDemo::NEXT_SCENE::Map, this, true);
}

void VnTitleSceneView::goDailyBonusFromCommemorate()
{
    // Day 0 means no daily bonus to show and goes on to the ranking; day 1 is the first that is
    // shown.
    if (entity<VnUserEntity>().loginBonus.day < 1)
        goRanking();
    else
        fadeTo<VnTitleDailyBonusSceneLayer>();
}

void VnTitleSceneView::goRanking()
{
    registerStatusLayer();
    showStatusBar(false);
    // Both are needed: the ranking's own tutorial finished and the ranking open for this user.
    // Otherwise the result and the current ranking are both passed over for the news.
    if (entity<VnTutorialEntity>().isFinishedSoloTutorial(kRankingTutorial) &&
        entity<VnUserEntity>().getisOpenRanking()) {
        // Set before the fade creates the screen, so that the hosted ranking can find it from the
        // start. `goRankingNext()` clears it in the same way, ahead of the current ranking.
        titleModel().showsRankingResult = true;
        fadeTo<VnTitleRankingSceneLayer>();
    } else {
        goNews();
    }
}

void VnTitleSceneView::goRankingNext()
{
    entity<VnRankingEntity>().setup();
    titleModel().showsRankingResult = false;
    fadeTo<VnTitleRankingNowLayer>();
}

void VnTitleSceneView::goNews()
{
    titleModel().requestBannerList();
    fadeTo<VnTitleNewsSceneLayer>();
}

void VnTitleSceneView::goExit()
{
    changeToNextScene(VnLayerDemo::NEXT_SCENE::Base);
}

} // namespace velorn
