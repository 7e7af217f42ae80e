#pragma once

#include "engine/render/textured_node.h"

#include <string>
#include <string_view>

namespace engine {

/// What the three kinds of label share: a UTF-8 text, anchored at its centre, whose size is right as soon as it is set.
class TextNode : public TexturedNode {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text)
    {
        if (text == text_)
            return;
        text_ = text;
        layOut();
    }

protected:
    /// Places the characters and sets the size.
    virtual void layOut() = 0;

private:
    std::string text_;
};

} // namespace engine
