/*
 * Shows the notices as local web documents, either the list or one detail. onEnter() prepares the
 * list page and decides which comes first, but start() shows it. After that, update() polls two
 * flags in the notice entity: one requests a detail, which updateObserver() shows when it arrives,
 * the other returns to the list. onExit() undoes the changes made to the overlay and the
 * background.
 */
#include "game/scene/base/library/vn_base_news_other_layer.h"

#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/vn_base_scene_layer.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"

namespace velorn {
namespace {

using News = VnInfomationEntity;

// The page would hide all but the rim of the loading overlay.
constexpr int kLoadingBehindAll = -2;
constexpr int kLoadingInPlace = 8;

} // namespace

void VnBaseNewsOtherLayer::onEnter()
{
    // Until the switch has ended, the current status is that of the screen before.
    if (baseView()->baseLayer()->currentStatus() == kVnBaseStatus::OtherMenu)
        returnStatus_ = kVnBaseStatus::OtherMenu;
    addHeader(kPlainHeader, message("GAME_WORD_NOTICE"));

    auto& news = entity<News>();
    news.listPage = news.createListHtml(entity<VnBannerEntity>());
    // Requests left over from an earlier visit would otherwise be acted on by the first update().
    news.newNews = news.detailRequested = news.backRequested = false;
    news.save();
    // The selection is used up by reading it, so the next visit opens on the list unless a notice
    // is selected again. Ids count from 1; 0 means none.
    opensOnDetail_ = std::exchange(selections().selectedInfoId, 0) >= 1;
    selections().save();

    setLoadingOverlayZ(kLoadingBehindAll);
    getView()->setBackground("title/texture/help_bg.qvp");
    scheduleUpdate();
}

void VnBaseNewsOtherLayer::onExit()
{
    WebMenuPage::onExit();
    // A scene that is ending has no use for either.
    if (getView() && getView()->isRunning()) {
        setLoadingOverlayZ(kLoadingInPlace);
        getView()->setBackground("title/texture/login_bg.qvp");
    }
}

void VnBaseNewsOtherLayer::setLoadingOverlayZ(int z) const
{
    if (VnLoadingSceneLayer* loading = getView()->getLoadingLayer())
        loading->setZOrder(z);
}

// The web view lies over the fade, so the page waits for its end.
void VnBaseNewsOtherLayer::start()
{
    VnHubLayer::start();
    if (VnStatusSceneLayer* statusBar = getView()->getStatusLayer())
        statusBar->setHomeButonEnabled(false);
    if (opensOnDetail_)
        showDetail();
    else
        showList();
}

void VnBaseNewsOtherLayer::update(float /*seconds*/)
{
    auto& news = entity<News>();
    // Reading the flag also lowers it, so one request is sent for it and not one in every frame.
    if (std::exchange(news.detailRequested, false)) {
        playSound(VnSeId::Decide);
        model()->requestInfomationDetail();
    }
    if (std::exchange(news.backRequested, false)) {
        playSound(VnSeId::Cancel);
        showList();
    }
}

void VnBaseNewsOtherLayer::updateObserver(engine::Object* subject)
{
    // An answer that comes before the page has started, or when another layer has taken over, must
    // not put a web page on the screen.
    if (answeredApi(subject) == VnAPI::InfomationDetail && isStarted() && !isDifferentLayer())
        showDetail();
}

void VnBaseNewsOtherLayer::showList()
{
    webOverlay().createLocalDocument(News::kListTemplate, entity<News>().listPage, false);
}

void VnBaseNewsOtherLayer::showDetail()
{
    const std::string page =
        VnWebView::createInfoDetailHtml(entity<News>(), News::kDetailTemplate, News::DETAIL_TYPE::News);
    webOverlay().createLocalDocument(News::kDetailTemplate, page, false);
}

} // namespace velorn
