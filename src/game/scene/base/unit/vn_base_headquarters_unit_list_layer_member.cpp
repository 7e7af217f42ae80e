// Choosing the unit that takes a slot of the selected deck.

#include "engine/action/actions.h"
#include "engine/gui/layout_animation.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/unit/either_scene.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"
#include "game/tools/text_format.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <cstdlib>

namespace velorn {
namespace {

namespace action = engine::action;
using UnitList = VnBaseHeadquartersUnitListLayer;

// How long the interception widget stays up after a change, while the two panel animations play.
constexpr float kChangeSeconds = 1;

int costLimit()
{
    return VnGameManager::getInstance().getUserEntity().getMaxDeckCost();
}

// Makes a label blink in a cycle of two seconds: 1.5 at rest, then a quarter each for fading out
// and in.
void setFadeAction(Widget* label)
{
    if (!label)
        return;
    // These labels are rewritten at each new choice. Without the stop a second endless action
    // would join the first, and without the reset a label caught in mid-fade would start out half
    // transparent.
    label->stopAllActions();
    label->setOpacity(255);
    label->runAction(
        action::forever(action::sequence({action::delay(1.5f), action::fadeOut(0.25f), action::fadeIn(0.25f)})));
}

/// One label for each sign, which the strip has in its cells ";" (zero), "<" (minus) and "=" (plus).
void setGapParame(Widget* panel, const std::string& name, int gap)
{
    // The hidden labels are written too, so they are given the size of the gap and never a minus sign.
    setFadeAction(setText(showWidget(panel, name + "_r", gap < 0), {}, formatText("<%d", std::abs(gap))));
    // A gap of -120 shows "<120" in the "_r" label and hides the other two, while 120 shows "=120"
    // in "_b". The zero label does not blink.
    setFadeAction(setText(showWidget(panel, name + "_b", gap > 0), {}, formatText("=%d", std::abs(gap))));
    setText(showWidget(panel, name + "_y", gap == 0), {}, ";0");
}

} // namespace

// initDeckId has to come first, since it fills replaced_, deck_ and remainingCost_, on which the
// focus, the totals and the cost check depend.
void UnitList::setupMemberPanel()
{
    initDeckId();
    focusId_ = replaced_.unitId;
    setBaseUnitWidget(focusUnit(), true);

    // A choice stored earlier is taken up again. chosenId_ comes from the unit that was found and
    // not from the stored id, so the button and the picture agree.
    const Unit chosen = units().getUnitWithId(selections().selectChangeUnitId);
    chosenId_ = chosen.unitId;
    setSelectUnitWidget(chosen);
    setTotalParams();
    // The unit is looked up when the button is pressed, because the choice may have changed since
    // the panel was set up.
    onRelease(panel_, "changeButton", [this] {
        if (!isBusy() && !chosenId_.empty())
            changeMember(units().getUnitWithId(chosenId_));
    });
    setChangeButtonEnabled(!chosenId_.empty());
}

// The stored index of a deck starts at zero and the deck's number at one, hence the addition. Call
// this again whenever the deck has changed, or the totals and the room for cost go on describing
// the old one.
void UnitList::initDeckId()
{
    deck_ = decks().getDeck(selections().selectDeckIndex + 1);
    replaced_ = unit_rules::unitInSlot(deck_, selections().selectUnitIndex);
    remainingCost_ = unit_rules::costRoomFor(deck_, selections().selectUnitIndex, costLimit());
}

// With a remaining cost of 12, a unit of cost 12 fits and one of 13 does not. Units already in the
// deck are exempt, and in other modes nothing is over cost.
bool UnitList::isOverCost(const Unit& unit) const
{
    return mode_ == Mode::MemberChoice && unit.cost > remainingCost_ && !unit_rules::isMember(deck_, unit.unitId);
}

// Handles three kinds of tap: an empty unit clears the slot at once, a member of the deck or a
// unit that is too dear is ignored, and any other unit is chosen or, if it was chosen already,
// released.
void UnitList::chooseMember(const Unit& unit)
{
    const bool guided = isInTutorial();
    // The tutorial takes one recruit and then ignores every further tap, so the choice cannot be
    // released or replaced.
    if (guided && (!chosenId_.empty() || !isRecruit(unit)))
        return;
    // A unit without an id stands for emptying the slot. It skips the change button, and the
    // pending choice is cleared before the request is made.
    if (unit.unitId.empty()) {
        playSound(VnSeId::Decide);
        chosenId_.clear();
        selections().selectChangeUnitId.clear();
        changeMember(unit);
        return;
    }
    if (unit_rules::isMember(deck_, unit.unitId) || isOverCost(unit))
        return;

    playSound(VnSeId::Decide);
    chosenId_ = unit.unitId == chosenId_ ? VnID() : unit.unitId;
    selections().selectChangeUnitId = chosenId_;
    selections().save();
    setSelectUnitWidget(units().getUnitWithId(chosenId_));
    setTotalParams();
    refreshMarks();
    if (!guided) {
        setChangeButtonEnabled(!chosenId_.empty());
        return;
    }
    // The button comes on when the balloon about the totals has been read.
    VnWidgetFactory::setTutorialButonAnimation(gui::find(panel_, "totalPanel"), true);
    if (tutorialHold_ != TutorialHold::All)
        isExistTutorial();
}

// Shows the deck as it would be after the change: the present total plus the difference between
// the chosen and the replaced unit. If the deck has 5000 vital, the old unit 800 and the new one
// 950, the gap is 150 and the total 5150.
void UnitList::setTotalParams()
{
    const Unit* chosen = units().getUnitWithId2(chosenId_);
    const auto totalWithGap = [&](const std::string& gapLabel, int Unit::*value) {
        // With no chosen unit the gap is zero, and the totals are those of the deck as it stands.
        // An empty slot is compared through the values that replaced_ then holds.
        const int gap = chosen ? chosen->*value - replaced_.*value : 0;
        setGapParame(panel_, gapLabel, gap);
        return unit_rules::total(deck_, value) + gap;
    };
    setNumber(panel_, "totalHPValueLabel", totalWithGap("totalHPGapLabel", &Unit::vital));
    setNumber(panel_, "totalAttackValueLabel", totalWithGap("totalAttackGapLabel", &Unit::attack));
    setNumber(panel_, "totalDeffenseValueLabel", totalWithGap("totalDeffenseGapLabel", &Unit::sld));
    // This strip draws the colon as a slash.
    setText(panel_, "totalCostValueLabel",
            formatText("%d:%d", totalWithGap("totalCostGapLabel", &Unit::cost), costLimit()));
}

// Turning the button off also ends its tutorial animation; turning it on does not start one.
void UnitList::setChangeButtonEnabled(bool enabled)
{
    Widget* button = gui::find(panel_, "changeButton");
    setButtonEnabled(button, enabled);
    if (!enabled)
        VnWidgetFactory::setTutorialButonAnimation(button, false);
}

void UnitList::changeMember(const Unit& unit)
{
    // Both indices start at zero while the entity counts decks and slots from one, so index 0 in
    // deck index 0 becomes slot 1 of deck 1.
    decks().changeDeckUnit(selections().selectDeckIndex + 1, selections().selectUnitIndex + 1, unit);
    decks().editDeckNo = selections().selectDeckIndex + 1;
    decks().save();
    // The layer is marked as requesting before the request goes out, and editDeckNo has been saved
    // by then to name the deck that was edited.
    beginRequest();
    requestDeckEditInEitherScene(*this);
}

// Brings the panel up to date with the changed deck. The order matters: the deck is read again
// first, and the id of the new unit is used for the focus before it is moved away from
// selectChangeUnitId.
void UnitList::finishMemberChange()
{
    initDeckId();
    // The flag makes a later switch ask for the class-up list again where the new screen heeds it.
    selections().rememberNeedUpdateKindSave(NeedUpdateKind::ClassUpList);
    setSelectUnitWidget({});
    chosenId_.clear();
    // Also after an emptied slot, which the panel would otherwise go on showing as filled by the unit that left it.
    focusId_ = selections().selectChangeUnitId;
    setBaseUnitWidget(focusUnit(), true);
    setTotalParams();
    // The exchange moves the id in one step: the new member becomes the unit for the detail view,
    // and no pending change is left to be taken up again by setupMemberPanel.
    selections().selectDetailUnitId = std::exchange(selections().selectChangeUnitId, {});
    selections().save();
    gui::LayoutAnimation::play("deckEdit.qvs", "panelLeft");
    gui::LayoutAnimation::play("deckEdit.qvs", "panelRight");
    setChangeButtonEnabled(false);
    interception_->setVisible(true);

    if (isInTutorial()) {
        // With this hold set, chooseMember no longer calls isExistTutorial; the timer below does
        // so once the change has been shown.
        tutorialHold_ = TutorialHold::All;
        auto& tutorials = entity<VnTutorialEntity>();
        if (const VnTutorialLayer* balloon = VnTutorialLayer::of(*this))
            tutorials.setTutorialScript(balloon->script());
        tutorials.save();
    } else {
        enableSystemButoon(true);
    }
    refreshUnitButton();
    // Lifts the interception widget after a second and only then turns to the tutorial.
    scheduleOnce("memberChange", kChangeSeconds, [this] {
        interception_->setVisible(false);
        isExistTutorial();
    });
}

} // namespace velorn
