/*
 * Turns the workload data into a card body and keeps its accent colours in step with the theme.
 * The body is built by a free function while the base class is being constructed, so it reads the
 * current card theme rather than the card's own. Rows and tiles are handed finished colours, not
 * roles, which is why the theme change handler looks them up again and recolours them. That
 * handler pairs widgets with metrics by position, so the order in which the body adds them
 * matters.
 */
#include "CardGridKit/Cards/WorkloadCard.h"

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace CardGridCards {

PeloxComponents::ColorRole workloadAccentRole(WorkloadAccent accent) {
    switch (accent) {
    case WorkloadAccent::critical:
        return ColorRole::error;
    case WorkloadAccent::high:
        return ColorRole::brandPrimary;
    case WorkloadAccent::medium:
        return ColorRole::success;
    case WorkloadAccent::low:
        // Low leaves the switch and takes the colour after it, as would a value outside the enum.
        break;
    }
    return ColorRole::tertiaryText;
}

namespace {

// The widget is returned without a parent; the constructor passes it straight on to the chrome.
QWidget* workloadContent(const WorkloadData& data) {
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();
    auto* content = new QWidget;
    auto* stack = column(CardGridViews::CardChromeMetrics::stack());
    content->setLayout(stack);

    auto* lines = column(layout.spacingSmall() + 2);
    for (const auto& metric : data.metrics) {
        lines->addWidget(new CardGridViews::InsightMetricListRow(
            QString::fromStdString(metric.lineTitle), metric.count, theme.color(workloadAccentRole(metric.accent)),
            QString::fromStdString(Workload::lineLabel(metric))));
    }
    stack->addLayout(lines);
    stack->addWidget(new CardRule);

    auto* tiles = new QGridLayout;
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(static_cast<int>(std::lround(layout.spacingSmall())));
    // Fills the grid row by row: metrics 0 to 3 land in (0,0), (0,1), (1,0) and (1,1). An odd
    // count leaves the last right-hand cell empty.
    for (std::size_t i = 0; i < data.metrics.size(); ++i) {
        const auto& metric = data.metrics[i];
        tiles->addWidget(new CardGridViews::InsightMetricTile(QString::fromStdString(metric.tileTitle), metric.count,
                                                              QString::fromStdString(metric.symbol),
                                                              theme.color(workloadAccentRole(metric.accent)),
                                                              QString::fromStdString(Workload::tileLabel(metric))),
                         static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    // Equal stretch keeps both columns the same share of the width, however long their titles are.
    tiles->setColumnStretch(0, 1);
    tiles->setColumnStretch(1, 1);
    stack->addLayout(tiles);
    stack->addWidget(new CardRule);

    // Completion comes from the host's fraction, not from the two counts printed below, and it
    // colours the text and the bar alike.
    const bool complete = Workload::isComplete(data.progressFraction);
    auto* progress = column(layout.spacingSmall());
    auto* top = row(layout.spacingSmall());
    top->addWidget(new CardText(QCoreApplication::translate("CardGridCards", "Today's Progress"),
                                {FontRole::caption, QFont::Medium}, CardTint(ColorRole::secondaryText)),
                   1);
    auto* counts = new CardText(QCoreApplication::translate("CardGridCards", "%1/%2")
                                    .arg(data.completedToday)
                                    .arg(data.dueToday),
                                {FontRole::caption, QFont::Bold},
                                CardTint(complete ? ColorRole::success : ColorRole::primaryText));
    counts->setObjectName(QStringLiteral("workloadProgressText"));
    top->addWidget(counts);
    progress->addLayout(top);
    // The bar gets the clamped fraction, while the completion test above sees the raw one.
    auto* bar = new CardProgressBar(Workload::clampedFraction(data.progressFraction),
                                    CardTint(complete ? ColorRole::success : ColorRole::brandPrimary),
                                    CardTint(ColorRole::tertiaryBackground), 8);
    bar->setObjectName(QStringLiteral("workloadProgressBar"));
    progress->addWidget(bar);
    stack->addLayout(progress);
    return content;
}

} // namespace

// The base is initialised before the members, so the texts and the content still read a full data
// object; the move into m_data comes last.
WorkloadCard::WorkloadCard(CardGridKit::CardSize size, WorkloadData data, QWidget* parent)
    : InsightCardChrome(QStringLiteral("Workload"), QStringLiteral("chart.bar.doc.horizontal.fill"),
                        QString::fromStdString(Workload::badgeText(data)),
                        QString::fromStdString(Workload::footerText(data)), workloadContent(data), parent),
      m_size(size),
      m_data(std::move(data)) {
    setObjectName(QStringLiteral("workloadCard"));
}

void WorkloadCard::themeDidChange() {
    InsightCardChrome::themeDidChange();
    // Index i in these lists must mean metric i. That holds while workloadContent adds one row and
    // one tile per metric, in metric order.
    const auto rows = findChildren<CardGridViews::InsightMetricListRow*>();
    const auto tiles = findChildren<CardGridViews::InsightMetricTile*>();
    for (std::size_t i = 0; i < m_data.metrics.size(); ++i) {
        const QColor accent = theme().color(workloadAccentRole(m_data.metrics[i].accent));
        // The size checks keep the index in range should a list be shorter than the metrics.
        if (static_cast<qsizetype>(i) < rows.size()) {
            rows[static_cast<qsizetype>(i)]->setAccentColor(accent);
        }
        if (static_cast<qsizetype>(i) < tiles.size()) {
            tiles[static_cast<qsizetype>(i)]->setAccentColor(accent);
        }
    }
}

} // namespace CardGridCards

#include "moc_WorkloadCard.cpp"
