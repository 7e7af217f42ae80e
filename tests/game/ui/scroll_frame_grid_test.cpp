/*
 * Fills a scroll grid with small items and checks the two directions of its layout: from an item's
 * index to its position, and from a point back to an index. Cells run left to right and then
 * downwards, while y grows upwards.
 */
#include "driver/stage_test.h"
#include "game/ui/scroll/vn_scroll_frame_content.h"

namespace velorn {
namespace {

using engine::Point;
using engine::Size;
using ScrollFrameGrid = test::StageTest;

VnScrollFrameContent& gridOf(Size content, Size cell, int items)
{
    auto* grid = engine::make<VnScrollFrameContent>(content);
    grid->gridSize = cell;
    for (int i = 0; i < items; ++i) {
        auto* item = VnScrollFrameItem::create();
        item->setSize({10, 10});
        grid->addItem(item, true);
    }
    return *grid;
}

TEST_F(ScrollFrameGrid, ItemsFillTheWholeCellsInReadingOrder)
{
    VnScrollFrameContent& grid = gridOf({100, 320}, {32, 32}, 10);
    // Three whole cells across: the fifth item is in the second column of the second row.
    EXPECT_EQ(grid.items().at(4)->position(), (Point{32 + 11, 320 - 32 - 21}));
    EXPECT_EQ(grid.getContentSizeFromItemsVertical().height, 4 * 32);
    grid.addItem(nullptr, true);
    EXPECT_EQ(grid.items().size(), 10);

    const struct {
        Point point;
        // Three cells end at 96, so 97 hits none. For {70, 200} the column is 2 and the row 120 /
        // 32 = 3, giving 3 * 3 + 2 = 11: a cell has an index even without an item.
        int index;
    } kPoints[] = {{{5, 315}, 0}, {{40, 280}, 4}, {{97, 315}, -1}, {{70, 200}, 11}, {{-5, 280}, -1}};
    for (const auto& [point, index] : kPoints)
        EXPECT_EQ(grid.getItemIndexAtPoint(point), index) << point.x << ", " << point.y;
}

TEST_F(ScrollFrameGrid, ACellThatIsAShareOfTheWidthFitsThatManyTimes)
{
    // 114 / (114 / 7) comes out just below 7 in single precision.
    const float width = 114;
    // Rounded down to six columns, the seventh item would start a second row and the height would
    // be 40.
    VnScrollFrameContent& grid = gridOf({width, 100}, {width / 7, 20}, 7);
    EXPECT_EQ(grid.getItemIndexAtPoint({width - 1, 95}), 6);
    EXPECT_EQ(grid.getContentSizeFromItemsVertical().height, 20);
}

} // namespace
} // namespace velorn
