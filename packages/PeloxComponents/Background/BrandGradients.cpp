/*
 * Builds gradient descriptions from a brand's colours and a theme, and paints four of them behind
 * widgets. The methods only describe colours, directions and radii; pixels appear when a
 * description is turned into a brush or image for a given area and colour scheme. For widgets, an
 * event filter does this at each paint event, creating a fresh BrandGradients from the brand and
 * theme the widget has at that moment.
 */
#include "PeloxComponents/Background/BrandGradients.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace PeloxComponents {

BrandGradients::BrandGradients(BrandConfiguration brandConfig, ThemePointer theme)
    : m_brand(std::move(brandConfig)), m_theme(std::move(theme)) {}

LinearGradientSpec BrandGradients::authenticationGradient() const {
    const auto& p = m_brand.primary;
    return {{p.opacity(0.9), m_brand.secondary.opacity(0.7), p.opacity(0.5)}, UnitPoint::topLeading,
            UnitPoint::bottomTrailing};
}

LinearGradientSpec BrandGradients::subtleBackground() const {
    const auto colors = m_theme->colors();
    return {{colors->primaryBackground(), m_brand.primary.opacity(0.05), colors->secondaryBackground()},
            UnitPoint::top,
            UnitPoint::bottom};
}

LinearGradientSpec BrandGradients::heroGradient() const {
    const auto& p = m_brand.primary;
    return {{p, m_brand.accent.opacity(0.8), m_brand.secondary.opacity(0.6), p.opacity(0.4)}, UnitPoint::topLeading,
            UnitPoint::bottomTrailing};
}

MeshGradientSpec BrandGradients::brandMeshGradient() const {
    const auto& p = m_brand.primary;
    const auto& s = m_brand.secondary;
    const auto& a = m_brand.accent;
    MeshGradientSpec mesh;
    // Points run row by row from the top left, and the colours below pair with them by index: the
    // fifth point, (0.5, 0.5), gets the accent at 0.5. Keep both lists in the same order and
    // length.
    mesh.points = {QPointF(0, 0),   QPointF(0.5, 0),   QPointF(1, 0),   QPointF(0, 0.5), QPointF(0.5, 0.5),
                   QPointF(1, 0.5), QPointF(0, 1),     QPointF(0.5, 1), QPointF(1, 1)};
    mesh.colors = {p.opacity(0.8), a.opacity(0.6), p.opacity(0.7), s.opacity(0.7), a.opacity(0.5),
                   s.opacity(0.6), p.opacity(0.6), s.opacity(0.5), p.opacity(0.5)};
    return mesh;
}

LinearGradientSpec BrandGradients::topFadeGradient() const {
    return {{m_brand.primary.opacity(0.8), ThemeColor::clear()}, UnitPoint::top, UnitPoint::bottom};
}

LinearGradientSpec BrandGradients::bottomFadeGradient() const {
    return {{ThemeColor::clear(), m_brand.primary.opacity(0.8)}, UnitPoint::top, UnitPoint::bottom};
}

LinearGradientSpec BrandGradients::diagonalFadeGradient() const {
    return {{m_brand.primary.opacity(0.9), m_brand.accent.opacity(0.6), ThemeColor::clear()}, UnitPoint::topLeading,
            UnitPoint::bottomTrailing};
}

// The intensity scales every stop but the clear one: 0.5 gives opacities 0.5, 0.35 and 0.15, so
// the colours keep their proportions as the glow weakens.
RadialGradientSpec BrandGradients::radialGlow(double intensity) const {
    return {{m_brand.primary.opacity(intensity), m_brand.accent.opacity(0.7 * intensity),
             m_brand.secondary.opacity(0.3 * intensity), ThemeColor::clear()},
            20,
            200};
}

// Smaller and with one stop fewer than radialGlow; an intensity of 0.5 gives 0.5 and 0.3 before
// clear.
RadialGradientSpec BrandGradients::accentGlow(double intensity) const {
    return {{m_brand.accent.opacity(intensity), m_brand.secondary.opacity(0.6 * intensity), ThemeColor::clear()},
            10,
            150};
}

ThemeColor BrandGradients::baseBackground() const {
    return m_theme->colors()->primaryBackground();
}

LinearGradientSpec BrandGradients::glassHighlight() {
    return {{ThemeColor::white().opacity(0.15), ThemeColor::white().opacity(0.05), ThemeColor::clear()},
            UnitPoint::top,
            UnitPoint::bottom};
}

LinearGradientSpec BrandGradients::custom(QList<ThemeColor> colors, QPointF startPoint, QPointF endPoint) {
    return {std::move(colors), startPoint, endPoint};
}

LinearGradientSpec BrandGradients::verticalGradient(QList<ThemeColor> colors) {
    return {std::move(colors), UnitPoint::top, UnitPoint::bottom};
}

LinearGradientSpec BrandGradients::horizontalGradient(QList<ThemeColor> colors) {
    return {std::move(colors), UnitPoint::leading, UnitPoint::trailing};
}

LinearGradientSpec BrandGradients::diagonalGradient(QList<ThemeColor> colors) {
    return {std::move(colors), UnitPoint::topLeading, UnitPoint::bottomTrailing};
}

namespace {

// Paints one widget's background from outside its class. The widget is its QObject parent and
// deletes it, so the stored pointer stays valid for as long as the filter can be called.
class BrandGradientPainter final : public QObject {
public:
    BrandGradientPainter(QWidget* widget, BrandGradientStyle style) : QObject(widget), m_widget(widget), m_style(style) {
        widget->installEventFilter(this);
        // Asks for a repaint, so that a widget already on screen shows the gradient without
        // waiting for another cause.
        widget->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget || event->type() != QEvent::Paint) {
            return false;
        }
        // Read again at each paint, so a changed theme or brand shows at the next repaint with
        // nothing to invalidate.
        const ResolvedTheme& theme = resolvedTheme(m_widget);
        const BrandGradients gradients(SharedInterfaces::environment<BrandConfigurationKey>(m_widget),
                                       theme.themePointer());
        const QRectF area(m_widget->rect());
        // Local to this call, so it has ended before the widget's own paintEvent opens a painter;
        // Qt allows only one active painter on a widget.
        QPainter painter(m_widget);
        switch (m_style) {
        case BrandGradientStyle::authentication:
            painter.fillRect(area, gradients.authenticationGradient().toGradient(area, theme.colorScheme()));
            break;
        case BrandGradientStyle::subtle:
            painter.fillRect(area, gradients.subtleBackground().toGradient(area, theme.colorScheme()));
            break;
        case BrandGradientStyle::hero:
            painter.fillRect(area, gradients.heroGradient().toGradient(area, theme.colorScheme()));
            break;
        case BrandGradientStyle::mesh: {
            // Caps the cost of the mesh by rendering at most 256 pixels a side and stretching the
            // result: an 800 by 600 widget uses a 256 by 256 image, a 100 by 400 one 100 by 256.
            // Smooth scaling softens the enlargement.
            const QSize size = m_widget->size().boundedTo(QSize(256, 256));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(area, gradients.brandMeshGradient().render(size, theme.colorScheme()));
            break;
        }
        }
        // The paint event must go on to the widget, whose own content then lands on top of the
        // gradient; returning true would suppress it.
        return false;
    }

private:
    QWidget* m_widget;
    BrandGradientStyle m_style;
};

} // namespace

void brandGradientBackground(QWidget* widget, BrandGradientStyle style) {
    if (widget != nullptr) {
        // Owned by the widget, so nothing is kept here. Each call adds another painter and
        // replaces none, so call it once per widget.
        new BrandGradientPainter(widget, style);
    }
}

} // namespace PeloxComponents
