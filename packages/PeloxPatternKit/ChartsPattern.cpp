#include "PeloxPatternKit/ChartsPattern.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Series/BarSeries.h"
#include "ChartKit/Series/LineSeries.h"
#include "ChartKit/Series/PointSeries.h"
#include "ChartKit/Series/RuleSeries.h"

#include <QLabel>
#include <QStackedLayout>

namespace PeloxPatternKit {

using ChartKit::ChartColor;

ChartsPattern::ChartsPattern(ChartKind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_stack(new QStackedLayout(this)), m_message(new QLabel(this)) {
    setObjectName(QStringLiteral("chartsPattern"));
    const std::string_view name = title(kind);
    setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    m_message->setObjectName(QStringLiteral("chartMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_stack->addWidget(m_message);
    setSamples({});
}

QString ChartsPattern::message() const {
    return m_stack->currentWidget() == m_message ? m_message->text() : QString();
}

void ChartsPattern::setSamples(std::vector<ChartSample> samples) {
    m_samples = std::move(samples);
    if (m_samples.empty()) {
        m_message->setText(tr("No chart data"));
        m_stack->setCurrentWidget(m_message);
        return;
    }
    if (const auto problem = ChartData::validationMessage(m_samples, m_kind)) {
        m_message->setText(QString::fromStdString(*problem));
        m_stack->setCurrentWidget(m_message);
        return;
    }
    rebuild(buildChartSeries(m_samples, m_kind),
            m_kind == ChartKind::averageBar ? ChartData::average(m_samples) : std::nullopt);
}

void ChartsPattern::rebuild(const ChartSeriesSet& set, std::optional<double> mean) {
    // A chart's series live as long as the chart, so a new set of series gets
    // a new chart.
    if (m_chart != nullptr) {
        m_stack->removeWidget(m_chart);
        m_chart->deleteLater();
    }
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("patternChart"));
    m_chart->setAccessibleName(accessibleName());
    m_stack->addWidget(m_chart);
    m_stack->setCurrentWidget(m_chart);

    std::vector<double> keys;
    if (m_kind == ChartKind::scatter) {
        m_chart->setNumericKeys();
    } else {
        QStringList labels;
        for (std::size_t i = 0; i < set.categories.size(); ++i) {
            labels << QString::fromStdString(set.categories[i]);
            keys.push_back(static_cast<double>(i));
        }
        m_chart->setCategoryKeys({.labels = labels});
    }
    m_chart->setValueAxis({});
    if (m_kind == ChartKind::horizontalBar) {
        m_chart->setOrientation(ChartKit::ChartOrientation::horizontal);
    }
    m_chart->setBarMode(m_kind == ChartKind::stackedBar ? ChartKit::BarMode::stacked : ChartKit::BarMode::grouped);
    m_chart->setLegend(set.series.size() > 1 ? ChartKit::LegendPlacement::below : ChartKit::LegendPlacement::hidden);

    for (std::size_t i = 0; i < set.series.size(); ++i) {
        const ChartSeriesData& series = set.series[i];
        const QString name = QString::fromStdString(series.name);
        const ChartColor color = ChartColor::series(static_cast<int>(i));
        switch (m_kind) {
        case ChartKind::trend:
        case ChartKind::comparisonTrend:
            m_chart->addLine(name, {.color = color}).setData(keys, series.values);
            break;
        case ChartKind::scatter:
            m_chart->addPoints(name, {.color = color}).setData(series.positions, series.points);
            break;
        default:
            m_chart->addBars(name, {.colors = {color}, .cornerRadius = 4}).setData(keys, series.values);
            break;
        }
    }
    if (mean) {
        const double at[] = {*mean};
        m_chart->addRules(tr("Average"), {.color = ChartColor::role(PeloxComponents::ColorRole::brandAccent)})
            .setData(at, {tr("Average")});
    }
}

} // namespace PeloxPatternKit

#include "moc_ChartsPattern.cpp"
