/*
 * Draws a row of status dots with labels and a list of notes under it, and wraps that body in the
 * card chrome. The body takes its data once, at construction, and reads the theme whenever it
 * measures or paints. Painting first measures all groups, then shares out the space left, and
 * records where each dot went for callers to query.
 */
#include "CardGridKit/Overview/Views/StatusCard.h"

#include <QFontMetricsF>
#include <QPainter>

#include "CardGridKit/Views/CardChrome.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

StatusBody::StatusBody(std::vector<StatusIndicator> indicators, std::vector<std::string> notes, QWidget* parent)
    : Themed<QWidget>(parent), m_indicators(std::move(indicators)), m_notes(std::move(notes)) {
    setObjectName(QStringLiteral("statusBody"));
}

QColor StatusBody::levelColor(StatusLevel level) const {
    switch (level) {
    case StatusLevel::green: return theme().color(ColorRole::success);
    case StatusLevel::yellow: return theme().color(ColorRole::warning);
    // Red shares the final return, which also gives any value outside the enumeration the error
    // colour.
    case StatusLevel::red: break;
    }
    return theme().color(ColorRole::error);
}

QSize StatusBody::sizeHint() const {
    const double line = QFontMetricsF(theme().font(FontRole::caption)).height();
    const double height = line + theme().layout().spacingMedium() +
                          static_cast<double>(m_notes.size()) * (line + theme().layout().spacingXS());
    return {220, static_cast<int>(std::ceil(height))};
}

void StatusBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const QFont caption = current.font(FontRole::caption);
    const QFontMetricsF metrics(caption);
    // At least the dot's diameter, so that a small font does not push the dot above the row.
    const double line = std::max(metrics.height(), 10.0);
    const double xs = current.layout().spacingXS();
    // Each group is its dot and its label; the room left is shared between
    // the gaps, at least the small spacing each.
    std::vector<double> widths;
    double total = 0;
    for (const StatusIndicator& indicator : m_indicators) {
        widths.push_back(10 + xs + metrics.horizontalAdvance(QString::fromStdString(indicator.label)));
        total += widths.back();
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap around; the test rules
    // that out.
    const double gaps = m_indicators.size() > 1 ? static_cast<double>(m_indicators.size() - 1) : 0;
    // Three groups of 60 in a width of 300 leave 120 for two gaps, so 60 each. In a width of 190
    // the share would be 5, and a small spacing of 8 is used instead.
    const double gap = gaps > 0 ? std::max(current.layout().spacingSmall(), (width() - total) / gaps) : 0;
    double x = 0;
    // Rebuilt on each paint, in the body's own coordinates, so the list is empty until the first
    // paint.
    m_dots.clear();
    for (std::size_t i = 0; i < m_indicators.size(); ++i) {
        const QColor colour = levelColor(m_indicators[i].level);
        const QRectF dot(x, line / 2 - 5, 10, 10);
        QColor glow = colour;
        glow.setAlphaF(0.3f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(dot.adjusted(-3, -3, 3, 3));
        painter.setBrush(colour);
        painter.drawEllipse(dot);
        m_dots.push_back(dot);
        painter.setFont(caption);
        painter.setPen(current.color(ColorRole::secondaryText));
        // Limits the label to what is left of the widget. In the 190 wide case the third group
        // starts at 136; with an extra small spacing of 4 its label gets 190 - 136 - 14 = 40 of
        // its 46.
        const double labelWidth = std::max(0.0, std::min(widths[i] - 10 - xs, width() - x - 10 - xs));
        painter.drawText(QRectF(x + 10 + xs, 0, labelWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(QString::fromStdString(m_indicators[i].label), Qt::ElideRight, labelWidth));
        x += widths[i] + gap;
    }
    // Without indicators the notes move up to the top edge.
    double y = (m_indicators.empty() ? 0 : line + current.layout().spacingMedium());
    for (const std::string& note : m_notes) {
        painter.setPen(current.color(statusNoteIsPositive(note) ? ColorRole::secondaryText : ColorRole::tertiaryText));
        painter.drawText(QRectF(0, y, width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(QString::fromStdString(note), Qt::ElideRight, width()));
        y += line + xs;
    }
}

QWidget* makeStatusCard(CardGridKit::CardSize, const QString& title, const QString& icon, std::optional<QColor> tint,
                        std::vector<StatusIndicator> indicators, std::vector<std::string> notes) {
    auto* body = new StatusBody(std::move(indicators), std::move(notes));
    // The theme is resolved through the body, so the body has to exist before the heading colour
    // is chosen.
    const QColor heading = tint.value_or(PeloxComponents::resolvedTheme(body).color(ColorRole::error));
    return new CardGridViews::CardChrome(title, icon, heading, false, false, body);
}

} // namespace CardGridOverview

#include "moc_StatusCard.cpp"
