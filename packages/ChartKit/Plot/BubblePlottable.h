// The plot item of a bubble series: antialiased discs sized by area and
// filled by their colour index, grouped by colour and size on screen (a
// disc's size is rounded to half a pixel across).
#pragma once

#include "ChartKit/Plot/MarkerSprites.h"
#include "ChartKit/Plot/PlainPlottable.h"
#include "ChartKit/Series/BubbleSeries.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ChartKit {

class BubblePlottable final : public PlainPlottable {
    Q_OBJECT

public:
    using PlainPlottable::PlainPlottable;

    void setBubbles(const std::vector<Bubble>* bubbles) { m_bubbles = bubbles; }
    void setColors(QList<QColor> colors, std::optional<QColor> outline) {
        m_colors = std::move(colors);
        m_outline = outline;
    }
    void setMinimumArea(double area) { m_minimumArea = area; }

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    // Draws every disc as a path: vector output, or a painter sprites cannot serve.
    void drawShapes(QCPPainter* painter);

    const std::vector<Bubble>* m_bubbles = nullptr;
    // On screen, discs of one colour and (half-pixel) size come from one set
    // of sprites, so thousands of discs cost thousands of image copies
    // rather than thousands of antialiased fills.
    std::map<std::pair<int, int>, MarkerSprites> m_sprites;
    QList<QColor> m_colors;
    std::optional<QColor> m_outline;
    double m_minimumArea = 2;
};

} // namespace ChartKit
