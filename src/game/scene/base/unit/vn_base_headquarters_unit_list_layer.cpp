// The modes, the ways in and out, the answers and the tutorial.

#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"

#include "engine/gui/layout_reader.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/unit/either_scene.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_layer_kinds.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using UnitList = VnBaseHeadquartersUnitListLayer;
using Mode = UnitList::Mode;
using Status = kVnBaseStatus;

// What sets one mode apart: its own status, the status under which it opens a unit's detail, the
// message keys of title and ticker, and the layout of its panel.
struct ModeRow {
    Status status;
    Status detail;
    std::string_view title;
    std::string_view ticker;
    std::string_view panel;
};

/// In the order of the modes.
constexpr ModeRow kModes[] = {
    {Status::UnitList, Status::DetailFromUnitList, "GAME_WORD_LIST_OF_UNITS", "SHORTCUT_MSG_UNIT_LIST",
     "BaseLayout/unitListStatus.qvs"},
    {Status::DeckMemberList, Status::DetailFromMemberList, "GAME_WORD_UNIT_CHOICE", "SHORTCUT_MSG_UNIT",
     "BaseLayout/deckEdit.qvs"},
    {Status::CompositionBaseList, Status::DetailFromCompositionBase, "GAME_WORD_REINFORCEMENT_COMPOSITION",
     "SHORTCUT_MSG_UNIT_COMPOSE_BASE", "BaseLayout/unitLevelUpMenu.qvs"},
    {Status::CompositionMaterialList, Status::DetailFromCompositionMaterial, "GAME_WORD_REINFORCEMENT_COMPOSITION",
     "SHORTCUT_MSG_UNIT_COMPOSE_MATERIAL", "BaseLayout/unitLevelUpMenu.qvs"},
    {Status::UnitSale, Status::DetailFromSale, "GAME_WORD_UNIT_SALE", "SHORTCUT_MSG_UNIT_SALE",
     "BaseLayout/unitSellStatus.qvs"},
    {Status::ClassUpBaseList, Status::DetailFromClassUpList, "GAME_WORD_CLASS_UP", "SHORTCUT_MSG_UNIT_CLASSUP_BASE",
     "BaseLayout/unitClassUpMenu2.qvs"},
};

// Indexes by the mode's number, so a new mode needs its row at the same place in kModes.
const ModeRow& rowOf(Mode mode)
{
    return kModes[static_cast<std::size_t>(mode)];
}

// The way back from a status: UnitSale is found in row 4, which is Mode::Sale. A status without a
// row counts as Browse.
Mode modeOf(Status status)
{
    const ModeRow* row = std::ranges::find(kModes, status, &ModeRow::status);
    return row != std::end(kModes) ? static_cast<Mode>(row - kModes) : Mode::Browse;
}

constexpr int kInterceptionTag = 777777;
constexpr int kInterceptionPriority = -1000;

// The scripts of the compulsory tutorial that are told here.
constexpr int kChooseScript = 15;
constexpr int kCompareScript = 16;
constexpr int kJobsScript = 17;
/// The kinds of unit that the tutorial has just given the player.
constexpr int kRecruits[] = {3, 4};

} // namespace

// Settles the mode first, since title, ticker and panel hang on it. The panel comes before the
// grid because it sets focusId_, which the marks of the cells compare with.
void UnitList::onEnter()
{
    selections().load();
    // Stale choices go before the mode is settled, as the test for a base unit below relies on
    // them.
    unit_rules::dropStaleChoices(selections(), units(), decks());
    mode_ = preDigLayerId(*this) ? Mode::MemberChoice : modeOf(status());
    // Materials need a base to go into, so without one the choice starts again at the base.
    if (mode_ == Mode::CompositionMaterial && !units().getUnitWithId2(selections().selectBaseUnitId))
        mode_ = Mode::CompositionBase;

    cellTemplate_ = gui::loadLayout("BaseLayout/unitIconBaseCell.qvs");
    header_ = addHeader("BaseLayout/unitEntryPanel.qvs", message(rowOf(mode_).title), "BaseLayout/unitBaseLayOut.qvs");
    Widget* holder = gui::find(header_, "deck");
    // Leaving here keeps grid_ null, which refreshUnitButton and refreshMarks check for.
    if (!cellTemplate_ || !holder)
        return;
    showTicker(rowOf(mode_).ticker);
    onRelease(header_, "sortButton", [this] { sortButtonEvent(); });
    // closeTutorial gives the back button free again after the last script told here.
    setPressable(header_, "backButton", !isInTutorial());
    setPressable(header_, "sortButton", !isInTutorial());

    deployAdjustContentPanel(holder, Place::Top);
    // Below the panel, where the finger that opens it is not in the way.
    balloon_ = addSkillBalloon(header_, {holder->size().width / 2, holder->position().y - holder->size().height / 4});
    setupPanel(holder);
    setupGrid(holder->size().height);

    auto* interception = VnLayerColor::create(engine::kClear);
    addChild(interception, 0, kInterceptionTag);
    interception->takeTouchesAt(kInterceptionPriority);
    interception->setVisible(false);
    interception_ = interception;
}

void UnitList::setupPanel(Widget* holder)
{
    panel_ = gui::loadLayout(rowOf(mode_).panel);
    holder->addChild(panel_);
    switch (mode_) {
    case Mode::Browse:
        focusId_ = selections().selectBaseUnitId;
        showFocus(true);
        break;
    case Mode::MemberChoice: setupMemberPanel(); break;
    case Mode::CompositionBase:
    case Mode::CompositionMaterial: setupCompositionPanel(); break;
    case Mode::Sale:
        wireButtons(panel_, {"okButton", "clearButton"});
        // After a visit to a unit's detail the choices are still there, and the last of them is
        // shown again.
        if (!selections().sellUnits.empty()) {
            focusId_ = selections().sellUnits.back();
            showFocus(true);
        }
        // Totals alone, for the grid with its marks is not built yet.
        initSaleSelectNo(true);
        resetOkButton();
        break;
    case Mode::ClassUpBase: setupClassUpPanel(); break;
    }
}

// isExistTutorial stands first in the condition because it also starts the script, which has to
// happen in every mode. The cost warning waits for a visit without a script.
void UnitList::start()
{
    VnHubLayer::start();
    if (!isExistTutorial() && mode_ == Mode::ClassUpBase)
        warnOfCostOver();
}

void UnitList::touchedItemEnded(VnScrollFrameItem* item)
{
    // The finger moved the list: the next touch starts afresh.
    if (hasScrolled()) {
        touchedItemBegan(item);
        return;
    }
    // In member choice the cell for removing a member arrives here too, with an empty id.
    const Unit unit = units().getUnitWithId(item->id);
    switch (mode_) {
    case Mode::Browse:
        playSound(VnSeId::Decide);
        focusId_ = unit.unitId;
        showFocus(false);
        refreshMarks();
        break;
    case Mode::MemberChoice: chooseMember(unit); break;
    case Mode::CompositionBase:
    case Mode::ClassUpBase: chooseBase(unit); break;
    case Mode::CompositionMaterial: chooseMaterial(unit); break;
    case Mode::Sale: chooseForSale(unit); break;
    }
}

// The cell for removing a member has an empty id and so no detail to open.
void UnitList::selectedHoldItem(VnScrollFrameItem* item)
{
    if (!item->id.empty() && !hasScrolled())
        openDetail(item->id, false);
}

// Notes the choice in the selection entity before openDetail saves it, so that it outlasts the
// visit to the detail.
void UnitList::bodyLongTouchEvent(bool ofChosenUnit)
{
    if (isInTutorial() || isBusy())
        return;
    if (ofChosenUnit)
        selections().selectChangeUnitId = chosenId_;
    if (mode_ == Mode::ClassUpBase)
        selections().selectBaseUnitId = focusId_;
    openDetail(ofChosenUnit ? chosenId_ : focusId_, !ofChosenUnit);
}

// Checks for the tutorial and for a running request itself, since a held cell comes here without
// passing bodyLongTouchEvent.
void UnitList::openDetail(const VnID& id, bool ofFocusPicture)
{
    if (isInTutorial() || isBusy())
        return;
    selections().selectDetailUnitId = id;
    // Cleared along with the new id, so that no master id from an earlier visit stays beside it.
    selections().selectDetailUnitMasterId = 0;
    selections().save();
    // Member choice shows two units, and the focus picture has a status of its own to tell it from
    // the chosen unit or a cell.
    if (mode_ == Mode::MemberChoice && ofFocusPicture)
        openInEitherScene(*this, Status::DetailFromMemberList2, VnDigStartLayerId::DetailFromUnitPanel);
    else
        openInEitherScene(*this, rowOf(mode_).detail, VnDigStartLayerId::DetailFromUnitList);
}

// From the materials it steps back to the base on the same screen; otherwise it leaves for the
// deck. The two paths that stay here reset the back key handling.
void UnitList::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    if (isBusy()) {
        setHandlingBackKey(false);
        return;
    }
    if (mode_ == Mode::CompositionMaterial) {
        selections().clearMaterialUnit();
        setCompositionMode(Mode::CompositionBase, "GAME_WORD_REINFORCEMENT_COMPOSITION");
        setHandlingBackKey(false);
        return;
    }
    // Choices for a sale or a member change end with the screen. They are saved as cleared, or the
    // next load would bring them back.
    if (mode_ == Mode::Sale || mode_ == Mode::MemberChoice) {
        if (mode_ == Mode::Sale)
            selections().clearSellUnit();
        else
            selections().selectChangeUnitId.clear();
        selections().save();
    }
    openInEitherScene(*this, Status::DeckEdit, VnDigStartLayerId::ReadyToStart);
}

// mode_ changes first because the row, the panel and the cells are all read from it. The status
// follows, so that onEnter finds the same mode on return. The grid is built anew, not just marked,
// since the base has a cell in one mode and none in the other.
void UnitList::setCompositionMode(Mode mode, std::string_view titleKey)
{
    mode_ = mode;
    setStatus(rowOf(mode).status);
    setText(header_, "contentLabel", message(titleKey));
    showTicker(rowOf(mode).ticker, 0);
    setLevelUpWidgetMode();
    refreshUnitButton();
}

// A sender with any name but "okButton" counts as the clear button, and any mode but Sale as
// composition.
void UnitList::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || isBusy())
        return;
    const bool selling = mode_ == Mode::Sale;
    if (sender->name() == "okButton") {
        if (!selling) {
            selections().save();
            // Saved beforehand, so that the choices are stored when the screen changes.
            openScreen(Status::Composition);
        } else if (selections().getSellUnitValue() > 0) {
            // With nothing chosen the button does nothing.
            selections().save();
            confirmSale();
        }
        return;
    }
    if (selling) {
        selections().clearSellUnit();
        showSale();
    } else {
        selections().clearMaterialUnit();
        setLevelUpMaterialParam();
        refreshMarks();
    }
}

// From here isBusy holds off the buttons and the detail, until updateObserver finds no request
// running.
void UnitList::beginRequest()
{
    enableSystemButoon(false);
    requesting_ = true;
}

// A synthesis takes two answers: UnitSynth asks for the user's data, and the UserData that follows
// opens the effect.
void UnitList::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::None: return;
    case VnAPI::DeckEdit: finishMemberChange(); break;
    case VnAPI::UnitSell: finishSale(); break;
    case VnAPI::UnitSynth:
        // The answer does not say how many coins are left.
        awaitsSynthesisUser_ = true;
        model()->syncUser();
        enableSystemButoon(true);
        break;
    case VnAPI::UserData:
        // The exchange lets one answer open the effect; user data that arrives at other times
        // passes without a change of screen.
        if (std::exchange(awaitsSynthesisUser_, false))
            openScreen(Status::CompositionEffect);
        break;
    default: break;
    }
    // An answer can end the wait but not begin one, and the wait goes on while another request,
    // such as the user sync, is running.
    requesting_ = requesting_ && hasRunningRequest(*this);
}

bool UnitList::isInTutorial() const
{
    return !entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
}

bool UnitList::isRecruit(const Unit& unit)
{
    return std::ranges::count(kRecruits, unit.masterId) > 0;
}

// Starts the script that is due, besides telling whether there is one. The system buttons go off
// even if the compulsory tutorial has no script for this screen.
bool UnitList::isExistTutorial()
{
    if (!isInTutorial())
        return false;
    enableSystemButoon(false);
    const auto& tutorials = entity<VnTutorialEntity>();
    // The entity holds the last script that was told: 14 leads to script 15 here, while 17 gives
    // 18, which lies outside this screen.
    const int script = tutorials.tutorialScript() + 1;
    if (tutorials.isError() || script < kChooseScript || script > kJobsScript)
        return false;
    VnTutorialLayer::startOn(*this, this, script);
    return true;
}

// Notes the script as told, then frees just the control that the player is to use next: the
// recruits' cells, the change button or the back button.
void UnitList::closeTutorial()
{
    auto& tutorials = entity<VnTutorialEntity>();
    const int script = VnTutorialLayer::of(*this)->script();
    tutorials.setTutorialScript(script);
    if (script == kChooseScript) {
        tutorialHold_ = TutorialHold::AllButRecruits;
        // Marked before the animation starts, since refreshMarks switches the arrow of the cells
        // off.
        refreshMarks();
        for (const VnScrollFrameItem* item : grid_->getItems()) {
            if (isRecruit(units().getUnitWithId(item->id)))
                VnWidgetFactory::setTutorialButonAnimation(cellOf(item), true, "unitSelect", true);
        }
    } else if (script == kCompareScript) {
        VnWidgetFactory::setTutorialButonAnimation(setPressable(panel_, "changeButton", true), true);
        VnWidgetFactory::setTutorialButonAnimation(gui::find(panel_, "totalPanel"), false);
    } else if (script == kJobsScript) {
        // The first two scripts are set without a save here; the progress is stored once the third
        // is through.
        tutorials.save();
        VnWidgetFactory::setTutorialButonAnimation(setPressable(header_, "backButton", true), true);
    }
}

} // namespace velorn
