// The plot item that draws candlesticks: for each bar a wick from low to high
// and a body from open to close, both of fixed pixel widths whatever the
// zoom, in the up colour when the close is at or above the open and the down
// colour otherwise. A bar whose open equals its close has a body of zero
// height (its wick still shows).
//
// Only the bars inside the key axis' range (and one either side) are drawn,
// and all wicks and bodies of one colour go to the painter in one call each,
// so 2,000 bars cost four draw calls.
#pragma once

#include "ChartKit/Series/OhlcBar.h"

#include "ChartKit/Plot/PlainPlottable.h"

#include <vector>

namespace ChartKit {

class CandlePlottable final : public PlainPlottable {
    Q_OBJECT

public:
    using PlainPlottable::PlainPlottable;

    // Finite bars in ascending key order.
    void setBars(std::vector<OhlcBar> bars);
    const std::vector<OhlcBar>& bars() const { return m_bars; }
    void setColors(const QColor& up, const QColor& down);
    void setBodyWidth(double pixels) { m_bodyWidth = pixels; }
    void setWickWidth(double pixels) { m_wickWidth = pixels; }

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    std::vector<OhlcBar> m_bars;
    QColor m_up;
    QColor m_down;
    double m_bodyWidth = 6;
    double m_wickWidth = 1.6;
    // Reused between draws so a redraw allocates nothing.
    QVector<QLineF> m_upWicks, m_downWicks;
    QVector<QRectF> m_upBodies, m_downBodies;
};

} // namespace ChartKit
