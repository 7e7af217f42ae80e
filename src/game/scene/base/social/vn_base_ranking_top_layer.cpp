/*
 * Shows an event's ranking in two lists, one of all ranked players and one of those with honours,
 * and runs under either the home scene or the title scene. Entering builds the layout and sends
 * the requests; the answers come back through the observer callback, which fills the lists and
 * starts the countdown. On the title scene a finished event's result may be asked for first, with
 * the ordinary list as the fallback when it is empty. The player's own index in the orders ties
 * the parts together: it marks their row, centres the list on it and decides whether a rise in
 * rank is announced. Leaving goes back to home or on to the title scene's next step.
 */
#include "game/scene/base/social/vn_base_ranking_top_layer.h"

#include "engine/action/actions.h"
#include "engine/gui/image_view.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/scene/director.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_web_view.h"
#include "game/scene/base/social/vn_label_composition.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/scene/title/vn_title_scene_view.h"
#include "game/tools/clock/vn_clock_manager.h"
#include "game/tools/clock/vn_timer_job.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_action_factory.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <numeric>
#include <utility>

namespace velorn {
namespace {

using Order = VnRankingEntity::Order;
using RankingStatus = VnRankingEntity::Status;
using News = VnInfomationEntity;

constexpr std::string_view kHeaderLayout = "BaseLayout/rankingEntryPanel.qvs";
constexpr std::string_view kContentLayout = "BaseLayout/ranking_top.qvs";
constexpr std::string_view kRowLayout = "BaseLayout/ranking_col.qvs";

// The tags tell the two lists apart when changeRanking selects the current one.
constexpr int kRankerListTag = 1;
constexpr int kHonorListTag = 2;
constexpr float kRowMargin = 6;
/// Between the header and the content.
constexpr float kRootGap = 4;

// One tick takes one second off secondsLeft_, so the interval has to stay at one second for the
// shown time to be right.
constexpr float kCountdownSeconds = 1;
/// The entity keeps a second more than the server's time left, which the first tick takes off at once.
constexpr float kFirstTickSeconds = 0;
constexpr std::string_view kLongPressTimer = "rankingLongPress";
constexpr float kLongPressPoll = 0.01f;

// The icon is laid out at 128 and scaled by 0.78125, which shows it at 100 units. Its children,
// the rank badge among them, are scaled with it.
constexpr float kUnitIconSide = 128;
constexpr float kUnitIconScale = 0.78125f;

constexpr int kHonorPictures = 3;
// Pictures run leftwards from the row's right edge: on a row 600 wide they stand at x 580, 530 and
// 480.
constexpr float kHonorRight = 20;
constexpr float kHonorStep = 50;
constexpr float kHonorScale = 0.6f;
constexpr float kHonorDrop = 0.3f;

constexpr float kBadgeGap = 170;
constexpr float kBadgeY = 4;
constexpr float kOwnPanelBadgeRise = 14;
constexpr float kOwnPanelBadgeScale = 0.6f;

// Pads the position to two digits, so 1 gives ranking/honor_01.qvp. Positions start at one, not
// zero.
std::string honorPicture(int position)
{
    return formatText("ranking/honor_%02d.qvp", position);
}

constexpr int kTopRanks = 3;
/// The badge of each band of ranks below the first three, by the band's last rank; below them all, the last badge.
constexpr std::pair<int, std::string_view> kRankBadgeBands[] = {
    {10, "ranking/ranking_order_04.qvp"},
    {30, "ranking/ranking_order_05.qvp"},
    {60, "ranking/ranking_order_06.qvp"},
    {100, "ranking/ranking_order_07.qvp"},
};
// Used for ranks beyond the last band, from 101 on.
constexpr std::string_view kLowestRankBadge = "ranking/ranking_order_08.qvp";

/// Where the rank badge stands for the first three, the top ten and the bands below.
std::string rankBadgePicture(int rank)
{
    if (rank >= 1 && rank <= kTopRanks)
        return formatText("ranking/ranking_order_%02d.qvp", rank);
    // The first band whose last rank is not exceeded wins, so the table must stay in ascending
    // order. Rank 45 passes 10 and 30 and stops at 60, which gives badge 06; rank 10 itself still
    // belongs to the first band.
    for (const auto& [last, picture] : kRankBadgeBands) {
        if (rank <= last)
            return std::string(picture);
    }
    return std::string(kLowestRankBadge);
}

// The first three ranks have their own backgrounds whether or not they hold honours. From the
// fourth on, the background depends on having any honour.
std::string_view rowBackground(const Order& order)
{
    switch (order.rank) {
    case 1: return "BaseLayout/texture/ranking_base_01.qvp";
    case 2: return "BaseLayout/texture/ranking_base_02.qvp";
    case 3: return "BaseLayout/texture/ranking_base_03.qvp";
    default:
        return order.honors.empty() ? "BaseLayout/texture/ranking_base_04.qvp"
                                    : "BaseLayout/texture/ranking_base_05.qvp";
    }
}

float sumOfRowHeights(const gui::ListView& list)
{
    const auto items = list.items();
    return std::accumulate(items.begin(), items.end(), 0.0f,
                           [](float sum, const Widget* row) { return sum + row->size().height; });
}

} // namespace

VnBaseRankingTopLayer::VnBaseRankingTopLayer() = default;

// The job was given this layer as its observer, so it is taken off the clock before the layer is
// gone. It is null if no ranking ever arrived.
VnBaseRankingTopLayer::~VnBaseRankingTopLayer()
{
    if (countdown_)
        VnClockManager::getInstance().unregisterTimerJob(countdown_);
}

VnTitleSceneModel* VnBaseRankingTopLayer::titleModel() const
{
    return model<VnTitleSceneModel>();
}

VnTitleSceneView* VnBaseRankingTopLayer::titleView() const
{
    return getView<VnTitleSceneView>();
}

// Gives the player's order in the current list. Callers must check for null, as ownIndex_ is -1
// when the player is not listed.
const Order* VnBaseRankingTopLayer::ownOrder() const
{
    return ranking().getOrderData(ownIndex_);
}

// The dialog commands come first because an answer to the request may open a dialog that uses
// them. The layout also precedes the request, so that the lists exist when the answer fills them.
void VnBaseRankingTopLayer::onEnter()
{
    closeCommand_ = makeCommand([this] { cbCloseDialog(); }, [this] { cbCloseDialog(); });
    closeResultCommand_ = makeCommand([this] { cbCloseRankDialog(); }, [this] { cbCloseRankDialog(); });
    setupLayout();
    requestRanking();
    if (homeModel())
        showTicker("SHORTCUT_MSG_RANKING");
}

// Drops what could still call back into the layer: label cyclers, rank-change callbacks, the
// long-press timer and the web listener. The countdown job is not ended here but in the
// destructor.
void VnBaseRankingTopLayer::onExit()
{
    labelCyclers_.clear();
    rankChangeShown_ = nullptr;
    rankChangeClosed_ = nullptr;
    stopLongPress();
    if (VnWebSceneLayer* web = getView() ? getView()->getWebLayer() : nullptr) {
        web->removeListener(this);
        if (rewardPageOpen_)
            web->unloadURL();
    }
}

void VnBaseRankingTopLayer::setupLayout()
{
    header_ = addHeader(kHeaderLayout, message("GAME_WORD_RANKING"), kContentLayout);
    if (!header_)
        return;
    root_ = header_->find("Root");
    const Widget* entry = header_->find("entryPanel");
    if (!root_ || !entry)
        return;
    deployAdjustContentPanel(root_, Place::Centre);
    const float scale = root_->scaleY();
    // Places the content under the entry panel. The height and the gap are multiplied by the scale
    // because this position is in the parent's units: with the panel at y 900, a height of 500 and
    // scale 0.8, y becomes 900 - 400 - 3.2 = 496.8.
    root_->setY(entry->position().y - root_->size().height * scale - kRootGap * scale);

    // The list reaches down to the shortcut bar, whatever the height of the screen.
    Widget* panel = root_->find("Panel_List");
    rankerList_ = dynamic_cast<gui::ListView*>(gui::find(panel, "ListView_Ranker"));
    if (!panel || !rankerList_)
        return;
    // The panel's top edge stays put while its bottom moves to the parent's y 0, expressed in the
    // root's own scaled units. With the root at y 400 and scale 0.8 the bottom is -500; a panel at
    // y -100 and 300 high has its top at 200, so the new height is 700. The clamp keeps the height
    // from going negative.
    const float oldTop = panel->position().y + panel->size().height;
    const float bottom = -root_->position().y / scale;
    const float height = std::max(oldTop - bottom, 0.0f);
    panel->setY(bottom);
    panel->setSize({panel->size().width, height});
    rankerList_->setSize({rankerList_->size().width, height});
    rankerList_->setPosition({rankerList_->position().x, 0});

    // Cloned after the resizing, so both lists have the same geometry, and before the setup, which
    // gives each its own tag and row model.
    honorList_ = dynamic_cast<gui::ListView*>(rankerList_->clone());
    panel->addChild(honorList_);
    setupListView(honorList_, kRowMargin, kHonorListTag);
    setupListView(rankerList_, kRowMargin, kRankerListTag);
    rankerList_->setItemModel(gui::loadLayout(kRowLayout));
    honorList_->setItemModel(gui::loadLayout(kRowLayout));

    setupSlider(panel);
    if (VnSlider* bar = slider()) {
        // The bar takes 80 percent of the panel's height and is centred on it: for a height of 700
        // it is 560 long and stands at y 350.
        bar->setSizeReverce({bar->getSizeReverce().width, height * 0.8f});
        bar->setPosition({panel->size().width + bar->getSizeReverce().width - 40, height / 2});
        bar->setTouchEnabled(true);
    }

    onTouch(root_, "Button_RankingNow", [this](Widget* sender, gui::Event event) { onSelfRanking(sender, event); });
    onTouch(root_, "Button_Top20", [this](Widget* sender, gui::Event event) { onTopRanking(sender, event); });
    onTouch(root_, "Button_Honor", [this](Widget* sender, gui::Event event) { onHonorRanking(sender, event); });
    onTouch(header_, "Button_Reward", [this](Widget* sender, gui::Event event) { onRewardInfo(sender, event); });
    // Clears the layout's placeholder until the first tick writes a real time.
    setText(root_, "Label_LastTime", "");
}

// On the title scene a pending event result is requested first. If it turns out empty,
// updateObserver calls requestRankingListAndReward, so the ordinary list is still fetched.
void VnBaseRankingTopLayer::requestRanking()
{
    VnTitleSceneModel* title = titleModel();
    if (title && title->showsRankingResult)
        title->requestRankingResult();
    else
        requestRankingListAndReward();
}

// The list request goes through whichever scene model is present, while the reward text is
// requested in both cases; onRewardInfo builds its page from the news entity.
void VnBaseRankingTopLayer::requestRankingListAndReward()
{
    if (VnBaseSceneModel* home = homeModel())
        home->requestRankingList();
    else if (VnTitleSceneModel* title = titleModel())
        title->requestRankingList();
    model()->sendHttpRequest(VnEntityId::Infomation, VnAPI::InfomationRankingReward);
}

// Serves two kinds of subject: the countdown job and the answers to requests. The job is tested
// first, so ticks are handled even after leave has switched observing_ off, while late answers are
// then ignored.
void VnBaseRankingTopLayer::updateObserver(engine::Object* subject)
{
    if (countdown_ && subject == countdown_.get()) {
        --secondsLeft_;
        showRestTime();
        return;
    }
    if (!observing_)
        return;

    const VnAPI api = answeredApi(subject);
    VnTitleSceneModel* title = titleModel();
    if (api == VnAPI::RankingResult && title) {
        // An empty result clears the title scene's flag as well, so leave will later go to the
        // news and not to the next ranking step. The method then returns, and the lists are built
        // when the ordinary answer arrives.
        showsEventResult_ = !ranking().orders.empty();
        title->showsRankingResult = showsEventResult_;
        if (!showsEventResult_) {
            requestRankingListAndReward();
            return;
        }
        title->doneRankingResult();
    } else if (api != VnAPI::RankingList && api != VnAPI::RankingResult) {
        return;
    }
    // This order matters: setupRankingList sets secondsLeft_, and the first tick then takes one
    // off. A rest time of 3601 is first shown as 3600.
    setupRankingList();
    startCountdown();
}

// One job serves the layer for its whole life. A later ranking answer just resets secondsLeft_,
// and the running job carries on from there; a second job would take off two seconds at a time.
void VnBaseRankingTopLayer::startCountdown()
{
    if (countdown_)
        return;
    countdown_ = engine::makeRef<VnTimerJob>();
    countdown_->initWithObserver(this);
    countdown_->countdown = kFirstTickSeconds;
    countdown_->interval = kCountdownSeconds;
    countdown_->repeatCount = VnTimerJob::kForever;
    VnClockManager::getInstance().registerTimerJob(countdown_);
}

void VnBaseRankingTopLayer::showRestTime()
{
    setText(root_, "Label_LastTime", VnDateTool::convertRestDateString(secondsLeft_));
}

// Applies a fresh answer to the whole screen. The own index must be settled before the rows are
// built, since they compare against it, and the rows must exist before changeRanking scrolls to
// one of them.
void VnBaseRankingTopLayer::setupRankingList()
{
    const VnRankingEntity& rank = ranking();
    setText(root_, "groupValueLabel", formatText("%d", rank.groupNo));
    setText(root_, "userValueLabel", formatText("%d", rank.allMemberCount));
    setText(root_, "Label_Title", rank.title);

    // The position is only the player's when the row there is theirs: a list without them leaves an old one.
    const Order* own = rank.getOrderData(rank.myPosition);
    const int userId = VnGameManager::getInstance().getUserEntity().getUserId();
    // An index of -1 matches no row, so nothing flickers and the own view starts at the top.
    ownIndex_ = own && own->uid == userId ? rank.myPosition : -1;

    setupRankingUserList();
    if (showsEventResult_)
        openRankingResult();
    secondsLeft_ = rank.restTime;

    openEventStateDialog();
    changeRanking(ViewMode::Own);

    const Order* mine = ownOrder();
    // The window appears just for a real rise, where a smaller number is better: from 12 to 8 it
    // opens, from 8 to 8 or 8 to 12 it does not. A previous rank of 0 never passes, because the
    // current rank must be at least 1 and still be lower.
    if (!showsEventResult_ && mine && rank.previousRank >= 0 && rank.myRank > 0 && rank.myRank < rank.previousRank) {
        enableHomeButton(false);
        openRankChangeWindow();
    }
    startTutorialIfDue();
}

// Explains why the ranking cannot be used normally. Closing the notice runs cbCloseDialog, which
// leaves the screen; the remaining states return without a dialog.
void VnBaseRankingTopLayer::openEventStateDialog()
{
    std::string_view text;
    switch (ranking().status) {
    case RankingStatus::NotOpen:
    case RankingStatus::NotStarted:
    case RankingStatus::Ended: text = "GAME_MESS_0094"; break;
    case RankingStatus::Tallying: text = "GAME_MESS_0093"; break;
    case RankingStatus::NotEntered: text = "GAME_MESS_0183"; break;
    default: return;
    }
    getView()->openAttentionDialog(message(text), closeCommand_);
}

// Leaves first, then switches the home button off if the layer runs under the title scene.
void VnBaseRankingTopLayer::cbCloseDialog()
{
    leave();
    if (titleModel())
        enableHomeButton(false);
}

// Waits for a running event, so the explanation is not used up on a screen that is showing a
// closed or tallying notice.
void VnBaseRankingTopLayer::startTutorialIfDue()
{
    const auto& tutorials = entity<VnTutorialEntity>();
    if (tutorials.isFinishedSoloTutorial(kTutorialScript) || ranking().status != RankingStatus::Running)
        return;
    constexpr int kBalloonZ = 100;
    VnTutorialLayer::startOn(*this, this, kTutorialScript, kBalloonZ);
}

void VnBaseRankingTopLayer::closeTutorial()
{
    if (VnTutorialLayer* balloon = VnTutorialLayer::of(*this))
        balloon->completeSoloTutorial();
}

void VnBaseRankingTopLayer::enableHomeButton(bool enabled)
{
    if (VnStatusSceneLayer* statusBar = getView() ? getView()->getStatusLayer() : nullptr)
        statusBar->setHomeButonEnabled(enabled);
}

// Refills both lists from the same orders; a player with honours gets a row in each. The cyclers
// are cleared along with the rows, since they were created for labels inside them.
void VnBaseRankingTopLayer::setupRankingUserList()
{
    if (!rankerList_ || !honorList_)
        return;
    rankerList_->removeAllItems();
    honorList_->removeAllItems();
    labelCyclers_.clear();

    const auto& orders = ranking().orders;
    for (int index = 0; index < static_cast<int>(orders.size()); ++index) {
        setupRankingUser(index, rankerList_->addModelItem(), orders[index], false);
        // Passes the index in the full list, not the place in the honour list, so the player's own
        // row is recognised in both.
        if (!orders[index].honors.empty())
            setupRankingUser(index, honorList_->addModelItem(), orders[index], false);
    }
    // Both flags are worked out now because changeRanking switches lists without measuring them
    // again. The slider starts with the ranker list's flag.
    rankerNeedsSlider_ = sumOfRowHeights(*rankerList_) > rankerList_->size().height;
    honorNeedsSlider_ = sumOfRowHeights(*honorList_) > honorList_->size().height;
    if (VnSlider* bar = slider()) {
        bar->setPercent(0);
        bar->setEnabled(rankerNeedsSlider_);
    }
}

// Fills one row, and also serves the separate panel of the player's own rank, where ownPanel
// changes just the badge's place and size. The widgets looked up with findOptional may be missing
// from a layout.
void VnBaseRankingTopLayer::setupRankingUser(int index, Widget* row, const Order& order, bool ownPanel)
{
    if (!row)
        return;
    // A rank below 1 means no placing and is shown as two dashes.
    setText(row, "Label_Rank", order.rank < 1 ? "--" : message("GAME_PARAM_INT_PLACE", order.rank));
    setText(row, "Label_Name", order.name);
    if (Widget* guide = gui::findOptional(row, "my_position_guide")) {
        if (index == ownIndex_)
            guide->runAction(engine::action::forever(VnActionFactory::createFlicker()));
        else
            disableWidget(guide, {});
    }
    setText(row, "Label_Info", formatText("%s %s", ranking().caption, order.score));
    setPicture(row, "Image_Base", rowBackground(order));

    Widget* honorLabel = gui::findOptional(row, "Label_Holor");
    if (order.honors.empty()) {
        setText(honorLabel, {}, "");
    } else {
        setText(honorLabel, {}, order.honors.front().caption);
        addHonorPictures(row, order);
        // A single caption can simply stand there; from two on, a cycler is given all of them for
        // the same label.
        if (order.honors.size() >= 2 && honorLabel) {
            std::vector<std::string> texts;
            texts.reserve(order.honors.size());
            for (const auto& honor : order.honors)
                texts.push_back(honor.caption);
            labelCyclers_.push_back(VnLabelComposition::create(honorLabel, std::move(texts)));
        }
    }

    Widget* panel = gui::findOptional(row, "Panel_UnitIcon");
    if (!panel)
        return;
    gui::ImageView* icon = VnWidgetFactory::createUnitIcon(order.unitMasterId);
    icon->setSize({kUnitIconSide, kUnitIconSide});
    icon->setPosition({panel->size().width / 2 - 2, panel->size().height / 2});
    icon->setScale(kUnitIconScale);
    panel->addChild(icon);
    // onLongPress reads the unit to open from this tag.
    panel->setTag(order.unitMasterId);
    onTouch(panel, {}, [this](Widget* sender, gui::Event event) { onLongPress(sender, event); });
    // A score of zero or less earns no badge, whatever the rank says.
    if (order.scoreValue() > 0)
        addRankBadge(icon, row, order, ownPanel);
}

// Honour pictures go by the honour's place in the row's list, not by its icon.
void VnBaseRankingTopLayer::addHonorPictures(Widget* row, const Order& order)
{
    // The row has room for three pictures, so a player with five honours shows three; the captions
    // are not cut this way.
    const int count = std::min(static_cast<int>(order.honors.size()), kHonorPictures);
    for (int i = 0; i < count; ++i) {
        auto* picture = engine::make<gui::ImageView>(honorPicture(i + 1));
        picture->setPosition({row->size().width - kHonorRight - kHonorStep * static_cast<float>(i),
                              row->size().height - kHonorDrop * picture->size().height});
        picture->setScale(kHonorScale);
        row->addChild(picture);
    }
}

// On the player's own panel the badge belongs to the row and sits above its top edge. In a list it
// belongs to the icon, so it moves and scales with it.
void VnBaseRankingTopLayer::addRankBadge(Widget* icon, Widget* row, const Order& order, bool ownPanel)
{
    auto* badge = engine::make<gui::ImageView>(rankBadgePicture(order.rank));
    if (ownPanel) {
        // Smaller than the picture, so that it leaves the name readable.
        badge->setPosition({row->size().width / 2, row->size().height + kOwnPanelBadgeRise});
        badge->setScale(kOwnPanelBadgeScale);
        row->addChild(badge);
    } else {
        // The negative x puts the badge to the left of the icon. For an icon 128 wide and a badge
        // 60 wide it is -(128 + 60 + 170) / 2 = -179, in the icon's own units.
        badge->setPosition({-(icon->size().width + badge->size().width + kBadgeGap) / 2, kBadgeY});
        icon->addChild(badge);
    }
}

// Switches between three views on two lists: Own and Top share the ranker list and differ in where
// it is scrolled. The button of the current view is made unusable, so it cannot be chosen twice.
void VnBaseRankingTopLayer::changeRanking(ViewMode mode)
{
    viewMode_ = mode;
    rankerShown_ = mode != ViewMode::Honor;
    setUsable(root_, "Button_RankingNow", mode != ViewMode::Own);
    setUsable(root_, "Button_Top20", mode != ViewMode::Top);
    setUsable(root_, "Button_Honor", mode != ViewMode::Honor);
    if (!rankerList_ || !honorList_)
        return;

    gui::ListView* shown = rankerShown_ ? rankerList_ : honorList_;
    gui::ListView* other = rankerShown_ ? honorList_ : rankerList_;
    setCurrentListView(rankerShown_ ? kRankerListTag : kHonorListTag);
    shown->setPosition({0, 0});
    // Centring needs a listed player and content taller than the list; otherwise the view goes to
    // the top.
    if (mode == ViewMode::Own && ownIndex_ >= 0 && shown->innerSize().height > shown->size().height) {
        const Widget* row = shown->item(0);
        const float step = (row ? row->size().height : 0) + kRowMargin;
        const float count = static_cast<float>(shown->itemCount());
        // Offsets count from the bottom of the content, so the row's distance from the end is
        // used. With 20 rows, a step of 100, a list 700 high and own index 10, the offset is (10 -
        // 20) * 100 + 350 + 50 = -600, which brings that row to the middle.
        shown->jumpTo(
            {shown->offset().x, (static_cast<float>(ownIndex_) - count) * step + shown->size().height / 2 + step / 2});
    } else {
        shown->jumpToTop();
    }
    shown->setVisible(true);
    shown->setTouchEnabled(true);
    // The two lists lie in the same place, so the hidden one must also stop taking touches.
    other->setVisible(false);
    other->setTouchEnabled(false);
    if (VnSlider* bar = slider())
        bar->setEnabled(rankerShown_ ? rankerNeedsSlider_ : honorNeedsSlider_);
}

void VnBaseRankingTopLayer::onSelfRanking(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        changeRanking(ViewMode::Own);
}

void VnBaseRankingTopLayer::onTopRanking(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        changeRanking(ViewMode::Top);
}

void VnBaseRankingTopLayer::onHonorRanking(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        changeRanking(ViewMode::Honor);
}

// Turns the header into that of the reward page and loads the page into the web layer.
// rewardPageOpen_ is set before the web layer is looked up, so the back button restores the header
// even if there is none.
void VnBaseRankingTopLayer::onRewardInfo(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    rewardPageOpen_ = true;
    VnBaseSceneView::setEntryTitle(header_, message("GAME_WORD_RANKING_REWARD"));
    hideWidget(header_, "Button_Reward");
    setTouchable(header_, "Button_Reward", false);
    VnWebSceneLayer* web = getView()->getWebLayer();
    if (!web)
        return;
    if (homeModel())
        web->setListener(this);
    const std::string page =
        VnWebView::createInfoDetailHtml(entity<News>(), News::kRankingTemplate, News::DETAIL_TYPE::RankingReward);
    web->createLocalDocument(News::kRankingTemplate, page, true);
}

// Undoes onRewardInfo: the ranking title and the reward button return, and the page is unloaded.
// The flag is cleared first, so onExit does not unload it a second time.
void VnBaseRankingTopLayer::closeRewardPage()
{
    rewardPageOpen_ = false;
    VnBaseSceneView::setEntryTitle(header_, message("GAME_WORD_RANKING"));
    setTouchable(header_, "Button_Reward", true);
    showWidget(header_, "Button_Reward");
    if (VnWebSceneLayer* web = getView()->getWebLayer()) {
        web->removeListener(this);
        web->unloadURL();
    }
}

// The back key over the web page acts like the back button, but has no widget to pass;
// backButtonEvent therefore checks its sender.
void VnBaseRankingTopLayer::keyBackClickedWebView()
{
    backButtonEvent(nullptr, gui::Event::Ended);
}

// Under the home scene, going back from the reward page returns to the ranking. Under the title
// scene the same press closes the page and also leaves the layer.
void VnBaseRankingTopLayer::backButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    if (rewardPageOpen_) {
        closeRewardPage();
        if (homeModel()) {
            // The screen stays, and hears the back key again.
            setHandlingBackKey(false);
            return;
        }
    }
    // After leaving, the button is switched off so that a second tap cannot leave again.
    leave();
    if (sender)
        sender->setTouchEnabled(false);
}

// Home scene: back to its main screen. Title scene: on to the next ranking step if an event result
// was shown and the event has a score type, otherwise to the news.
void VnBaseRankingTopLayer::leave()
{
    if (homeModel()) {
        openScreen(kVnBaseStatus::Home);
        return;
    }
    VnTitleSceneView* title = titleView();
    if (!title)
        return;
    const VnRankingEntity& rank = ranking();
    if (titleModel()->showsRankingResult && rank.event.scoreType != 0) {
        if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer())
            dialogs->resetUILayer();
        // Switched off before moving on, so that an answer arriving during the change does not
        // rebuild this layer.
        observing_ = false;
        title->goRankingNext();
    } else {
        title->goNews();
    }
}

// Began restarts the measurement from zero and polls until the limit is passed or the touch ends.
// The tag is copied at once, so the later ticks do not need the widget.
void VnBaseRankingTopLayer::onLongPress(Widget* sender, gui::Event event)
{
    if (event == gui::Event::Began && sender) {
        longPressTag_ = sender->tag();
        longPressSeconds_ = 0;
        schedule(kLongPressTimer, kLongPressPoll, [this](float seconds) { updateLongPress(seconds); });
    } else if (event == gui::Event::Ended || event == gui::Event::Cancelled) {
        stopLongPress();
    }
}

// Adds up the elapsed time and acts once, as the timer is stopped before anything opens. Under the
// title scene, or for a unit id of zero or less, the hold ends without effect.
void VnBaseRankingTopLayer::updateLongPress(float seconds)
{
    longPressSeconds_ += seconds;
    if (longPressSeconds_ <= kLongPressSeconds)
        return;
    stopLongPress();
    if (!homeModel() || longPressTag_ <= 0)
        return;
    VnFllowEntity& chosen = selections();
    // The individual unit id is emptied so that an earlier choice does not remain beside the new
    // master id. Both are saved before the detail screen opens.
    chosen.selectDetailUnitId = {};
    chosen.selectDetailUnitMasterId = longPressTag_;
    chosen.save();
    openScreen(kVnBaseStatus::DetailFromRanking);
}

void VnBaseRankingTopLayer::stopLongPress()
{
    unschedule(kLongPressTimer);
}

} // namespace velorn
