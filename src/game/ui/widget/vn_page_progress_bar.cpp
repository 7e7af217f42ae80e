/*
 * Builds a row of untouchable buttons, one for each page, and marks the current page by making its
 * button the only one that is not bright.
 */
#include "game/ui/widget/vn_page_progress_bar.h"

#include "engine/gui/button.h"

namespace velorn {

VnPageProgressBar* VnPageProgressBar::createWithPageCount(int count)
{
    auto* bar = engine::make<VnPageProgressBar>();
    bar->setupUI(count);
    return bar;
}

void VnPageProgressBar::setupUI(int count)
{
    constexpr engine::Size kCell{46, 32};
    // Three pages give a bar 138 wide and 32 high, with the dots centred at x 23, 69 and 115.
    setSize({static_cast<float>(count) * kCell.width, kCell.height});
    for (int page = 0; page < count; ++page) {
        auto* dot = engine::make<engine::gui::Button>();
        dot->setPictures("BaseLayout/GUI/slider_bar_button.qvp", {}, "BaseLayout/GUI/slider_bar_button_on.qvp");
        dot->setTouchEnabled(false);
        dot->setPosition(kCell.centre() + engine::Point{static_cast<float>(page) * kCell.width, 0});
        addChild(dot);
        dots_.emplace_back(dot);
    }
}

void VnPageProgressBar::activeIndex(int index)
{
    // Since -1 is refused too, a lit dot can be moved but not put out again.
    if (index == activeIndex_ || index < 0 || index >= pageCount())
        return;
    activeIndex_ = index;
    // The lit picture is the one that a button shows while it is not bright.
    for (int page = 0; const auto& dot : dots_)
        dot->setBright(page++ != index);
}

} // namespace velorn
