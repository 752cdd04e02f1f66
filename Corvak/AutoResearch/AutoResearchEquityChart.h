// The cumulative P&L of one attempt's trades, trade by trade, over a dashed
// break-even rule, with a one-line summary above it and, for trades that record
// quote sizes, a "Ten contracts" switch that scales each trade to ten
// contracts (its P&L over its own contract count, times ten).
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"
#include "AutoResearchKit/EquityCurve.h"

#include <QWidget>

#include <vector>

class QCheckBox;

namespace ChartKit {
class Chart;
class LineSeries;
class RuleSeries;
} // namespace ChartKit

namespace Corvak {

class AutoResearchText;
class MarketToneLabel;

class AutoResearchEquityChart : public QWidget {
    Q_OBJECT
public:
    explicit AutoResearchEquityChart(std::vector<AutoResearchKit::AutoResearchTrade> trades, QWidget* parent = nullptr);

    bool tenContracts() const { return m_tenContracts; }
    void setTenContracts(bool on);
    // The curve as drawn now.
    const std::vector<AutoResearchKit::EquityPoint>& points() const { return m_points; }

signals:
    void tenContractsChanged(bool on);

private:
    void refresh();

    std::vector<AutoResearchKit::AutoResearchTrade> m_trades;
    std::vector<AutoResearchKit::EquityPoint> m_points;
    bool m_tenContracts = false;
    bool m_hasQuoteSizes = false;
    AutoResearchText* m_header = nullptr;
    MarketToneLabel* m_final = nullptr;
    QCheckBox* m_switch = nullptr;
    ChartKit::Chart* m_chart = nullptr;
    ChartKit::LineSeries* m_line = nullptr;
};

// One trade of the attempt page's list: day, descriptor, P&L, then times and prices.
QWidget* autoResearchTradeRow(const AutoResearchKit::AutoResearchTrade& trade, QWidget* parent = nullptr);

} // namespace Corvak
