#pragma once

#include "game/entity/user/login_bonus.h"
#include "game/ui/widgets.h"

namespace velorn {

class VnArmature;
class VnPageProgressBar;
class VnUserEntity;

/// Keeps the bonus from being shown again, and makes it the one that the next "bonus/read" reports.
void markBonusSeen(VnUserEntity& user, LoginBonusKind kind);

/// A bonus calendar, and how far the player has got in it.
class BonusCalendar {
public:
    BonusCalendar() = default;
    /// `day` counts on past the calendar's end.
    BonusCalendar(std::vector<LoginBonus> days, int day);

    int length() const { return static_cast<int>(days_.size()); }
    /// Today, from 1; 0 when no day has been reached.
    int dayIndex() const { return dayIndex_; }
    /// After the last day the calendar starts over.
    int nextDay() const { return dayIndex_ < length() ? dayIndex_ + 1 : 1; }

    /// Empty, or none, for a day that the calendar lacks.
    const std::vector<Reward>& rewardsOf(int day) const;
    const Reward* firstRewardOf(int day) const;
    /// The last day's rewards, a line each.
    std::string finalRewardLines() const;

private:
    std::vector<LoginBonus> days_;
    int dayIndex_ = 0;
};

/// The stamp card of both login bonuses: pages of ten days, on which today's stamp comes down.
class BonusCard : public Widget {
public:
    static constexpr int kDaysPerPage = 10;

    /// Centred on the screen; it turns to today's page once shown. `onNext` is its one button. `pageDots`: a bar of
    /// dots tells the page.
    BonusCard(const BonusCalendar& calendar, int pageCount, std::string_view explanation, std::function<void()> onNext,
              bool pageDots = false);

protected:
    void onEnter() override;

private:
    void setupRewardPageView(const BonusCalendar& calendar, int pageCount, bool pageDots);
    Widget* createPage(const BonusCalendar& calendar, int page);
    void turnPage(int by);
    void onSelectLeft() { turnPage(-1); }
    void onSelectRight() { turnPage(1); }
    void changePageView();
    void startActionStamp();
    void onStartActionStamp();

    int dayIndex_ = 0;
    VnPageProgressBar* dots_ = nullptr;
    std::vector<VnArmature*> earlierStamps_;
    /// None when today has no cell.
    VnArmature* todaysStamp_ = nullptr;
};

} // namespace velorn
