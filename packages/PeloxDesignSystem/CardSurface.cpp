/*
 * Paints the rounded panel behind grouped content, and a thin divider line. The panel's appearance
 * is decided in the static look() from its treatment and two accessibility settings, and
 * currentLook() supplies those settings for the widget. Theme values and settings are read at
 * paint time, so a change needs only a repaint. The constructor installs the vertical layout that
 * holds the content and its padding.
 */
#include "PeloxDesignSystem/CardSurface.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxDesignSystem {

namespace {

// The regular material: the card colour, translucent.
QColor material(const DesignTheme& theme) {
    QColor color = theme.cardBackground;
    // Multiplies the card colour's own alpha, so an opaque colour ends at 0.72 and one at 0.5 ends
    // at 0.36.
    color.setAlphaF(color.alphaF() * 0.72);
    return color;
}

} // namespace

// Fill and border are decided separately: reduced transparency affects only the fill, increased
// contrast only the border. A material panel with both settings on gets the solid card background
// and a text-coloured border 2 wide.
CardSurfaceLook CardSurface::look(Treatment treatment, bool reduceTransparency, bool increasedContrast) {
    CardSurfaceLook look;
    look.fill = treatment == Treatment::material && !reduceTransparency ? CardSurfaceLook::Fill::material
                                                                         : CardSurfaceLook::Fill::cardBackground;
    // Tested before the treatment, so that a filled panel, otherwise borderless, gets the contrast
    // border as well.
    if (increasedContrast) {
        look.border = CardSurfaceLook::Border::text;
        look.borderWidth = 2;
    } else if (treatment == Treatment::filled) {
        look.border = CardSurfaceLook::Border::none;
        look.borderWidth = 0;
    } else {
        look.border = CardSurfaceLook::Border::separator;
        look.borderWidth = 1;
    }
    return look;
}

CardSurface::CardSurface(std::optional<double> radius, Treatment treatment,
                         std::optional<PeloxComponents::EdgeInsets> insets, QWidget* parent)
    : Themed<QWidget>(parent), m_radius(radius), m_treatment(treatment) {
    setObjectName(QStringLiteral("cardSurface"));
    const auto padding = insets.value_or(PeloxComponents::EdgeInsets::all(16));
    auto* column = new QVBoxLayout(this);
    // Layout margins are whole numbers, so insets are rounded to the nearest one: 12.5 becomes 13.
    // Leading is used as the left margin and trailing as the right.
    column->setContentsMargins(static_cast<int>(std::lround(padding.leading)), static_cast<int>(std::lround(padding.top)),
                               static_cast<int>(std::lround(padding.trailing)),
                               static_cast<int>(std::lround(padding.bottom)));
}

// Without a radius of its own the surface asks the theme on each call, so no stored copy can go
// stale when the theme changes.
double CardSurface::radius() const {
    return m_radius.value_or(designTheme(this).cardRadius);
}

CardSurfaceLook CardSurface::currentLook() const {
    return look(m_treatment, effectiveReduceTransparency(this), effectiveIncreasedContrast(this));
}

void CardSurface::themeDidChange() {
    Themed<QWidget>::themeDidChange();
}

bool CardSurface::event(QEvent* event) {
    // The accessibility settings are looked up while painting, so a repaint is enough to apply a
    // change. The event still goes on to the base class.
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
        update();
    }
    return Themed<QWidget>::event(event);
}

void CardSurface::paintEvent(QPaintEvent*) {
    const DesignTheme theme = designTheme(this);
    const CardSurfaceLook current = currentLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = radius();
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), r, r);
    painter.fillPath(panel, current.fill == CardSurfaceLook::Fill::material ? material(theme) : theme.cardBackground);
    // A borderless panel is finished once it is filled.
    if (current.border == CardSurfaceLook::Border::none) {
        return;
    }
    const double w = current.borderWidth;
    // The system separator colour for the material hairline; the theme's text colour for contrast.
    const QColor color = current.border == CardSurfaceLook::Border::text ? theme.text : palette().color(QPalette::Mid);
    QPen pen(color, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    // drawRoundedRect() also fills with the current brush; without one it only strokes and leaves
    // the panel's fill visible.
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width so the whole stroke falls inside the widget: a border of 2 moves
    // in by 1, a border of 1 by 0.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2), r, r);
}

BrandSeparator::BrandSeparator(Qt::Orientation orientation, QWidget* parent) : Themed<QFrame>(parent) {
    setObjectName(QStringLiteral("brandSeparator"));
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    // Only the thickness is fixed; the length is left to the surrounding layout.
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
    } else {
        setFixedWidth(1);
    }
    // A separator is decoration, not content to announce.
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

void BrandSeparator::paintEvent(QPaintEvent*) {
    // Fills the whole widget with the theme colour in place of QFrame's own line drawing, so the
    // frame shape set in the constructor does not affect what is painted.
    QPainter(this).fillRect(rect(), designTheme(this).separator);
}

} // namespace PeloxDesignSystem

#include "moc_CardSurface.cpp"
