#include "CardGridKit/Overview/Views/WeatherSkyCard.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTime>

#include "CardGridKit/Overview/Views/SkyGradientView.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using PeloxComponents::FontRole;

namespace {

QString skyText(const std::string& text) { return QString::fromStdString(text); }

void drawSkyText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                 Qt::Alignment alignment, bool shadow = false) {
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    painter.setFont(font);
    if (shadow) {
        painter.setPen(QColor(0, 0, 0, 64));
        painter.drawText(box.translated(0, 1), alignment, shown);
    }
    painter.setPen(colour);
    painter.drawText(box, alignment, shown);
}

} // namespace

WeatherSkyCard::WeatherSkyCard(CardGridKit::CardSize, WeatherCardData data, std::vector<SkyHourPoint> hourly,
                               std::optional<double> referenceHour, QWidget* parent)
    : CardGridSurface(parent, Kind::artwork), m_data(std::move(data)), m_hourly(std::move(hourly)),
      m_referenceHour(referenceHour) {
    setObjectName(QStringLiteral("weatherSkyCard"));
    setAccessibleName(QString::fromStdString(weatherSkyAccessibilitySummary(m_data)));
    setMinimumSize(320, 200);
}

void WeatherSkyCard::paintEvent(QPaintEvent* event) {
    CardGridSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const double radius = CardGridViews::CardChromeMetrics::cornerRadius();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.setClipPath(shape);
    const QTime now = QTime::currentTime();
    const double skyHour =
        paintedSkyHour(m_referenceHour.value_or(0), m_referenceHour.has_value(), now.hour(), now.minute());
    paintSky(painter, QRectF(rect()), skyText(m_data.conditionSymbol), skyHour);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, static_cast<float>(skyShade(skyText(m_data.conditionSymbol), skyHour))));

    const QColor foreground(Qt::white);
    QColor secondary(Qt::white);
    secondary.setAlphaF(0.82f);
    const double padding = CardGridViews::CardChromeMetrics::contentPadding();
    const QRectF area = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    const double small = current.layout().spacingSmall();
    // Header: city and condition on the left, the symbol at the top right.
    const double symbolSide = 30;
    painter.drawPixmap(QPointF(area.right() - symbolSide, area.top()),
                       Symbols::pixmap(skyText(m_data.conditionSymbol), static_cast<int>(symbolSide), foreground,
                                       devicePixelRatioF()));
    const QRectF header(area.left(), area.top(), area.width() - symbolSide - small, 60);
    double y = header.top();
    if (!m_data.cityName.empty()) {
        const QFont headline = current.font(FontRole::headline);
        drawSkyText(painter, QRectF(header.left(), y, header.width(), QFontMetricsF(headline).height()),
                    skyText(m_data.cityName), headline, foreground, Qt::AlignLeft | Qt::AlignVCenter);
        y += QFontMetricsF(headline).height() + 2;
    }
    if (!m_data.conditionLabel.empty()) {
        const QFont sub = current.font(FontRole::subheadline);
        drawSkyText(painter, QRectF(header.left(), y, header.width(), QFontMetricsF(sub).height()),
                    skyText(m_data.conditionLabel), sub, secondary, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // From the bottom up: the hourly strip, the high and low, the temperature.
    double bottom = area.bottom();
    m_cells.clear();
    const auto hours = shownHours(m_hourly);
    if (!hours.empty()) {
        const QFont label = current.font(FontRole::caption2);
        const QFont caption = current.font(FontRole::caption);
        QFont strong = caption;
        strong.setWeight(QFont::DemiBold);
        const double xs = current.layout().spacingXS();
        const double cellHeight = QFontMetricsF(label).height() + xs + 16 + xs + QFontMetricsF(strong).height();
        const QRectF strip(area.left(), bottom - cellHeight - 2 * small, area.width(), cellHeight + 2 * small);
        QPainterPath glass;
        glass.addRoundedRect(strip, current.corners().medium(), current.corners().medium());
        // A dark glass, so the hours read as well as the captions above them.
        painter.fillPath(glass, QColor(0, 0, 0, 46));
        const double cellWidth = (strip.width() - 2 * small) / static_cast<double>(hours.size());
        for (std::size_t i = 0; i < hours.size(); ++i) {
            const QRectF cell(strip.left() + small + cellWidth * static_cast<double>(i), strip.top() + small, cellWidth,
                              cellHeight);
            m_cells.push_back(cell);
            double cy = cell.top();
            drawSkyText(painter, QRectF(cell.left(), cy, cell.width(), QFontMetricsF(label).height()),
                        skyText(hours[i].label), label, secondary, Qt::AlignCenter);
            cy += QFontMetricsF(label).height() + xs;
            painter.drawPixmap(QPointF(cell.center().x() - 8, cy),
                               Symbols::pixmap(skyText(hours[i].conditionSymbol), 16, foreground, devicePixelRatioF()));
            cy += 16 + xs;
            drawSkyText(painter, QRectF(cell.left(), cy, cell.width(), QFontMetricsF(strong).height()),
                        skyText(hours[i].temperature), strong, foreground, Qt::AlignCenter);
        }
        bottom = strip.top() - small;
    }
    if (!m_data.highTemp.empty() || !m_data.lowTemp.empty()) {
        QString row;
        if (!m_data.highTemp.empty()) row += QStringLiteral("↑ %1").arg(skyText(m_data.highTemp));
        if (!m_data.lowTemp.empty()) {
            if (!row.isEmpty()) row += QStringLiteral("    ");
            row += QStringLiteral("↓ %1").arg(skyText(m_data.lowTemp));
        }
        const QFont footnote = current.font(FontRole::footnote);
        const double h = QFontMetricsF(footnote).height();
        drawSkyText(painter, QRectF(area.left(), bottom - h, area.width(), h), row, footnote, secondary,
                    Qt::AlignLeft | Qt::AlignVCenter);
        bottom -= h + small;
    }
    QFont metricLarge = current.font(FontRole::largeTitle);
    metricLarge.setBold(true);
    const double h = QFontMetricsF(metricLarge).height();
    drawSkyText(painter, QRectF(area.left(), bottom - h, area.width(), h), skyText(weatherTemperatureText(m_data)),
                metricLarge, foreground, Qt::AlignLeft | Qt::AlignVCenter, true);
}

} // namespace CardGridOverview

#include "moc_WeatherSkyCard.cpp"
