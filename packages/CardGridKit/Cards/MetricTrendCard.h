// The metric spotlight card: the metric's label in capitals, its value as the
// host wrote it, a sparkline of its recent values at the bottom and a
// one-line callout with an arrow; line, arrow and callout in the success
// colour for good news and the error colour otherwise.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/MetricTrendData.h"
#include "CardGridKit/CardSize.h"

namespace CardGridCards {

class MetricTrendCard : public CardBox {
    Q_OBJECT

public:
    MetricTrendCard(CardGridKit::CardSize size, MetricTrendData data, QWidget* parent = nullptr);

private:
    CardGridKit::CardSize m_size;
    MetricTrendData m_data;
};

// The 34-point sparkline of a metric, drawn through the chart layer.
class Sparkline : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    Sparkline(std::vector<double> values, PeloxComponents::ColorRole color, double height, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> m_values;
    PeloxComponents::ColorRole m_color;
};

} // namespace CardGridCards
