/*
 * Finds the key and value extent of a run of price bars and paints them as candlesticks. A redraw
 * narrows the bars to the visible keys by binary search, converts them to pixels and collects the
 * shapes in four buffers, by direction and kind, which are then painted in batches. The search
 * depends on ascending keys, which nothing here checks. The range queries walk the whole list, and
 * their result means something only when foundRange comes back true.
 */
#include "ChartKit/Plot/CandlePlottable.h"

#include "ChartKit/Plot/PlotGeometry.h"

#include <algorithm>

namespace ChartKit {

namespace {

bool inSignDomain(double value, QCP::SignDomain domain) {
    switch (domain) {
    case QCP::sdPositive:
        return value > 0;
    case QCP::sdNegative:
        return value < 0;
    case QCP::sdBoth:
        return true;
    }
    return true;
}

} // namespace

void CandlePlottable::setBars(std::vector<OhlcBar> bars) {
    m_bars = std::move(bars);
}

void CandlePlottable::setColors(const QColor& up, const QColor& down) {
    m_up = up;
    m_down = down;
}

QCPRange CandlePlottable::getKeyRange(bool& foundRange, QCP::SignDomain domain) const {
    QCPRange range;
    foundRange = false;
    for (const OhlcBar& bar : m_bars) {
        if (!inSignDomain(bar.key, domain)) {
            continue;
        }
        if (!foundRange) {
            range = QCPRange(bar.key, bar.key);
            foundRange = true;
        } else {
            range.expand(bar.key);
        }
    }
    return range;
}

// QCPRange() is 0 to 0 and stands for no key restriction. Low and high are tested against the sign
// domain separately, so with sdPositive a bar from -1 to 3 adds just 3. Open and close are not
// looked at, so the range holds the body only if they lie between low and high.
QCPRange CandlePlottable::getValueRange(bool& foundRange, QCP::SignDomain domain, const QCPRange& inKeyRange) const {
    const bool restricted = inKeyRange != QCPRange();
    QCPRange range;
    foundRange = false;
    for (const OhlcBar& bar : m_bars) {
        if (restricted && !inKeyRange.contains(bar.key)) {
            continue;
        }
        for (const double value : {bar.low, bar.high}) {
            if (!inSignDomain(value, domain)) {
                continue;
            }
            if (!foundRange) {
                range = QCPRange(value, value);
                foundRange = true;
            } else {
                range.expand(value);
            }
        }
    }
    return range;
}

void CandlePlottable::draw(QCPPainter* painter) {
    const QCPAxis* keys = keyAxis();
    const QCPAxis* values = valueAxis();
    if (keys == nullptr || values == nullptr || m_bars.empty()) {
        return;
    }
    const QCPRange range = keys->range();
    const auto byKey = [](const OhlcBar& bar, double key) { return bar.key < key; };
    // With keys 1 to 10 and a range of 3.5 to 6.5 the searches stop at 4 and 7. The steps below
    // widen that to bars 3 to 7, since last is exclusive.
    auto first = std::lower_bound(m_bars.begin(), m_bars.end(), range.lower, byKey);
    auto last = std::lower_bound(first, m_bars.end(), range.upper, byKey);
    // One bar either side: its body may reach into the plot.
    if (first != m_bars.begin()) {
        --first;
    }
    if (last != m_bars.end()) {
        ++last;
    }

    m_upWicks.clear();
    m_downWicks.clear();
    m_upBodies.clear();
    m_downBodies.clear();
    const double halfBody = m_bodyWidth / 2;
    for (auto bar = first; bar != last; ++bar) {
        const double key = keys->coordToPixel(bar->key);
        const double high = values->coordToPixel(bar->high);
        const double low = values->coordToPixel(bar->low);
        const double open = values->coordToPixel(bar->open);
        const double close = values->coordToPixel(bar->close);
        const bool up = bar->close >= bar->open;
        (up ? m_upWicks : m_downWicks).append(QLineF(plotPoint(*keys, key, low), plotPoint(*keys, key, high)));
        (up ? m_upBodies : m_downBodies).append(plotRect(*keys, key - halfBody, key + halfBody, open, close));
    }

    applyDefaultAntialiasingHint(painter);
    // Wicks go first so that the body covers the middle of its wick. Flat caps end a wick at low
    // and high instead of half a pen width beyond.
    const auto drawColour = [&](const QColor& colour, const QVector<QLineF>& wicks, const QVector<QRectF>& bodies) {
        if (!wicks.isEmpty()) {
            painter->setPen(QPen(colour, m_wickWidth, Qt::SolidLine, Qt::FlatCap));
            painter->drawLines(wicks);
        }
        if (!bodies.isEmpty()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawRects(bodies);
        }
    };
    // Down candles are painted second, so they lie over up candles where the two overlap.
    drawColour(m_up, m_upWicks, m_upBodies);
    drawColour(m_down, m_downWicks, m_downBodies);
}

void CandlePlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    const double centre = rect.center().x();
    painter->setPen(QPen(m_up, m_wickWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawLine(QLineF(centre, rect.top(), centre, rect.bottom()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_up);
    // The icon's body is never wider than its rect. In a rect 20 high it starts 5 below the top
    // and is 10 high.
    const double width = std::min(rect.width(), m_bodyWidth);
    painter->drawRect(QRectF(centre - width / 2, rect.top() + rect.height() / 4, width, rect.height() / 2));
}

} // namespace ChartKit

#include "moc_CandlePlottable.cpp"
