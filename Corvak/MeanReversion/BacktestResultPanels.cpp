#include "Corvak/MeanReversion/BacktestResultPanels.h"

#include "ChartKit/Chart.h"
#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"
#include "platform/Symbols/Symbols.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Corvak {

using namespace MeanReversionDisplay;
using ChartKit::ChartColor;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

BacktestPanelContents BacktestPanelContents::from(const MeanReversionCore::BacktestResultsViewModel& results) {
    return {results.dashboardStats(),   results.costsLine(),        results.equityCurveData(),
            results.drawdownData(),     results.metricRows(),       results.zoneDistribution(),
            results.exitReasonDistribution(), results.monthlyReturns()};
}

namespace {

std::pair<std::vector<double>, std::vector<double>> columns(std::span<const MeanReversionCore::ChartDataPoint> points) {
    std::vector<double> keys, values;
    keys.reserve(points.size());
    values.reserve(points.size());
    for (const auto& point : points) {
        keys.push_back(static_cast<double>(Clock::toEpochMilliseconds(point.date)) / 1000.0);
        values.push_back(point.value);
    }
    return {std::move(keys), std::move(values)};
}

// A statistic: its title, then the value with the trend's symbol.
QWidget* statCard(const MeanReversionCore::DashboardStat& stat, QWidget* parent) {
    auto* card = new QGroupBox(parent);
    card->setObjectName(QStringLiteral("statCard"));
    card->setAccessibleName(QString::fromStdString(stat.title));
    card->setAccessibleDescription(statAccessibleValue(stat));
    auto* layout = new QVBoxLayout(card);
    layout->addWidget(new ThemedText(QString::fromStdString(stat.title), FontRole::caption, ColorRole::secondaryText, card));
    auto* row = new QHBoxLayout;
    row->addWidget(new WeightedText(QString::fromStdString(stat.value), FontRole::title2, ColorRole::primaryText,
                                    QFont::Bold, card));
    const auto look = trendLook(stat.trend);
    auto* trend = new SymbolLabel(FontRole::title2, card);
    trend->set({}, look.symbol, look.color);
    row->addWidget(trend);
    row->addStretch(1);
    layout->addLayout(row);
    return card;
}

} // namespace

ResultSeriesChart::ResultSeriesChart(Kind kind, QWidget* parent)
    : QGroupBox(kind == Kind::equity ? QStringLiteral("Equity Curve") : QStringLiteral("Drawdown"), parent) {
    auto* layout = new QVBoxLayout(this);
    m_chart = new ChartKit::Chart(this);
    m_chart->setDateKeys();
    m_chart->setBackground(ChartColor::role(ColorRole::primaryBackground));
    // The value labels carry their unit, dollars or percent, as the two
    // stacked charts would otherwise read alike.
    m_chart->setValueAxis({.format = kind == Kind::equity
                                         ? std::function<QString(double)>(&equityAxisText)
                                         : std::function<QString(double)>([this](double value) {
                                               return drawdownAxisText(value, m_deepest, QLocale());
                                           })});
    const auto role = kind == Kind::equity ? ColorRole::brandAccent : ColorRole::error;
    if (kind == Kind::equity) {
        setObjectName(QStringLiteral("equityChart"));
        m_chart->setAccessibleName(QStringLiteral("Equity curve"));
        m_line = &m_chart->addLine(QStringLiteral("Equity"), {.color = ChartColor::role(role)});
        m_area = &m_chart->addArea({}, {.fill = ChartColor::role(role, 0.1), .line = std::nullopt});
    } else {
        setObjectName(QStringLiteral("drawdownChart"));
        m_chart->setAccessibleName(QStringLiteral("Drawdown"));
        m_area = &m_chart->addArea({}, {.fill = ChartColor::role(role, 0.3), .line = std::nullopt});
        m_line = &m_chart->addLine(QStringLiteral("Drawdown"), {.color = ChartColor::role(role)});
    }
    layout->addWidget(m_chart);
}

void ResultSeriesChart::setData(std::span<const MeanReversionCore::ChartDataPoint> points) {
    const auto [keys, values] = columns(points);
    m_deepest = 0;
    for (const double value : values) {
        if (std::isfinite(value)) {
            m_deepest = std::max(m_deepest, std::fabs(value));
        }
    }
    m_area->setData(keys, values);
    m_line->setData(keys, values);
}

BacktestResultPanels::BacktestResultPanels(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultPanels"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(20);
    m_stats = new QGridLayout;
    m_stats->setSpacing(12);
    stack->addLayout(m_stats);
    // Which figures include commission, and the costs between them, so that
    // the trade figures and the equity add up.
    auto* costs = new QVBoxLayout;
    costs->setSpacing(2);
    m_costs = new ThemedText({}, FontRole::subheadline, ColorRole::primaryText, this);
    m_costs->setObjectName(QStringLiteral("costsLine"));
    costs->addWidget(m_costs);
    auto* note = new ThemedText(QStringLiteral("Win rate and every trade figure are before commission; returns, "
                                               "equity, risk and months come from the equity curve, after it. "
                                               "Slippage is in every fill price. The Sharpe, Sortino and "
                                               "Calmar ratios take no risk-free rate."),
                                FontRole::caption, ColorRole::secondaryText, this);
    note->setObjectName(QStringLiteral("costsNote"));
    costs->addWidget(note);
    stack->addLayout(costs);
    m_equity = new ResultSeriesChart(ResultSeriesChart::Kind::equity, this);
    m_equity->setFixedHeight(250);
    stack->addWidget(m_equity);
    m_drawdown = new ResultSeriesChart(ResultSeriesChart::Kind::drawdown, this);
    m_drawdown->setFixedHeight(150);
    stack->addWidget(m_drawdown);
    // One above the other over the same dates, the two plots share their
    // edges so a date stands at one place in both.
    ChartKit::Chart::alignPlotEdges({m_equity->chart(), m_drawdown->chart()});
    m_metricsBox = new QGroupBox(QStringLiteral("Performance Metrics"), this);
    m_metricsBox->setObjectName(QStringLiteral("metricsTable"));
    m_metrics = new QVBoxLayout(m_metricsBox);
    m_metrics->setSpacing(0);
    stack->addWidget(m_metricsBox);

    auto* distribution = new QGroupBox(QStringLiteral("Trade Distribution"), this);
    distribution->setObjectName(QStringLiteral("tradeDistribution"));
    auto* rows = new QGridLayout(distribution);
    rows->setVerticalSpacing(4);
    rows->addWidget(new ThemedText(QStringLiteral("By zone"), FontRole::body, ColorRole::primaryText, distribution), 0, 0);
    m_byZone = new ThemedText({}, FontRole::body, ColorRole::primaryText, distribution);
    m_byZone->setObjectName(QStringLiteral("zoneCount"));
    rows->addWidget(m_byZone, 0, 1, Qt::AlignRight);
    rows->addWidget(new ThemedText(QStringLiteral("By exit"), FontRole::body, ColorRole::primaryText, distribution), 1, 0);
    m_byExit = new ThemedText({}, FontRole::body, ColorRole::primaryText, distribution);
    m_byExit->setObjectName(QStringLiteral("exitCount"));
    rows->addWidget(m_byExit, 1, 1, Qt::AlignRight);
    stack->addWidget(distribution);

    auto* monthly = new QGroupBox(QStringLiteral("Monthly Returns"), this);
    monthly->setObjectName(QStringLiteral("monthlyReturns"));
    auto* monthlyLayout = new QVBoxLayout(monthly);
    m_months = new ThemedText({}, FontRole::body, ColorRole::primaryText, monthly);
    m_months->setObjectName(QStringLiteral("monthCount"));
    monthlyLayout->addWidget(m_months);
    stack->addWidget(monthly);
}

void BacktestResultPanels::setContents(const BacktestPanelContents& contents) {
    const auto clear = [](QLayout* layout) {
        while (auto* item = layout->takeAt(0)) {
            if (item->layout()) {
                while (auto* inner = item->layout()->takeAt(0)) {
                    delete inner->widget();
                    delete inner;
                }
            }
            delete item->widget();
            delete item;
        }
    };
    clear(m_stats);
    for (std::size_t i = 0; i < contents.stats.size(); ++i) {
        m_stats->addWidget(statCard(contents.stats[i], this), 0, static_cast<int>(i));
    }
    m_costs->setText(QString::fromStdString(contents.costs));
    m_equity->setData(contents.equity);
    m_drawdown->setData(contents.drawdown);

    clear(m_metrics);
    const std::span<const MeanReversionCore::MetricRow> rows(contents.metrics);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (startsCategory(rows, i)) {
            auto* header = makeHeading(QString::fromStdString(rows[i].category), FontRole::subheadline, m_metricsBox,
                                       ColorRole::secondaryText, QFont::Bold);
            m_metrics->addSpacing(i == 0 ? 0 : 12);
            m_metrics->addWidget(header);
            m_metrics->addSpacing(4);
        }
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 4, 0, 4);
        line->addWidget(new ThemedText(QString::fromStdString(rows[i].name), FontRole::body, ColorRole::primaryText,
                                       m_metricsBox),
                        1);
        auto* value = new WeightedText(QString::fromStdString(rows[i].value), FontRole::body,
                                       rows[i].isNegative ? ColorRole::error : ColorRole::primaryText,
                                       rows[i].highlight ? QFont::Bold : QFont::Normal, m_metricsBox);
        value->setObjectName(QStringLiteral("metricValue"));
        line->addWidget(value);
        m_metrics->addLayout(line);
    }

    m_byZone->setText(zoneCountText(contents.byZone.size()));
    m_byExit->setText(exitReasonCountText(contents.byExit.size()));
    m_months->setText(monthCountText(contents.monthly.size()));
}

} // namespace Corvak

#include "moc_BacktestResultPanels.cpp"
