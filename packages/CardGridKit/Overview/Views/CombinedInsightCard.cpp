/*
 * Paints the card by hand in one paint event: a sky clipped to rounded corners, a dark shade over
 * it, then the hours, the summary and the idea. Single lines go through insightLine, whose
 * returned bottom lets the summary flow down from the top, while the idea is stacked upwards from
 * the lower edge. The hourly row is drawn before the summary because its width decides how much
 * room those lines get. The clock and the theme are read afresh at each paint.
 */
#include "CardGridKit/Overview/Views/CombinedInsightCard.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTime>

#include "CardGridKit/Overview/Views/SkyGradientView.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using namespace Symbols::Literals;

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

QString insightText(const std::string& text) { return QString::fromStdString(text); }

// One line from `top`, cut to `width`; returns its bottom.
double insightLine(QPainter& painter, double left, double top, double width, const QString& text, const QFont& font,
                   const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft) {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(left, top, width, metrics.height()), alignment | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, width));
    return top + metrics.height();
}

QFont insightWeighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

} // namespace

CombinedInsightCard::CombinedInsightCard(CardGridKit::CardSize size, CombinedInsightData data,
                                         std::optional<double> referenceHour, QWidget* parent)
    : CardGridSurface(parent, Kind::artwork), m_size(size), m_data(std::move(data)), m_referenceHour(referenceHour) {
    setObjectName(QStringLiteral("combinedInsightCard"));
    // The texts are painted rather than held in child labels, so assistive tools get the card's
    // content from this name.
    setAccessibleName(QString::fromStdString(combinedInsightSummary(m_data)));
    setMinimumSize(320, 200);
}

void CombinedInsightCard::paintEvent(QPaintEvent* event) {
    CardGridSurface::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const double radius = CardGridViews::CardChromeMetrics::cornerRadius();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    // The clip stays set for the rest of the paint, so text and icons are cut at the rounded
    // corners too.
    painter.setClipPath(shape);
    const QTime now = QTime::currentTime();
    const QString symbol = insightText(m_data.weather.conditionSymbol);
    // The has_value flag goes along because the 0 from value_or could not be told from a real
    // midnight.
    const double skyHour =
        paintedSkyHour(m_referenceHour.value_or(0), m_referenceHour.has_value(), now.hour(), now.minute());
    paintSky(painter, QRectF(rect()), symbol, skyHour);
    // Lies over the sky and under the text; painted any later, it would darken the white text as
    // well.
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, static_cast<float>(skyShade(symbol, skyHour))));

    const QColor foreground(Qt::white);
    QColor secondary(Qt::white);
    secondary.setAlphaF(0.82f);
    const double padding = CardGridViews::CardChromeMetrics::contentPadding();
    const QRectF area = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    const double xs = current.layout().spacingXS();
    // The hourly row first (large only), so the summary knows its room.
    m_drawnHours = 0;
    double summaryWidth = area.width();
    if (m_size == CardGridKit::CardSize::large) {
        const auto hours = insightHours(m_data.hourly);
        const QFont label = current.font(FontRole::caption2);
        const QFont temperature = insightWeighted(current.font(FontRole::caption2), QFont::Medium);
        const double cell = 36, gap = current.layout().spacingMedium();
        // The empty case is split off because size() − 1 on an unsigned zero would wrap to a huge
        // number. Five hours with a gap of 12 take 5 · 36 + 4 · 12 = 228.
        const double rowWidth = hours.empty() ? 0 : hours.size() * cell + (hours.size() - 1) * gap;
        // The row is aligned to the right: the last cell ends at the area's right edge.
        double x = area.right() - rowWidth;
        for (const SkyHourPoint& hour : hours) {
            double y = insightLine(painter, x, area.top(), cell, insightText(hour.label), label, secondary, Qt::AlignHCenter);
            // Half the cell less half the icon, 18 − 8, leaves 10 free on each side of the 16 wide
            // icon.
            painter.drawPixmap(QPointF(x + cell / 2 - 8, y + xs),
                               Symbols::pixmap(insightText(hour.conditionSymbol), 16, foreground, devicePixelRatioF()));
            // Steps over the icon's height of 16 and the xs gap above and below it.
            insightLine(painter, x, y + xs + 16 + xs, cell, insightText(hour.temperature), temperature, foreground,
                        Qt::AlignHCenter);
            x += cell + gap;
            ++m_drawnHours;
        }
        // Keeps 8 clear between the summary and the hours: an area 288 wide with a row of 228
        // leaves 52. A row wider than the area leaves 0.
        summaryWidth = std::max(0.0, area.width() - rowWidth - 8);
    }
    double y = insightLine(painter, area.left(), area.top(), summaryWidth, insightText(m_data.greeting),
                           insightWeighted(current.font(FontRole::caption), QFont::Medium), secondary) + xs;
    QFont metricSmall = current.font(FontRole::title3);
    metricSmall.setBold(true);
    const double metricHeight = QFontMetricsF(metricSmall).height();
    painter.drawPixmap(QPointF(area.left(), y + (metricHeight - 22) / 2),
                       Symbols::pixmap(insightText(m_data.weather.conditionSymbol), 22, foreground, devicePixelRatioF()));
    y = insightLine(painter, area.left() + 22 + current.layout().spacingSmall(), y, summaryWidth,
                    insightText(m_data.weather.temperature), metricSmall, foreground) + xs;
    const QFont streakFont = insightWeighted(current.font(FontRole::caption2), QFont::DemiBold);
    painter.drawPixmap(QPointF(area.left(), y + 1),
                       Symbols::pixmap(QString::fromLatin1("flame.fill"_symbol), 11, current.color(ColorRole::warning), devicePixelRatioF()));
    // The flame is 11 wide, so starting at 15 leaves a gap of 4. The returned bottom is not
    // needed, as the idea is placed from the card's lower edge.
    insightLine(painter, area.left() + 15, y, summaryWidth, QString::fromStdString(streakText(m_data.streakDays)),
                streakFont, secondary);
    // The idea at the bottom: its label, a title of up to two lines, its project.
    QFont ideaLabel = insightWeighted(current.font(FontRole::caption2), QFont::Bold);
    ideaLabel.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    const QFont ideaTitle = insightWeighted(current.font(FontRole::subheadline), QFont::DemiBold);
    const QFont project = current.font(FontRole::caption2);
    const QFontMetricsF titleMetrics(ideaTitle);
    const QString title = insightText(m_data.ideaTitle);
    const QRectF titleBounds =
        titleMetrics.boundingRect(QRectF(0, 0, area.width(), 2 * titleMetrics.height()), Qt::TextWordWrap, title);
    const double titleHeight = std::min(titleBounds.height(), 2 * titleMetrics.height());
    // From here on, bottom holds the top edge of the block being drawn. With the area ending at
    // 184, a project line of 14, an xs of 4, a title of 40 and a label of 14, the tops are 170,
    // 126 and 108.
    double bottom = area.bottom() - QFontMetricsF(project).height();
    insightLine(painter, area.left(), bottom, area.width(), insightText(m_data.ideaProject), project, secondary);
    bottom -= xs + titleHeight;
    painter.setFont(ideaTitle);
    painter.setPen(foreground);
    // Without the TextDontClip flag, drawText clips to this rectangle, so lines beyond the second
    // do not run into the project below.
    painter.drawText(QRectF(area.left(), bottom, area.width(), titleHeight), Qt::TextWordWrap | Qt::AlignLeft, title);
    bottom -= xs + QFontMetricsF(ideaLabel).height();
    insightLine(painter, area.left(), bottom, area.width(), tr("IDEA"), ideaLabel, secondary);
}

} // namespace CardGridOverview

#include "moc_CombinedInsightCard.cpp"
