// A data table's headers stand over their columns: each header takes its
// column's alignment, so a number column's title sits at the trailing edge.
#include "PeloxPatternKit/DataTableSource.h"

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

// One text and one number field, so the table has a column for each alignment under test.
struct Row {
    QString name;
    double price = 0;
};

// Price states its alignment, while Name leaves it out and so shows the default, leading and
// vertically centred.
TEST(DataTableHeaderTest, EachHeaderTakesItsColumnsAlignment) {
    std::vector<DataTableColumn<Row>> columns{
        {"Name", [](const Row& r) { return r.name; }, [](const Row& a, const Row& b) { return threeWay(a.name, b.name); }},
        {"Price", [](const Row& r) { return QString::number(r.price); },
         [](const Row& a, const Row& b) { return threeWay(a.price, b.price); }, Qt::AlignTrailing | Qt::AlignVCenter}};
    DataTableItems<Row> source(std::move(columns), {[](const Row& r) { return r.name; }, [](const Row& r) { return r.name; },
                                                    [](const Row& r) { return r.name; }, {}});
    // One item is enough, but needed: the cell check below reads row 0.
    source.setItems({{"SPY", 474.57}});
    const struct {
        int column;
        QString title;
        Qt::Alignment alignment;
    } cases[] = {{0, "Name", Qt::AlignLeading | Qt::AlignVCenter}, {1, "Price", Qt::AlignTrailing | Qt::AlignVCenter}};
    for (const auto& c : cases) {
        EXPECT_EQ(source.headerData(c.column, Qt::Horizontal, Qt::DisplayRole).toString(), c.title);
        // A missing value would convert to no alignment flags and fail the comparison.
        const auto header = source.headerData(c.column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(header, c.alignment) << c.title.toStdString();
        // Compares header and cell directly, so the two can't drift apart.
        EXPECT_EQ(header, source.data(source.index(0, c.column), Qt::TextAlignmentRole).value<Qt::Alignment>());
    }
    // Columns 0 and 1 exist; the first index past them gives an invalid variant, not a default
    // alignment.
    EXPECT_FALSE(source.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
}

} // namespace
} // namespace PeloxPatternKit
