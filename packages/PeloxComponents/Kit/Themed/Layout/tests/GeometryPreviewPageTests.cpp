// What the geometry reader and image's further pages compute from a measurement, and
// that each page follows its reader's size.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QSizeF>
#include <QStringList>

#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// Checks the arithmetic behind the preview pages as plain functions, with the limits, zero and NaN
// as input, and then drives two real pages through their readers. The page test sets a reader's
// width, which makes the reader build its content again, and reads the result back as the texts in
// that content. Content has to be fetched anew after each resize.
TEST(ThemedGeometryPreviewFormulas, CompactBelowFourHundredPoints) {
    EXPECT_TRUE(geometryPreviewIsCompact(399.5));
    EXPECT_FALSE(geometryPreviewIsCompact(400));
    EXPECT_FALSE(geometryPreviewIsCompact(820));
}

TEST(ThemedGeometryPreviewFormulas, ColumnCountTruncatesAndKeepsOne) {
    // The cases fit a cell of 80 plus its gap, with one gap added to the width because the last
    // cell needs none: (368 + 16) / 96 is exactly 4. Below one cell, 66 / 96 truncates to 0 and is
    // raised to 1.
    const struct {
        double spacing;
        double width;
        int columns;
    } cases[] = {
        {16, 300, 3},  // 316 / 96 = 3.29
        {16, 50, 1},   // below one cell
        {16, 0, 1},    // insets ate the width
        {16, 368, 4},  // exactly four cells and their gaps
        {12, 1000, 11},  // 1012 / 92 = 11 exactly
        {16, std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(geometryPreviewColumnCount(sample.spacing, sample.width), sample.columns) << sample.width;
    }
}

TEST(ThemedGeometryPreviewFormulas, CircleSideAndWholeNumbers) {
    // The side is 0.8 of the shorter edge, whichever that is: 200 gives 160 and 100 gives 80.
    EXPECT_DOUBLE_EQ(geometryPreviewCircleSide({300, 200}), 160);
    EXPECT_DOUBLE_EQ(geometryPreviewCircleSide({100, 400}), 80);
    EXPECT_DOUBLE_EQ(geometryPreviewCircleSide({0, 400}), 0);
    EXPECT_EQ(geometryPreviewWhole(320.7), QStringLiteral("320"));
    // Cutting the fraction off must not leave a minus sign on zero, and 12345 below carries no
    // group separator.
    EXPECT_EQ(geometryPreviewWhole(-0.5), QStringLiteral("0"));
    EXPECT_EQ(geometryPreviewWhole(12345.9), QStringLiteral("12345"));
    EXPECT_EQ(geometryPreviewWhole(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0"));
}

TEST(ThemedImagePreviewFormulas, SymbolLabelIsTheNamesFirstPiece) {
    // Empty pieces are skipped, so a leading dot does not give an empty label; a name without
    // pieces gives an empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"bell.fill", "bell"}, {"link", "link"}, {".hidden.name", "hidden"}, {"", ""}, {"a..b", "a"}};
    for (const auto& [name, label] : cases) {
        EXPECT_EQ(imagePreviewSymbolLabel(QString::fromLatin1(name)), QString::fromLatin1(label)) << name;
    }
}

QStringList readerTexts(const ThemedGeometryReader& reader) {
    QStringList texts;
    for (const ThemedText* text : reader.content()->findChildren<ThemedText*>()) {
        texts.append(text->text());
    }
    return texts;
}

TEST(ThemedGeometryPreviewPages, ResponsivePageTurnsAtItsThresholdAndGridCountsColumns) {
    QWidget root;
    setTheme(&root, areaTheme());
    std::unique_ptr<QWidget> page(makeThemedGeometryReaderResponsiveLayoutPreview());
    page->setParent(&root);
    root.show();
    auto* reader = page->findChild<ThemedGeometryReader*>();
    ASSERT_NE(reader, nullptr);
    reader->setMinimumWidth(0);
    // A fixed width keeps the page's layout from stretching the reader again, and the resize
    // applies it at once. 380 and 420 lie on either side of the limit of 400.
    reader->setFixedWidth(380);
    reader->resize(380, 300);
    ASSERT_TRUE(reader->content());
    EXPECT_EQ(readerTexts(*reader).first(), QStringLiteral("Compact Layout"));
    reader->setFixedWidth(420);
    reader->resize(420, 300);
    EXPECT_EQ(readerTexts(*reader).first(), QStringLiteral("Regular Layout"));
    // Takes the page out of root, so that the unique_ptr alone owns it and the grid page has root
    // to itself.
    page->setParent(nullptr);

    std::unique_ptr<QWidget> grid(makeThemedGeometryReaderDynamicGridPreview());
    grid->setParent(&root);
    auto* gridReader = grid->findChild<ThemedGeometryReader*>();
    ASSERT_NE(gridReader, nullptr);
    gridReader->setMinimumWidth(0);
    gridReader->setFixedWidth(500);
    gridReader->resize(500, 400);
    grid->show();
    ASSERT_TRUE(gridReader->content());
    // The area theme's medium spacing is 12: (12 + 500) / 92 = 5.56.
    EXPECT_EQ(readerTexts(*gridReader).last(), QStringLiteral("5 columns"));
    EXPECT_EQ(readerTexts(*gridReader).size(), 2);
    grid->setParent(nullptr);
}

} // namespace
