// The photo gallery card's capacity, arrangement, hues and label.
#include <gtest/gtest.h>

#include "CardGridKit/Overview/PhotoGalleryModel.h"

namespace CardGridOverview {
namespace {

using CardGridKit::CardSize;

TEST(PhotoGalleryModel, CapacityArrangementHuesAndLabel) {
    struct Case {
        CardSize size;
        int capacity, rows, columns;
    };
    // In every case the capacity equals rows times columns, for example 2 × 3 = 6 for medium, so a
    // change to one side needs a matching change to the other.
    for (const Case c : {Case{CardSize::tile, 1, 1, 1}, Case{CardSize::pill, 2, 1, 2}, Case{CardSize::small, 4, 2, 2},
                         Case{CardSize::medium, 6, 2, 3}, Case{CardSize::large, 8, 2, 4},
                         Case{CardSize::fullWidth, 8, 2, 4}}) {
        EXPECT_EQ(photoTileCapacity(c.size), c.capacity);
        EXPECT_EQ(photoMosaic(c.size).rows, c.rows);
        EXPECT_EQ(photoMosaic(c.size).columns, c.columns);
    }
    std::vector<PhotoTile> ten;
    for (int i = 0; i < 10; ++i) ten.push_back({std::to_string(i), 0.1 * i});
    // Ten tiles cut to the four that small holds leave ids "0" to "3" in their order. The size is
    // asserted first because back() on an empty vector is undefined.
    const auto shown = visiblePhotoTiles(ten, CardSize::small);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back().id, "3");
    EXPECT_EQ(photoAccessibilityLabel(shown.size()), "Photo gallery, showing 4 photos");
    EXPECT_EQ(photoAccessibilityLabel(1), "Photo gallery, showing 1 photo");
    EXPECT_EQ(photoAccessibilityLabel(0), "Photo gallery, no photos");
    // The second hue lies 0.08 further on and wraps at 1: 0.94 + 0.08 = 1.02 becomes 0.02.
    EXPECT_NEAR(photoSecondHue(0.94), 0.02, 1e-12);
    EXPECT_NEAR(photoSecondHue(0.5), 0.58, 1e-12);
    EXPECT_EQ(PhotoTile::samples().size(), 8u);
    // Equality takes in the hue, not just the id. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_NE((PhotoTile{"1", 0.2}), (PhotoTile{"1", 0.3}));
}

} // namespace
} // namespace CardGridOverview
