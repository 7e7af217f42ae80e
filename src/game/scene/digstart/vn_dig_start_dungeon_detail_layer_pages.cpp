// What the pages show, and how they turn.

#include "engine/action/actions.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/page_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/digstart/mission_item_list.h"
#include "game/scene/digstart/play_condition.h"
#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "game/tools/messages.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using namespace engine::action;

constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kClosedTint{52, 52, 52};

/// The item that stands for an unknown soul of the lowest rarity; the others follow it.
constexpr int kFirstSoulItem = 40001;
constexpr int kHighestSoulRarity = 4;

// One round of the blink is rest, fade in, rest, fade out: 1.5 + 0.5 + 1.5 + 0.5 = 4 seconds.
constexpr float kBlinkRestSeconds = 1.5f;
constexpr float kBlinkFadeSeconds = 0.5f;
constexpr float kMeterSeconds = 1;

const VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

/// Loads a layout into one of a page's holders.
Widget* fill(Widget* page, std::string_view holder, std::string_view layout)
{
    // Null comes back both when the layout cannot be loaded and when addTo does not take it, so a
    // result that is not null is content that has been placed in the page.
    Widget* content = gui::loadLayout(layout);
    return content && addTo(page, holder, content) ? content : nullptr;
}

/// The entry condition has the last row of the facts' box. A mission without one gets a box as high as its other
/// rows, in the middle of the room that three would take.
void dropConditionRow(Widget* box)
{
    const Widget* stamina = box ? gui::findOptional(box, "actionLabel") : nullptr;
    const Widget* condition = box ? gui::findOptional(box, "playConditionLabel") : nullptr;
    if (!stamina || !condition)
        return;
    // Heights grow upwards, so the stamina row's y less the condition row's y is the height of one
    // row. With stamina at 40 and the condition at 10 the row is 30: a box 120 high at y 50
    // becomes 90 high at y 65, and the stamina label moves down to 10, where the condition stood.
    // The condition labels move down as well, but setInfoPanel hides them on the same empty text.
    const float row = stamina->position().y - condition->position().y;
    box->setSize({box->size().width, box->size().height - row});
    box->setY(box->position().y + row / 2);
    for (Widget* child : box->childWidgets())
        child->setY(child->position().y - row);
}

} // namespace

void VnDigStartDungeonDetailLayer::setupMenu()
{
    deployAdjustContentPanel(root_->find("missionParentPanel"), Place::Top);
    // Pages are added in the order of the missions list. firstPage and refreshPageInfoPanel use a
    // place in that list as a page number, so the two orders must stay the same.
    for (const Mission& mission : treasures_.missions)
        addPage(mission);
    // The jump is made before the listener is set, so the dots and arrows get their first state
    // from the direct call to pageViewEvent.
    pages_->jumpToPage(firstPage());
    pages_->setTurnListener([this](Widget*, gui::Event) { pageViewEvent(); });
    pageViewEvent();

    wireButtons(root_, {"missionParentPanel"});
    onRelease(root_, "leftButton", [this] { leftButtonEvent(); });
    onRelease(root_, "rightButton", [this] { rightButtonEvent(); });
}

// Builds one page out of layouts: the facts, the souls, and one of three consoles. The button
// handlers keep a reference to the mission, which is an element of treasures_.missions, so that
// list must not be replaced or resized while the pages can still be pressed.
void VnDigStartDungeonDetailLayer::addPage(const Mission& mission)
{
    Widget* page = gui::loadLayout("BaseLayout/missinSelectMenuChild.qvs");
    if (!page)
        return;
    pages_->addPage(page);
    wireButtons(page, {""});
    Widget* info = fill(page, "missionInfoPanel", "BaseLayout/missionInfoPanel.qvs");
    setInfoPanel(info, mission);
    // This must run once for a page. It stays out of setInfoPanel because refreshPageInfoPanel
    // calls that again on finished pages, and each further pass would take another row off the
    // box.
    if (playConditionText(mission.master).empty())
        dropConditionRow(gui::findOptional(info, "Panel"));
    setSoulPanel(fill(page, "itemListPanel", "BaseLayout/missionItemListPanel.qvs"), mission);

    Widget* console = nullptr;
    // The order decides: an endless dungeon gets its own console even if there is a victim, and a
    // victim with uid 0 stands for nobody to rescue, which leads to the help console.
    if (isInfinity()) {
        console = fill(page, "consolePanel", "BaseLayout/missionConsoleInfinity.qvs");
        setConsoleInfinityPanel(console);
    } else if (const VnVictimEntity::Victim victim = victimOf(mission); victim.uid != 0) {
        console = fill(page, "consolePanel", "BaseLayout/missionConsoleRescue.qvs");
        setConsoleRescuePanel(console, victim);
        setInfoPanelHelp(info);
        onRelease(console, "rescueGameButton", [this, &mission] { rescueGameButtonEvent(mission); });
    } else {
        console = fill(page, "consolePanel", "BaseLayout/missionConsoleHelp.qvs");
        setConsoleHelpPanel(console, mission);
    }

    if (Widget* itemButton = gui::findOptional(console, "itemButton"))
        onRelease(itemButton, {}, [this, &mission] { itemButtonEvent(mission); });
    Widget* startButton = onRelease(console, "normalGameButton", [this, &mission] { normalGameButtonEvent(mission); });
    // The need is held against the player's maximum, not against what is left now. A mission that
    // costs 30 is closed to a player whose maximum is 25, but stays open to one with 10 left out
    // of 40, for whom setInfoPanel only turns the number red.
    if (!mission.playable || startStamina(mission) > user().getStaminaMax()) {
        setTint(setTouchable(startButton, {}, false), {}, kClosedTint);
        setTint(startButton, "btn_label_white", kClosedTint);
    }
}

// Picks the page to open on. The first branch that applies supplies the wanted missions: a sought
// item, then a quest in this dungeon, then a rescued request in this dungeon. A pending item hint
// shuts out the other two even if it names no place here, while a quest hint for another dungeon
// lets the request have its turn.
int VnDigStartDungeonDetailLayer::firstPage() const
{
    const VnFllowEntity& hints = selections();
    const VnVictimEntity::VictimStatus& request = entity<VnVictimEntity>().status;
    std::vector<int> wanted;
    if (hints.needsUpdate(NeedUpdateKind::MapForItem)) {
        if (const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(hints.selectedItemId)) {
            for (const VnItemMasterEntity::Reccomend& place : item->recommend) {
                if (place.dungeonId == dungeon_.id)
                    wanted.push_back(place.missionIndex);
            }
        }
    } else if (hints.needsUpdate(NeedUpdateKind::MapForQuest) && hints.selectedMapDungeonId == dungeon_.id) {
        wanted.push_back(hints.selectedMapMissionIndex);
    } else if (request.dmId == dungeon_.id && request.status == RequestState::Rescued) {
        wanted.push_back(request.missionIndex);
    }

    // A mission that the player has not reached has no page.
    const std::vector<Mission>& missions = treasures_.missions;
    // The first wanted mission that has a page wins. With 3 and 5 wanted and missions 1, 2, 4 and
    // 5 in the list, 3 is passed over and 5 gives page 3, its place counted from zero.
    for (const int index : wanted) {
        if (const auto found = std::ranges::find(missions, index, &Mission::index); found != missions.end())
            return static_cast<int>(found - missions.begin());
    }
    // Without a match the last page opens, which is the last mission in the list.
    return pages_->pageCount() - 1;
}

// Writes the facts of a mission into its panel. It is called for a new page and again by
// refreshPageInfoPanel, so it may only set values and must give the same result when repeated.
void VnDigStartDungeonDetailLayer::setInfoPanel(Widget* panel, const Mission& mission)
{
    setText(panel, "missionNameLabel", mission.master.name);
    showWidget(panel, "clearMarkImage", mission.completed > 0);

    // A restart is free, and the page says so.
    const int stamina = startStamina(mission);
    setTint(setNumber(panel, "actionValueLabel", stamina), {},
            user().getStaminaNow() >= stamina ? engine::kWhite : kRed);

    // The third number is the length of the stretch: from 100 to 250 metres it is 150.
    const std::string depths = isInfinity() ? message("INFINITY_DUNGEON")
                                            : message("GAME_PARAM_INT_METER_TO_INT_METER", mission.from, mission.to,
                                                      mission.to - mission.from);
    setTint(setText(panel, "meterLabel", depths), {}, isInfinity() ? kYellow : engine::kWhite);

    const std::string condition = playConditionText(mission.master);
    showWidget(panel, "playConditionLabel", !condition.empty());
    showWidget(panel, "playConditionMessageLabel", !condition.empty());
    setTint(setText(panel, "playConditionMessageLabel", condition), {}, kYellow);
}

// Swaps the usual stamina labels for the two help labels, which blink on a page that offers a
// rescue.
void VnDigStartDungeonDetailLayer::setInfoPanelHelp(Widget* panel)
{
    hideWidget(panel, "Panel/actionLabel");
    hideWidget(panel, "Panel/actionValueLabel");
    for (const std::string_view name : {"Panel/actionLabel_help", "Panel/actionValueLabel_help"}) {
        if (Widget* label = showWidget(panel, name)) {
            // The sequence opens with a rest and a fade in, so the label has to start out
            // invisible. Each round ends at the opacity where the next begins, and both labels run
            // the same times, so they blink together.
            label->setOpacity(0);
            label->runAction(forever(sequence({delay(kBlinkRestSeconds), fadeIn(kBlinkFadeSeconds),
                                               delay(kBlinkRestSeconds), fadeOut(kBlinkFadeSeconds)})));
        }
    }
}

// Rewrites only the facts and leaves icons and consoles alone. It hands over the holder, where
// addPage hands over the content inside it, so setInfoPanel's names must be found from either.
// While there are no pages, the panel passed is null.
void VnDigStartDungeonDetailLayer::refreshPageInfoPanel()
{
    int page = 0;
    for (const Mission& mission : treasures_.missions)
        setInfoPanel(pages_ ? gui::find(pages_->page(page++), "missionInfoPanel") : nullptr, mission);
}

void VnDigStartDungeonDetailLayer::setSoulPanel(Widget* panel, const Mission& mission)
{
    VnScrollFrame* grid = addIconGrid(panel);
    if (!grid)
        return;
    for (const VnMapEntity::Soul& soul : mission.souls) {
        // An unknown soul shows an item by rarity, clamped to 0 to 4: rarity 2 gives 40003, 7
        // gives 40005 and -1 gives 40001.
        const int wisp = kFirstSoulItem + std::clamp(soul.rarity, 0, kHighestSoulRarity);
        addGridIcon(*grid, soul.id > 0 ? VnWidgetFactory::createUnitIcon(soul.id)
                                       : VnWidgetFactory::createDungeonItemIcon(wisp));
    }
    // The resize has to come first, since the test below compares the content's height with the
    // grid's.
    grid->resizeForItems(grid->getItemCount());
    // A grid with nothing to scroll leaves its touches to the swipe.
    const bool scrolls = grid->getContentSize().height > grid->size().height;
    grid->setShowsVerticalScrollIndicator(scrolls);
    grid->setTouchEnabled(scrolls);
}

void VnDigStartDungeonDetailLayer::setConsoleInfinityPanel(Widget* console)
{
    // Both records have a child called recordLabel, so each is looked up inside its own parent and
    // not from the console.
    Widget* own = setText(console, "infinityMyRecordLabel", message("MISSION_INFINITY_MY_RECORD"));
    setText(own, "recordLabel", message("GAME_PARAM_INT_METER", treasures_.reachedDepth));

    const VnMapEntity::Unlimited& holder = treasures_.unlimited;
    // A holder with uid 0 means that nobody has a record yet, and the row is hidden.
    Widget* best = showWidget(console, "infinityMaxRecordLabel", holder.uid != 0);
    setText(best, {}, message("MISSION_INFINITY_MAX_RECORD", holder.username));
    setText(best, "recordLabel", message("GAME_PARAM_INT_METER", holder.reachedDepth));
}

void VnDigStartDungeonDetailLayer::setConsoleRescuePanel(Widget* console, const VnVictimEntity::Victim& victim)
{
    // The friend card serves for the victim too; its line for the last play carries the depth
    // instead.
    const VnWidgetFactory::FriendCard card{
        .masterId = victim.umId,
        .name = victim.username,
        .lastPlay = message("GAME_PARAM_1M_IN_DEPTH_OF_THE_RESCUER", victim.depth),
    };
    if (Widget* holder = gui::find(console, "infoPanel"))
        holder->addChild(VnWidgetFactory::createFriendListCell(card, holder));
}

void VnDigStartDungeonDetailLayer::setConsoleHelpPanel(Widget* console, const Mission& mission)
{
    const RequestState request = ownRequest(mission);
    const bool rescued = request == RequestState::Rescued;
    const bool waiting = request == RequestState::Waiting;
    showWidget(console, "infoPanel", rescued || waiting);
    showWidget(console, "rescueSuccessLabel", rescued);
    showWidget(console, "attensionLabel", rescued);
    showWidget(console, "rescueDemandLabel", waiting);

    if (rescued) {
        setText(console, "rescueSuccessLabel/meterLabel",
                message("GAME_PARAM_PLAY_FROM_INT_METER", entity<VnVictimEntity>().status.depth));
    } else if (waiting) {
        Widget* label = gui::find(console, "rescueDemandLabel/meterLabel");
        // The timer first fires after a second, so the text is set once by hand. The timer keeps
        // the bare pointer, so the label has to last as long as the timer does.
        updateMeterLabel(label);
        schedule(kMeterTimer, kMeterSeconds, [this, label](float) { updateMeterLabel(label); });
    } else {
        // Without a request the info panel is hidden, and the start button and its frame move to
        // the middle: x 300 on a console 600 wide.
        for (const std::string_view name : {"normalGameButtonFrame", "normalGameButton"}) {
            if (Widget* widget = gui::find(console, name))
                widget->setX(console->size().width / 2);
        }
        if (isInCompulsoryTutorial())
            VnWidgetFactory::setTutorialButonAnimation(gui::find(console, "normalGameButton"), true);
    }
}

void VnDigStartDungeonDetailLayer::updateMeterLabel(Widget* label)
{
    // Once leaving_ is set, a tick of the timer no longer asks the delegate and the text stays as
    // it is.
    if (!leaving_)
        setText(label, {}, delegate_->getVictimRequestMessage(false));
}

void VnDigStartDungeonDetailLayer::leftButtonEvent()
{
    // The limits are not checked here: pageViewEvent switches the arrow off on the first page, and
    // the other one on the last.
    pages_->scrollToPage(pages_->currentPage() - 1);
}

void VnDigStartDungeonDetailLayer::rightButtonEvent()
{
    pages_->scrollToPage(pages_->currentPage() + 1);
}

void VnDigStartDungeonDetailLayer::itemButtonEvent(const Mission& mission)
{
    itemList_->open(mission.items);
}

void VnDigStartDungeonDetailLayer::pageViewEvent()
{
    const int page = pages_->currentPage();
    showPageDots(root_->find("ScrollPosition_0"), pages_->pageCount(), page);
    // With four pages, page 0 has no left arrow and page 3 no right one; a single page has
    // neither.
    enableWidget(root_, "leftButton", page > 0);
    enableWidget(root_, "rightButton", page + 1 < pages_->pageCount());
}

void VnDigStartDungeonDetailLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    // Every event has to reach flick_, including those that turn no page, because the distances
    // read at the release are gathered from them.
    flick_.follow(*sender, event);
    // A release counts as cancelled once the page view has followed the finger.
    if (event != gui::Event::Ended && event != gui::Event::Cancelled)
        return;
    // The larger of the last move and the whole distance counts, with its sign kept. A last move
    // of -40 after a total of 25 gives -40, so a quick flick at the end can outweigh the path
    // before it.
    const float movement =
        std::abs(flick_.lastMove()) > std::abs(flick_.distance()) ? flick_.lastMove() : flick_.distance();
    if (const int turn = flick_.pagesFor(movement, pages_->size().width / 2))
        pages_->scrollToPage(pages_->currentPage() + turn);
}

} // namespace velorn
