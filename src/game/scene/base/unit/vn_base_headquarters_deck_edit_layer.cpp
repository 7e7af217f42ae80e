/*
 * Runs the party screen, in the home base with a menu and before a dig without one. onEnter builds
 * the header, the deck pages and the menu; start may then lay a tutorial over them. Deck edits and
 * the end of the tutorial both send a request and set waiting_, and updateObserver acts on an
 * answer only while that flag is set. Ways out that exist in both scenes go through the helpers of
 * either_scene.h.
 */
#include "game/scene/base/unit/vn_base_headquarters_deck_edit_layer.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/scene/base/unit/either_scene.h"
#include "game/tools/messages.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <cmath>

namespace velorn {
namespace {

using Status = kVnBaseStatus;

constexpr int kCompositionTutorial = 24;
/// A touch that has gone this far is no flick.
constexpr float kFlickReach = 360;
constexpr float kShortestFlick = 15;

} // namespace

void VnBaseHeadquartersDeckEditLayer::onEnter()
{
    header_ = addHeader(kHeader, message("GAME_WORD_UNIT"), "BaseLayout/unitEntranceA1.qvs");
    if (!header_)
        return;
    deployAdjustContentPanel(header_->find("Panel_17"), Place::Top);
    initDeck(*header_, {.pageLayout = "BaseLayout/unitEntranceA2.qvs",
                        .overlayLayout = "BaseLayout/unitEntranceB3.qvs",
                        .slotCount = VnDigDeckEntity::kPartnerSlot - 1});
    // The deck's number is all that this screen shows of where it is among the decks.
    hideWidget(header_, "PositionGuide");
    // There is a base view only in the home base, so menu_ stays empty before a dig.
    if (baseView()) {
        addMenu();
        showTicker("SHORTCUT_MSG_UNIT_DECK");
    }
}

void VnBaseHeadquartersDeckEditLayer::addMenu()
{
    using Choices = VnFllowEntity;
    // Each list starts without what was chosen in it the last time.
    const auto openAfresh = [this](Status list, void (*forget)(Choices&)) {
        return [this, list, forget] {
            // The old choice is cleared and saved before the list opens, so the list cannot start
            // from it.
            forget(selections());
            selections().save();
            openScreen(list);
        };
    };
    std::vector<MenuStrip::Entry> entries = {
        {"btn_unit_list", openAfresh(Status::UnitList, [](Choices& last) { last.selectDetailUnitId.clear(); })},
        {"btn_unit_composition", openAfresh(Status::CompositionBaseList, [](Choices& last) { last.initLevelUp(); })},
        {"btn_unit_sale", openAfresh(Status::UnitSale, [](Choices& last) { last.clearSellUnit(); })},
        {"btn_unit_class_up",
         openAfresh(Status::ClassUpBaseList, [](Choices& last) { last.selectBaseUnitId.clear(); })},
        {"btn_unit_class_up_item", [this] { openScreen(Status::JewelList); }},
    };
    menu_.emplace(header_->addLayout("BaseLayout/unitEntranceB1.qvs"), std::move(entries));
}

void VnBaseHeadquartersDeckEditLayer::start()
{
    VnHubLayer::start();
    const auto& tutorials = entity<VnTutorialEntity>();
    // The tutorial starts only when the compulsory part is done, the tutorial as a whole and this
    // solo one are not, and no other tutorial layer is on the screen.
    if (tutorials.isError() || tutorials.isFinishedTutorial() || !tutorials.isFinishedCompulsionTutorial() ||
        tutorials.isFinishedSoloTutorial(kCompositionTutorial) || VnTutorialLayer::of(*this))
        return;
    VnTutorialLayer::startOn(*this, this, kCompositionTutorial);
    // The player is held here until updateObserver sees the answer to TutorialComplete, which
    // turns the back button and the system button on again.
    setLeavable(false);
}

void VnBaseHeadquartersDeckEditLayer::closeTutorial()
{
    // Set before the request goes out, so that its answer is not passed over in updateObserver.
    waiting_ = true;
    VnTutorialLayer::of(*this)->completeSoloTutorial();
}

void VnBaseHeadquartersDeckEditLayer::setLeavable(bool leavable)
{
    setUsable(header_, "backButton", leavable);
    enableSystemButoon(leavable);
}

void VnBaseHeadquartersDeckEditLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // Saved before leaving, while the shown page still tells which deck the player was on.
    saveShownDeck();
    openInEitherScene(*this, Status::Home, VnDigStartLayerId::ReadyToStart);
}

void VnBaseHeadquartersDeckEditLayer::openUnitList()
{
    openInEitherScene(*this, Status::DeckMemberList, VnDigStartLayerId::UnitList);
}

void VnBaseHeadquartersDeckEditLayer::openUnitDetail()
{
    openInEitherScene(*this, Status::DetailFromDeckEdit, VnDigStartLayerId::DetailFromDeckEdit);
}

void VnBaseHeadquartersDeckEditLayer::requestDeckEdit()
{
    waiting_ = true;
    requestDeckEditInEitherScene(*this);
}

int VnBaseHeadquartersDeckEditLayer::flickedPages(const Widget& member) const
{
    // The finger's last step: its latest move, or the way from there to where it let go when that is longer.
    const float end = member.touchEnd().x;
    if (std::abs(end - flick().startX()) >= kFlickReach)
        return 0;
    const float toEnd = end - flick().lastX();
    // If the last move was -12 and the finger let go 20 further left, the step is -20 and the
    // result is 1. A step to the right gives -1, and one of 15 or less gives 0.
    const float step = std::abs(toEnd) > std::abs(flick().lastMove()) ? toEnd : flick().lastMove();
    if (std::abs(step) <= kShortestFlick)
        return 0;
    return step < 0 ? 1 : -1;
}

void VnBaseHeadquartersDeckEditLayer::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    // The flag is tested last on purpose: the exchange clears it, and a notice without an answer,
    // or one that comes while a request still runs, must not use it up.
    if (api == VnAPI::None || hasRunningRequest(*this) || !std::exchange(waiting_, false))
        return;
    if (api == VnAPI::TutorialComplete) {
        setLeavable(true);
    } else if (api == VnAPI::DeckEdit) {
        selections().setNeedUpdate(NeedUpdateKind::DeckList);
        selections().rememberNeedUpdateKindSave(NeedUpdateKind::ClassUpList);
        setDeckData(shownDeck());
        refreshStatus();
    }
}

} // namespace velorn
