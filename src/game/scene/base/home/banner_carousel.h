#pragma once

#include "game/entity/home/vn_banner_entity.h"
#include "game/scene/base/home/touch_trail.h"
#include "game/ui/widgets.h"

namespace velorn {

/// The home screen's ring of banners, which moves on by itself and under a finger. It draws nothing: it moves the pages
/// that it has put into the panel, while it is on stage. Without banners it stands still and ignores touches.
class BannerCarousel : public engine::Node {
public:
    using Banner = VnBannerEntity::Banner;

    /// Answers whether the ring is to move on by itself again, as it does after a banner that leads nowhere for now.
    using TapHandler = std::function<bool(const Banner&)>;

    /// Starts a wait on the loading overlay, and gives what ends it.
    using WaitCounter = std::function<std::function<void()>()>;

    /// The pictures that are not downloaded yet come in later, while `countWait` blocks the screen. The page dots are
    /// centred on `dotBase`, which may be none.
    BannerCarousel(Widget& panel, Widget* dotBase, std::vector<Banner> banners, TapHandler onTap,
                   const WaitCounter& countWait);

    int currentPage() const { return currentPage_; }

protected:
    void onEnter() override;
    /// The snap to the nearest page.
    void update(float seconds) override;

private:
    int pageCount() const { return static_cast<int>(banners_.size()); }
    void addPage();
    /// All of the pictures in one go, so that a list of many costs one transfer's time and one thread.
    void fetchPictures(const WaitCounter& countWait);
    void addDots(Widget& base);
    void scrollTo(float offset);
    void settle();
    void refreshPageMenuButton();
    void startBannerMove();
    void touchEvent(gui::Event event);

    Widget& panel_;
    std::vector<Banner> banners_;
    TapHandler onTap_;
    std::vector<Widget*> pages_;
    std::vector<Widget*> dots_;
    TouchTrail trail_;
    int currentPage_ = 0;
    /// How far the ring has moved to the left.
    float offset_ = 0;
    float snapTarget_ = 0;
};

} // namespace velorn
