/*
 * Turns a run of readings into parallel columns and hands them to the series of one chart. The
 * constructor makes the fills and the two lines once and keeps pointers to them; setHistory
 * afterwards only replaces their data. The two are tied by position: the order in which the fills
 * are made is the order in which setHistory addresses them. An empty history takes the same path
 * and hands over empty columns.
 */
#include "Corvak/MeanReversion/MRIBandsChart.h"

#include "ChartKit/Chart.h"

#include <QVBoxLayout>

namespace Corvak {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

MRIBandsColumns bandsColumns(std::span<const MeanReversionCore::MeanReversionIndex::MRIResult> history) {
    MRIBandsColumns columns;
    for (auto* column : {&columns.keys, &columns.close, &columns.mean, &columns.greenUpper, &columns.greenLower,
                         &columns.yellowUpper, &columns.yellowLower, &columns.redUpper, &columns.redLower}) {
        column->reserve(history.size());
    }
    for (const auto& reading : history) {
        // Dividing by 1000.0 rather than 1000 keeps the milliseconds as a fraction: 1500 ms
        // becomes the key 1.5, so two readings within one second keep distinct keys.
        columns.keys.push_back(static_cast<double>(Clock::toEpochMilliseconds(reading.timestamp)) / 1000.0);
        columns.close.push_back(reading.close);
        columns.mean.push_back(reading.mean);
        columns.greenUpper.push_back(reading.greenUpperBand);
        columns.greenLower.push_back(reading.greenLowerBand);
        columns.yellowUpper.push_back(reading.yellowUpperBand);
        columns.yellowLower.push_back(reading.yellowLowerBand);
        columns.redUpper.push_back(reading.redUpperBand);
        columns.redLower.push_back(reading.redLowerBand);
    }
    return columns;
}

MRIBandsChart::MRIBandsChart(QWidget* parent) : QGroupBox(QStringLiteral("Price vs Mean Reversion Bands"), parent) {
    setObjectName(QStringLiteral("bandsChart"));
    auto* layout = new QVBoxLayout(this);
    m_chart = new ChartKit::Chart(this);
    m_chart->setAccessibleName(QStringLiteral("Price against the mean reversion bands"));
    m_chart->setDateKeys();
    m_chart->setBackground(ChartColor::role(ColorRole::primaryBackground));
    m_chart->setValueAxis({.side = ChartKit::AxisSide::leading});
    // Drawn from the top band down, so each fill lies between its two band prices.
    const ColorRole fills[] = {ColorRole::error, ColorRole::warning, ColorRole::success, ColorRole::warning,
                               ColorRole::error};
    // The position in fills becomes the index in m_bands: 0 is the upper red band, 2 the green
    // one, 4 the lower red one. Reordering the colours means reordering the setData calls too.
    for (const auto role : fills) {
        m_bands.push_back(&m_chart->addBand({}, {.fill = ChartColor::role(role, 0.2)}));
    }
    m_mean = &m_chart->addLine(QStringLiteral("Mean"),
                               {.color = ChartColor::role(ColorRole::brandAccent), .width = 1, .dashPattern = {5, 5}});
    m_close = &m_chart->addLine(QStringLiteral("Price"), {.color = ChartColor::role(ColorRole::primaryText), .width = 2});
    layout->addWidget(m_chart);
}

void MRIBandsChart::setHistory(std::span<const MeanReversionCore::MeanReversionIndex::MRIResult> history) {
    const auto c = bandsColumns(history);
    // Each call passes the lower edge, then the upper one. Neighbouring fills share an edge
    // (yellowUpper ends this band and tops the next), so no gap opens between them.
    m_bands[0]->setData(c.keys, c.yellowUpper, c.redUpper);
    m_bands[1]->setData(c.keys, c.greenUpper, c.yellowUpper);
    m_bands[2]->setData(c.keys, c.greenLower, c.greenUpper);
    m_bands[3]->setData(c.keys, c.yellowLower, c.greenLower);
    m_bands[4]->setData(c.keys, c.redLower, c.yellowLower);
    m_mean->setData(c.keys, c.mean);
    m_close->setData(c.keys, c.close);
}

} // namespace Corvak

#include "moc_MRIBandsChart.cpp"
