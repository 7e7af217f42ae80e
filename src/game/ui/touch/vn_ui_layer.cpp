/*
 * Creates GUI roots inside a parent node and fills them with loaded layouts.
 */
#include "game/ui/touch/vn_ui_layer.h"

#include "engine/gui/layout_reader.h"

namespace velorn {

VnUILayer* VnUILayer::createIn(engine::Node& parent, int z)
{
    VnUILayer* root = create();
    parent.addChild(root, z);
    // Must follow addChild, because the priority is read from the ancestors.
    root->addTouchPriorityFromParent();
    return root;
}

engine::gui::Widget* VnUILayer::addLayout(std::string_view file)
{
    engine::gui::Widget* layout = engine::gui::loadLayout(file);
    addWidget(layout);
    return layout;
}

} // namespace velorn
