#pragma once

#include "engine/gui/layout_animation.h"
#include "engine/gui/widget.h"

namespace velorn {

class VnUILayer;
struct tagDigSkill;

/// The banner that shows a unit and its skill before the skill acts. The field stands still meanwhile.
class SkillCutIn {
public:
    static constexpr int kSteps = 90;

    enum class State { None, Shown, Finished };

    /// Replaces a cut-in that is still open.
    void openCutIn(VnUILayer& uiLayer, int masterId, const tagDigSkill& skill);
    /// One step.
    void updateCutIn();
    void closeCutIn();

    State state() const { return state_; }
    /// The skill has run.
    void acknowledge() { state_ = State::None; }

private:
    engine::gui::Widget* layout_ = nullptr;
    engine::Ref<engine::gui::LayoutAnimation> opening_;
    State state_ = State::None;
    int frame_ = 0;
};

} // namespace velorn
