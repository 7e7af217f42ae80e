/*
 * Turns a login bonus calendar into a stamp card and clears a bonus once it has been seen.
 * BonusCalendar clamps and wraps the day count, and BonusCard lays out its pages from that while
 * it is being constructed. Stamps are created hidden and remembered in two fields; onEnter() then
 * reveals the earlier ones at once and today's after a short delay. Arrows, page turns and dots
 * meet in changePageView(), which reads the current page from the page view.
 */
#include "game/scene/title/bonus_card.h"

#include "engine/gui/gui.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/widget/vn_page_progress_bar.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::string_view kPages = "PageView_Reward";
constexpr float kStampDelaySeconds = 0.4f;

} // namespace

// Clears the day and rewards of just the bonus named by kind; the other bonus keeps its own.
void markBonusSeen(VnUserEntity& user, LoginBonusKind kind)
{
    LoginBonus& bonus = kind == LoginBonusKind::Daily ? user.loginBonus : user.commemorationBonus;
    bonus.day = 0;
    bonus.rewards.clear();
    user.lbsmId = kind;
}

// A negative day counts as 0. The divisor is one more than the length, so the last day stays
// itself (day 10 of 10 gives 10) and an empty calendar does not divide by zero. days_ is declared
// before dayIndex_, so length() already sees the moved-in days.
BonusCalendar::BonusCalendar(std::vector<LoginBonus> days, int day)
    : days_(std::move(days)), dayIndex_(std::max(day, 0) % (length() + 1))
{
}

const std::vector<Reward>& BonusCalendar::rewardsOf(int day) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Reward> kNone;
    return day >= 1 && day <= length() ? days_[day - 1].rewards : kNone;
}

// The pointer leads into the calendar's own storage, so it must not be kept longer than the
// calendar.
const Reward* BonusCalendar::firstRewardOf(int day) const
{
    const std::vector<Reward>& rewards = rewardsOf(day);
    return rewards.empty() ? nullptr : &rewards.front();
}

std::string BonusCalendar::finalRewardLines() const
{
    std::string lines;
    for (const Reward& reward : rewardsOf(length()))
        lines += VnWidgetFactory::getRewardItemName(reward) + message("GAME_PARAM_INT_RN", reward.num);
    return lines;
}

BonusCard::BonusCard(const BonusCalendar& calendar, int pageCount, std::string_view explanation,
                     std::function<void()> onNext, bool pageDots)
    : dayIndex_(calendar.dayIndex())
{
    if (Widget* panel = gui::loadLayout("title/DAILY_BONUS.qvs")) {
        setSize(panel->size());
        addChild(panel);
    }
    VnSnapTool::snap(this, VnSnapTool::PLACE::Centre);
    setText(this, "Label_Info_Title", explanation);
    onRelease(this, "Button_Next_Frame", std::move(onNext));
    onRelease(this, "Button_Left", [this] { onSelectLeft(); });
    onRelease(this, "Button_Right", [this] { onSelectRight(); });
    setupRewardPageView(calendar, pageCount, pageDots);
}

void BonusCard::onEnter()
{
    startActionStamp();
    auto* pages = dayIndex_ > 0 ? find<gui::PageView>(kPages) : nullptr;
    if (!pages)
        return;
    // Days count from 1 and pages from 0: day 10 is on page 0, day 11 on page 1.
    pages->scrollToPage((dayIndex_ - 1) / kDaysPerPage);
    changePageView();
}

void BonusCard::setupRewardPageView(const BonusCalendar& calendar, int pageCount, bool pageDots)
{
    auto* pages = find<gui::PageView>(kPages);
    if (!pages)
        return;
    // The caller sets the number of pages, so cells past the calendar's last day simply stay
    // without a reward.
    for (int page = 0; page < pageCount; ++page)
        pages->addPage(createPage(calendar, page));

    if (Widget* holder = pageDots ? find("Panel_Page_Control") : nullptr) {
        dots_ = VnPageProgressBar::createWithPageCount(pageCount);
        dots_->setPosition(holder->size().centre() - dots_->size().centre());
        holder->addChild(dots_);
    }
    pages->setTurnListener([this](Widget*, gui::Event) { changePageView(); });
    changePageView();
}

Widget* BonusCard::createPage(const BonusCalendar& calendar, int page)
{
    Widget* sheet = gui::loadLayout("title/DAILY_BONUS_COLUMN.qvs");
    for (int number = 1; number <= kDaysPerPage; ++number) {
        // With ten days a page, cell 3 of page 1 stands for day 13.
        const int day = page * kDaysPerPage + number;
        Widget* cell = gui::findOptional(sheet, formatText("Panel_Item_%02d", number));
        if (!cell)
            continue;
        if (const Reward* reward = calendar.firstRewardOf(day))
            cell->addChild(VnWidgetFactory::createRewardCell(message("GAME_PARAM_THE_FIRST_DAY", day), *reward));

        VnArmature* stamp = day <= calendar.dayIndex() ? VnArmatureManager::createRewardObainArmature() : nullptr;
        if (!stamp)
            continue;
        stamp->setPosition(cell->size().centre());
        // Hidden until startActionStamp() runs. The cell holds the stamp as its child; the fields
        // keep plain pointers to it.
        stamp->setVisible(false);
        cell->addChild(stamp);
        if (day == calendar.dayIndex())
            todaysStamp_ = stamp;
        else
            earlierStamps_.push_back(stamp);
    }
    return sheet;
}

void BonusCard::turnPage(int by)
{
    if (auto* pages = find<gui::PageView>(kPages))
        pages->scrollToPage(pages->currentPage() + by);
}

// Dereferences the page view unchecked, so a caller must first know that it exists. The arrow at
// either end is disabled, which keeps turnPage() in range: with three pages, page 2 has no right
// arrow since 2 + 1 is not below 3.
void BonusCard::changePageView()
{
    const auto& pages = *find<gui::PageView>(kPages);
    if (dots_)
        dots_->activeIndex(pages.currentPage());
    enableWidget(this, "Button_Left", pages.currentPage() > 0);
    enableWidget(this, "Button_Right", pages.currentPage() + 1 < pages.pageCount());
}

void BonusCard::startActionStamp()
{
    for (VnArmature* stamp : earlierStamps_) {
        stamp->setVisible(true);
        stamp->playAnimation("wait");
    }
    if (todaysStamp_)
        scheduleOnce("stamp", kStampDelaySeconds, [this] { onStartActionStamp(); });
}

void BonusCard::onStartActionStamp()
{
    todaysStamp_->setVisible(true);
    todaysStamp_->playAnimation("start");
    playSound(VnSeId::BonusStamp);
}

} // namespace velorn
