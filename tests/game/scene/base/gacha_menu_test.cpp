// The gacha menu's ring, its picture check and its draw counts.

#include "driver/temporary_directory.h"
#include "engine/gui/widget.h"
#include "game/scene/base/gacha/vn_base_pub_layer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velorn {
namespace {

using Layout = VnBasePubLayer::GachaLayout;
using PayType = VnGachaEntity::PayType;

// A gacha layout over bare widgets. The layout is declared last and so destroyed first, while the
// entities and widgets handed to its init still exist.
struct Ring {
    explicit Ring(int count)
    {
        // Ids start at 1 but slot tags are indices from 0, so tag 0 shows the gacha with id 1.
        for (int index = 0; index < count; ++index)
            gachas.gachas.push_back({.id = index + 1, .gachaGroupId = index + 1});
        model->setPosition({Layout::kCentre, 28});
        layout.init(gachas, masters, *model, *panel, count);
    }

    std::vector<int> tags() const
    {
        std::vector<int> tags;
        tags.reserve(layout.slots.size());
        for (const Widget* slot : layout.slots)
            tags.push_back(slot->tag());
        return tags;
    }

    /// The gachas from left to right.
    std::vector<int> order() const
    {
        std::vector<const Widget*> slots(layout.slots.begin(), layout.slots.end());
        std::ranges::sort(slots, {}, [](const Widget* slot) { return slot->position().x; });
        std::vector<int> tags;
        tags.reserve(slots.size());
        for (const Widget* slot : slots)
            tags.push_back(slot->tag());
        return tags;
    }

    VnGachaEntity gachas;
    VnGachaMasterEntity masters;
    engine::Ref<Widget> model{engine::make<Widget>()};
    engine::Ref<Widget> panel{engine::make<Widget>()};
    Layout layout;
};

TEST(GachaMenu, TheFiveSlotsShowTheGachasAroundTheFirst)
{
    // The slots hold the offsets 0, 1, 2, -2 and -1 from the first gacha, modulo the count. With 6
    // gachas, -2 and -1 become 4 and 5; with 2 they become 0 and 1, so gachas repeat.
    const struct {
        int count;
        std::vector<int> tags;
    } cases[] = {
        {1, {0, 0, 0, 0, 0}}, {2, {0, 1, 0, 0, 1}}, {3, {0, 1, 2, 1, 2}}, {4, {0, 1, 2, 2, 3}}, {6, {0, 1, 2, 4, 5}},
    };
    for (const auto& [count, tags] : cases) {
        Ring ring(count);
        EXPECT_EQ(ring.tags(), tags) << count;
        EXPECT_EQ(ring.panel->childWidgets().size(), 5u) << count;
    }
}

TEST(GachaMenu, TheRingWrapsAndKeepsItsOrder)
{
    // Covers fewer gachas than the five slots, where some show twice, and more, where some are
    // hidden.
    for (const int count : {2, 4, 6, 7}) {
        Ring ring(count);
        for (int moves = 1; moves <= 2 * count; ++moves) {
            // One spacing to the left brings the next gacha exactly to the middle. Two full turns
            // are made, so with 6 gachas the seventh move shows tag 1 again.
            ring.layout.moveButtons(-ring.layout.spacing, false);
            const Widget* middle = ring.layout.getNearButtonFromPos(Layout::kCentre);
            EXPECT_EQ(middle->position().x, Layout::kCentre) << count << " " << moves;
            EXPECT_EQ(middle->tag(), moves % count) << count << " " << moves;
            // Each neighbour shows the next gacha.
            const std::vector<int> order = ring.order();
            for (std::size_t i = 1; i < order.size(); ++i)
                EXPECT_EQ(order[i], (order[i - 1] + 1) % count) << count << " " << moves;
        }
        // A slot that leaves on one side must return on the other. Without that, 14 moves with 7
        // gachas would carry it 14 spacings away.
        for (const Widget* slot : ring.layout.slots) {
            EXPECT_GE(slot->position().x, -ring.layout.spacing);
            EXPECT_LE(slot->position().x, 4 * ring.layout.spacing);
        }
    }
}

TEST(GachaMenu, AMoveIsShorterThanASpacingAndAGlideEndsInTheMiddle)
{
    Ring ring(6);
    const float before = ring.layout.slots[0]->position().x;
    ring.layout.moveButtons(1000, false);
    // However far the drag, a move to the right is cut to one less than a spacing.
    EXPECT_EQ(ring.layout.slots[0]->position().x, before + ring.layout.spacing - 1);

    // Pulls the ring off centre, so the glide has a distance to cover. The button is chosen by the
    // snap before the first glide step.
    ring.layout.moveButtons(-150, false);
    ring.layout.snapToNearestButton();
    ring.layout.gliding = true;
    int frames = 0;
    // Glide clears the flag itself on arrival; the cap of 200 keeps a glide that never arrives
    // from hanging the test.
    for (; ring.layout.gliding && frames < 200; ++frames)
        ring.layout.glide();
    EXPECT_EQ(ring.layout.current->position().x, Layout::kCentre);
    // The speed has not dropped below 5 by the end, so the glide cannot stall short of the middle,
    // yet it must still land exactly on it.
    EXPECT_GE(ring.layout.glideSpeed, 5);
    EXPECT_LT(frames, 60);

    // Released in the middle, it ends at once.
    ring.layout.gliding = true;
    ring.layout.glide();
    EXPECT_FALSE(ring.layout.gliding);
    EXPECT_FLOAT_EQ(ring.layout.current->scaleX(), 1.3f);
}

TEST(GachaMenu, OnlyACompletePictureCountsAsOne)
{
    const test::TemporaryDirectory folder;
    // A picture counts when it starts with FF D8, has an FF DA further on and ends with FF D9. The
    // third case lacks FF DA, and the PNG one has both later markers but the wrong start. The
    // filler is dots because a hex digit after an escape would become part of it.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"\xFF\xD8\xFF\xE0..\xFF\xDA....\xFF\xD9", true},
        // Cut off before its end.
        {"\xFF\xD8\xFF\xE0..\xFF\xDA....", false},
        {"\xFF\xD8\xFF\xE0....\xFF\xD9", false},
        // A fill byte before a marker still lets the marker count.
        {"\xFF\xD8\xFF\xFF\xDA..\xFF\xFF\xD9", true},
        {"\x89PNG\xFF\xDA\xFF\xD9", false},
        {"\xFF", false},
        {"", false},
    };
    int index = 0;
    for (const auto& [bytes, valid] : cases) {
        const std::string path = folder.write("picture_" + std::to_string(index++), bytes);
        EXPECT_EQ(VnBasePubLayer::isValidJpeg(path), valid) << index;
    }
    // A file that cannot be opened is simply not valid.
    EXPECT_FALSE(VnBasePubLayer::isValidJpeg(folder.path() + "/absent.jpg"));
}

TEST(GachaMenu, DrawCountsNeverDivideByZero)
{
    // The count is the balance divided by the price, rounded down and capped at 10: 4600 points at
    // 200 would be 23 but give 10, and 799 give 3. A price of 0 gives 0, as does a ticket whatever
    // the balances.
    const struct {
        PayType payType;
        int points;
        int coins;
        int price;
        int count;
    } cases[] = {
        {PayType::GachaPoint, 23 * 200, 0, 200, 10}, {PayType::GachaPoint, 3 * 200 + 199, 0, 200, 3},
        {PayType::OmbryCoin, 0, 500, 5, 10},         {PayType::OmbryCoin, 0, 49, 5, 9},
        {PayType::OmbryCoin, 0, 500, 0, 0},          {PayType::GachaPoint, 1000, 0, 0, 0},
        {PayType::Ticket, 1000, 1000, 5, 0},
    };
    for (const auto& [payType, points, coins, price, count] : cases)
        EXPECT_EQ(VnBasePubLayer::multiDrawCount(payType, points, coins, price), count) << points << " " << price;

    VnBasePubLayer::GroupMaster master;
    // The text is an item id and its cost. Without the comma neither part is used, so 15001 alone
    // gives two zeros rather than an item that costs nothing.
    for (const auto& [items, cost] : std::initializer_list<std::pair<std::string, std::pair<int, int>>>{
             {"15001,5", {15001, 5}}, {"15001", {0, 0}}, {"", {0, 0}}, {"15001,0", {15001, 0}}}) {
        master.items = items;
        EXPECT_EQ(VnBasePubLayer::itemCostOf(master), cost) << items;
    }
    EXPECT_EQ(VnBasePubLayer::timesOf(15, 0), 0);
    EXPECT_EQ(VnBasePubLayer::timesOf(15, 5), 3);
}

} // namespace
} // namespace velorn
