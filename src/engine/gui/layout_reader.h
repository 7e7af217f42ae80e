#pragma once

#include <string_view>

namespace engine {
class Value;
}

namespace engine::gui {

class Widget;

/// Makes the widget tree of a layout file, and its animations findable (see LayoutAnimation). Reports a miss and
/// answers none when the file is absent or damaged.
Widget* loadLayout(std::string_view file);

/// The same for a layout that is already in memory.
Widget* buildLayout(std::string_view file, const Value& layout);

} // namespace engine::gui
