// The result's first step: the bonus mission, event points, coins and experience.

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/dig/dig_system.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/user/vn_user_level_master_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/bonus_mission.h"
#include "game/scene/dig/vn_dig_scene_layer_clear.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr float kStampDelay = 0.4f;
/// A single line stands between the places of two.
constexpr float kSingleLineDrop = 30;
constexpr engine::Color kWaitingTint{166, 166, 166};
/// In one frame.
constexpr float kLeastCountStep = 4;
/// Of the total, in one second.
constexpr float kCountRate = 0.5f;
constexpr int kInfinityRewardLines = 2;

/// A gain is written in a label of another colour; a limit that stays is written once.
void showChange(Widget* dialog, std::string_view row, std::string_view what, int before, int after)
{
    Widget* panel = gui::find(dialog, row);
    const std::string afterLabel = "LABEL_AFT_" + std::string(what);
    setNumber(panel, "LABEL_BEF_" + std::string(what), before);
    // Both labels carry the number, and just one is shown. A limit going from 20 to 22 shows the
    // plain label, one staying at 20 shows the "_w" label.
    showWidget(setNumber(panel, afterLabel, after), {}, after > before);
    showWidget(setNumber(panel, afterLabel + "_w", after), {}, after <= before);
}

} // namespace

void VnDigSceneLayer_Clear::initExpWidget()
{
    showBonusMission();
    setTint(setTouchable(onRelease(expPanel_, "detailButton", [this] { DetailButtonEvent(); }), {}, false), {},
            kWaitingTint);

    const auto& user = entity<VnUserEntity>();
    // Both lists follow the order of the fields in Standing. The user entity must still hold the
    // values from before the dig here, or no gain and no level-up would be seen.
    before_ = {user.getLevel(), user.getExp(), user.getStaminaMax(), user.getMaxDeckCost(), user.getMaxFriend()};
    after_ = {system_->getLv(), system_->getExp(), system_->getStamina(), system_->getDeckCost(),
              system_->getFriendCost()};
    shownLevel_ = before_.level;

    // At the highest level, experience no longer counts.
    const int nextBefore = experienceOfLevel(before_.level + 1);
    // If no level follows the new one, the count ends at the threshold of the level after the old
    // one: from 950 with that threshold at 1000, the gain shown is 50. A player who began at the
    // last level has nextBefore 0 and gains 0.
    const int reached = experienceOfLevel(after_.level + 1) > 0 ? after_.exp : nextBefore;
    gainedExp_ = nextBefore < 1 ? 0 : static_cast<float>(reached - before_.exp);
    showExperience(static_cast<float>(before_.exp), "NEXT_RANK_EXP");
}

void VnDigSceneLayer_Clear::showBonusMission()
{
    const bool endless = system_->dungeonKind == DungeonType::Endless;
    showWidget(expPanel_, "bonusLabel", !endless);
    showWidget(expPanel_, "infinityLabel", endless);

    const BonusMission bonus = BonusMission::of(*this);
    // With no mission the one line is lowered by 30 from where it stands now, so a second call on
    // the same panel would lower it again.
    if (Widget* first = setText(expPanel_, "text_submission_label", bonus.line1); first && !bonus.exists())
        first->setY(first->position().y - kSingleLineDrop);
    setText(expPanel_, "text_submission_label2", bonus.line2);
    setText(expPanel_, "text_submission_number", bonus.count > 0 ? bonus.counter() : "");

    const std::span<const Reward> rewards = system_->subMissionRewards;
    Widget* lines = showWidget(expPanel_, "infinityPanel", endless && !rewards.empty());
    // Both lines are visited even if fewer rewards came, so showRewardLine must accept an index
    // past the end of the span.
    for (int line = 0; endless && line < kInfinityRewardLines; ++line)
        showRewardLine(gui::find(lines, formatText("label%02d", line + 1)), "itemImage", rewards, line);
    // An endless dig has its own panel above, so this line gets nothing there. Elsewhere it gets
    // the last reward; the test for an empty list has to come first, as last(1) of an empty span
    // is undefined.
    const auto last = endless || rewards.empty() ? std::span<const Reward>() : rewards.last(1);
    showRewardLine(gui::find(expPanel_, "text_sub_houshu_label01"), "itemImage", last, 0);
}

// Total experience at which a level begins, compared with the player's running total. A level
// without a record gives 0, which initExpWidget reads as "there is no such level".
int VnDigSceneLayer_Clear::experienceOfLevel(int level) const
{
    const auto* record = entity<VnUserLevelMasterEntity>().getUserLevelMasterFromLv(level);
    return record ? record->exp : 0;
}

// Null outside event digs or when no event item was gained. The pointer leads into
// system_->result.eventItems, so it holds only until that vector changes.
const Reward* VnDigSceneLayer_Clear::eventPoints() const
{
    const std::vector<Reward>& items = system_->result.eventItems;
    return isEventDungeon(system_->dungeonKind) && !items.empty() ? &items.front() : nullptr;
}

bool VnDigSceneLayer_Clear::hasExtraRow() const
{
    return eventPoints() || (system_->dungeonKind == DungeonType::Endless && system_->subMissionRewards.size() > 1);
}

void VnDigSceneLayer_Clear::slideIn(std::string_view animation, const Action& next)
{
    playSound(VnSeId::Slide);
    player_.play(kExpLayout, animation, next);
}

// Starts a chain in which each part begins the next from its callback: mission slide, stamp, event
// points, coins, experience. A missing mission or missing event points are passed over by calling
// the next part directly.
void VnDigSceneLayer_Clear::initGetExp()
{
    slideIn("open_mission", [this] { wait(kStampDelay, [this] { stampBonusMission(); }); });
}

void VnDigSceneLayer_Clear::stampBonusMission()
{
    const BonusMission bonus = BonusMission::of(*this);
    if (!bonus.exists()) {
        countEventPoints();
        return;
    }
    std::string_view stamp = "failed_stamp";
    if (bonus.achieved)
        stamp = system_->dungeonKind == DungeonType::Endless ? "clear_stamp_infinity" : "clear_stamp";
    playSound(VnSeId::ResultStamp);
    player_.play(kExpLayout, stamp, [this] { countEventPoints(); });
}

// Runs a label from 0 to total through tick_, one step per frame, then hands over to next. A skip
// sets the full total on the next frame, and a total of 0 is through on its first frame.
void VnDigSceneLayer_Clear::countUp(std::string_view label, int total, Action next)
{
    skippable_ = true;
    skipRequested_ = false;
    startLoop(VnSeId::CountLoop);
    tick_ = [=, this, next = std::move(next), shown = std::make_shared<int>(0)](float seconds) {
        // At 0.02 s a frame, a total of 1000 grows by 10 and takes 2 seconds, while a total of 100
        // would grow by 1 and is raised to 4.
        const float step = std::max(kLeastCountStep, static_cast<float>(total) * seconds * kCountRate);
        *shown = skipRequested_ ? total : std::min(total, *shown + static_cast<int>(step));
        setNumber(expPanel_, label, *shown);
        if (*shown < total)
            return;
        // tick_ is emptied before next runs, because next may install a tick_ of its own that must
        // not be wiped.
        tick_ = nullptr;
        skippable_ = false;
        stopLoop();
        next();
    };
}

void VnDigSceneLayer_Clear::countEventPoints()
{
    const Reward* points = eventPoints();
    if (!points) {
        countCoins();
        return;
    }
    slideIn("open_event", [this, total = points->num] { countUp("LABEL_EVENT", total, [this] { countCoins(); }); });
}

void VnDigSceneLayer_Clear::countCoins()
{
    slideIn(hasExtraRow() ? "open_eventGold" : "open_gold",
            [this] { countUp("LABEL_GOLD", system_->getCoin().num, [this] { countExperience(); }); });
}

void VnDigSceneLayer_Clear::countExperience()
{
    slideIn(hasExtraRow() ? "open_eventExp" : "open_exp", [this] {
        skippable_ = true;
        skipRequested_ = false;
        startLoop(VnSeId::CountLoop);
        tick_ = [this](float seconds) { updateGetExp(seconds); };
    });
}

void VnDigSceneLayer_Clear::updateGetExp(float seconds)
{
    // A level-up is not skipped: the count goes on to it, only in silence.
    if (skipRequested_ && shownLevel_ < after_.level) {
        // The skip is used up here. Once openLevelUp has raised shownLevel_, a further skip
        // completes the count.
        skipRequested_ = false;
        stopLoop();
    }
    // The whole gain takes about a second: 300 at 0.02 s a frame grows by 6. Gains below 200 at
    // that rate move by the least step of 4 and end sooner.
    const float step = std::max(kLeastCountStep, gainedExp_ * seconds);
    countedExp_ = skipRequested_ ? gainedExp_ : std::min(gainedExp_, countedExp_ + step);
    setText(expPanel_, "LABEL_EXP", formatText("%.f", double{countedExp_}));
    const bool isCounted = countedExp_ >= gainedExp_;
    if (isCounted)
        stopLoop();

    const float running = static_cast<float>(before_.exp) + countedExp_;
    // The dialog opens at the threshold, or at the end of a count that never reaches it.
    // openLevelUp raises shownLevel_ to after_.level, so this happens once.
    if (shownLevel_ < after_.level && (isCounted || running >= static_cast<float>(experienceOfLevel(shownLevel_ + 1))))
        openLevelUp();
    // From the level-up on, the gauge shows where the player has got to, and the dialog's button ends the count.
    const bool hasLevelledUp = shownLevel_ > before_.level;
    showExperience(hasLevelledUp ? static_cast<float>(after_.exp) : running, "GAME_PARAM_TO_NEXT_RANK_INT");
    if (isCounted && !hasLevelledUp)
        endExperience();
}

void VnDigSceneLayer_Clear::showExperience(float experience, std::string_view remainMessage)
{
    const auto floor = static_cast<float>(experienceOfLevel(shownLevel_));
    const auto next = static_cast<float>(experienceOfLevel(shownLevel_ + 1));
    // A level from 1000 to 1500 with 1200 reached leaves 300 and fills the bar to 40 percent. At
    // the last level next is 0, and the clamp keeps the remainder from going below 0.
    const int remaining = std::max(0, static_cast<int>(next - std::floor(experience)));
    setText(expPanel_, "LABEL_REMAIN_EXP", message(remainMessage, remaining));
    // Two levels that ask the same experience would divide by nothing.
    setPercent(expPanel_, "BAR_EXP", next != floor ? (experience - floor) * 100 / (next - floor) : 100);
}

void VnDigSceneLayer_Clear::openLevelUp()
{
    constexpr std::string_view kLayout = "dig_layout/dig_clear_lvup.qvs";
    // Several levels gained at once share one dialog, which names only the first and the last.
    shownLevel_ = after_.level;
    playSound(VnSeId::LevelUp);
    Widget* dialog = gui::loadLayout(kLayout);
    if (!dialog) {
        wait(0, [this] { endExperience(); });
        return;
    }
    Widget* details = dialog->find("DetailPanel");
    setNumber(details, "level/LABEL_BEF_LEVEL", before_.level);
    setNumber(details, "level/LABEL_AFT_LEVEL", after_.level);
    showChange(details, "action", "ACT_POINT", before_.stamina, after_.stamina);
    showChange(details, "deck", "DECK_COST", before_.deckCost, after_.deckCost);
    showChange(details, "friend", "FRIEND_NUM", before_.friendSlots, after_.friendSlots);
    getView()->openDialogWithWidgetOpen(awaitDialog([this] { endExperience(); }), dialog, kLayout,
                                        dialog->find("BTN_NEXT"), nullptr);
}

void VnDigSceneLayer_Clear::endExperience()
{
    tick_ = nullptr;
    skippable_ = false;
    stopLoop();
    // The level-up's button may be pressed before the count is through, so the full gain is
    // written here.
    setText(expPanel_, "LABEL_EXP", formatText("%.f", double{gainedExp_}));

    const Reward* points = eventPoints();
    const auto& items = entity<VnItemEntity>();
    // Looks for an exchange of the event points. Without one, or without the dialog's layout, the
    // buttons are offered at once.
    const auto* trades = points ? items.getTradeLogByItemMid(points->id) : nullptr;
    Widget* dialog = trades && !trades->logs.empty() ? gui::loadLayout("dig_layout/eventExchangeDialog.qvs") : nullptr;
    if (!dialog) {
        offerNextAfterExperience();
        return;
    }

    const VnItemEntity::TradeLog& trade = trades->logs.front();
    setText(dialog, "entryLabel",
            message("GAME_PARAM_ACHIEVEMENT_INT_RING", items.getItemMasterFromId(points->id).name, trade.requiredNum));
    // ownedNum is what remains after the exchange: 5 left with 10 required shows 15 before and 5
    // after.
    setNumber(dialog, "LabelBeforePoint", trade.ownedNum + trade.requiredNum);
    setNumber(dialog, "LabelAfterPoint", trade.ownedNum);
    for (const Reward& reward : trade.rewards) {
        Widget* row = gui::loadLayout("BaseLayout/questRewardCol.qvs");
        setText(row, "Label_Title",
                VnWidgetFactory::getStringRewardText(reward.type, reward.id, entity<VnItemMasterEntity>(),
                                                     entity<VnDigUnitMasterEntity>()));
        setNumber(row, "Label_Count", reward.num);
        VnWidgetFactory::setRewardImage(gui::find(row, "Image_Item"), reward);
        addTo(dialog, "ListView", row);
    }
    getView()->openAttentionDialog({}, awaitDialog([this] { offerNextAfterExperience(); }), dialog,
                                   message("GAME_WORD_OK"));
}

void VnDigSceneLayer_Clear::offerNextAfterExperience()
{
    offerButtons(Buttons::Next, [this] { setPressable(expPanel_, "detailButton", true); });
}

void VnDigSceneLayer_Clear::DetailButtonEvent()
{
    Widget* dialog = gui::loadLayout("dig_layout/getItemDetailDialog.qvs");
    int number = 0;
    for (const dig_system::COIN_RESOURCES& ore : system_->getCoin().resources) {
        Widget* cell = gui::findOptional(dialog, formatText("cell_0%d/panel", ++number));
        // Only the ores sold are listed, so a row stands for whichever ore the list puts there.
        showWidget(cell, {});
        setPicture(cell, "itemImage", VnWidgetFactory::createItemIconFilename(ore.id));
        // The strips of these two labels draw ">" as their signs, times and equals.
        setNumber(cell, "lateValueLabel", ore.rate);
        setText(cell, "itemValueLabel", formatText(">%d", ore.num));
        setText(cell, "monneyLabel", formatText(">%d", ore.price));
    }
    // No command is passed, so no stage of the flow waits for this dialog.
    getView()->openDialogWithWidget(nullptr, dialog, gui::find(dialog, "blank_btn/yesButton"), nullptr);
}

} // namespace velorn
