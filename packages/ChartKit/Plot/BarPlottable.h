// The plot item that draws a bar series from its laid-out segments
// (BarLayout.h): one rectangle per segment across its key band and between
// its two values, filled with the colour its entry names (the first colour
// when it names none). A fixed pixel width, when set, replaces the band
// width (volume bars under candles use it). Rectangles of one colour go to
// the painter in one call.
#pragma once

#include "ChartKit/Math/BarLayout.h"

#include "ChartKit/Plot/PlainPlottable.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <vector>

namespace ChartKit {

class BarPlottable final : public PlainPlottable {
    Q_OBJECT

public:
    struct Bar {
        BarSegment segment;
        int colorIndex = 0;
        // Drawn just past the bar's end, in the end label look; none when empty.
        QString endLabel;
    };

    using PlainPlottable::PlainPlottable;

    void setBars(std::vector<Bar> bars);
    const std::vector<Bar>& bars() const { return m_bars; }
    void setColors(QList<QColor> colors);
    void setPixelWidth(std::optional<double> pixels) { m_pixelWidth = pixels; }
    void setCornerRadius(double pixels) { m_cornerRadius = pixels; }
    void setEndLabelLook(const QFont& font, const QColor& color) {
        m_endLabelFont = font;
        m_endLabelColor = color;
    }

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    std::vector<Bar> m_bars;
    QList<QColor> m_colors;
    std::optional<double> m_pixelWidth;
    double m_cornerRadius = 0;
    QFont m_endLabelFont;
    QColor m_endLabelColor;
    std::vector<QVector<QRectF>> m_batches;
};

} // namespace ChartKit
