/*
 * Builds the home screen from one layout and sends the player on from there. onEnter loads the
 * layout and then sets up banners, buttons and turntable, which use layout_ unchecked and
 * therefore run only if it was loaded. Menu taps come in through multiButtonEvent, banner taps
 * through followBanner, and a long press on a unit through longTapBaseUnit. What the next screen
 * needs to know is written to selections() before that screen is opened.
 */
#include "game/scene/base/home/vn_base_top_select_layer.h"

#include "engine/render/texture_cache.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/home/vn_recommend_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/social/vn_mail_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/home/banner_carousel.h"
#include "game/scene/base/home/unit_turntable.h"
#include "game/scene/base/home/vn_base_headquarters_shop_buy_layer.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;

constexpr std::string_view kLayout = "BaseLayout/BaseLayout.qvs";
// The partner's slot counts from 1, the loop in setupTurntable from 0. Were kPartnerSlot 6, this
// would be 5, and slots 0 to 4 would be shown without the partner.
constexpr int kOwnSlots = VnDigDeckEntity::kPartnerSlot - 1;

struct MenuButton {
    std::string_view name;
    Status status;
    /// The shortcut to light up, when another is to be.
    std::optional<VnShortcutId> shortcut;
};

// setupButtons wires these names and multiButtonEvent looks them up again, so a new button needs
// just a row here and a widget of that name. An empty shortcut leaves the lit one alone, whereas
// None is passed on to selectShortcut.
constexpr MenuButton kMenuButtons[] = {
    {"gachaButton", Status::GachaMenu, VnShortcutId::Gacha},
    {"rankingButton", Status::Ranking, {}},
    {"mailButton", Status::Mail, VnShortcutId::None},
    {"questButton", Status::Quests, {}},
    {"oshiraseButton", Status::Notices, {}},
    {"settingButton", Status::OtherMenu, {}},
    {"todoButton", Status::TodoList, {}},
};
constexpr std::string_view kMapButton = "mapButton";

// The numbers left out, 2, 3, 4 and 7, belong to kEventBanners, which followBanner searches first.
enum class BannerType { Exchange = 1, Gacha = 5, News = 6, Quests = 8, Ranking = 9, CampaignCode = 10, Page = 11 };

/// The types of banner that lead to the map of an event, and the type of that event.
struct EventBanner {
    int type;
    int event;
};
// Banner type and event type are numbered differently: a banner of type 2 leads to event 3, and
// one of type 3 to event 2.
constexpr EventBanner kEventBanners[] = {{2, 3}, {3, 2}, {4, 1}, {7, 5}};

/// The button's child of that name, if it has one, only marks the place for the moving badge.
void setBadge(const Widget* button, std::string_view name, bool shown)
{
    Widget* mark = gui::findOptional(button, name);
    if (!mark)
        return;
    // The placeholder is hidden whether or not a badge is shown, so it can't appear as a still
    // picture.
    mark->setVisible(false);
    if (VnArmature* badge =
            shown ? VnArmature::createScreenAnimation("common_" + std::string(name), "start") : nullptr) {
        badge->setPosition(mark->position());
        badge->setScale(mark->scaleX(), mark->scaleY());
        if (name == "exc2")
            badge->setRotation(mark->rotation());
        // The badge becomes a sibling of the mark, not its child: the mark is invisible, and the
        // copied position counts from their common parent.
        mark->parent()->addChild(badge);
    }
}

} // namespace

void VnBaseTopSelectLayer::onEnter()
{
    engine::TextureCache::instance().purge();

    layout_ = VnUILayer::createIn(*this)->addLayout(kLayout);
    if (layout_) {
        VnSnapTool::adjustScreen(layout_);
        layout_->setY(kShortcutBarHeight * VnDevice::getScreenScaleWidthFit());
        setupBanners();
        setupButtons();
        setupTurntable();
    }
    registerReturnTitleCommand();
    baseView()->selectShortcut(VnShortcutId::Home);
    hubMainLayer()->enableHomeButton(false);
}

void VnBaseTopSelectLayer::onExit()
{
    // The lamp is lit only if mail, quests or news call, so there may be none to stop.
    if (light_)
        light_->stop();
    VnHubLayer::onExit();
}

void VnBaseTopSelectLayer::start()
{
    VnHubLayer::start();
    showTicker("SHORTCUT_MSG_HOME");

    const VnVictimEntity::VictimStatus& request = entity<VnVictimEntity>().status;
    // Both conditions must hold: a rescued request with a count of 1 opens no dialog.
    if (request.status == VnVictimEntity::RequestState::Rescued && request.count == 0) {
        getView()->openYesNoDialog(message("GAME_MESS_0001"), makeCommand([this] { baseView()->goToMap(); }), nullptr,
                                   message("GAME_WORD_TO_MAP"), message("GAME_WORD_OK"));
    }
}

void VnBaseTopSelectLayer::backButtonEvent(Widget* /*sender*/, gui::Event /*event*/)
{
    openReturnTitleDialog();
}

void VnBaseTopSelectLayer::setupButtons()
{
    wireButtons(layout_, {kMapButton});
    for (const MenuButton& button : kMenuButtons)
        wireButtons(layout_, {button.name});
    if (Widget* panel = layout_->find("buttonGroupPanel"))
        drawer_.emplace(*panel);

    // Tries both kinds of badge, as setBadge passes over one the button has no mark for. Handing
    // `shown` back lets the caller set the badge and keep the answer in one step.
    const auto mark = [this](std::string_view name, bool shown) {
        for (const std::string_view badge : {"new", "exc"})
            setBadge(layout_->find(name), badge, shown);
        return shown;
    };
    setBadge(layout_->find(kMapButton), "exc2",
             entity<VnMapEntity>().isExistGuerrillaDungeon() &&
                 entity<VnTutorialEntity>().isFinishedCompulsionTutorial());
    mark("gachaButton", entity<VnGachaEntity>().newGacha);
    mark("todoButton", entity<VnRecommendEntity>().updated);

    const auto& quests = entity<VnQuestEntity>();
    // Each answer is kept in its own variable on purpose. Joined in one || expression, unread mail
    // would cut the evaluation short, and the quest and news buttons would keep their bare marks.
    const bool hasMail = mark("mailButton", entity<VnMailEntity>().isExistUnreadMail());
    const bool hasQuests = mark("questButton", quests.isExistNewQuest(false) || quests.isExistAchieveQuest());
    const bool hasNews = mark("oshiraseButton", entity<VnInfomationEntity>().newNews);
    // Those three are out of sight in the drawer, so a lamp on its handle calls for them.
    if (hasMail || hasQuests || hasNews) {
        light_ = gui::LayoutAnimation::play(kLayout, "light");
    } else {
        disableWidget(layout_, "inOutButton");
        hideWidget(layout_, "light");
    }
}

void VnBaseTopSelectLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    if (sender->name() == kMapButton) {
        selections().initStartingDungeonParam(0, 0, false);
        baseView()->goToMap();
        return;
    }
    // A sender that isn't in the table gives the end of the array and is ignored.
    const MenuButton* button = std::ranges::find(kMenuButtons, sender->name(), &MenuButton::name);
    if (button == std::end(kMenuButtons))
        return;
    if (button->shortcut)
        baseView()->selectShortcut(*button->shortcut);
    openScreen(button->status);
}

void VnBaseTopSelectLayer::setupBanners()
{
    if (Widget* panel = layout_->find("bannerPanel")) {
        addChild(engine::make<BannerCarousel>(
            *panel, layout_->find("bannerPositionBase"), entity<VnBannerEntity>().getBannerListExcludInfo(),
            [this](const VnBannerEntity::Banner& banner) { return followBanner(banner); },
            [view = engine::Ref(getView())] { return view->countWait(); }));
    }
}

// Event banners are settled first, through the table; the other types go through the switch. The
// result goes back to the carousel that made the call.
bool VnBaseTopSelectLayer::followBanner(const VnBannerEntity::Banner& banner)
{
    const EventBanner* event = std::ranges::find(kEventBanners, banner.type, &EventBanner::type);
    if (event != std::end(kEventBanners)) {
        selections().setDungeonEvent(event->event);
        baseView()->goToMap(false);
        return false;
    }
    switch (static_cast<BannerType>(banner.type)) {
    case BannerType::Exchange:
        // The tab is chosen before the shop opens, so that it can start on the exchange instead of
        // the purchase tab.
        selections().selectedTabShop = static_cast<int>(VnShopTabId::Exchange);
        baseView()->selectShortcut(VnShortcutId::Shop);
        openScreen(Status::Shop);
        break;
    case BannerType::Gacha:
        // Checked before anything is stored, so a banner for a gacha no longer on offer leaves the
        // last chosen group as it was.
        if (!entity<VnGachaEntity>().isExistGachaGroupId(banner.mid))
            return true;
        selections().gachaGroupId = banner.mid;
        selections().save();
        baseView()->selectShortcut(VnShortcutId::Gacha);
        openScreen(Status::GachaMenu);
        break;
    case BannerType::News:
        selections().selectedInfoId = banner.mid;
        selections().save();
        openScreen(Status::Notices);
        break;
    case BannerType::Quests: openScreen(Status::Quests); break;
    case BannerType::Ranking: openScreen(Status::Ranking); break;
    case BannerType::CampaignCode: openScreen(Status::CampaignCode); break;
    case BannerType::Page: VnDevice::openUrl(banner.midText); break;
    }
    return false;
}

void VnBaseTopSelectLayer::setupTurntable()
{
    Widget* panel = layout_->find("charPanel");
    const Widget* base = layout_->find("chrBase");
    if (!panel || !base)
        return;

    // The stored index counts from 0 and getDeck from 1: index 0 asks for deck 1.
    const VnDigDeckEntity::Deck deck = entity<VnDigDeckEntity>().getDeck(selections().selectDeckIndex + 1);
    std::vector<UnitTurntable::UnitMaster> units;
    std::vector<int> slots;
    // Empty slots are skipped, so an index on the turntable is not a slot of the deck. With units
    // in slots 0, 2 and 4, `slots` holds {0, 2, 4}, and a press on unit 1 means slot 2.
    for (int slot = 0; slot < kOwnSlots; ++slot) {
        if (const auto& unit = deck.units[static_cast<std::size_t>(slot)]; unit.masterId > 0) {
            units.push_back(unit);
            slots.push_back(slot);
        }
    }
    const float headroom = getStatusHeaderOffset(false) - panel->worldPosition().y;
    // `slots` is captured by value, because the callback runs long after this method has returned.
    addChild(engine::make<UnitTurntable>(*panel, base->size(), headroom, units, [this, slots](int index) {
        longTapBaseUnit(slots[static_cast<std::size_t>(index)]);
    }));
}

// `slot` is the position in the deck, already translated from the turntable's index. The deck is
// read afresh here rather than kept from setupTurntable.
void VnBaseTopSelectLayer::longTapBaseUnit(int slot)
{
    if (isDifferentLayer())
        return;
    enableSystemButoon(false);
    VnFllowEntity& chosen = selections();
    const VnDigDeckEntity::Deck deck = entity<VnDigDeckEntity>().getDeck(chosen.selectDeckIndex + 1);
    chosen.selectUnitIndex = slot;
    chosen.selectDetailUnitId = deck.units[static_cast<std::size_t>(slot)].unitId;
    // Cleared so that no master id from an earlier visit stands beside the unit id just set.
    chosen.selectDetailUnitMasterId = 0;
    chosen.save();
    openScreen(Status::DetailFromHome);
}

} // namespace velorn
