#include "Corvak/TickerLogos/TickerLogoIcon.h"

#include "Corvak/TickerLogos/TickerLogoProvider.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include <QPainter>
#include <QPainterPath>

namespace Corvak {

TickerLogoIcon::TickerLogoIcon(QString symbol, int size, std::optional<double> cornerRadius, bool showsBorder,
                               QWidget* parent, TickerLogoProvider* provider)
    : QWidget(parent), m_symbol(TickerSymbols::normalize(symbol)), m_size(size),
      m_radius(cornerRadius.value_or(TickerSymbols::defaultCornerRadius(size))), m_showsBorder(showsBorder),
      m_provider(provider ? provider : &TickerLogoProvider::shared()) {
    setFixedSize(size, size);
    setAccessibleName(QString());
    connect(m_provider, &TickerLogoProvider::logoReady, this, [this](const QString& key) {
        if (key == m_key) {
            fetch();
        }
    });
    // A placeholder is drawn in the theme's colours: a new theme asks again.
    connect(&PeloxComponents::ThemeManager::shared(), &PeloxComponents::ThemeManager::changed, this, [this] {
        if (isVisible()) {
            fetch();
        }
    });
}

void TickerLogoIcon::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fetch();
}

void TickerLogoIcon::fetch() {
    const int pixels = TickerSymbols::pixelSize(m_size, devicePixelRatioF());
    m_key = TickerLogoProvider::key(m_symbol, pixels);
    if (auto image = m_provider->request(m_symbol, pixels)) {
        m_image = *image;
        update();
    }
}

void TickerLogoIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    if (!m_image.isNull()) {
        painter.setClipPath(shape);
        painter.drawImage(QRectF(rect()), m_image);
        painter.setClipping(false);
    }
    if (m_showsBorder) {
        auto line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.08f);
        painter.setPen(QPen(line, 0.5));
        painter.drawPath(shape);
    }
}

} // namespace Corvak

#include "moc_TickerLogoIcon.cpp"
