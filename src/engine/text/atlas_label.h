#pragma once

#include "engine/text/text_node.h"

namespace engine {

/// One line of text from a picture of equal cells, which hold consecutive characters row by row. A space, which pads a
/// number, needs no cell and leaves its place empty; any other character without a cell is reported as a missing glyph.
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
    int cellCount() const;

    Size cell_;
    char firstCharacter_ = '0';
};

} // namespace engine
