// The plot item that draws rules: straight lines across the whole plot at
// given positions, either at keys (a vertical line at a time in a vertical
// chart) or at values (a horizontal line at a price), all with one pen. A
// rule may carry a label, drawn just above its leading end (value rules) or
// beside its top (key rules).
//
// On screen the rules are crisp and drawn through a tile: one period of the
// dash pattern of every rule, side by side, which a texture brush repeats
// over the plot in one fill. Qt blends a translucent one-pixel line pixel by
// pixel, some ten times slower, and a studio chart has hundreds of
// translucent dashed rules. Vector output (PDF) keeps real lines.
#pragma once

#include "ChartKit/Plot/PlainPlottable.h"

#include <vector>

namespace ChartKit {

class RulePlottable final : public PlainPlottable {
    Q_OBJECT

public:
    RulePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, bool atKeys);

    bool atKeys() const { return m_atKeys; }
    void setRules(std::vector<double> positions, QStringList labels);
    const std::vector<double>& positions() const { return m_positions; }
    void setLabelStyle(const QFont& font, const QColor& color);

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    // Fills the plot once with a brush repeating one period of every rule;
    // `vertical` when the rules run up and down.
    void drawThroughTile(QCPPainter* painter, bool vertical);
    void drawLabels(QCPPainter* painter, const QCPAxis& across) const;

    bool m_atKeys;
    std::vector<double> m_positions;
    QStringList m_labels;
    QFont m_labelFont;
    QColor m_labelColor;
    // Reused between draws.
    QVector<QLineF> m_lines;
    QVector<double> m_pixels;
    QImage m_tile;
};

} // namespace ChartKit
