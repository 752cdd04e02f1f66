// The plot item of a cell series: one filled rectangle per cell in the
// colour blended from its amount (CellScale.h).
#pragma once

#include "ChartKit/Plot/PlainPlottable.h"
#include "ChartKit/Series/CellSeries.h"

#include <vector>

namespace ChartKit {

// `position` (0…1) of the way from `low` to `high`, each channel and the alpha.
QColor blendCellColor(const QColor& low, const QColor& high, double position);

class CellPlottable final : public PlainPlottable {
    Q_OBJECT

public:
    using PlainPlottable::PlainPlottable;

    void setCells(const std::vector<Cell>* cells) { m_cells = cells; }
    void setColors(QColor low, QColor high) {
        m_low = low;
        m_high = high;
    }
    void setFill(double fill) { m_fill = fill; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    void setSpansValueAxis(bool spans) { m_spansValueAxis = spans; }
    QColor blend(double position) const { return blendCellColor(m_low, m_high, position); }

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    const std::vector<Cell>* m_cells = nullptr;
    QColor m_low;
    QColor m_high;
    double m_fill = 1;
    double m_cornerRadius = 0;
    bool m_spansValueAxis = false;
};

} // namespace ChartKit
