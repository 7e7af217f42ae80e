#pragma once

#include "engine/gui/widget.h"

namespace velorn {

/// A row of dots, one for each page. Its origin is its lower left corner.
class VnPageProgressBar : public engine::gui::Widget {
public:
    static VnPageProgressBar* createWithPageCount(int count);

    /// Lights that dot alone. An index without a dot changes nothing.
    void activeIndex(int index);
    /// -1 until a dot has been lit.
    int currentIndex() const { return activeIndex_; }
    int pageCount() const { return static_cast<int>(dots_.size()); }

private:
    void setupUI(int count);

    int activeIndex_ = -1;
    std::vector<engine::Ref<Widget>> dots_;
};

} // namespace velorn
