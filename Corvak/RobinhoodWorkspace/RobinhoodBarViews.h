// The price bars of a tool result. RobinhoodBarSeriesView picks one series
// (a "Symbol" picker when the result holds several) and shows its chart and
// table; RobinhoodBarChart shows the last close, toned by its last move, above
// a line of the closing prices; RobinhoodBarTable lists the bars, 40 until
// "Show all". Prices use the user's locale with two fraction digits.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodBars.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace ChartKit {
class Chart;
}

namespace Corvak {

class RobinhoodBarSeriesView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `inDollars`: the bars are prices (a stock's, an option's) rather than an
    // index's points, so they read with "$".
    explicit RobinhoodBarSeriesView(std::vector<RobinhoodKit::RobinhoodBars::Series> series, QWidget* parent = nullptr,
                                    bool inDollars = true);

    // The first series with the chosen identity, else the first; none without series.
    const RobinhoodKit::RobinhoodBars::Series* selectedSeries() const;
    void select(const std::string& identity);
    void themeDidChange() override;

private:
    void rebuild();

    std::vector<RobinhoodKit::RobinhoodBars::Series> m_series;
    bool m_inDollars;
    std::optional<std::string> m_selection;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
};

// The closing prices as a line chart, 180 points high, in the theme's accent
// colour over dated keys; one bar shows as a single point.
class RobinhoodBarLine final : public QWidget {
    Q_OBJECT
public:
    explicit RobinhoodBarLine(const std::vector<RobinhoodKit::RobinhoodBars::Bar>& bars, QWidget* parent = nullptr,
                              bool inDollars = true);
    QSize sizeHint() const override;

    ChartKit::Chart& chart() { return *m_chart; }

private:
    ChartKit::Chart* m_chart;
};

class RobinhoodBarTable final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    static constexpr int rowLimit = 40;

    explicit RobinhoodBarTable(std::vector<RobinhoodKit::RobinhoodBars::Bar> bars, QWidget* parent = nullptr, bool inDollars = true);

    std::size_t visibleBarCount() const;
    void showAll();
    void themeDidChange() override;

    // "O $1.00  H $2.00  L $0.50  C $1.50" in the user's locale; without "$"
    // for an index's points.
    static QString priceLine(const RobinhoodKit::RobinhoodBars::Bar& bar, bool inDollars = true);
    // One price of a bar: two fraction digits, in dollars unless told otherwise.
    static QString priceText(double value, bool inDollars);
    // When bar `index` of `bars` begins: the day alone for bars a day or
    // more apart ("Apr 18, 2025"; a day bar stamped at midnight UTC is that
    // UTC day), the market time otherwise ("Apr 18, 2025, 9:30 AM ET").
    static QString timeText(const std::vector<RobinhoodKit::RobinhoodBars::Bar>& bars, std::size_t index,
                            const QLocale& locale = QLocale());

private:
    void rebuild();

    std::vector<RobinhoodKit::RobinhoodBars::Bar> m_bars;
    bool m_inDollars;
    bool m_showsAll = false;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace Corvak
