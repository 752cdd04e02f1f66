// The widget board's geometry: spans per brick and column count, the frames
// of whole boards at several widths, wrapping and the degenerate widths.
#include "PeloxPatternKit/Data/WidgetBoardGeometry.h"

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

namespace Board = WidgetBoardGeometry;
using B = WidgetBrick;
using Frame = Board::Frame;

// With six columns or more, a sixth takes one column, a regular two, a medium four and a full row
// six. Below six, the last three take whatever columns exist, as with 5, 5, 5 at five columns;
// zero columns give zero spans.
TEST(WidgetBoardGeometryTest, SpanPerBrickAndColumnCount) {
    struct Row { int columns; int sixth; int regular; int medium; int fullRow; };
    const Row rows[] = {
        {6, 1, 2, 4, 6},
        {8, 1, 2, 4, 6},  // more columns: a full row still covers six
        {5, 1, 5, 5, 5},
        {2, 1, 2, 2, 2},
        {1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Board::span(B::sixth, row.columns), row.sixth) << row.columns;
        EXPECT_EQ(Board::span(B::regular, row.columns), row.regular) << row.columns;
        EXPECT_EQ(Board::span(B::medium, row.columns), row.medium) << row.columns;
        EXPECT_EQ(Board::span(B::fullRow, row.columns), row.fullRow) << row.columns;
    }
}

TEST(WidgetBoardGeometryTest, FramesOfBoardsAtTheirWidths) {
    struct Row {
        const char* name;
        std::vector<B> bricks;
        double width;
        std::vector<Frame> frames;
    };
    // Frames read x, y, width, height. At 1222 a column is (1222 - 5 * 14) / 6 = 192, so columns
    // start 206 apart; a regular is 2 * 192 + 14 = 398 and a medium 4 * 192 + 3 * 14 = 810. Rows
    // are 176 high and 190 apart; a full row is 2 * 176 + 14 = 366 high. At width 60 the gaps
    // alone need 70, so columns drop to zero and only the gaps inside a brick give it width.
    const Row rows[] = {
        {"six sixths at the ideal width", {B::sixth, B::sixth, B::sixth, B::sixth, B::sixth, B::sixth}, 1222,
         {{0, 0, 192, 176}, {206, 0, 192, 176}, {412, 0, 192, 176}, {618, 0, 192, 176}, {824, 0, 192, 176},
          {1030, 0, 192, 176}}},
        {"regular and medium fill a row; the next starts below it", {B::regular, B::medium, B::sixth}, 1222,
         {{0, 0, 398, 176}, {412, 0, 810, 176}, {0, 190, 192, 176}}},
        {"two mediums take two rows", {B::medium, B::medium}, 1222, {{0, 0, 810, 176}, {0, 190, 810, 176}}},
        {"two regulars then a medium that wraps", {B::regular, B::regular, B::medium}, 1222,
         {{0, 0, 398, 176}, {412, 0, 398, 176}, {0, 190, 810, 176}}},
        {"a full row stands alone and is two units high", {B::sixth, B::fullRow, B::regular}, 1222,
         {{0, 0, 192, 176}, {0, 190, 1222, 366}, {0, 570, 398, 176}}},
        {"the main window's content width", {B::regular, B::regular, B::regular, B::fullRow}, 1180,
         {{0, 0, 384, 176}, {398, 0, 384, 176}, {796, 0, 384, 176}, {0, 190, 1180, 366}}},
        {"too narrow for the gaps: zero-width columns", {B::sixth, B::regular, B::medium}, 60,
         {{0, 0, 0, 176}, {14, 0, 14, 176}, {0, 190, 42, 176}}},
        {"no width", {B::sixth, B::fullRow}, 0, {{}, {}}},
        {"negative width", {B::regular}, -5, {{}}},
        {"no children", {}, 1222, {}},
    };
    for (const Row& row : rows) {
        // Without a usable width there is still one empty frame per brick, so frames keep matching
        // bricks by index.
        EXPECT_EQ(Board::frames(row.bricks, Board::columnCount, row.width), row.frames) << row.name;
    }
}

// The height ends at the lowest frame with no trailing gap: the second row starts at 190, and 190
// + 176 = 366.
TEST(WidgetBoardGeometryTest, HeightsAndTheIdealWidth) {
    EXPECT_EQ(Board::idealWidth(6), 1222);
    EXPECT_EQ(Board::height({}, 6, 1222), 0);
    EXPECT_EQ(Board::height({B::regular, B::medium, B::sixth}, 6, 1222), 366);
    EXPECT_EQ(Board::height({B::fullRow}, 6, 1222), 366);
    EXPECT_EQ(Board::height({B::fullRow, B::sixth}, 6, 1222), 556);  // the next row begins 380 below the full row's top
    EXPECT_EQ(Board::height({B::sixth}, 6, 0), 0);
}

// The two sixths leave one column free, but below six columns a regular needs the whole row, so it
// wraps to 190 and the medium to 380.
TEST(WidgetBoardGeometryTest, FewerColumnsGiveSixthsOneColumnAndOthersTheRow) {
    // Columns of (298 - 28) / 3 = 90.
    const std::vector<Frame> frames = Board::frames({B::sixth, B::sixth, B::regular, B::medium}, 3, 298);
    EXPECT_EQ(frames, (std::vector<Frame>{{0, 0, 90, 176}, {104, 0, 90, 176}, {0, 190, 298, 176}, {0, 380, 298, 176}}));
    EXPECT_EQ(Board::frames({B::regular}, 0, 300), std::vector<Frame>(1));
}

} // namespace
} // namespace PeloxPatternKit
