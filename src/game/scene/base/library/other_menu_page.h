#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// Base of the screens that the other menu leads to, and whose back button leads there again.
class OtherMenuPage : public VnHubLayer {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;

protected:
    /// addHeader() with a line of advice below the title, in "Image_whitebar".
    VnUILayer* addHeaderWithHint(std::string_view titleKey, std::string_view hintKey,
                                 std::string_view contentLayout = {});
};

} // namespace velorn
