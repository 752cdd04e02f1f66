/*
 * Builds one card from a TaskBreakdownData and keeps a copy of that data for later theme changes.
 * breakdownContent lays out a donut, a column of rows and a heatmap, all reading their figures
 * through the TaskBreakdown helpers. The two charts own the values they draw and ask theme() for
 * colours on each paint. The rows instead receive a finished colour when built, so themeDidChange
 * has to push new ones into them. That update pairs rows with entries by position, which ties it
 * to the order in which breakdownContent adds the rows.
 */
#include "CardGridKit/Cards/TaskBreakdownCard.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "ChartKit/Marks/ArcMarks.h"
#include "PeloxComponents/ComponentRegistry/HexColor.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <vector>

using namespace Symbols::Literals;

namespace CardGridCards {

// The cases are tried in a fixed order: an entry with isOther set never gets to its hex colour or
// palette index, even if it carries them.
QColor breakdownColor(const BreakdownEntry& entry, const PeloxComponents::ResolvedTheme& theme) {
    if (entry.isOther) {
        QColor other = theme.color(ColorRole::tertiaryText);
        // Scales the alpha the theme colour already has instead of replacing it, so a role at 0.5
        // comes out at 0.4.
        other.setAlphaF(other.alphaF() * 0.8f);
        return other;
    }
    if (entry.colorHex) {
        // Text that can't be read as a colour is no error: control drops through to the palette
        // below.
        if (auto parsed = PeloxComponents::colorFromHex(QString::fromStdString(*entry.colorHex))) {
            return *parsed;
        }
    }
    QList<QColor> palette = theme.chartPalette();
    // The fallback list also guarantees a nonzero size for the remainder taken below.
    if (palette.isEmpty()) {
        palette = {theme.color(ColorRole::brandPrimary), theme.color(ColorRole::brandSecondary),
                   theme.color(ColorRole::brandAccent),  theme.color(ColorRole::success),
                   theme.color(ColorRole::warning),      theme.color(ColorRole::info)};
    }
    // Indexes past the end wrap round. With the six fallback colours, paletteIndex 7 gives 7 % 6 =
    // 1, which is brandSecondary, so two entries can share a colour.
    return palette[static_cast<qsizetype>(entry.paletteIndex % static_cast<std::size_t>(palette.size()))];
}

namespace {

// Paints the ring and the total from its own copy of the entries, so it doesn't depend on the
// card's data staying alive. The total comes in separately and is used both to size the segments
// and as the figure in the middle; it has to belong to the same entries.
class ProjectDonutChart final : public PeloxComponents::Themed<QWidget> {
public:
    ProjectDonutChart(std::vector<BreakdownEntry> entries, std::int64_t total)
        : m_entries(std::move(entries)), m_total(total) {
        setObjectName(QStringLiteral("projectDonut"));
        setFixedSize(110, 110);
        setAccessibleName(QCoreApplication::translate("CardGridCards", "Task breakdown chart showing %1 open tasks")
                              .arg(m_total));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        std::vector<ChartKit::RingSegment> ring;
        // segment.entry is an index into m_entries, so the segments must be computed from this
        // same vector, in this order.
        for (const DonutSegment& segment : TaskBreakdown::donutSegments(m_entries, m_total, 3)) {
            const QColor color = breakdownColor(m_entries[segment.entry], theme());
            QColor start = color;
            start.setAlphaF(color.alphaF() * 0.85f);
            // Segments are handed over as start and sweep, not start and end: one from 30 to 120
            // is passed as 30 and 90. The colour runs from 85% of the entry's alpha up to its full
            // alpha.
            ring.push_back({segment.startAngle, segment.endAngle - segment.startAngle, start, color});
        }
        QColor track = theme().color(ColorRole::primaryBackground);
        track.setAlphaF(0.12f);
        ChartKit::paintRing(painter, QRectF(rect()), 16, track, ring, m_entries.size() == 1);

        const QFont figure = theme().font(CardFont::largeAmount);
        QFont label = theme().font(FontRole::caption2);
        label.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        const QFontMetricsF figureMetrics(figure);
        const QFontMetricsF labelMetrics(label);
        const double block = figureMetrics.height() + 1 + labelMetrics.height();
        // Centres the figure and its label as one block. With text heights of 30 and 13, the block
        // is 30 + 1 + 13 = 44, so in the 110 high widget the figure starts at 33 and the label at
        // 64.
        const double top = (height() - block) / 2;
        painter.setFont(figure);
        painter.setPen(theme().color(ColorRole::primaryText));
        painter.drawText(QRectF(0, top, width(), figureMetrics.height()), Qt::AlignCenter,
                         QLocale().toString(static_cast<qlonglong>(m_total)));
        painter.setFont(label);
        painter.setPen(theme().color(ColorRole::tertiaryText));
        painter.drawText(QRectF(0, top + figureMetrics.height() + 1, width(), labelMetrics.height()), Qt::AlignCenter,
                         QCoreApplication::translate("CardGridCards", "open").toUpper());
    }

private:
    std::vector<BreakdownEntry> m_entries;
    std::int64_t m_total;
};

// Draws one rounded cell per day in a grid that is worked out afresh on each paint, so it follows
// the width the layout gives it while the height stays at 115.
class ContributionHeatmap final : public PeloxComponents::Themed<QWidget> {
public:
    explicit ContributionHeatmap(std::vector<std::int64_t> dailyCounts) : m_counts(std::move(dailyCounts)) {
        setObjectName(QStringLiteral("completionHeatmap"));
        setFixedHeight(115);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(QCoreApplication::translate("CardGridCards", "Task completion heatmap for the last %1 days")
                              .arg(TaskBreakdown::heatmapRows * TaskBreakdown::heatmapColumns));
    }
    QSize sizeHint() const override { return {200, 115}; }
    // A minimum width of 0 lets the layout squeeze the grid below its preferred 200 instead of
    // forcing the card wider.
    QSize minimumSizeHint() const override { return {0, 115}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        constexpr double spacing = 3;
        const int rows = TaskBreakdown::heatmapRows;
        const int columns = TaskBreakdown::heatmapColumns;
        const auto cell = TaskBreakdown::heatmapCellSize(width(), height(), spacing, rows, columns);
        // Half the shorter side is the largest radius a cell can take: one of 6 by 12 is capped at
        // 3 whatever the theme asks for.
        const double radius = std::min(theme().corners().small(), std::min(cell.width, cell.height) / 2);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                // The result may hold no value. Such a cell gets the plain background colour at
                // its own alpha, while a cell with a value gets the brand colour at that opacity.
                const auto opacity = TaskBreakdown::heatmapOpacity(TaskBreakdown::heatmapValue(m_counts, r, c, rows),
                                                                   m_counts);
                QColor fill = opacity ? theme().color(ColorRole::brandPrimary)
                                      : theme().color(ColorRole::tertiaryBackground);
                if (opacity) {
                    fill.setAlphaF(static_cast<float>(*opacity));
                }
                QPainterPath shape;
                // Each step covers a cell and its gap, so with cells 12 wide column 2 starts at 2
                // * (12 + 3) = 30.
                shape.addRoundedRect(QRectF(c * (cell.width + spacing), r * (cell.height + spacing), cell.width,
                                            cell.height),
                                     radius, radius);
                painter.fillPath(shape, fill);
            }
        }
    }

private:
    std::vector<std::int64_t> m_counts;
};

// Returns a widget without a parent for the chrome to take in. Layouts are attached to it as they
// are filled, which is what gives the inner widgets their parent.
QWidget* breakdownContent(const TaskBreakdownData& data) {
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();
    const auto listed = TaskBreakdown::listedEntries(data);
    auto* content = new QWidget;
    auto* stack = column(CardGridViews::CardChromeMetrics::stack());
    content->setLayout(stack);
    // The early return leaves out the heatmap as well as the donut, even if data.dailyCounts has
    // entries.
    if (listed.empty()) {
        auto* empty = new CardText(QCoreApplication::translate("CardGridCards", "No incomplete tasks"),
                                   {FontRole::subheadline}, CardTint(ColorRole::secondaryText));
        empty->setObjectName(QStringLiteral("breakdownEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setMinimumHeight(60);
        stack->addWidget(empty, 1);
        return content;
    }
    auto* donutRow = row(layout.spacingMedium() + 4);
    donutRow->addWidget(new ProjectDonutChart(TaskBreakdown::chartEntries(data), TaskBreakdown::totalOpenTasks(data)),
                        0, Qt::AlignVCenter);
    auto* list = column(layout.spacingSmall() + 2);
    // One InsightMetricListRow is made per entry, in listed order. themeDidChange relies on this,
    // so a row added, skipped or moved here must be matched there.
    for (const BreakdownEntry& entry : listed) {
        auto* line = row(0);
        const QString name = QString::fromStdString(entry.name);
        line->addWidget(new CardGridViews::InsightMetricListRow(
                            name, entry.count, breakdownColor(entry, theme),
                            QStringLiteral("%1, %2 open tasks").arg(name).arg(entry.count)),
                        1);
        if (entry.isBiggestMover) {
            auto* arrow = new CardSymbol(QString::fromLatin1("arrow.up.right"_symbol), {FontRole::caption2, QFont::Bold},
                                         CardTint(ColorRole::warning));
            arrow->setObjectName(QStringLiteral("biggestMoverArrow"));
            arrow->setAccessibleName(
                QCoreApplication::translate("CardGridCards", "+%1 new this week").arg(entry.newThisWeek));
            line->addSpacing(static_cast<int>(layout.spacingXS()));
            line->addWidget(arrow);
        }
        list->addLayout(line);
    }
    donutRow->addLayout(list, 1);
    stack->addLayout(donutRow);
    stack->addWidget(new ContributionHeatmap(data.dailyCounts));
    return content;
}

} // namespace

// The base class is constructed before the members, so the badge, footer and content all read data
// while it is still whole; only then is it moved into m_data.
TaskBreakdownCard::TaskBreakdownCard(CardGridKit::CardSize size, TaskBreakdownData data, QWidget* parent)
    : InsightCardChrome(QStringLiteral("Task Breakdown"), QString::fromLatin1("chart.pie.fill"_symbol),
                        QString::fromStdString(TaskBreakdown::badgeText(data)),
                        QString::fromStdString(TaskBreakdown::footerText(data)), breakdownContent(data), parent),
      m_size(size),
      m_data(std::move(data)) {
    setObjectName(QStringLiteral("taskBreakdownCard"));
}

void TaskBreakdownCard::themeDidChange() {
    InsightCardChrome::themeDidChange();
    const auto rows = findChildren<CardGridViews::InsightMetricListRow*>();
    const auto listed = TaskBreakdown::listedEntries(m_data);
    // listedEntries gives the entries again from the unchanged m_data, so row i belongs to entry
    // i. The loop stops at the shorter of the two lists, and on an empty card it finds no rows and
    // does nothing.
    for (qsizetype i = 0; i < rows.size() && static_cast<std::size_t>(i) < listed.size(); ++i) {
        rows[i]->setAccentColor(breakdownColor(listed[static_cast<std::size_t>(i)], theme()));
    }
}

} // namespace CardGridCards

#include "moc_TaskBreakdownCard.cpp"
