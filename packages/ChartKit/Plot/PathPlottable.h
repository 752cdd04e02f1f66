// The plot item of a path series: its points joined in order with round
// caps and joins; a non-finite point starts a new run.
#pragma once

#include "ChartKit/Plot/PlainPlottable.h"

#include <QPen>

#include <vector>

namespace ChartKit {

class PathPlottable final : public PlainPlottable {
    Q_OBJECT

public:
    using PlainPlottable::PlainPlottable;

    void setPoints(const std::vector<QPointF>* points) { m_points = points; }
    void setLinePen(QPen pen) { m_linePen = std::move(pen); }

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    const std::vector<QPointF>* m_points = nullptr;
    QPen m_linePen;
};

} // namespace ChartKit
