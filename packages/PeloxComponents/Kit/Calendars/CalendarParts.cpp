/*
 * Draws the symbol button and the divider from the theme read at each paint, so neither widget
 * holds a colour that could go stale. The button centres its symbol in a fixed square and calls
 * paintCalendarFocus last, so the ring lies over the symbol. setLabelInk changes one palette role
 * and keeps the label's other colours.
 */
#include "PeloxComponents/Kit/Calendars/CalendarParts.h"

#include "platform/Symbols/Symbols.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace PeloxComponents::Kit {

CalendarSymbolButton::CalendarSymbolButton(QString symbol, ColorRole ink, int side, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_symbol(std::move(symbol)), m_ink(ink), m_side(side) {
    setFixedSize(side, side);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CalendarSymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& current = theme();
    // The body font's point size serves as the pixel side, with 8 as the floor; a font sized in
    // pixels reports -1 here and so gives 8.
    const int symbolSide = std::max(8, static_cast<int>(current.font(FontRole::body).pointSizeF()));
    const QColor ink = current.color(m_ink);
    painter.drawPixmap(QPointF((width() - symbolSide) / 2.0, (height() - symbolSide) / 2.0),
                       Symbols::pixmap(m_symbol, symbolSide, isDown() ? ink.darker(130) : ink, devicePixelRatioF()));
    if (hasFocus()) {
        paintCalendarFocus(painter, QRectF(rect()).adjusted(1, 1, -1, -1), current.color(ColorRole::brandPrimary),
                           6);
    }
}

CalendarDivider::CalendarDivider(QWidget* parent) : Themed<QFrame>(parent) { setFixedHeight(1); }

void CalendarDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme().color(ColorRole::separator));
}

void paintCalendarFocus(QPainter& painter, const QRectF& frame, const QColor& colour, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = colour;
    ring.setAlphaF(0.6);
    // The 2-pixel pen is centred on the frame and reaches 1 pixel beyond it, so callers pass a
    // rectangle inset by at least 1 to avoid clipping.
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, radius, radius);
    painter.restore();
}

QFont calendarTileFont() {
    QFont font;
    font.setPointSizeF(10);
    font.setWeight(QFont::Medium);
    return font;
}

void setLabelInk(QLabel* label, const QColor& ink) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ink);
    label->setPalette(palette);
}

} // namespace PeloxComponents::Kit

#include "moc_CalendarParts.cpp"
