/*
 * Draws one equity line in a chart that is built once in the constructor; each call of show()
 * turns its curve into key and value columns through series() and replaces the line's data with
 * them.
 */
#include "Corvak/StraddleStrangle/StraddleEquityChart.h"

#include "Corvak/Persistence/NumberFormatting.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Series/LineSeries.h"

#include <QVBoxLayout>

#include <chrono>

namespace Corvak {

StraddleEquityChart::StraddleEquityChart(QWidget* parent) : QWidget(parent) {
    using ChartKit::ChartColor;
    using PeloxComponents::ColorRole;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("straddleEquityChart"));
    m_chart->setAccessibleName(QStringLiteral("Equity curve"));
    m_chart->setDateKeys();
    m_chart->setBackground(ChartColor::role(ColorRole::primaryBackground));
    m_chart->setValueAxis({.side = ChartKit::AxisSide::trailing, .format = [](double value) {
                               return formatDollarsWhole(value);
                           }});
    // addLine() returns a reference, and its address is kept so that show() can refill this one
    // line instead of adding another.
    m_equity = &m_chart->addLine(QStringLiteral("Equity"), {.color = ChartColor::role(ColorRole::brandAccent)});
    layout->addWidget(m_chart);
}

std::pair<std::vector<double>, std::vector<double>>
StraddleEquityChart::series(const std::vector<StraddleKit::StraddleEquityPoint>& curve) {
    std::pair<std::vector<double>, std::vector<double>> data;
    data.first.reserve(curve.size());
    data.second.reserve(curve.size());
    for (const auto& point : curve) {
        // Keys are seconds since the epoch as a double, to suit the date keys set on the chart:
        // midnight on 2 January 1970 gives 86400.0.
        data.first.push_back(std::chrono::duration<double>(point.date.time_since_epoch()).count());
        data.second.push_back(point.equity);
    }
    return data;
}

void StraddleEquityChart::show(const std::vector<StraddleKit::StraddleEquityPoint>& curve) {
    // An empty curve gives two empty columns, so the line is then handed no points.
    const auto [keys, values] = series(curve);
    m_equity->setData(keys, values);
}

} // namespace Corvak

#include "moc_StraddleEquityChart.cpp"
