#pragma once

#include "packer/layout/element.h"

namespace packer::layout {

/// A pair along x and y.
using Pair = std::array<float, 2>;

/// A widget with its place worked out.
struct Box {
    Element* element = nullptr;
    Pair size{};
    /// Whether the source fixes the width and the height, instead of leaving them to the picture or the text.
    std::array<bool, 2> sized{};
    Pair anchor{};
    /// Of the anchor, from the parent's origin.
    Pair position{};
    std::vector<Box> children;
};

inline constexpr float kDefaultFontSize = 26;

/// Places the tree below `root` and dissolves its groups. The boxes point into the tree.
Box place(Element& root, const LayoutResources& resources);

/// The size of the picture that the word `key` names.
PictureSize sizeOfPicture(const Words& words, const std::string& key, const LayoutResources& resources);

/// The text that the word `key` stands for: a message or a literal.
std::string textOf(const Words& words, const std::string& key, const LayoutResources& resources);

} // namespace packer::layout
