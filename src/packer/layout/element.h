#pragma once

#include "packer/layout/words.h"

namespace packer::layout {

struct Key {
    float time = 0;
    Words words;
};

/// One line of an animation.
struct Movement {
    Where where;
    std::string animation;
    bool loop = false;
    std::string target;
    std::vector<Key> keys;
};

/// A widget or a group, with components, repeats, parameters and styles resolved.
struct Element {
    std::string kind;
    Words words;
    std::vector<Element> children;
    /// Their targets are looked for from this element.
    std::vector<Movement> movements;

    bool isGroup() const { return isOneOf(kind, "row column grid"); }
    bool isBone() const { return kind == "bone"; }
    bool isPanel() const { return isOneOf(kind, "panel scroll list pages"); }
    bool isText() const { return isOneOf(kind, "label field atlas bitmap"); }
};

/// The root of a layout.
Element expand(const Definition& layout, const Library& library);

/// The element that a name or a "parent/child" path leads to, searched for as the engine does.
Element* findElement(Element& from, const std::string& path);

} // namespace packer::layout
