#pragma once

#include "game/ui/widgets.h"

// What the screens with a page view share.

namespace velorn {

/// A page view turns by itself only after a drag of half a page. This follows a touch on a page, so that a flick can
/// turn it too.
class PageFlick {
public:
    /// Takes every event of the touch.
    void follow(const Widget& sender, gui::Event event);

    int moveCount() const { return moves_; }
    float startX() const { return start_; }
    /// Where the latest move went.
    float lastX() const { return last_; }
    /// From the start; negative to the left.
    float distance() const { return last_ - start_; }
    float lastMove() const { return last_ - previous_; }
    /// The longer of the last two moves, since a finger tends to slow down as it lifts.
    float speed() const;

    /// Where a movement leads: 1 to the next page, -1 to the previous, 0 when it is too short, or when the touch has
    /// gone `reach` or further.
    int pagesFor(float movement, float reach) const;

private:
    float start_ = 0;
    float older_ = 0;
    float previous_ = 0;
    float last_ = 0;
    int moves_ = 0;
};

/// Replaces what is in `holder` by a centred row of dots, of which that of the current page is lit.
void showPageDots(Widget* holder, int pageCount, int currentPage);

} // namespace velorn
