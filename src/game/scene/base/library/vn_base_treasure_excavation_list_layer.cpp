/*
 * Shows a row of numbered tabs above one table of treasures and replaces that table when another
 * tab is released. A tab number from 1 to 3 picks a row of kTabs at one less, which gives the
 * treasure type, the new mark to clear and the ticker text. The tab numbered kBookTab has no such
 * row and leads to another screen instead. Entering and pressing both end in showTab, which keeps
 * the buttons, the table and currentTab_ in step.
 */
#include "game/scene/base/library/vn_base_treasure_excavation_list_layer.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/library/vn_treasure_table_scene_layer.h"
#include "game/tools/messages.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

struct TableTab {
    TreasureType type;
    NeedUpdateKind newMark;
    std::string_view ticker;
};

/// The tabs are numbered from 1.
constexpr TableTab kTabs[] = {
    {TreasureType::Article, NeedUpdateKind::NewArtifacts, "SHORTCUT_MSG_TREASURE_ARTICLE"},
    {TreasureType::Vehicle, NeedUpdateKind::NewVehicles, "SHORTCUT_MSG_TREASURE_VEHICLE"},
    {TreasureType::Lithograph, NeedUpdateKind::NewLithographs, "SHORTCUT_MSG_TREASURE_LITOGRAPH"},
};
constexpr int kArticleTab = 1;

/// The table scrolls away beneath the tabs.
constexpr int kHeaderZ = 1;

} // namespace

void VnBaseTreasureExcavationListLayer::onEnter()
{
    if (Widget* backdrop = VnUILayer::createIn(*this)->addLayout("BaseLayout/rankingBackPanel.qvs")) {
        const float fit = VnDevice::getScreenScaleWidthFit();
        backdrop->setSize({VnDevice::FIXED_WIDTH, (getResizeContentHeight() - 15) / fit - 60});
        backdrop->setPosition({0, kShortcutBarHeight * fit});
    }
    header_ = addHeader(kPlainHeader, message("GAME_WORD_TREASURE"), {}, kHeaderZ);
    setupTreasureTab(header_, kHeaderHeight);

    // Reading the remembered tab also resets it, so the next entry starts on the articles unless a
    // tab is stored again. A stored 2 or 3 is kept, while 0, 4 or anything beyond falls back to 1,
    // as showTab needs.
    const int tab = std::exchange(selections().selectedTabTreasure, kArticleTab);
    showTab(tab > kArticleTab && tab < kBookTab ? tab : kArticleTab);
}

void VnBaseTreasureExcavationListLayer::showTab(int tab)
{
    // `tab` must have a row in kTabs: 3 reads kTabs[2], and 4 would read past the end. The loop
    // still runs to kBookTab so that the book's button is made usable too.
    currentTab_ = tab;
    for (int number = 1; number <= kBookTab; ++number)
        setUsable(header_, formatText("Button_%d", number), number != tab);
    changeLayer(kTabs[tab - 1].type);
    showTicker(kTabs[tab - 1].ticker, 0);
}

void VnBaseTreasureExcavationListLayer::changeLayer(TreasureType type)
{
    removeChild(table_);
    table_ = createWithView<VnTreasureTableSceneLayer>(getView(), type);
    addChild(table_);
}

void VnBaseTreasureExcavationListLayer::tabButtonEvent(Widget* sender, gui::Event event)
{
    const int tab = sender->tag();
    if (event != gui::Event::Ended || tab == currentTab_)
        return;
    // This has to come before the lookups in kTabs, which has no row for the book. Setting
    // currentTab_ first makes a second release of the same button return above.
    if (tab == kBookTab) {
        currentTab_ = tab;
        openScreen(kVnBaseStatus::BookByType);
        return;
    }
    hideWidget(sender, "exc");
    selections().forgetNeedUpdateKindSave(kTabs[tab - 1].newMark);
    showTab(tab);
}

void VnBaseTreasureExcavationListLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

void VnBaseTreasureExcavationListLayer::keyBackClicked()
{
    VnLayerDemo* story = getView()->getDemoLayer();
    // While a story is running, the back key skips it and the screen stays open.
    if (story && story->isRunning())
        story->onSkip();
    else
        VnHubLayer::keyBackClicked();
}

} // namespace velorn
