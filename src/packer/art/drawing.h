#pragma once

#include "packer/art/art_library.h"

#include <array>
#include <optional>

namespace packer {

/// x, y, width and height, from the top left.
using Box = std::array<double, 4>;

/// The value of each word of a list of expressions such as "w/2 {h - 4}".
std::vector<double> numbersOf(const std::string& text, const Scope& scope);

/// One picture on its way from our short form (docs/content.md, "Art") to plain SVG. Throws SourceError.
class Drawing {
public:
    explicit Drawing(const ArtLibrary& library);

    /// Has each cell without a box of its own take the next place of a grid; 0 columns is a single row.
    void setGrid(double cellWidth, double cellHeight, int columns);
    /// Draws the children of a source element.
    void draw(pugi::xml_node parent, const Scope& scope);
    /// Draws them into a rectangle of their own, which they see as `w` by `h`.
    void drawCell(pugi::xml_node parent, const Scope& scope, const Box& box);

    /// How far the cells reach.
    double cellsWidth() const { return cellsWidth_; }
    double cellsHeight() const { return cellsHeight_; }
    const std::map<std::string, Box>& namedCells() const { return namedCells_; }

    /// The document, showing that rectangle of the drawing.
    std::string svg(const Box& view);

private:
    /// The element that used the part being drawn: a slot draws its children.
    struct Caller {
        pugi::xml_node element;
        const Scope* scope;
        const Caller* outer;
    };
    struct Place {
        pugi::xml_node target;
        const Caller* caller = nullptr;
        int depth = 0;

        Place inside(pugi::xml_node node) const { return {node, caller, depth + 1}; }
    };
    struct Grid {
        double cellWidth;
        double cellHeight;
        int columns;
        int used = 0;
    };
    using Attributes = std::map<std::string, std::string>;

    void drawChildren(pugi::xml_node parent, const Scope& scope, const Place& place);
    void drawElement(pugi::xml_node element, const Scope& scope, const Place& place);
    void drawPart(pugi::xml_node part, pugi::xml_node element, Attributes attributes, const Scope& scope,
                  const Place& place);
    void drawShape(const std::string& kind, pugi::xml_node element, Attributes attributes, const Scope& scope,
                   const Place& place);
    void drawInside(pugi::xml_node shape, pugi::xml_node element, const Scope& scope, const Place& place);
    void drawCell(pugi::xml_node parent, const Scope& scope, const Box& box, const Place& place);
    Box boxOfCell(const Attributes& attributes, const Scope& scope);

    void setAttributes(pugi::xml_node node, const Attributes& attributes, const Scope& scope);
    std::string paint(const std::string& value, const Scope& scope);
    std::string blurFilter(double radius);
    pugi::xml_node addDefinition(const char* kind);

    const ArtLibrary& library_;
    pugi::xml_document document_;
    pugi::xml_node root_;
    pugi::xml_node definitions_;
    int definitionCount_ = 0;
    std::map<std::string, std::string> gradients_;
    std::optional<Grid> grid_;
    double cellsWidth_ = 0;
    double cellsHeight_ = 0;
    std::map<std::string, Box> namedCells_;
};

} // namespace packer
