/*
 * Lays out a metric from top to bottom as title, value, trend line and callout, and paints the
 * trend line itself. The card reads its stored data once while constructing and passes the points
 * and accent colour to a Sparkline. That widget keeps its own values and turns them into
 * coordinates at each paint. One positive flag picks both the accent and the arrow, so the two
 * agree.
 */
#include "CardGridKit/Cards/MetricTrendCard.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "ChartKit/Marks/LineMarks.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace Symbols::Literals;

namespace CardGridCards {

// The height is rounded to whole pixels and fixed, while the width may grow with the layout.
Sparkline::Sparkline(std::vector<double> values, PeloxComponents::ColorRole color, double height, QWidget* parent)
    : Themed<QWidget>(parent), m_values(std::move(values)), m_color(color) {
    setObjectName(QStringLiteral("sparkline"));
    setFixedHeight(static_cast<int>(std::lround(height)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The height comes from the fixed height set in the constructor, so the hint changes just the
// preferred width.
QSize Sparkline::sizeHint() const {
    return {120, height()};
}

QSize Sparkline::minimumSizeHint() const {
    return {20, height()};
}

// Points are recomputed from the current width and height, so the line follows a resize without
// cached geometry. The colour role is also resolved here, which lets a repaint pick up the current
// theme.
void Sparkline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    std::vector<QPointF> points;
    for (const ChartPoint& p : sparklinePoints(m_values, width(), height())) {
        points.emplace_back(p.x, p.y);
    }
    ChartKit::strokePolyline(painter, points, theme().color(m_color), 2);
}

// `data` is moved into `m_data` in the initialiser list, so the body must read the member and not
// the parameter.
MetricTrendCard::MetricTrendCard(CardGridKit::CardSize size, MetricTrendData data, QWidget* parent)
    : CardBox(CardGridViews::CardChromeMetrics::stack(), true, parent), m_size(size), m_data(std::move(data)) {
    setObjectName(QStringLiteral("metricTrendCard"));
    const ColorRole accent = m_data.isPositive ? ColorRole::success : ColorRole::error;
    body()->addWidget(cardHeaderTitle(QString::fromStdString(m_data.title)));
    auto* value = new CardText(QString::fromStdString(m_data.value), {CardFont::largeAmount},
                               CardTint(ColorRole::primaryText), 0);
    value->setObjectName(QStringLiteral("metricValue"));
    body()->addWidget(value);
    // The stretch takes the spare height and pushes the sparkline and callout to the bottom of the
    // card.
    body()->addStretch(1);
    body()->addWidget(new Sparkline(m_data.points, accent, 34));
    auto* callout = row(currentCardTheme().layout().spacingXS());
    auto* arrow = new CardSymbol(QString::fromLatin1(m_data.isPositive ? "arrow.up.right"_symbol : "arrow.down.right"_symbol),
                                 {CardFont::microLabel}, CardTint(accent));
    arrow->setObjectName(QStringLiteral("metricArrow"));
    callout->addWidget(arrow, 0, Qt::AlignVCenter);
    auto* text = new CardText(QString::fromStdString(m_data.callout), {FontRole::caption}, CardTint(accent));
    text->setObjectName(QStringLiteral("metricCallout"));
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    callout->addWidget(text, 1);
    body()->addLayout(callout);
}

} // namespace CardGridCards

#include "moc_MetricTrendCard.cpp"
