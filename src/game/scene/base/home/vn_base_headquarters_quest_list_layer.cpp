// The tabs and their lists.

#include "game/scene/base/home/vn_base_headquarters_quest_list_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <utility>

namespace velorn {
namespace {

using Kind = VnQuestEntity::QuestKind;
using QuestStatus = VnQuestEntity::Status;

// Doubles as the list of tab numbers that `onEnter` accepts from the stored selection.
constexpr QuestTab kTabs[] = {QuestTab::Daily, QuestTab::Accepted, QuestTab::Achieved};
// Indexed by the tab's number less 1, so the order here has to follow the numbers of QuestTab.
constexpr std::string_view kTickers[] = {"SHORTCUT_MSG_QUEST_DAILY", "SHORTCUT_MSG_QUEST_LIST",
                                         "SHORTCUT_MSG_QUEST_REWARD"};
// A row has room for two rewards; further ones appear only in the quest's detail.
constexpr std::string_view kRewardSlots[] = {"item01", "item02"};
constexpr engine::Color kEmptyTabTint{166, 166, 166};

constexpr int numberOf(QuestTab tab)
{
    // The number serves as the tag of the tab's button and list, and less 1 as the index into
    // `lists_` and `kTickers`. The three tabs must therefore be numbered from 1 to 3.
    return static_cast<int>(tab);
}

bool belongsOn(QuestTab tab, const VnQuestEntity::Quest& quest)
{
    // The achieved tab ignores the kind, so a daily quest moves there from its own tab once it is
    // achieved. The other two tabs take only quests in progress.
    if (tab == QuestTab::Achieved)
        return quest.status == QuestStatus::Achieved;
    return quest.status == QuestStatus::InProgress &&
           quest.kind == (tab == QuestTab::Daily ? Kind::Daily : Kind::Normal);
}

void showRewards(Widget* row, const std::vector<Reward>& rewards)
{
    // The iterator moves on only when a slot is filled. With a single reward of 5, the first slot
    // shows its picture and ";5", while the second has its picture hidden and its label emptied.
    auto reward = rewards.begin();
    for (const std::string_view name : kRewardSlots) {
        Widget* slot = row->find(name);
        const bool filled = reward != rewards.end();
        Widget* image = showWidget(slot, "itemImage", filled);
        // The label's strip has a times sign in the semicolon's place.
        setText(slot, "itemValueLabel", filled ? formatText(";%d", reward->num) : "");
        if (filled)
            VnWidgetFactory::setRewardImage(image, *reward++);
    }
}

// The row keeps its lower part for the time left, and in the achieved tab for the clear mark; an accepted quest without
// a limit has its title in the middle instead, so that the row is not half empty.
void centreVertically(Widget* title)
{
    const engine::Node* row = title ? title->parent() : nullptr;
    if (!row)
        return;
    // Shifts the title by the distance between the two centres, which works wherever its anchor
    // is. With the row's centre at 50, the title's at 70 and its y at 60, the new y is 40.
    title->setY(title->position().y + row->localBounds().centre().y - title->bounds().centre().y);
}

} // namespace

void VnBaseHeadquartersQuestListLayer::onEnter()
{
    // The helper is empty until this line has run, which is why the methods that use it test it
    // first.
    helper_.emplace(*model());
    // The same action is given twice, so the follow-up does not depend on which of the two
    // callbacks the dialog runs.
    rewardCommand_ = makeCommand([this] { onRewardConfirm(); }, [this] { onRewardConfirm(); });
    listCommand_ = makeCommand([this] { onGoToAcceptList(); }, [this] { onGoToAcceptList(); });

    root_ = addHeader(kPlainHeader, message("GAME_WORD_LIST_OF_QUESTS"), "BaseLayout/questTopLayout.qvs");
    rowModel_ = gui::loadLayout("BaseLayout/quest_list_col.qvs");
    Widget* listPanel = gui::find(root_, "Panel_List");
    if (!listPanel || !rowModel_)
        return;
    Widget* top = root_->find("QuestTop");
    deployAdjustContentPanel(top, Place::Top);
    // The list reaches down to the shortcut bar, below the panel that holds it.
    if (top && top->position().y > 0) {
        // The offset is divided by the screen scale to bring it into the panel's own units. An
        // offset of 60 at a scale of 1.5 makes the list 40 higher and moves it down by 40.
        const float below = top->position().y / VnDevice::getScreenScaleWidthFit();
        listPanel->setSize({listPanel->size().width, listPanel->size().height + below});
        listPanel->setY(listPanel->position().y - below);
    }

    // The stored number is checked before use because it becomes an array index: a 0 would point
    // in front of `lists_`. Anything that is not in `kTabs` opens the accepted tab.
    const auto stored = static_cast<QuestTab>(selections().selectedTabQuest);
    const QuestTab first = std::ranges::count(kTabs, stored) > 0 ? stored : QuestTab::Accepted;
    setupGeneralTab(root_->find("Panel_Tabs"), numberOf(first));
    for (const QuestTab tab : kTabs) {
        // The lists must exist before `fillList` and `showTab` run, since both pick theirs by the
        // tab's number.
        lists_[numberOf(tab) - 1] = setupListView(listPanel->size().height, engine::ScrollDirection::Vertical,
                                                  gui::Gravity::Centre, numberOf(tab));
        listPanel->addChild(lists_[numberOf(tab) - 1]);
    }
    for (const QuestTab tab : kTabs)
        fillList(tab);
    setupSlider(listPanel);
    showTab(first);
    // The overlay starts empty and closed, whatever the lists said while they were filled.
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer()) {
        dialogs->openUILayer();
        dialogs->cleanupDialog();
        dialogs->closeUILayer(true);
    }
    updateBadges();
    // Comes last because it may open a dialog, which the reset of the overlay above would clear
    // away, and because it reads the tab that `showTab` has set.
    checkAndOpenNewQuest();
}

void VnBaseHeadquartersQuestListLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

void VnBaseHeadquartersQuestListLayer::tabButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender)
        return;
    // The base class handles the press first, and the lock on the achieved tab is put back after
    // it. The other way round, the base class could undo the lock.
    VnHubLayer::tabButtonEvent(sender, event);
    if (achievedDisabled_)
        setTouchable(root_, "Button_3", false);
    showTab(static_cast<QuestTab>(sender->tag()));
}

void VnBaseHeadquartersQuestListLayer::showTab(QuestTab tab)
{
    // Changes the tab and the stored selection together, so that the screen opens on the same tab
    // next time. The current list is switched before the slider is refreshed.
    tab_ = tab;
    selections().selectedTabQuest = numberOf(tab);
    setCurrentListView(numberOf(tab));
    changeInvisibleSlider();
    showTicker(kTickers[numberOf(tab) - 1]);
}

void VnBaseHeadquartersQuestListLayer::fillList(QuestTab tab, bool tellsOfNoQuest)
{
    gui::ListView* list = lists_[numberOf(tab) - 1];
    if (!list)
        return;
    list->removeAllItems();
    // A borrowed layout with its text and picture blanked serves as a gap above the first quest,
    // so the list's first item is not a quest.
    if (Widget* spacer = gui::loadLayout("BaseLayout/gachaDialogName.qvs")) {
        setText(spacer, "name", "");
        hideWidget(spacer, "Image_Job");
        list->addItem(spacer);
    }
    for (const Quest& quest : quests().quests) {
        if (belongsOn(tab, quest))
            addRow(*list, tab, quest);
    }
    list->arrange();
    // Speaks only when the player has no quest whatever, not when this tab alone is empty. The
    // achieved tab has a message of its own in `checkAndOpenNewQuest`.
    if (tellsOfNoQuest && tab != QuestTab::Achieved && quests().quests.empty())
        getView()->openAttentionDialog(message("GAME_MESS_0026"), nullptr);
}

void VnBaseHeadquartersQuestListLayer::refillLists()
{
    // Every tab, not only the one in sight: its badge may already tell of a quest that its list would lack. Only the
    // list in sight speaks of having no quest.
    for (const QuestTab tab : kTabs)
        fillList(tab, tab == tab_);
}

void VnBaseHeadquartersQuestListLayer::setQuestTitle(Widget* parent, std::string_view label, const Quest& quest) const
{
    // A daily quest whose condition cannot be put into words leaves the label as the layout has
    // it.
    if (quest.kind != Kind::Daily)
        setText(parent, label, quest.name);
    else if (const auto condition = helper_ ? helper_->createQuestConditionString(quest) : std::nullopt)
        setText(parent, label, *condition);
}

void VnBaseHeadquartersQuestListLayer::addRow(gui::ListView& list, QuestTab tab, const Quest& quest)
{
    Widget* row = rowModel_->clone();
    // `multiButtonEvent` finds the quest again by this tag.
    row->setTag(quest.id);
    wireButtons(row, {""});
    list.addItem(row);

    setQuestTitle(row, "LabelTitle", quest);
    // Outside the daily tab, a time left of 0 or less counts as no limit: the label is emptied,
    // its strip hidden and an accepted quest's title centred. A daily row shows progress such as
    // "3/10" on the strip, without the clock picture.
    const bool showsTime = tab != QuestTab::Daily && quest.timeLeft > 0;
    if (tab == QuestTab::Daily)
        setText(row, "LabelRemainTime", VnBaseHeadquartersQuestHelper::progressText(quest));
    else
        setText(row, "LabelRemainTime", showsTime ? VnDateTool::convertRestDateString(quest.timeLeft) : "");
    showWidget(row, "timeBase", showsTime || tab == QuestTab::Daily);
    if (!showsTime && tab == QuestTab::Accepted)
        centreVertically(gui::find(row, "LabelTitle"));
    showWidget(row, "ImageTime", showsTime);
    showWidget(row, "ImageClear", tab == QuestTab::Achieved);
    if (quest.unread)
        addTo(row, "PanelNew", VnArmature::createScreenAnimation("common_new", "start"));
    if (helper_)
        showRewards(row, helper_->rewardsOf(quest.id));
}

void VnBaseHeadquartersQuestListLayer::updateBadges()
{
    setVisibleExclamationMark(numberOf(QuestTab::Daily), quests().isExistNewQuestWithKind(Kind::Daily));
    setVisibleExclamationMark(numberOf(QuestTab::Accepted), quests().isExistNewQuestWithKind(Kind::Normal));
    setVisibleExclamationMark(numberOf(QuestTab::Achieved), quests().isExistAchieveQuest());
}

void VnBaseHeadquartersQuestListLayer::checkAndOpenNewQuest()
{
    if (quests().hasNotice()) {
        // The flag is cleared as it is read, so the entity is saved once for a notice and not on
        // every call. While there is a notice, the message about missing rewards is held back.
        if (std::exchange(quests().isNotUpdateFlag, false))
            quests().save();
    } else if (tab_ == QuestTab::Achieved && !quests().isExistAchieveQuest()) {
        getView()->openAttentionDialog(message("GAME_MESS_0030"), listCommand_);
    }
    // Even the tab in sight takes a press while it has rewards: it brings its list back to the top.
    const bool hasRewards = quests().isExistAchieveQuest();
    setAchievedTab(hasRewards);
}

void VnBaseHeadquartersQuestListLayer::setAchievedTab(bool usable)
{
    // Remembered besides being applied, because `tabButtonEvent` has to apply it again after each
    // press.
    achievedDisabled_ = !usable;
    setTint(root_, "Button_3", usable ? engine::kWhite : kEmptyTabTint);
    setTouchable(root_, "Button_3", usable);
}

void VnBaseHeadquartersQuestListLayer::onGoToAcceptList()
{
    // Goes through the tab handler like a real press, so the buttons, the list, the stored
    // selection and the ticker change together. A button that is not found makes the handler
    // return at once.
    tabButtonEvent(gui::find(root_, "Button_1"), gui::Event::Ended);
    setAchievedTab(false);
}

void VnBaseHeadquartersQuestListLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    // The sender is read only when the touch has ended. A quest that has left the list since the
    // row was made gives null, and the tap does nothing.
    const Quest* quest = event == gui::Event::Ended ? quests().getQuestFromId(sender->tag()) : nullptr;
    if (!quest)
        return;
    // Set before the branch because `openDetail` takes the quest from here. For an unread quest
    // that happens later, when the answer to QuestRead arrives.
    selections().shownQuestId = quest->id;
    if (quest->unread)
        baseModel()->requestQuestRead(quest->id);
    else
        openDetail();
}

void VnBaseHeadquartersQuestListLayer::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::QuestRead:
        // The quest is marked as read before the list and the badges are redrawn, or both would
        // still show it as new.
        quests().readQuest(quests().readQuestId);
        openDetail();
        fillList(tab_);
        updateBadges();
        break;
    case VnAPI::QuestComplete:
        // First step of handing out a reward. The id is kept until the new balances arrive, then
        // the reward dialog opens, and its confirmation requests the quest list again.
        rewardedQuestId_ = quests().completeQuestId;
        quests().completeQuest(rewardedQuestId_);
        updateBadges();
        baseModel()->requestUserData();
        break;
    case VnAPI::UserData:
        // User data can also arrive for other reasons. Only a kept id opens the dialog, and
        // clearing it here stops a later answer from opening it again.
        if (rewardedQuestId_ != 0)
            openRewardDialog(std::exchange(rewardedQuestId_, 0));
        break;
    case VnAPI::QuestList:
        checkAndOpenNewQuest();
        refillLists();
        updateBadges();
        break;
    default: break;
    }
}

} // namespace velorn
