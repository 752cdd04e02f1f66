/*
 * Paints small decorative shapes whose size is fixed at construction and whose theme colours are
 * looked up at each paint. No theme colour is stored, so a repaint after a theme change shows the
 * new one.
 */
#include "PeloxPatternKit/Templates/WidgetTemplateParts.h"

#include "platform/Symbols/Symbols.h"

#include <QPainter>

namespace PeloxPatternKit {

WidgetDivider::WidgetDivider(QWidget* parent) : Themed(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WidgetDivider::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), PeloxDesignSystem::designTheme(this).separator);
}

WidgetMarker::WidgetMarker(std::optional<QString> symbol, std::optional<QColor> color, QWidget* parent)
    : Themed(parent), m_symbol(std::move(symbol)), m_color(std::move(color)) {
    // The paint code draws the symbol at width(), so this size also sets the glyph's size.
    setFixedSize(m_symbol ? QSize(16, 16) : QSize(8, 8));
}

void WidgetMarker::paintEvent(QPaintEvent*) {
    const auto theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_symbol) {
        // A name the symbol set does not know draws nothing.
        if (Symbols::isKnown(*m_symbol)) {
            painter.drawPixmap(0, 0, Symbols::pixmap(*m_symbol, width(), m_color.value_or(theme.secondaryText),
                                                     devicePixelRatioF()));
        }
        // A marker with a symbol ends here even if nothing was drawn; it does not fall back to the
        // dot.
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.value_or(theme.secondaryText));
    painter.drawEllipse(QRectF(rect()));
}

WidgetThemeDot::WidgetThemeDot(double side, Color color, QWidget* parent) : Themed(parent), m_color(color) {
    // Rounds to whole points, so a side of 6.4 becomes 6.
    setFixedSize(QSizeF(side, side).toSize());
}

void WidgetThemeDot::paintEvent(QPaintEvent*) {
    const auto theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // m_color points to a member of the theme, not to a colour value, so it is resolved against
    // the theme just fetched.
    painter.setBrush(theme.*m_color);
    painter.drawEllipse(QRectF(rect()));
}

} // namespace PeloxPatternKit

#include "moc_WidgetTemplateParts.cpp"
