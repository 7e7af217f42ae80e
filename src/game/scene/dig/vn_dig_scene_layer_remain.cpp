/*
 * Prepares a centred board in onEnter, which has to run before openRemain, because openRemain
 * writes the distance into that board, plays "open" on the layout and makes the layer visible.
 */
#include "game/scene/dig/vn_dig_scene_layer_remain.h"

#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr std::string_view kLayout = "dig_layout/dig_depth_message.qvs";

} // namespace

void VnDigSceneLayer_remain::onEnter()
{
    VnUILayer* root = VnUILayer::createIn(*this);
    root->setTouchEnabled(false);
    board_ = VnSnapTool::snap(root->addLayout(kLayout), VnSnapTool::PLACE::Centre);
}

void VnDigSceneLayer_remain::openRemain(int metres)
{
    setNumber(board_, "LABEL_NUM", metres);
    player_.play(kLayout, "open");
    setVisible(true);
}

} // namespace velorn
