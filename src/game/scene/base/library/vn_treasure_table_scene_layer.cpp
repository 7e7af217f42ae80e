/*
 * Lists the treasure series of one type and carries out what the buttons in the cells start:
 * trades, draws, part searches and stories. Requests go out through the model, and updateObserver
 * picks the next step from the API that answered. Dialog commands take no arguments, so the
 * pressed series and part wait in selectedSeriesId_ and searchedItemId_ until a command or an
 * answer needs them. The series live in the treasure entity, and emptying its article list is what
 * makes the next entry fetch them again.
 */
#include "game/scene/base/library/vn_treasure_table_scene_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_scenario_schedule_master_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_shortcut_id.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::string_view kPlainCell = "BaseLayout/treasure_cell_parent.qvs";

constexpr float kTabsHeight = 82;
/// How far the list steps aside for its slider.
constexpr float kSliderRoom = 10;
constexpr float kArticleMargin = 6;
constexpr float kTreasureMargin = 2;
constexpr float kRewardIconScale = 0.9f;

} // namespace

void VnTreasureTableSceneLayer::onEnter()
{
    // The type is stored in the entity as well, because makeTreasureArticle looks a series up by
    // the entity's type. An empty list counts as not loaded, so a player without any series sends
    // the request on each entry and sees the empty message once the answer arrives.
    entity<VnTreasureEntity>().type = type_;
    if (listedSeries().empty())
        model()->sendHttpRequest(VnEntityId::Treasure, VnAPI::TreasureList);
    else
        setupList();
    registerAllDialogCommand();
}

void VnTreasureTableSceneLayer::onExit()
{
    // A story started here has this layer as its delegate, so the link is cut before the layer
    // goes. The view may already be gone at this point.
    if (VnLayerDemo* story = getView() ? getView()->getDemoLayer() : nullptr)
        story->setDelegate(nullptr);
}

void VnTreasureTableSceneLayer::registerAllDialogCommand()
{
    itemSearchCommand_ = makeCommand([this] { cbItemSelectDialogOK(); });
    receiveCommand_ = makeCommand([this] { cbItemRecieveDialogOK(); });
    eventDrawCommand_ = makeCommand([this] { cbEventGachaDialogOK(); });
}

void VnTreasureTableSceneLayer::updateObserver(engine::Object* subject)
{
    // A draw takes two answers: GachaDraw leads to finishDraw, which asks for the units, and
    // UnitList then opens the result. The articles are forgotten on the way because the draw
    // changes what the player holds.
    switch (answeredApi(subject)) {
    case VnAPI::TreasureList: setupList(); break;
    case VnAPI::TreasureTrade: finishTrade(); break;
    case VnAPI::GachaDraw: finishDraw(); break;
    case VnAPI::UnitList:
        forgetArticles();
        openScreen(kVnBaseStatus::PointDraw);
        break;
    default: break;
    }
}

std::vector<VnTreasureTableSceneLayer::TreasureInfo>& VnTreasureTableSceneLayer::listedSeries() const
{
    // This is the entity's own list, not a copy, so a change made through it, such as clearing
    // `unread`, outlasts this layer. The entity must have a list for the type, since the pointer
    // is not tested.
    return *entity<VnTreasureEntity>().getTreasureInfoList(type_);
}

const VnTreasureTableSceneLayer::TreasureInfo* VnTreasureTableSceneLayer::findSeries(int id) const
{
    return entity<VnTreasureEntity>().getTreasureInfoFromId(type_, id);
}

gui::Listener VnTreasureTableSceneLayer::onEnded(void (VnTreasureTableSceneLayer::*handler)(Widget& sender))
{
    // The listener captures this layer and must not be called after it is gone. Handlers see just
    // the release, not the other touch events.
    return [this, handler](Widget* sender, gui::Event event) {
        if (event == gui::Event::Ended)
            (this->*handler)(*sender);
    };
}

void VnTreasureTableSceneLayer::setupList()
{
    gui::ListView* list = setupTable();
    if (!list)
        return;
    VnSlider* slider = addSliderBeside(*list, *root_);
    if (listedSeries().empty())
        setupEmptyCell(*list);
    else if (type_ == TreasureType::Article)
        setupDigArticleList(*list);
    else
        setupTreasureList(*list);

    // When the content fits, the slider is of no use and the list takes back the 10 that
    // setupTable moved it to the left. An empty article list moves back as well, since it holds
    // the plain cell.
    if (list->innerSize().height <= list->size().height) {
        slider->setEnabled(false);
        // The articles keep their place beside the slider's room.
        if (listedSeries().empty() || type_ != TreasureType::Article)
            list->setX(list->position().x + kSliderRoom);
    }
}

gui::ListView* VnTreasureTableSceneLayer::setupTable()
{
    removeChild(root_);
    root_ = VnUILayer::createIn(*this);
    auto* list = gui::find<gui::ListView>(root_->addLayout("BaseLayout/item_table.qvs"), "ListView");
    if (list) {
        // The offset is added to the position that the snap leaves, so it has to come last.
        resizeScreenAdjust(list, kTabsHeight);
        VnSnapTool::snap(list, VnSnapTool::PLACE::BottomCentre);
        list->setPosition(list->position() + engine::Point{-kSliderRoom, kShortcutBarHeight});
    }
    return list;
}

std::string VnTreasureTableSceneLayer::getEmptyTreasureMessage() const
{
    switch (type_) {
    case TreasureType::Lithograph: return message("TRE_LITHOGRAPH_EMPTY_MSG");
    case TreasureType::Vehicle: return message("TRE_VEHICLE_EMPTY_MSG");
    default: return message("TRE_ARTICLE_EMPTY_MSG");
    }
}

void VnTreasureTableSceneLayer::setupEmptyCell(gui::ListView& list) const
{
    Widget* cell = gui::loadLayout(kPlainCell);
    setText(showWidget(cell, "emptyPanel"), "emptyLabel", getEmptyTreasureMessage());
    list.addItem(cell);
}

void VnTreasureTableSceneLayer::setupDigArticleList(gui::ListView& list)
{
    list.setItemModel(gui::loadLayout("BaseLayout/excavation_cell.qvs"));
    list.setItemMargin(kArticleMargin);
    for (const TreasureInfo& info : listedSeries()) {
        makeTreasureArticleCell(entity<VnTreasureMasterEntity>(), info, list.addModelItem(),
                                onEnded(&VnTreasureTableSceneLayer::smallItemIconEvent),
                                onEnded(&VnTreasureTableSceneLayer::detailButtonEvent),
                                onEnded(&VnTreasureTableSceneLayer::recieveButtonEvent));
    }
    list.jumpToTop();
}

void VnTreasureTableSceneLayer::setupTreasureList(gui::ListView& list)
{
    const bool isLithograph = type_ == TreasureType::Lithograph;
    const Widget* model = gui::loadLayout("BaseLayout/treasure_cell.qvs");
    list.setItemModel(gui::loadLayout(kPlainCell));
    list.setItemMargin(kTreasureMargin);

    // Later cells overwrite earlier ones, so the list opens at the last unread lithograph.
    const Widget* lastUnread = nullptr;
    for (const TreasureInfo& info : listedSeries()) {
        Widget* cell = list.addModelItem();
        setupTreasureCell(cell, model, info, entity<VnTreasureMasterEntity>(), entity<VnItemMasterEntity>(),
                          isLithograph ? onEnded(&VnTreasureTableSceneLayer::smallItemIconEvent) : nullptr,
                          onEnded(&VnTreasureTableSceneLayer::storyButtonEvent));
        if (isLithograph && info.unread)
            lastUnread = cell;
    }
    // The cells need their places before bounds() is read below. In a list 600 high, an unread
    // cell whose top is at 900 gives 600 - 900 - 2 = -302, which brings that top to 598, one
    // margin below the upper edge.
    list.arrange();
    if (lastUnread && listedSeries().size() >= 2)
        list.jumpTo({0, list.size().height - lastUnread->bounds().top() - kTreasureMargin});
    else
        list.jumpToTop();
}

void VnTreasureTableSceneLayer::recieveButtonEvent(Widget& sender)
{
    // The id is kept because the series is looked up again later, in finishTrade or in
    // cbEventGachaDialogOK. The list may have changed by then, so an id is kept and not a pointer.
    selectedSeriesId_ = sender.tag();
    const TreasureInfo* info = findSeries(selectedSeriesId_);
    if (!info)
        return;
    // A draw is confirmed in a dialog first, while a trade is sent at once.
    if (info->hasGacha) {
        getView()->openYesNoDialog(message("GAME_MESS_0137"), eventDrawCommand_, nullptr,
                                   message("GAME_WORD_I_DO_GACHA"), message("GAME_WORD_STOP"));
    } else {
        entity<VnTreasureEntity>().tradeSeriesId = selectedSeriesId_;
        model()->sendHttpRequest(VnEntityId::Treasure, VnAPI::TreasureTrade);
    }
}

void VnTreasureTableSceneLayer::detailButtonEvent(Widget& sender)
{
    // Without a command, closing the dialog has no consequence, and the line about a finished
    // trade is left out.
    setupDialogRewardItems(sender.tag(), nullptr, message("GAME_WORD_CLOSE"));
}

void VnTreasureTableSceneLayer::setupDialogRewardItems(int seriesId, VnDialogCommand* command,
                                                       std::string_view buttonText)
{
    const TreasureInfo* info = findSeries(seriesId);
    Widget* dialog = info ? gui::loadLayout("BaseLayout/treasure_reward_dialog.qvs") : nullptr;
    if (!dialog)
        return;
    std::string text;
    // Ends up as the last panel that received an icon. Its right edge tells how wide the row is:
    // in a dialog 600 wide with that edge at 400, the row's parent moves to x = 100, half of what
    // is left over.
    Widget* holder = nullptr;
    for (int index = 0; const Reward& reward : info->rewards) {
        // Panels are numbered from 0. A reward beyond the last panel gets no icon, but its line of
        // text is still added.
        if (Widget* next = dialog->findOptional(formatText("Panel_Ico_%d", index++))) {
            holder = next;
            auto* icon = engine::make<gui::ImageView>();
            icon->setSize(holder->size());
            icon->setPosition(holder->localBounds().centre());
            icon->setScale(kRewardIconScale);
            VnWidgetFactory::setRewardImage(icon, reward);
            holder->addChild(icon);
        }
        text += entity<VnItemMasterEntity>().getRewardContentString(reward, entity<VnDigUnitMasterEntity>()) + '\n';
    }
    // The icons that there are go to the middle.
    if (holder)
        holder->parent()->setX((dialog->size().width - holder->bounds().right()) / 2);
    // receiveCommand_ doubles as the sign that a trade has just been made, as finishTrade passes
    // it and detailButtonEvent does not.
    if (command == receiveCommand_)
        text += message("GAME_MESS_0157");
    setText(dialog, "Label_Contents", text);
    getView()->openAttentionDialog({}, command, dialog, buttonText);
}

void VnTreasureTableSceneLayer::finishTrade()
{
    if (const TreasureInfo* info = findSeries(selectedSeriesId_)) {
        selections().rememberNeedUpdateKindSave(NeedUpdateKind::ItemList);
        if (std::ranges::count(info->rewards, REWARD_TYPE::Unit, &Reward::type) > 0)
            selections().rememberNeedUpdateKindSave(NeedUpdateKind::UnitList);
    }
    // The dialog reads its rewards from the listed series, so it must be built before the articles
    // are forgotten. After that, findSeries no longer finds the traded article.
    setupDialogRewardItems(selectedSeriesId_, receiveCommand_, message("GAME_WORD_RETURN"));
    // The back key closes the dialog without its answer.
    forgetArticles();
    model()->syncUser();
}

void VnTreasureTableSceneLayer::cbItemRecieveDialogOK()
{
    // Needed here too, because this command also closes the error dialog of a failed draw, where
    // nothing has been forgotten yet. The reopened screen then finds an empty list and requests a
    // new one.
    forgetArticles();
    openScreen(kVnBaseStatus::TreasureList);
}

void VnTreasureTableSceneLayer::forgetArticles() const
{
    // Clears the articles whatever type is shown. Pointers from findSeries into that list are
    // invalid afterwards.
    entity<VnTreasureEntity>().getTreasureInfoList(TreasureType::Article)->clear();
}

void VnTreasureTableSceneLayer::cbEventGachaDialogOK()
{
    const TreasureInfo* info = findSeries(selectedSeriesId_);
    // The series may have left the list while the dialog was open. Without it, its draw group or
    // the base model, nothing is sent.
    const auto* group = info ? entity<VnGachaMasterEntity>().getGachaGroupMasterFromGroupId(info->gachaId) : nullptr;
    if (!group || !baseModel())
        return;
    auto& gacha = entity<VnGachaEntity>();
    // The mark is set before the request and stays set after a successful draw. finishDraw takes
    // it back when the draw fails.
    gacha.setisTreasure(true);
    gacha.paid = true;
    baseModel()->requestGachaGacha(info->gachaId, group->id, 1, VnGachaEntity::PayType::Treasure);
}

void VnTreasureTableSceneLayer::finishDraw()
{
    auto& gacha = entity<VnGachaEntity>();
    if (gacha.getDrawErrorFromResult() > 0) {
        gacha.setisTreasure(false);
        getView()->openAttentionDialog(message("NOT_FOUND_GACHA_ERROR"), receiveCommand_);
    } else if (baseModel()) {
        baseModel()->requestUnitList();
    }
}

void VnTreasureTableSceneLayer::smallItemIconEvent(Widget& sender)
{
    // Undoes the tag set by showPart: 247 is item 123 collected, and 246 is the same item not yet
    // collected.
    const bool collected = sender.tag() % 2 == 1;
    const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(sender.tag() / 2);
    Widget* dialog = item ? gui::loadLayout("BaseLayout/treasure_item_dialog.qvs") : nullptr;
    if (!dialog)
        return;
    // One place that the player's map contains is enough to offer the search. Otherwise the dialog
    // has just a close button.
    const bool searchable = std::ranges::any_of(item->recommend, [this](const VnItemMasterEntity::Reccomend& place) {
        return entity<VnMapEntity>().isExistDungeonWithId(place.dungeonId, place.missionIndex);
    });
    setText(dialog, "Label_ItemName", collected ? item->name : message("GAME_WORD_3QUESTION"));
    setText(dialog, "Label_Title", message(searchable ? "GAME_MESS_0135" : "GAME_MESS_0136"));
    Widget* holder = dialog->find("Panel_Icon");
    addTo(holder, {}, VnWidgetFactory::createDungeonItemIconWithWidget(item->masterId, holder, !collected));

    searchedItemId_ = item->masterId;
    if (searchable) {
        getView()->openYesNoDialog({}, itemSearchCommand_, dialog, message("GAME_WORD_SEARCH"),
                                   message("GAME_WORD_CLOSE"));
    } else {
        getView()->openAttentionDialog({}, nullptr, dialog, message("GAME_WORD_CLOSE"));
    }
}

void VnTreasureTableSceneLayer::cbItemSelectDialogOK()
{
    // The item and the mark are stored before the shortcut leaves this screen, so that they are in
    // place when the map opens.
    selections().selectedItemId = searchedItemId_;
    selections().rememberNeedUpdateKindSave(NeedUpdateKind::MapForItem);
    getView()->message_shortcut(VnShortcutId::Dungeon);
}

void VnTreasureTableSceneLayer::storyButtonEvent(Widget& sender)
{
    // A second press while a story is registered is ignored, so two stories cannot overlap.
    if (!isRunning() || getView()->getDemoLayer())
        return;
    VnLayerDemo* story = VnLayerDemo::create();
    story->setDelegate(this);
    getView()->registerDemoLayer(story);

    const int itemId = sender.tag();
    // A reading is reported just for items that have a scenario schedule. Other stories play
    // without a request.
    if (const auto* due = entity<VnScenarioScheduleMasterEntity>().getScenarioScheduleMasterWithConditionNu(itemId)) {
        auto& scenario = entity<VnScenarioEntity>();
        scenario.scenarioMasterId = due->id;
        scenario.selectionsToMark = &selections();
        model()->requestScenarioRead();
    }

    // The narrator announces the story's reward, which only the first reading earns.
    bool firstReading = false;
    // The cast is unchecked and relies on setupTreasureCell, which attaches a boxed series id to
    // the story button. The tag cannot serve here because it holds the item id.
    const int seriesId = static_cast<engine::Boxed<int>*>(sender.userObject())->value;
    // The exchange returns the old flag while clearing it: the first press finds true and
    // announces the reward, and the next finds false. The flag is cleared in the entity's list, so
    // a rebuilt cell shows no mark either.
    for (TreasureInfo& info : listedSeries()) {
        if (info.id == seriesId)
            firstReading |= std::exchange(info.unread, false);
    }
    hideWidget(&sender, "Image_7");
    story->begin(formatText("item_%05d", itemId), VnLayerDemo::NEXT_SCENE::Stay, getView(), firstReading);
}

} // namespace velorn
