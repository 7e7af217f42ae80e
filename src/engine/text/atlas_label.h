#pragma once

#include "engine/text/text_node.h"

namespace engine {

/// One line of text from a picture of equal cells, which hold consecutive characters row by row. A character that has
/// no cell, such as the space that pads a number, leaves its place empty.
class AtlasLabel : public TextNode {
public:
    AtlasLabel() = default;
    AtlasLabel(std::string_view text, std::string_view pictureFile, Size cell, char firstCharacter);

    void setAtlas(Texture* texture, Size cell, char firstCharacter);
    Size cell() const { return cell_; }
    char firstCharacter() const { return firstCharacter_; }

    void draw() override;

protected:
    void layOut() override;

private:
    Size cell_;
    char firstCharacter_ = '0';
};

} // namespace engine
