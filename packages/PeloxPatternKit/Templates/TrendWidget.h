// A dashboard card with a value, its change and a sparkline of its history.
// The medium class sets the header column (at least 180 points) beside the
// chart; the others stack header, chart and footer. The narrowest class shows
// the change at the bottom in place of the detail. With fewer than two points
// the chart reads "Not enough history yet".
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetTrendPoint.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

class TrendWidget : public WidgetFrame {
    Q_OBJECT

public:
    TrendWidget(std::optional<QString> value, QString unit, std::optional<QString> change,
                WidgetTrendDirection direction, std::vector<WidgetTrendPoint> points, std::optional<QString> detail,
                WidgetBrick brick, std::function<void()> onOpen, QWidget* parent = nullptr);
};

// The sparkline: an accent line over a fading area from the domain's floor,
// with a dot on the last point; hidden from assistive technologies.
class WidgetSparkline : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetSparkline(std::vector<WidgetTrendPoint> points, QWidget* parent = nullptr);

    // The points in widget coordinates for a rectangle.
    std::vector<QPointF> positions(const QRectF& rect) const;

    QSize sizeHint() const override { return {120, 48}; }
    QSize minimumSizeHint() const override { return {40, 36}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<WidgetTrendPoint> m_points;
};

} // namespace PeloxPatternKit
