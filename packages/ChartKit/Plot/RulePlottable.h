// The plot item that draws rules: straight lines across the whole plot at
// given positions, either at keys (a vertical line at a time in a vertical
// chart) or at values (a horizontal line at a price), all with one pen and
// in one draw call. A rule may carry a label, drawn just above its leading
// end (value rules) or beside its top (key rules).
#pragma once

#include <qcustomplot.h>

#include <vector>

namespace ChartKit {

class RulePlottable final : public QCPAbstractPlottable {
    Q_OBJECT

public:
    RulePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, bool atKeys);

    bool atKeys() const { return m_atKeys; }
    void setRules(std::vector<double> positions, QStringList labels);
    const std::vector<double>& positions() const { return m_positions; }
    void setLabelStyle(const QFont& font, const QColor& color);

    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    bool m_atKeys;
    std::vector<double> m_positions;
    QStringList m_labels;
    QFont m_labelFont;
    QColor m_labelColor;
    QVector<QLineF> m_lines;
};

} // namespace ChartKit
