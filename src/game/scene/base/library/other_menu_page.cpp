/*
 * Sends the back button's release to the other menu and lays the hint bar out from the header
 * panel's own position.
 */
#include "game/scene/base/library/other_menu_page.h"

#include "game/platform/vn_device.h"
#include "game/tools/messages.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

void OtherMenuPage::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::OtherMenu);
}

VnUILayer* OtherMenuPage::addHeaderWithHint(std::string_view titleKey, std::string_view hintKey,
                                            std::string_view contentLayout)
{
    constexpr float kHintHeight = 36;
    VnUILayer* root = addHeader("BaseLayout/helpEntryPanel.qvs", message(titleKey), contentLayout);
    const Widget* header = gui::find(root, "entryPanel");
    // The bar is centred in the fixed design width, 36 below the header: a header at y 900 puts it
    // at 864. If either widget is absent, the layout's placement stands.
    if (Widget* bar = gui::find(root, "Image_whitebar"); bar && header)
        bar->setPosition({VnDevice::FIXED_WIDTH / 2, header->position().y - kHintHeight});
    setText(root, "hintLabel", message(hintKey));
    return root;
}

} // namespace velorn
