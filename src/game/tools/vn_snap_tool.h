#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
namespace gui {
class Widget;
}
} // namespace engine

namespace velorn {

/// Scales widgets and nodes to the screen, and puts them at a named place of the visible area. None is allowed
/// everywhere.
class VnSnapTool {
public:
    /// A sum of flags: 1 top, 2 bottom, 4 middle, 8 left, 16 right. A value without a name is no place.
    enum class PLACE {
        Top = 1,
        Bottom = 2,
        Centre = 4,
        TopCentre = 5,
        BottomCentre = 6,
        Left = 8,
        LeftTop = 9,
        LeftBottom = 10,
        LeftMiddle = 12,
        Right = 16,
        RightTop = 17,
        RightBottom = 18,
        RightMiddle = 20,
    };

    static void adjustScreen(engine::Node* node);

    /// For a widget that is positioned by its lower left corner.
    static engine::Point fitWithinScreen(const engine::gui::Widget* widget, PLACE place);
    static void deployWithinScreen(engine::gui::Widget* widget, PLACE place);
    /// adjustScreen(), then deployWithinScreen(). Answers the widget.
    static engine::gui::Widget* snap(engine::gui::Widget* widget, PLACE place);

    static engine::Point fitWithinScreen(const engine::Node* node, PLACE place, engine::Point anchor);
    static void deployWithinScreen(engine::Node* node, PLACE place, engine::Point anchor);

private:
    static engine::Point snapWidgetPositionFitWithinScreen(engine::Size size, PLACE place);
    static engine::Point snapNodePositionFitWithinScreen(engine::Size size, PLACE place, engine::Point anchor);
};

} // namespace velorn
