#include "Corvak/AutoResearch/AutoResearchEquityChart.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/AutoResearch/AutoResearchWidgets.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Persistence/NumberFormatting.h"

#include "ChartKit/Chart.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace Corvak {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

} // namespace

AutoResearchEquityChart::AutoResearchEquityChart(std::vector<AutoResearchKit::AutoResearchTrade> trades, QWidget* parent)
    : QWidget(parent), m_trades(std::move(trades)) {
    setObjectName(QStringLiteral("autoResearchEquityChart"));
    m_hasQuoteSizes = std::any_of(m_trades.begin(), m_trades.end(), recordsQuoteSizes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    m_header = new AutoResearchText({}, FontRole::callout, ColorRole::secondaryText, this);
    m_header->setWordWrap(false);
    m_header->setObjectName(QStringLiteral("autoResearchEquityHeader"));
    header->addWidget(m_header);
    m_final = new MarketToneLabel({}, LiveSimStudioKit::MarketTone::neutral, this);
    m_final->setObjectName(QStringLiteral("autoResearchEquityFinal"));
    header->addWidget(m_final);
    header->addStretch(1);
    if (m_hasQuoteSizes) {
        m_switch = new QCheckBox(QStringLiteral("Ten contracts"), this);
        m_switch->setObjectName(QStringLiteral("autoResearchTenContracts"));
        connect(m_switch, &QCheckBox::toggled, this, &AutoResearchEquityChart::setTenContracts);
        header->addWidget(m_switch);
    }
    layout->addLayout(header);

    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("autoResearchEquityPlot"));
    m_chart->setMinimumHeight(240);
    m_chart->setNumericKeys({.desiredTickCount = 6, .gridLines = false});
    // The amounts are US dollars: "$" whatever the locale's own currency.
    m_chart->setValueAxis({.format = [](double value) { return formatDollarsWhole(value); }});
    auto& breakEven = m_chart->addRules({}, {.color = ChartKit::ChartColor::role(ColorRole::secondaryText), .width = 1});
    const double zero = 0;
    breakEven.setData(std::span(&zero, 1), {QStringLiteral("Break-even")});
    m_line = &m_chart->addLine(QStringLiteral("Cumulative P&L"), {.color = ChartKit::ChartColor::role(ColorRole::brandAccent)});
    layout->addWidget(m_chart);
    refresh();
}

void AutoResearchEquityChart::setTenContracts(bool on) {
    if (m_tenContracts == on) {
        return;
    }
    m_tenContracts = on;
    if (m_switch) {
        m_switch->setChecked(on);
    }
    refresh();
    emit tenContractsChanged(on);
}

void AutoResearchEquityChart::refresh() {
    const bool scaled = m_tenContracts && m_hasQuoteSizes;
    m_points = scaled ? AutoResearchKit::tenContractEquityCurve(m_trades) : AutoResearchKit::equityCurve(m_trades);
    const double final = m_points.empty() ? 0 : m_points.back().cumulative;
    m_header->setText(equityHeader(m_points.size(), scaled));
    m_final->setText(formatDollars(final));
    m_final->setTone(profitTone(final));
    std::vector<double> keys;
    std::vector<double> values;
    for (const auto& point : m_points) {
        keys.push_back(static_cast<double>(point.id));
        values.push_back(point.cumulative);
    }
    m_line->setData(keys, values);
    m_chart->setAccessibleName(equitySummary(m_points));
}

QWidget* autoResearchTradeRow(const AutoResearchKit::AutoResearchTrade& trade, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("autoResearchTradeRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(trade.session.time_since_epoch()).count();
    const auto day = QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc()).date();
    auto* session = new AutoResearchText(PeloxDesignSystem::DisplayFormat::date(day), FontRole::headline,
                                         ColorRole::primaryText, row);
    session->setWordWrap(false);
    line->addWidget(session);
    auto* descriptor = new AutoResearchText(tradeDescriptor(trade), FontRole::body, ColorRole::secondaryText, row);
    descriptor->setWordWrap(false);
    line->addWidget(descriptor);
    line->addStretch(1);
    line->addWidget(new MarketToneLabel(formatDollars(trade.pnl), profitTone(trade.pnl), row));
    layout->addLayout(line);
    layout->addWidget(secondaryText(tradeTimesLine(trade), row));
    return row;
}

} // namespace Corvak

#include "moc_AutoResearchEquityChart.cpp"
