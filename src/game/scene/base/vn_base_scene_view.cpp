#include "game/scene/base/vn_base_scene_view.h"

#include "game/platform/vn_device.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

VnUILayer* VnBaseSceneView::createBaseHeader(std::string_view layout, std::string_view title, gui::Listener onBack,
                                             std::string_view contentLayout)
{
    VnUILayer* root = VnUILayer::create();
    Widget* header = root->addLayout(layout);
    if (!header)
        return nullptr;
    if (!contentLayout.empty())
        root->addLayout(contentLayout);
    root->setY(VnHubLayer::kShortcutBarHeight * VnDevice::getScreenScaleWidthFit());
    root->addTouchPriorityFromParent();

    setEntryTitle(root, title);
    if (Widget* back = header->findOptional("backButton"); back && onBack)
        back->setTouchListener(std::move(onBack));
    return root;
}

void VnBaseSceneView::setEntryTitle(VnUILayer* header, std::string_view title)
{
    setText(header, "contentLabel", title);
}

} // namespace velorn
