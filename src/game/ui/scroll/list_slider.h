#pragma once

// Keeps a list and the upright slider beside it in step. A VnHubLayer does this for its own lists.

namespace engine {
class Node;
}

namespace engine::gui {
class ScrollPanel;
class Slider;
} // namespace engine::gui

namespace velorn {

class VnSlider;

/// A slider that suits a list of that height, for the caller to place by its centre and to add.
VnSlider* createListSlider(float listHeight);

/// 0 at the top, 100 at the bottom, and 0 for a list with nothing to scroll.
int scrolledPercent(engine::gui::ScrollPanel& list);
/// Glides to where the slider points.
void scrollToSlider(engine::gui::ScrollPanel& list, const engine::gui::Slider& slider);
/// Has each follow the other for as long as both live.
void linkListAndSlider(engine::gui::ScrollPanel& list, engine::gui::Slider& slider);
/// Adds a linked slider at the right of a list. `parent` has the same origin as the list's own.
VnSlider* addSliderBeside(engine::gui::ScrollPanel& list, engine::Node& parent);

} // namespace velorn
