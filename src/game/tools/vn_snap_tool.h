#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
namespace gui {
class Widget;
}
} // namespace engine

namespace velorn {

/// Scales widgets and nodes to the screen, and puts them at a named place of it. Every operation allows none.
class VnSnapTool {
public:
    /// Sums of the flags 1 top, 2 bottom, 4 middle, 8 left and 16 right. The middle may be added to a single edge.
    enum class PLACE {
        Top = 1,
        Bottom = 2,
        Centre = 4,
        Left = 8,
        LeftTop = 9,
        LeftBottom = 10,
        Right = 16,
        RightTop = 17,
        RightBottom = 18,
    };

    static void adjustScreen(engine::Node* node);

    /// Where the lower left corner of the scaled widget belongs; (0, 0) for what is no place.
    static engine::Point fitWithinScreen(const engine::gui::Widget* widget, PLACE place);
    static void deployWithinScreen(engine::gui::Widget* widget, PLACE place);
    /// The same for a node that is positioned by `anchor`.
    static engine::Point fitWithinScreen(const engine::Node* node, PLACE place, engine::Point anchor);
    static void deployWithinScreen(engine::Node* node, PLACE place, engine::Point anchor);

    /// adjustScreen(), then deployWithinScreen(). Answers the widget.
    static engine::gui::Widget* snap(engine::gui::Widget* widget, PLACE place);
};

} // namespace velorn
