/*
 * Paints weather data in one of three layouts chosen by the card size. The data is fixed at
 * construction, where the spoken summary is also derived from it. Painting draws the surface,
 * works out the padded area and then takes the tile, pill or full branch; the first two return
 * early. The branches share one line-drawing helper that hands back the bottom of its line, so
 * text is stacked by passing that value on.
 */
#include "CardGridKit/Overview/Views/WeatherCard.h"

#include <QFontMetricsF>
#include <QPainter>

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

QString weatherText(const std::string& text) { return QString::fromStdString(text); }

// Draws one line, elided to the width of the area, and returns its bottom edge. Only the left edge
// and width of the area count; the vertical place comes from top, so callers add their own gaps to
// the result.
double drawWeatherLine(QPainter& painter, const QRectF& area, double top, const QString& text, const QFont& font,
                       const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft) {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(area.left(), top, area.width(), metrics.height()), alignment | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, area.width()));
    return top + metrics.height();
}

} // namespace

WeatherCard::WeatherCard(CardGridKit::CardSize size, WeatherCardData data, QWidget* parent)
    : CardGridSurface(parent), m_size(size), m_data(std::move(data)) {
    setObjectName(QStringLiteral("weatherCard"));
    // Reads the member, not the parameter, which has already been moved from.
    setAccessibleName(QString::fromStdString(weatherAccessibilitySummary(m_data)));
    setMinimumSize(120, 80);
}

QColor WeatherCard::conditionTint() const {
    switch (weatherTint(m_data.conditionSymbol)) {
    case WeatherTint::warning: return theme().color(ColorRole::warning);
    case WeatherTint::info: return theme().color(ColorRole::info);
    case WeatherTint::secondaryText: return theme().color(ColorRole::secondaryText);
    // Shares the final return, so a value outside the enumeration also gets the brand colour.
    case WeatherTint::brandPrimary: break;
    }
    return theme().color(ColorRole::brandPrimary);
}

void WeatherCard::paintEvent(QPaintEvent* event) {
    // The surface goes first so that it lies under the content, and before this method opens its
    // own painter, because Qt allows one active painter per device.
    CardGridSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const bool tile = m_size == CardGridKit::CardSize::tile;
    const double padding = tile ? CardGridViews::CardChromeMetrics::contentPaddingDense()
                                : CardGridViews::CardChromeMetrics::contentPadding();
    const QRectF area = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    const QString symbol = weatherText(m_data.conditionSymbol);
    const QString temperature = weatherText(weatherTemperatureText(m_data));
    QFont metricSmall = current.font(FontRole::title3);
    metricSmall.setBold(true);
    const auto drawSymbol = [&](QPointF at, double side) {
        painter.drawPixmap(at, Symbols::pixmap(symbol, static_cast<int>(std::lround(side)), conditionTint(),
                                               devicePixelRatioF()));
    };
    if (tile) {
        // The symbol gives way in a low tile: an area 50 high allows 22.5 instead of 28. With a
        // gap of 4 and a text height of 20 the block is 46.5 high and starts 1.75 below the top of
        // the area.
        const double side = std::min(28.0, area.height() * 0.45);
        const double total = side + current.layout().spacingXS() + QFontMetricsF(metricSmall).height();
        const double top = area.center().y() - total / 2;
        drawSymbol(QPointF(area.center().x() - side / 2, top), side);
        drawWeatherLine(painter, area, top + side + current.layout().spacingXS(), temperature, metricSmall,
                        current.color(ColorRole::primaryText), Qt::AlignHCenter);
        return;
    }
    if (m_size == CardGridKit::CardSize::pill) {
        // The symbol sits in a column 40 wide, inset by 2, so the text starts at the same place
        // even when a low pill shrinks the symbol.
        const double side = std::min(36.0, area.height());
        drawSymbol(QPointF(area.left() + 2, area.center().y() - side / 2), side);
        const QRectF text(area.left() + 40 + current.layout().spacingMedium(), area.top(),
                          area.width() - 40 - current.layout().spacingMedium(), area.height());
        // Measures the block before drawing to centre it; the 2 has to match the gap added after
        // the temperature below. Heights of 20 and 14 make 36, so in an area 60 high the text
        // starts at 12.
        const double lines = QFontMetricsF(metricSmall).height() +
                             (m_data.conditionLabel.empty() ? 0 : 2 + QFontMetricsF(current.font(FontRole::caption)).height());
        double y = text.center().y() - lines / 2;
        y = drawWeatherLine(painter, text, y, temperature, metricSmall, current.color(ColorRole::primaryText)) + 2;
        if (!m_data.conditionLabel.empty()) {
            drawWeatherLine(painter, text, y, weatherText(m_data.conditionLabel), current.font(FontRole::caption),
                            current.color(ColorRole::secondaryText));
        }
        return;
    }
    // The full readout: the header at the top, the figures at the bottom.
    const double side = 30;
    drawSymbol(area.topLeft(), side);
    const QRectF header(area.left() + side + current.layout().spacingSmall(), area.top(),
                        area.width() - side - current.layout().spacingSmall(), side);
    QFont caption = current.font(FontRole::caption);
    // Set on a copy of the theme's font. The line helper measures with this same font, so eliding
    // takes the wider spacing into account.
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    double y = drawWeatherLine(painter, header, header.top(), tr("Weather").toUpper(), caption,
                               current.color(ColorRole::tertiaryText)) + 2;
    if (!m_data.cityName.empty()) {
        drawWeatherLine(painter, header, y, weatherText(m_data.cityName), current.font(FontRole::headline),
                        current.color(ColorRole::primaryText));
    }
    QFont metricLarge = current.font(FontRole::largeTitle);
    metricLarge.setBold(true);
    const QFont footnote = current.font(FontRole::footnote);
    const bool highLow = !m_data.highTemp.empty() || !m_data.lowTemp.empty();
    const double medium = current.layout().spacingMedium();
    // Adds up the height of everything drawn below the header. Each part and gap here has to match
    // the drawing that follows, or the block no longer ends at the bottom of the area.
    double bottomBlock = QFontMetricsF(metricLarge).height();
    // The condition wraps onto as many lines as it needs.
    const QFont subheadline = current.font(FontRole::subheadline);
    const QStringList condition = m_data.conditionLabel.empty()
                                      ? QStringList()
                                      : CardGridCards::cardTextLines(weatherText(m_data.conditionLabel), subheadline,
                                                                     area.width(), 0);
    if (!condition.isEmpty()) {
        bottomBlock += medium + QFontMetricsF(subheadline).height() * static_cast<double>(condition.size());
    }
    if (highLow) bottomBlock += medium + QFontMetricsF(footnote).height();
    // Sets the block against the bottom, but no higher than just under the header. In an area 148
    // high with a spacing of 12, a block of 98 starts at 50; one of 116 would start at 32 and is
    // held at 42.
    y = std::max(area.top() + side + medium, area.bottom() - bottomBlock);
    y = drawWeatherLine(painter, area, y, temperature, metricLarge, current.color(ColorRole::primaryText));
    if (!condition.isEmpty()) {
        y += medium;
        for (const QString& line : condition) {
            y = drawWeatherLine(painter, area, y, line, subheadline, current.color(ColorRole::secondaryText));
        }
    }
    if (highLow) {
        QString row;
        if (!m_data.highTemp.empty()) row += QStringLiteral("↑ %1").arg(weatherText(m_data.highTemp));
        if (!m_data.lowTemp.empty()) {
            // The separator goes in only when both values exist, so a low on its own starts at the
            // left edge.
            if (!row.isEmpty()) row += QStringLiteral("    ");
            row += QStringLiteral("↓ %1").arg(weatherText(m_data.lowTemp));
        }
        // Here y is the bottom of the condition, or of the temperature when there is no condition,
        // so the gap is right in both cases.
        drawWeatherLine(painter, area, y + medium, row, footnote, current.color(ColorRole::secondaryText));
    }
}

} // namespace CardGridOverview

#include "moc_WeatherCard.cpp"
