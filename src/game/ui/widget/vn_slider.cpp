/*
 * Sizes a slider in its unrotated terms, 290 long by 20 thick, and turns it upright.
 */
#include "game/ui/widget/vn_slider.h"

namespace velorn {

void VnSlider::setup()
{
    setSize({290, 20});
    setRotation(90);
    setPercent(0);
    setBarPicture("BaseLayout/GUI/slider_bar.qvp");
    setThumbPictures("BaseLayout/GUI/slider_bar_button.qvp", "BaseLayout/GUI/slider_bar_button_on.qvp");
}

} // namespace velorn
