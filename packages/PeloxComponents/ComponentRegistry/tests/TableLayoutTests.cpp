// The generic table: where header and row parts go, and the wiring of rows
// to the selection and the context menu.
#include "PeloxComponents/ComponentRegistry/TableRowConfiguration.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

// Builds columns that differ only in width and in a fresh id; title and alignment are fixed
// because the geometry tests using them check neither.
QList<TableColumnLayout> layoutColumns(std::initializer_list<double> widths) {
    QList<TableColumnLayout> columns;
    for (const double width : widths) columns.append({QUuid::createUuid(), QStringLiteral("T"), width, Qt::AlignLeft});
    return columns;
}

// Dividers number one less than the columns, but no columns must give 0 and not -1. Header and row
// are checked alike so that their dividers line up in number.
TEST(GenericTableGeometry, DividersStandOnlyBetweenColumnsWhenAskedFor) {
    struct Case {
        QList<TableColumnLayout> columns;
        bool dividers;
        qsizetype expectedDividers;
    };
    const Case cases[] = {
        {layoutColumns({}), true, 0},
        {layoutColumns({100}), true, 0},
        {layoutColumns({100, 50, 80}), true, 2},
        {layoutColumns({100, 50, 80}), false, 0},
    };
    for (const auto& testCase : cases) {
        const TableMetrics metrics{40, 16, 8, testCase.dividers};
        EXPECT_EQ(tableRowGeometry(testCase.columns, metrics).dividers.size(), testCase.expectedDividers);
        EXPECT_EQ(tableHeaderGeometry(testCase.columns, metrics, 44).dividers.size(), testCase.expectedDividers);
    }
}

TEST(GenericTableGeometry, ColumnsKeepTheirWidthsAndDividersTheirHeights) {
    const auto columns = layoutColumns({100, 50, 80});
    const TableMetrics metrics{40, 16, 8, true};
    const TableBandGeometry row = tableRowGeometry(columns, metrics);
    ASSERT_EQ(row.cells.size(), 3);
    // The cell starts after the horizontal padding of 16 and the vertical padding of 8, and is 40
    // - 2 × 8 = 24 high.
    EXPECT_EQ(row.cells[0], QRectF(16, 8, 100, 24));
    // The sum is edge padding, first column, gap, a divider 1 wide and another gap, so the second
    // column starts at 133.
    EXPECT_EQ(row.cells[1].left(), 16 + 100 + 8 + 1 + 8);
    EXPECT_EQ(row.cells[1].width(), 50);
    EXPECT_EQ(row.cells[2].width(), 80);
    EXPECT_DOUBLE_EQ(row.dividers[0].height(), 24) << "0.6 × rowHeight 40";
    EXPECT_DOUBLE_EQ(row.dividers[0].center().y(), 20);
    // A row height of 90 would give a divider of 54 under the row rule, so a height of 20 shows
    // that the header does not use it.
    const TableBandGeometry header = tableHeaderGeometry(columns, TableMetrics{90, 16, 8, true}, 44);
    EXPECT_DOUBLE_EQ(header.dividers[0].height(), 20) << "whatever the row height";
    EXPECT_DOUBLE_EQ(header.cells[0].top(), 12);
    EXPECT_DOUBLE_EQ(tableHeaderHeight(16), 44);
}

// In a cell from x 10 to 110, content 30 wide sits at 10 on the left, 110 - 30 = 80 on the right
// and 10 + 35 = 45 in the centre. Vertically (40 - 20) / 2 gives 10 each time.
TEST(GenericTableGeometry, CellContentFollowsTheColumnsAlignment) {
    const QRectF cell(10, 0, 100, 40);
    EXPECT_EQ(tableCellPlacement(cell, {30, 20}, Qt::AlignLeft | Qt::AlignVCenter), QRectF(10, 10, 30, 20));
    EXPECT_EQ(tableCellPlacement(cell, {30, 20}, Qt::AlignRight | Qt::AlignVCenter), QRectF(80, 10, 30, 20));
    EXPECT_EQ(tableCellPlacement(cell, {30, 20}, Qt::AlignCenter), QRectF(45, 10, 30, 20));
    EXPECT_EQ(tableCellPlacement(cell, {300, 20}, Qt::AlignCenter).width(), 100) << "content never leaves its column";
}

// Id and title differ so that the test can tell what the selection callback reports from what the
// cell shows.
struct TableRow {
    QString id;
    QString title;
};

TEST(GenericTableView, ClickingARowSelectsItEveryTimeAndMenusComeFromTheBuilder) {
    using Column = TableColumnDefinition<TableRow>;
    // Both columns share key and title, and the second has an empty cell builder, which the table
    // has to accept.
    TableConfiguration<TableRow> configuration{
        {Column("title", "Title", 120, Qt::AlignLeft,
                [](const TableRow& row, QWidget* parent) -> QWidget* {
                    auto* cell = new QWidget(parent);
                    // The object name lets findChild locate the cell built for a given row.
                    cell->setObjectName(row.title);
                    return cell;
                }),
         Column("title", "Title", 60, Qt::AlignLeft, {})},
        40, 16, 8, true};
    EXPECT_NE(configuration.columns[0].id, configuration.columns[1].id) << "same key and title, two columns";
    QStringList selections;
    // The selection callback holds a reference to the list, which is declared before the table and
    // so outlives it.
    GenericTableView<TableRow> table({{"a", "Alpha"}, {"b", "Beta"}}, configuration,
                                     [&](const TableRow& row) { selections.append(row.id); },
                                     [](QMenu& menu, const TableRow& row) { menu.addAction("Open " + row.title); });
    table.resize(400, 300);
    table.show();
    ASSERT_EQ(table.rows().size(), 2);
    EXPECT_NE(table.rows()[1]->findChild<QWidget*>("Beta"), nullptr);
    // The columns end at 16 + 120 + 17 + 60 = 213, so x 300 hits the empty part of the row, which
    // must select it too.
    QTest::mouseClick(table.rows()[1], Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseClick(table.rows()[1], Qt::LeftButton);
    QTest::mouseClick(table.rows()[0], Qt::LeftButton, {}, table.rows()[0]->findChild<QWidget*>("Alpha")->geometry().center());
    // The second click on the same row is reported again, so selection is an event here and not a
    // change of state.
    EXPECT_EQ(selections, (QStringList{"b", "b", "a"}));
    table.rows()[0]->setFocus();
    QTest::keyClick(table.rows()[0], Qt::Key_Space);
    EXPECT_EQ(selections.back(), "a");
    QMenu menu;
    // Filling a menu owned by the test checks the builder without opening a popup; index 1 is the
    // second row.
    table.fillContextMenu(menu, 1);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "Open Beta");

    // With no rows and no menu builder the table still has its header.
    GenericTableView<TableRow> plain({}, configuration, {});
    EXPECT_FALSE(plain.hasContextMenu());
    EXPECT_TRUE(plain.rows().isEmpty());
    EXPECT_NE(plain.header(), nullptr);
}

} // namespace
