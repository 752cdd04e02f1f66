/*
 * Builds the whole comparison grid once, in the constructor, from the rows that compareRuns works
 * out for two runs. Each metric becomes one name label and two value labels, which are also kept
 * in m_metricLabels and m_valueLabels so that the accessors can find them by row. The labels hold
 * finished text and nothing here refreshes them, so a changed run needs a new table.
 */
#include "Corvak/Persistence/BacktestCompareTable.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Corvak {

namespace {

const char* successColour = "#1E8E3E";

// The value goes into rich text, so it is escaped before the markup goes round it. The
// two-argument arg fills both places in one pass, so a percent sign in the value is not taken for
// a placeholder.
QLabel* compareValue(const QString& text, bool isBetter, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setProperty("isBetter", isBetter);
    if (isBetter) {
        label->setText(QStringLiteral("<span style=\"color:%1\">\u2714</span> <b>%2</b>")
                           .arg(QLatin1String(successColour), text.toHtmlEscaped()));
    } else {
        label->setText(text.toHtmlEscaped());
    }
    // The accessible name is the plain text, without the check mark or the tags.
    label->setAccessibleName(text);
    return label;
}

} // namespace

BacktestCompareTable::BacktestCompareTable(const BacktestRun& runA, const BacktestRun& runB, QWidget* parent)
    : QWidget(parent), m_rows(compareRuns(runA, runB)) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    QFont digits = font();
    digits.setPointSizeF(digits.pointSizeF() * 0.9);
    digits.setStyleHint(QFont::Monospace);

    auto* metric = new QLabel(tr("Metric"), this);
    metric->setForegroundRole(QPalette::PlaceholderText);
    auto* headerA = new QLabel(QString::fromStdString(runA.versionLabel), this);
    auto* headerB = new QLabel(QString::fromStdString(runB.versionLabel), this);
    for (QLabel* header : {headerA, headerB}) {
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
    }
    const QString headerText = metric->text() + QLatin1Char(' ') + headerA->text() + QLatin1Char(' ') + headerB->text();
    for (QLabel* header : {metric, headerA, headerB}) {
        header->setAccessibleName(headerText);
    }
    grid->addWidget(metric, 0, 0);
    grid->addWidget(headerA, 0, 1);
    grid->addWidget(headerB, 0, 2);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    grid->addWidget(divider, 1, 0, 1, 3);

    // Row 0 holds the header and row 1 the divider, so metric i sits in grid row i + 2.
    int gridRow = 2;
    for (const ComparedMetric& row : m_rows) {
        auto* label = new QLabel(row.label, this);
        label->setForegroundRole(QPalette::PlaceholderText);
        label->setAccessibleName(row.label);
        label->setAccessibleDescription(row.accessibleValue);
        auto* valueA = compareValue(row.valueA, row.aIsBetter, this);
        auto* valueB = compareValue(row.valueB, row.bIsBetter, this);
        for (QLabel* cell : {label, valueA, valueB}) {
            cell->setFont(digits);
        }
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(valueA, gridRow, 1);
        grid->addWidget(valueB, gridRow, 2);
        m_metricLabels.push_back(label);
        m_valueLabels.push_back(valueA);
        m_valueLabels.push_back(valueB);
        ++gridRow;
    }
    // Column 3 is empty and takes the spare width, which keeps the three filled columns together.
    grid->setColumnStretch(3, 1);

    auto* legend = new QLabel(QStringLiteral("<span style=\"color:%1\">\u2714</span> %2")
                                  .arg(QLatin1String(successColour), tr("Better value").toHtmlEscaped()),
                              this);
    legend->setForegroundRole(QPalette::PlaceholderText);
    QFont small = legend->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    legend->setFont(small);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);
    column->addLayout(grid);
    column->addWidget(legend);
}

// Labels are stored A then B for each metric, so row 2, side 1 is index 2 * 2 + 1 = 5. An index
// past the end makes at() throw std::out_of_range.
QLabel* BacktestCompareTable::valueLabel(std::size_t row, int side) const { return m_valueLabels.at(row * 2 + side); }

QLabel* BacktestCompareTable::metricLabel(std::size_t row) const { return m_metricLabels.at(row); }

} // namespace Corvak

#include "moc_BacktestCompareTable.cpp"
