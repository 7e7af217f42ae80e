/*
 * Hosts the current ranking and lays a dialog over it with the event's title, dates and detail.
 * The ranking screen is added first and the dialog opened after it; the texts are then written
 * through the dialog layer, which finds the labels by name, so they can only be set once the
 * layout is open there. A later answer to the ranking list writes them again from the same entity.
 */
#include "game/scene/title/vn_title_ranking_now_layer.h"

#include "engine/gui/button.h"
#include "engine/gui/layout_reader.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"

namespace velorn {
namespace {

constexpr std::string_view kDialog = "BaseLayout/weekRankingDialog.qvs";
constexpr std::string_view kSecondDialog = "BaseLayout/weekRankingDialog2.qvs";

} // namespace

void VnTitleRankingNowLayer::onEnter()
{
    hostRanking(kRankingTag);
    const VnRankingEntity& ranking = entity<VnRankingEntity>();
    Widget* layout = gui::loadLayout(ranking.event.scoreType == kSecondDialogScoreType ? kSecondDialog : kDialog);
    Widget* yes = layout ? fetchWidgetYesButton(layout) : nullptr;
    // Without a layout or its button the ranking is shown with no dialog. `dialogOpen_` then stays
    // false, so a later answer does not look for labels that were never opened.
    if (!yes)
        return;
    layout->setTouchEnabled(false);
    // Closing a dialog gives the home button back, which has nowhere to go from the title.
    getView()->getDialogLayer()->openDialogWithWidget(makeCommand([this] { disableHomeButton(); }), layout, yes,
                                                      nullptr);
    dialogOpen_ = true;
    showOverview();
}

Widget* VnTitleRankingNowLayer::fetchWidgetYesButton(Widget* layout)
{
    Widget* panel = gui::findOptional(layout, "Panel_25");
    Widget* window = panel ? gui::findOptional(panel, "window_base_0") : nullptr;
    Widget* blank = window ? gui::findOptional(window, "blank_btn") : nullptr;
    // The cast turns a missing button and a widget of another type into the same null, which
    // `onEnter()` takes as no dialog.
    return blank ? dynamic_cast<gui::Button*>(gui::findOptional(blank, "yesButton")) : nullptr;
}

// The ranking was forgotten on the way here, so its overview is told again once the list has come.
void VnTitleRankingNowLayer::updateObserver(engine::Object* subject)
{
    if (dialogOpen_ && answeredApi(subject) == VnAPI::RankingList)
        showOverview();
}

void VnTitleRankingNowLayer::showOverview()
{
    const VnRankingEntity::EventOverview& event = entity<VnRankingEntity>().event;
    setupWidget(event.title, event.start, event.end, event.info);
}

void VnTitleRankingNowLayer::setupWidget(const std::string& title, long long start, long long end,
                                         const std::string& detail)
{
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    const std::string format = message("DATE_FORMAT_001");
    setText(dialogs->getWidgetByName("rankTitleLabel"), {}, title);
    setText(dialogs->getWidgetByName("termValueLabel"), {},
            VnDateTool::dateFromTimeStampWithFormat(start, format) + " 〜 " +
                VnDateTool::dateFromTimeStampWithFormat(end, format));
    setText(dialogs->getWidgetByName("detailValueLabel"), {}, detail);
}

void VnTitleRankingNowLayer::keyBackClickedWebView()
{
    // The base class hands this key to the ranking screen; here it leads to the title instead, and
    // once a way back has begun it does nothing more.
    if (isHandlingBackKey())
        return;
    onCloseWebSceneLayer();
    keyBackToTitle();
}

} // namespace velorn
