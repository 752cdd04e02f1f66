#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents {

ThemedSurface::ThemedSurface(ColorRole fill, QWidget* parent) : Themed<QWidget>(parent), m_fill(fill) {}

void ThemedSurface::setFillRole(ColorRole role) {
    m_fill = role;
    update();
}

void ThemedSurface::setCornerSize(std::optional<int> size) {
    m_cornerSize = size;
    update();
}

void ThemedSurface::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    const QColor fill = current.color(m_fill);
    if (!m_cornerSize) {
        painter.fillRect(rect(), fill);
        return;
    }
    const auto& corners = current.corners();
    const double radius = *m_cornerSize <= 0   ? corners.small()
                          : *m_cornerSize == 1 ? corners.medium()
                          : *m_cornerSize == 2 ? corners.large()
                                               : corners.extraLarge();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(path, fill);
}

ThemedText::ThemedText(QString text, FontRole font, ColorRole color, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_font(font), m_color(color) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ThemedText::setText(const QString& text) {
    m_text = text;
    updateGeometry();
    update();
}

void ThemedText::setFontRole(FontRole role) {
    m_font = role;
    updateGeometry();
    update();
}

void ThemedText::setColorRole(ColorRole role) {
    m_color = role;
    update();
}

QSize ThemedText::sizeHint() const {
    const QFontMetricsF metrics(theme().font(m_font));
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

QSize ThemedText::minimumSizeHint() const {
    const QFontMetricsF metrics(theme().font(m_font));
    return QSize(0, static_cast<int>(std::ceil(metrics.height())));
}

void ThemedText::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setFont(current.font(m_font));
    painter.setPen(current.color(m_color));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

} // namespace PeloxComponents
