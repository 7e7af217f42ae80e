/*
 * Turns the picture and font elements of the art sources into image files in the pack.
 * expandPictures() gathers all sources into one library, then makes a PictureMaker for each
 * repetition of each element; it settles the path, draws, adds a table of positions where one is
 * needed and returns the SVG. packArt() then has each SVG rasterised. A SourceError is added to
 * the pack's errors, and work goes on with the next element or picture.
 */
#include "packer/art/pictures.h"

#include "packer/art/drawing.h"
#include "packer/art/lettering.h"
#include "packer/art/raster.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

constexpr double kLargestSide = 4096;
constexpr double kFontSheetWidth = 1024;
constexpr double kLineHeightPerSize = 1.25;

/// The name's extension when it is that of a picture, else empty.
std::string extensionOf(const std::string& name)
{
    for (const char* extension : {".qvp", ".qvj", ".png", ".jpg"})
        if (name.ends_with(extension))
            return extension;
    return {};
}

// The loop ends at 127, which still fits a signed char.
std::string printableAscii()
{
    std::string characters;
    for (char c = ' '; c <= '~'; ++c)
        characters += c;
    return characters;
}

/// Makes one repetition of a picture or font element.
class PictureMaker {
public:
    // `scope_` is a new scope inside the one of this repetition, so the variables set while
    // drawing do not reach the next one. The given scope and library must outlive the maker.
    PictureMaker(Pack& pack, const ArtLibrary& library, pugi::xml_node element, const Scope& scope)
        : pack_(pack), element_(element), scope_(&scope), drawing_(library), origin_(library.originOf(element))
    {
        const std::string name = interpolate(element.attribute("name").value(), scope);
        const std::string folder = element.parent().attribute("dir").value();
        if (name.empty())
            throw std::runtime_error("the name is missing");
        // In folder "ui", "button" becomes "ui/button.qvp", while "/button" ignores the folder and
        // becomes "button.qvp". A dot is not enough to count as an extension: "icon.big" becomes
        // "icon.big.qvp".
        path_ = name.starts_with('/') ? name.substr(1) : folder.empty() ? name : folder + "/" + name;
        if (extensionOf(path_).empty())
            path_ += ".qvp";
    }

    // The numbers are read before `w` and `h` are set, so they cannot refer to this picture's own.
    // The grid and both variables must be in place before draw().
    Picture makePicture()
    {
        const auto size = numbers("size", 2);
        const auto cell = numbers("cell", 2);
        const auto view = numbers("view", 4);
        if (!cell.empty())
            drawing_.setGrid(cell[0], cell[1], static_cast<int>(number("columns", 0)));
        // The last two numbers are the width and height in all three cases: a view of "10 20 300
        // 200" makes w 300 and h 200, whatever the size is.
        if (const auto& extent = !view.empty() ? view : !size.empty() ? size : cell; !extent.empty()) {
            scope_.set("w", extent[extent.size() - 2]);
            scope_.set("h", extent.back());
        }
        drawing_.draw(element_, scope_);

        if (!drawing_.namedCells().empty()) {
            nlohmann::json frames;
            for (const auto& [name, box] : drawing_.namedCells())
                frames[name] = std::vector<int>(box.begin(), box.end());
            addTable(".qvl", {{"frames", frames}});
        }
        // Without a size the picture is as large as its cells reach, known only after drawing. A
        // view does not change the size, only the part that is shown.
        const double width = size.empty() ? drawing_.cellsWidth() : size[0];
        const double height = size.empty() ? drawing_.cellsHeight() : size[1];
        return finish(width, height, view.empty() ? Box{0, 0, width, height} : Box{view[0], view[1], view[2], view[3]});
    }

    /// The element's children draw each glyph, as `ch`, in a cell that leaves `pad` all round it.
    Picture makeFont()
    {
        const double size = number("size", 28);
        // Whole numbers for padding and line height, as for the widths below, keep the cells on
        // whole pixels, so the int conversion for the table loses nothing.
        const double pad = std::ceil(number("pad", 4));
        const double lineHeight = std::ceil(size * kLineHeightPerSize);
        scope_.set("size", size);

        nlohmann::json glyphs;
        Box box = {0, 0, 0, lineHeight + 2 * pad};
        for (const std::string& character : splitCharacters(printableAscii() + element_.attribute("more").value())) {
            const double advance = letter(character, size).width;
            // Moves past the previous cell; the box starts with width 0, so the first one stays at
            // the left edge.
            box[0] += box[2];
            box[2] = std::ceil(advance) + 2 * pad;
            // Begins a new row when the cell would cross the edge: after a cell at 990 that is 20
            // wide, one of 25 would end at 1035, so it goes to x = 0 one row down.
            if (box[0] + box[2] > kFontSheetWidth)
                box = {0, box[1] + box[3], box[2], box[3]};
            scope_.set("ch", character);
            drawing_.drawCell(element_, scope_, box);

            // An entry is x, y, width, height, the two offsets that undo the padding, and the
            // advance. Spacing changes the advance but not the cell.
            std::vector<int> glyph(box.begin(), box.end());
            for (const double metric : {-pad, -pad, std::round(advance + number("spacing", 0))})
                glyph.push_back(static_cast<int>(metric));
            // A character that `more` repeats gets another cell, and the table keeps the last.
            glyphs[character] = glyph;
        }
        addTable(".qvn", {{"line_height", static_cast<int>(lineHeight)}, {"glyphs", glyphs}});
        return finish(drawing_.cellsWidth(), drawing_.cellsHeight(),
                      {0, 0, drawing_.cellsWidth(), drawing_.cellsHeight()});
    }

private:
    /// Empty when the attribute is absent.
    std::vector<double> numbers(const char* attribute, std::size_t count) const
    {
        const std::vector<double> values = numbersOf(element_.attribute(attribute).value(), scope_);
        if (!values.empty() && values.size() != count)
            throw std::runtime_error(std::string(attribute) + " takes " + std::to_string(count) + " numbers");
        return values;
    }

    double number(const char* attribute, double otherwise) const
    {
        const std::vector<double> values = numbers(attribute, 1);
        return values.empty() ? otherwise : values[0];
    }

    /// Adds the file that tells the engine what is where in this picture.
    void addTable(const std::string& extension, nlohmann::json table)
    {
        // Only the file name, without its folder. For a path without a slash, npos + 1 is 0 and
        // the whole path is kept.
        table["picture"] = path_.substr(path_.rfind('/') + 1);
        // The constructor made sure of an extension, so there is a dot to cut at: "ui/a.qvp" gives
        // "ui/a.qvl".
        pack_.add(path_.substr(0, path_.rfind('.')) + extension, table.dump(), origin_);
    }

    Picture finish(double width, double height, const Box& view)
    {
        // Also catches a picture with neither size nor cells, whose sides are 0. Rounding up
        // afterwards cannot pass the limit, which is a whole number.
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
            throw std::runtime_error("a picture needs a size from 1 to " + fromNumber(kLargestSide));
        return {path_, origin_, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)),
                drawing_.svg(view)};
    }

    Pack& pack_;
    pugi::xml_node element_;
    Scope scope_;
    Drawing drawing_;
    Origin origin_;
    std::string path_;
};

} // namespace

std::vector<Picture> expandPictures(Pack& pack)
{
    ArtLibrary library;
    pack.forEachSource("art", ".svg", [&](const Source& source) { library.add(source); });

    std::vector<Picture> pictures;
    for (const pugi::xml_node root : library.roots()) {
        for (const pugi::xml_node element : root) {
            const std::string_view kind = element.name();
            if (kind != "picture" && kind != "font")
                continue;
            // One try for all repetitions: a failure ends this element, but the pictures it has
            // already made stay in the list.
            try {
                library.repeat(element, library.variables(), [&](const Scope& scope) {
                    PictureMaker maker(pack, library, element, scope);
                    pictures.push_back(kind == "font" ? maker.makeFont() : maker.makePicture());
                });
            } catch (const SourceError& error) {
                // Repetitions and shared parts can fail with the same message, which is listed
                // once.
                if (std::ranges::find(pack.errors, error.what()) == pack.errors.end())
                    pack.errors.emplace_back(error.what());
            }
        }
    }
    return pictures;
}

void packArt(Pack& pack)
{
    for (Picture& picture : expandPictures(pack)) {
        const std::string extension = extensionOf(picture.path);
        const auto format = extension == ".qvj" || extension == ".jpg" ? ImageFormat::Jpeg : ImageFormat::Png;
        const int width = picture.width;
        const int height = picture.height;
        // Holds everything that varies in the call to rasterise(): format, size and drawing. It
        // must be built before the next line moves the SVG away.
        const std::string recipe = extension + std::to_string(width) + 'x' + std::to_string(height) + picture.svg;
        const PlacedSvg layer{std::move(picture.svg), 0, 0, static_cast<double>(width), static_cast<double>(height)};
        try {
            // The task copies what it uses, so it does not depend on `picture` or this loop.
            pack.addCostly(
                picture.path, recipe, [=] { return rasterise(width, height, {layer}, format); }, picture.origin);
        } catch (const SourceError& error) {
            pack.errors.emplace_back(error.what());
        }
        // Recorded even when adding the file failed.
        pack.pictures[picture.path] = {width, height};
    }
}

} // namespace packer
