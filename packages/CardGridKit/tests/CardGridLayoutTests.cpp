// The row packing engine: column counts, column widths, widened spans, rows
// with trailing pads and minimum heights.
#include "CardGridKit/CardGridLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace CardGridKit {
namespace {

using Item = CardGridLayout::Item;

// The defaults ask for no width and no shared row height, so a test that names only an id and a
// size exercises plain packing.
Item item(std::string id, CardSize size, double minWidth = 0,
          CardHeightContract contract = CardHeightContract::intrinsic) {
    return {std::move(id), size, minWidth, contract};
}

// "id:span" per cell, rows separated by " | ", each row's pad after a slash.
std::string shape(const std::vector<CardGridLayout::Row>& rows) {
    std::string text;
    for (const auto& row : rows) {
        if (!text.empty()) {
            text += " | ";
        }
        for (const auto& cell : row.cells) {
            text += cell.id + ":" + std::to_string(cell.span) + " ";
        }
        text += "/" + std::to_string(row.trailingPad);
    }
    return text;
}

TEST(CardGridLayout, PacksInOrderWithoutFillingGapsWithLaterCards) {
    // The first value is the gap between columns and the second the padding at each side, as the
    // width sums in the last test of this file show.
    const CardGridLayout engine{16, 16};
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::int64_t columns;
        const char* rows;
    };
    // On twelve columns the sizes span tile 1, pill 2, small 4, medium 8 and large 12. In the
    // mixed case a, b and c fill 4 + 4 + 4, d and e fill 8 + 4, f fills a row alone, and g and h
    // use 2 + 1, which leaves a pad of 9.
    const Case cases[] = {
        {"empty", {}, 12, ""},
        {"mixed twelve",
         {item("a", CardSize::small), item("b", CardSize::small), item("c", CardSize::small),
          item("d", CardSize::medium), item("e", CardSize::small), item("f", CardSize::large),
          item("g", CardSize::pill), item("h", CardSize::tile)},
         12,
         "a:4 b:4 c:4 /0 | d:8 e:4 /0 | f:12 /0 | g:2 h:1 /9"},
        {"two mediums", {item("a", CardSize::medium), item("b", CardSize::medium)}, 12, "a:8 /4 | b:8 /4"},
        {"no later card fills a gap",
         {item("a", CardSize::medium), item("b", CardSize::large), item("c", CardSize::small)},
         12,
         "a:8 /4 | b:12 /0 | c:4 /8"},
        {"one column", {item("a", CardSize::tile), item("b", CardSize::large)}, 1, "a:1 /0 | b:1 /0"},
        {"zero columns act as one", {item("a", CardSize::pill), item("b", CardSize::pill)}, 0, "a:1 /0 | b:1 /0"},
    };
    for (const auto& c : cases) {
        // With no item asking for a minimum width, the column width of 50 widens nothing, and the
        // unit of 0 leaves the rows without a minimum height.
        const auto rows = engine.pack(c.items, c.columns, 50, 0);
        EXPECT_EQ(shape(rows), c.rows) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].id, static_cast<std::int64_t>(i)) << c.name;
            // Spans and pad must add up to the whole row. A request for zero columns is packed as
            // one, hence the lower bound of 1.
            EXPECT_EQ(rows[i].usedColumns() + rows[i].trailingPad, std::max<std::int64_t>(c.columns, 1)) << c.name;
        }
    }
}

TEST(CardGridLayout, WidensASpanUntilTheContentFitsButNeverPastTheRow) {
    const CardGridLayout engine{16, 0};
    // On four columns a small card starts at one column, 200 wide. That is less than 300, and two
    // columns with their gap give 200 + 16 + 200 = 416, so the span becomes 2.
    EXPECT_EQ(engine.span(item("a", CardSize::small, 300), 4, 200), 2);
    EXPECT_EQ(engine.span(item("a", CardSize::small, 416), 4, 200), 2);
    // One unit above the 416 that two columns offer needs a third, which gives 3 * 200 + 2 * 16 =
    // 632. The line before shows that an exact fit does not widen.
    EXPECT_EQ(engine.span(item("a", CardSize::small, 417), 4, 200), 3);
    EXPECT_EQ(engine.span(item("a", CardSize::small, 5000), 4, 200), 4);
    // A negative or NaN minimum counts as no demand and leaves the span at its starting value.
    EXPECT_EQ(engine.span(item("a", CardSize::small, -5), 4, 200), 1);
    EXPECT_EQ(engine.span(item("a", CardSize::small, std::nan("")), 4, 200), 1);
}

TEST(CardGridLayout, RowMinimumHeightComesFromUniformCardsOnly) {
    const CardGridLayout engine{16, 16};
    const auto uniform = CardHeightContract::uniform;
    struct Case {
        const char* name;
        std::vector<Item> items;
        double unit;
        std::vector<std::optional<double>> heights;
    };
    // A small uniform card asks for one unit of 120 and a large one for two, 240. Small and medium
    // share one row (4 + 8 columns), where the intrinsic card neither raises nor removes the 120.
    // Large and small need two rows, each with its own height.
    const Case cases[] = {
        {"no unit", {item("a", CardSize::small, 0, uniform)}, 0, {std::nullopt}},
        {"intrinsic only", {item("a", CardSize::small), item("b", CardSize::medium)}, 120, {std::nullopt}},
        {"uniform and intrinsic", {item("a", CardSize::small, 0, uniform), item("b", CardSize::medium)}, 120, {120.0}},
        {"uniform large", {item("a", CardSize::large, 0, uniform), item("b", CardSize::small, 0, uniform)},
         120,
         {240.0, 120.0}},
    };
    for (const auto& c : cases) {
        const auto rows = engine.pack(c.items, 12, 50, c.unit);
        // The row count must match before the loop indexes heights with the row number.
        ASSERT_EQ(rows.size(), c.heights.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].minHeight, c.heights[i]) << c.name << " row " << i;
        }
    }
}

TEST(CardGridLayout, EffectiveColumnsFollowTheWidthOnlyWhenAdaptive) {
    const CardGridLayout engine{16, 16};
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double width;
        std::int64_t count;
        double minWidth;
        bool adaptive;
        std::int64_t columns;
    };
    // At width 1000 the padding leaves 968. Three columns of 260 need 3 * 260 + 2 * 16 = 812 and
    // fit, four need 1088 and do not, so the answer is 3. The requested count is an upper limit,
    // as width 10000 shows, and 1 is the lower one. A zero, infinite or NaN width says nothing
    // about the room, so the requested count stands.
    const Case cases[] = {
        {1000, 4, 260, true, 3},   {1000, 4, 260, false, 4}, {50, 0, 260, false, 1}, {0, 4, 260, true, 4},
        {infinity, 4, 260, true, 4}, {32, 4, 260, true, 1}, {10000, 4, 260, true, 4}, {100, 12, 0, true, 4},
        {100, 2, 0, true, 2},   {std::nan(""), 5, 10, true, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.effectiveColumns(c.width, c.count, c.minWidth, c.adaptive), c.columns)
            << c.width << " " << c.count << " " << c.minWidth << " " << c.adaptive;
    }
}

TEST(CardGridLayout, ColumnWidthFillsTheContentExactlyAndIsNotClamped) {
    const CardGridLayout engine{16, 16};
    EXPECT_DOUBLE_EQ(engine.contentWidth(1000), 968);
    // Two paddings of 16 exceed the width of 20, and the result stops at 0 instead of going to
    // -12.
    EXPECT_DOUBLE_EQ(engine.contentWidth(20), 0);
    // Eleven gaps of 16 take 176 of the 968, and the remaining 792 divided by 12 gives 66. A cell
    // of four such columns also covers the three gaps between them, 4 * 66 + 3 * 16 = 312.
    EXPECT_DOUBLE_EQ(engine.columnWidth(968, 12), 66);
    EXPECT_DOUBLE_EQ(engine.cellWidth(4, 66), 312);
    // Two gaps take 32 of only 10, so the width comes out negative. Callers get that value as it
    // is.
    EXPECT_DOUBLE_EQ(engine.columnWidth(10, 3), (10.0 - 32) / 3);
}

} // namespace
} // namespace CardGridKit
