/*
 * Lists the units that other players lend and puts the chosen one into the partner slot of every
 * deck. onEnter builds the screen, and initPartnerCell fills the list then and after each change
 * of sort order. The touch handlers learn what was touched from widget tags, which hold a player's
 * uid or a skill id. A choice is stored in selections() and saved before the next screen is asked
 * for.
 */
#include "game/scene/digstart/vn_dig_start_partner_select_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_device.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr int kPartnerTutorial = 30;
constexpr float kRowGap = 8;
constexpr float kGapUnderHeader = 12;
constexpr std::string_view kHoldTimer = "hold";
constexpr float kHoldSeconds = 0.5f;

} // namespace

void VnDigStartPartnerSelectLayer::onEnter()
{
    selections().load();
    root_ = addHeader("BaseLayout/partnerEntryPanel.qvs", message("GAME_WORD_ASSISTANT_MEMBER"));
    if (!root_)
        return;
    onRelease(root_, "sortButton", [this] { sortButtonEvent(); });

    gui::ListView* list = setupListView(getResizeContentHeight() - kGapUnderHeader);
    list->setItemMargin(kRowGap);
    root_->addWidget(list);
    setupSlider(root_);
    // initPartnerCell dereferences currentListView(), so the list must have been set up by now.
    initPartnerCell();
    // The balloon is placed inside root_, so root_'s own position is taken off the centre of the
    // screen.
    balloon_ = addSkillBalloon(root_, VnDevice::getVisibleSize().centre() - root_->position());

    showTicker("SHORTCUT_MSG_DUNGEON_SUBMEMBER");
    if (!entity<VnTutorialEntity>().isFinishedSoloTutorial(kPartnerTutorial))
        VnTutorialLayer::startOn(*this, this, kPartnerTutorial);
}

void VnDigStartPartnerSelectLayer::initPartnerCell()
{
    // The cell and icon loaded here are handed to the factory for every row, and the Refs hold
    // them until the last row is made.
    const engine::Ref<Widget> cell = gui::loadLayout("BaseLayout/friendListCell2.qvs");
    if (cell)
        cellSize_ = cell->size();
    const engine::Ref<Widget> icon = gui::loadLayout("BaseLayout/unitIconBaseCell.qvs");
    setTouchable(icon, {}, false);
    const VnWidgetFactory::FriendRowModel model{
        .cell = cell,
        .icon = icon,
        .sort = selections().friendSortType,
        .onSkill = [this](Widget* sender, gui::Event event) { skillButtonEvent(sender, event); },
        .onIcon = [this](Widget* sender, gui::Event event) { longTouchButtonEvent(sender, event); },
    };

    gui::ListView& list = *currentListView();
    list.removeAllItems();
    for (const VnFriendEntity::Partner& partner : entity<VnFriendEntity>().getPartnerListWithSortType(model.sort)) {
        // A partner without a unit, with an empty id or master id 0, gets no row.
        if (partner.unit.unitId.id.empty() || partner.unit.masterId == 0)
            continue;
        Widget* row = VnWidgetFactory::createPartnerListCell(partner, entity<VnDigSkillEntity>(), model);
        // A row that cannot be made ends the list; the rows already added stay.
        if (!row)
            break;
        row->setTag(partner.user.uid);
        onRelease(row, "btnDecide", [this, uid = partner.user.uid] { decideButtonEvent(uid); });
        // skillButtonEvent reads the skill id back from the picture's tag.
        for (const auto& [name, skillId] :
             {std::pair{"skillImageA", partner.unit.skillIds[0]}, std::pair{"skillImageB", partner.unit.skillIds[1]}}) {
            if (Widget* image = row->find(name))
                image->setTag(skillId);
        }
        list.addItem(row);
    }
    list.jumpToTop();
    changeInvisibleSlider();

    if (const std::string name = VnWidgetFactory::friendSortName(model.sort); !name.empty())
        setText(root_, "sortValueLabel", name);
}

void VnDigStartPartnerSelectLayer::sortButtonEvent()
{
    // The sort type must change first, since initPartnerCell reads it from selections() when it
    // fetches the partners.
    selections().rotateFriendSortType();
    initPartnerCell();
}

void VnDigStartPartnerSelectLayer::decideButtonEvent(int uid)
{
    selections().selectFriendId = uid;
    selections().save();

    const VnFriendEntity::Partner partner = entity<VnFriendEntity>().getPartnerFromUid(uid);
    // The unit starts as the master's record and then takes over the partner's values, so the copy
    // has to come second.
    VnDigUnitEntity::Unit unit = VnDigUnitEntity::getUnitMasterFromId(partner.unit.masterId);
    unit.copy(partner.unit);
    auto& decks = entity<VnDigDeckEntity>();
    // Deck numbers start at 1, so the last one is kDeckCount itself. The decks are saved once,
    // after all of them have changed.
    for (int deckNo = 1; deckNo <= VnDigDeckEntity::kDeckCount; ++deckNo)
        decks.changeDeckUnit(deckNo, VnDigDeckEntity::kPartnerSlot, unit);
    decks.save();

    getView<VnDigStartSceneView>()->nextLayer(VnDigStartLayerId::ReadyToStart);
}

// A hold of half a second opens the unit's detail. The uid is saved as soon as the touch begins,
// so it stays selected even if the hold is given up. Lifting the finger after 0.3 seconds stops
// the timer, while a move stops it only once hasLeft says that the finger has left the cell.
void VnDigStartPartnerSelectLayer::longTouchButtonEvent(Widget* sender, gui::Event event)
{
    if (event == gui::Event::Began) {
        selections().selectFriendId = sender->tag();
        selections().save();
        scheduleOnce(kHoldTimer, kHoldSeconds, [this] { longTouchEvent(); });
    } else if (event != gui::Event::Moved || hasLeft(*sender, cellSize_)) {
        unschedule(kHoldTimer);
    }
}

void VnDigStartPartnerSelectLayer::longTouchEvent()
{
    getView<VnDigStartSceneView>()->nextLayer(VnDigStartLayerId::DetailFromPartnerSelect);
}

void VnDigStartPartnerSelectLayer::skillButtonEvent(Widget* sender, gui::Event event)
{
    followSkillTouch(balloon_, event, entity<VnDigSkillEntity>(), sender->tag());
}

void VnDigStartPartnerSelectLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        VnSceneManager::getInstance().changeScene<VnMapSceneController>();
}

void VnDigStartPartnerSelectLayer::closeTutorial()
{
    VnTutorialLayer::of(*this)->completeSoloTutorial();
}

} // namespace velorn
