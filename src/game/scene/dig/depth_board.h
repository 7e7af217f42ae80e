#pragma once

#include "engine/gui/widget.h"

namespace velorn {

class dig_stage;

/// The sign that marks every fiftieth metre at the side of the shaft. It takes the place of a block.
class DepthBoard {
public:
    void initRemainLabel();
    /// Follows the camera, whose top row is `depth`.
    void updateRemainBoard(dig_stage& stage, float depth);
    /// Moves out of sight, and forgets which mark it showed.
    void park();
    void render() const;

private:
    static constexpr int kNoMark = -1;

    void setRemainLabel(int metres);

    engine::Ref<engine::gui::Widget> widget_;
    int mark_ = kNoMark;
};

} // namespace velorn
