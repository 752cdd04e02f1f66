/*
 * Computes a single colour from a material, the window's active state and a palette, and fills the
 * widget's rectangle with it. effectFill does the whole choice without state, so it can be called
 * without a widget. The view stores just the material and asks for the colour again at each paint;
 * a change of material, activation or palette therefore only has to schedule a repaint.
 */
#include "SettingsKit/Parts/EffectView.h"

#include <QEvent>
#include <QPainter>

namespace SettingsKit {

QColor effectFill(EffectMaterial material, bool windowIsActive, const QPalette& palette) {
    // Materials that neither switch names, such as sheet, keep this window colour and the alpha of
    // 0.82.
    QColor base = palette.color(QPalette::Window);
    switch (material) {
    case EffectMaterial::selection:
        base = palette.color(QPalette::Highlight);
        break;
    case EffectMaterial::menu:
    case EffectMaterial::popover:
    case EffectMaterial::toolTip:
    case EffectMaterial::contentBackground:
        base = palette.color(QPalette::Base);
        break;
    case EffectMaterial::hudWindow:
    case EffectMaterial::fullScreenUI:
        base = palette.color(QPalette::Shadow);
        break;
    case EffectMaterial::underPageBackground:
    case EffectMaterial::underWindowBackground:
        // A factor of 108 divides the colour's HSV value by 1.08, so a value of 216 becomes 200.
        base = palette.color(QPalette::Window).darker(108);
        break;
    default:
        break;
    }
    if (!windowIsActive) {
        // Set explicitly because a palette colour can carry an alpha of its own.
        base.setAlphaF(1.0f);
        return base;
    }
    float alpha = 0.82f;
    switch (material) {
    case EffectMaterial::sidebar:
    case EffectMaterial::menu:
    case EffectMaterial::popover:
    case EffectMaterial::hudWindow:
        alpha = 0.72f;
        break;
    case EffectMaterial::selection:
        alpha = 0.35f;
        break;
    default:
        break;
    }
    base.setAlphaF(alpha);
    return base;
}

EffectView::EffectView(EffectMaterial material, QWidget* parent) : QWidget(parent), m_material(material) {
    setObjectName(QStringLiteral("effectView"));
    // Keeps Qt from painting the system background first, which would sit under the translucent
    // fill and hide what lies behind.
    setAttribute(Qt::WA_TranslucentBackground);
}

void EffectView::setMaterial(EffectMaterial material) {
    if (material != m_material) {
        m_material = material;
        update();
    }
}

QColor EffectView::currentFill() const {
    return effectFill(m_material, isActiveWindow(), palette());
}

void EffectView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), currentFill());
}

void EffectView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::PaletteChange) {
        update();
    }
}

} // namespace SettingsKit

#include "moc_EffectView.cpp"
