// Placing decluttered labels: the nearest label (the last drawn) takes its
// place first, a label meeting a kept one or a reserved box is left out, and
// what is kept never overlaps, on a field of 64-bit rows.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "render/declutter.h"

namespace {

bool meet(const PixelBox &a, const PixelBox &b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The part of a box on a width x height pixmap; false when none is.
bool on_pixmap(const PixelBox &b, int width, int height, PixelBox &out)
{
    out = {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width - 1), std::min(b.y1, height - 1)};
    return out.x0 <= out.x1 && out.y0 <= out.y1;
}

std::vector<char> place(const std::vector<PixelBox> &boxes, const std::vector<PixelBox> &reservedBoxes = {},
                        int width = 200, int height = 100)
{
    ReservedBoxes reserved{};
    for (const PixelBox &b : reservedBoxes)
        reserve_box(reserved, b);
    LabelField field{};
    label_field_reset(field, width, height);
    std::vector<char> kept;
    place_labels(boxes.data(), boxes.size(), reserved, field, kept);
    return kept;
}

struct Case {
    std::string name;
    std::vector<PixelBox> boxes;  // in drawing order: farthest first
    std::vector<PixelBox> reserved;
    std::vector<char> kept;
};

TEST(Declutter, PlacesEachLabelAsTheTableSays)
{
    const PixelBox a{10, 10, 60, 20};
    const std::vector<Case> cases = {
        {"apart: both", {a, {70, 10, 120, 20}}, {}, {1, 1}},
        {"overlapping: the nearer wins", {a, {50, 15, 100, 25}}, {}, {0, 1}},
        {"sharing one pixel column is overlapping", {a, {60, 10, 90, 20}}, {}, {0, 1}},
        {"side by side, no pixel shared", {a, {61, 10, 90, 20}}, {}, {1, 1}},
        {"one above the other, touching rows", {a, {10, 20, 60, 30}}, {}, {0, 1}},
        // The middle one loses to the nearest and so does not keep the
        // farthest away: only kept labels take room.
        {"a chain: far and near kept", {{0, 0, 40, 9}, {30, 0, 70, 9}, {60, 0, 100, 9}}, {}, {1, 0, 1}},
        {"the nearest loses to a reserved box", {a, {100, 50, 150, 60}}, {{140, 40, 199, 99}}, {1, 0}},
        {"a reserved box frees the farther one", {a, {50, 15, 100, 25}}, {{90, 0, 95, 99}}, {1, 0}},
        // Pixels off the pixmap are nobody's: two labels that meet only
        // there both show whole on it.
        {"meeting only left of the pixmap", {{-40, 10, -5, 20}, {-30, 15, 5, 25}}, {}, {1, 1}},
        {"meeting only below the pixmap", {{10, 95, 50, 120}, {20, 101, 60, 130}}, {}, {1, 1}},
        {"reaching onto the pixmap from below", {{10, 95, 50, 120}, {20, 99, 60, 130}}, {}, {0, 1}},
        {"wholly off the pixmap", {{300, 10, 350, 20}, {300, 10, 350, 20}}, {}, {1, 1}},
        // Across the 64-bit words of a row.
        {"ends at pixel 63, next starts at 64", {{20, 5, 63, 9}, {64, 5, 140, 9}}, {}, {1, 1}},
        {"ends at pixel 64, next starts there", {{20, 5, 64, 9}, {64, 5, 140, 9}}, {}, {0, 1}},
        {"one pixel inside the third word", {{150, 5, 150, 5}, {0, 0, 199, 99}}, {}, {0, 1}},
        {"no labels", {}, {{0, 0, 199, 99}}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(place(c.boxes, c.reserved), c.kept) << c.name;
}

TEST(Declutter, ReservedBoxesBeyondTheCapacityAreDropped)
{
    ReservedBoxes reserved{};
    for (int i = 0; i < kMaxReservedBoxes + 3; ++i)
        reserve_box(reserved, {i, 0, i, 0});
    EXPECT_EQ(reserved.count, kMaxReservedBoxes);
    EXPECT_EQ(reserved.boxes[kMaxReservedBoxes - 1].x0, kMaxReservedBoxes - 1);
}

// Many random labels over two reserved boxes: what is kept never overlaps
// on the pixmap nor meets a reserved box, and a label left out always meets
// a nearer kept one or a reserved box (nothing is dropped for nothing).
TEST(Declutter, KeptLabelsNeverOverlapAndNoneIsDroppedForNothing)
{
    constexpr int kWidth = 333, kHeight = 211;
    std::mt19937 random(27);
    for (int round = 0; round < 20; ++round) {
        std::vector<PixelBox> boxes;
        for (int i = 0; i < 400; ++i) {
            const int x = static_cast<int>(random() % 420) - 40, y = static_cast<int>(random() % 260) - 20;
            const int w = static_cast<int>(random() % 120) + 1, h = static_cast<int>(random() % 14) + 1;
            boxes.push_back({x, y, x + w - 1, y + h - 1});
        }
        const std::vector<PixelBox> reserved = {{0, 0, kWidth - 1, 30}, {250, 180, kWidth - 1, kHeight - 1}};
        const std::vector<char> kept = place(boxes, reserved, kWidth, kHeight);
        ASSERT_EQ(kept.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            PixelBox bi;
            if (!on_pixmap(boxes[i], kWidth, kHeight, bi)) {
                EXPECT_TRUE(kept[i]) << "round " << round << " label " << i << " is off the pixmap";
                continue;
            }
            bool blocked = false;
            for (const PixelBox &r : reserved)
                blocked = blocked || meet(bi, r);
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                PixelBox bj;
                if (kept[j] && on_pixmap(boxes[j], kWidth, kHeight, bj) && meet(bi, bj))
                    blocked = true;
            }
            EXPECT_EQ(kept[i] != 0, !blocked) << "round " << round << " label " << i;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                PixelBox bi, bj;
                if (kept[i] && kept[j] && on_pixmap(boxes[i], kWidth, kHeight, bi) &&
                    on_pixmap(boxes[j], kWidth, kHeight, bj)) {
                    ASSERT_FALSE(meet(bi, bj)) << "round " << round << " labels " << i << ", " << j;
                }
            }
    }
}

// The field is kept from frame to frame: a reset for another size starts
// empty, and a claim fails on every pixel another took.
TEST(Declutter, FieldStartsEmptyAfterEveryReset)
{
    LabelField field{};
    label_field_reset(field, 130, 40);
    EXPECT_TRUE(label_field_claim(field, {0, 0, 129, 39}));
    for (const PixelBox &b :
         std::vector<PixelBox>{{0, 0, 0, 0}, {129, 39, 129, 39}, {64, 20, 64, 20}, {127, 0, 128, 0}})
        EXPECT_FALSE(label_field_claim(field, b)) << b.x0 << "," << b.y0;
    label_field_reset(field, 70, 50);
    EXPECT_TRUE(label_field_claim(field, {69, 49, 69, 49}));
    EXPECT_TRUE(label_field_claim(field, {0, 0, 68, 48}));
    EXPECT_FALSE(label_field_claim(field, {68, 48, 69, 49}));
}

}  // namespace
