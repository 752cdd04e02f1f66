/*
 * Paints a rounded badge of fixed edge length with a centred glyph. Both ways of making one go
 * through the same constructor; withImage passes no symbol and adds the picture afterwards.
 * Painting works out proportions and fill anew from the stored size, colour and current theme.
 */
#include "SettingsKit/Content/FeatureIcon.h"

#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace SettingsKit {

FeatureIconGeometry featureIconGeometry(qreal size) {
    return {size * 0.25, size * 0.6};
}

FeatureIcon::FeatureIcon(std::optional<QString> symbol, std::optional<QColor> color, QColor glyphColor, int size,
                         QWidget* parent)
    : Themed<QWidget>(parent),
      m_symbol(std::move(symbol)),
      m_color(std::move(color)),
      m_glyphColor(std::move(glyphColor)),
      m_size(size) {
    setObjectName(QStringLiteral("featureIcon"));
    setFixedSize(size, size);
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

FeatureIcon* FeatureIcon::withImage(QPixmap image, std::optional<QColor> color, QColor glyphColor, int size,
                                    QWidget* parent) {
    auto* icon = new FeatureIcon(std::nullopt, std::move(color), std::move(glyphColor), size, parent);
    icon->m_image = std::move(image);
    return icon;
}

QColor FeatureIcon::fill() const {
    // A colour that is present but invalid counts as no colour, so it also falls back to gray.
    if (m_color && m_color->isValid()) {
        return *m_color;
    }
    // Resolved on each call and not stored, so a repaint after a scheme change picks up the
    // matching gray.
    return PeloxComponents::SystemColors::gray().resolved(theme().colorScheme());
}

void FeatureIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto geometry = featureIconGeometry(m_size);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(0, 0, m_size, m_size), geometry.cornerRadius, geometry.cornerRadius);
    painter.fillPath(badge, fill());
    // Rounding to whole pixels comes before centring: for size 29, 17.4 becomes 17 and the offset
    // is (29 - 17) / 2 = 6.
    const int glyph = qRound(geometry.glyphSize);
    const QRect glyphRect((m_size - glyph) / 2, (m_size - glyph) / 2, glyph, glyph);
    if (m_image) {
        painter.drawPixmap(glyphRect, m_image->scaled(glyphRect.size() * devicePixelRatioF(), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
    } else if (m_symbol) {
        painter.drawPixmap(glyphRect.topLeft(),
                           Symbols::pixmap(*m_symbol, glyph, m_glyphColor, devicePixelRatioF(), layoutDirection()));
    }
}

} // namespace SettingsKit

#include "moc_FeatureIcon.cpp"
