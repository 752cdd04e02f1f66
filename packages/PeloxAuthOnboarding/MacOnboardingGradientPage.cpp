/*
 * Paints a diagonal three-stop gradient with two faint white discs whose places and diameters
 * scale with the target rectangle. All drawing is in the static paint(), which works from the
 * painter, theme and index it is given and needs no widget. paintEvent() calls it with the
 * widget's own rectangle, theme and stored index.
 */
#include "PeloxAuthOnboarding/MacOnboardingGradientPage.h"

#include "PeloxAuthOnboarding/OnboardingPager.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace PeloxAuthOnboarding {

namespace {

// Multiplies the alpha the colour already has: 0.5 at an opacity of 0.7 becomes 0.35.
QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

// A white circle at `opacity` whose edge is softened over `blur` points, the
// way a blurred disc looks.
void softCircle(QPainter& painter, QPointF centre, double diameter, double opacity, double blur) {
    const double radius = diameter / 2 + blur;
    QRadialGradient glow(centre, radius);
    // For a diameter of 200 and a blur of 30 the radius is 130 and full opacity ends at (100 - 30)
    // / 130, about 0.54. The maximum keeps the stop at 0 when the blur is wider than the disc.
    const double solid = std::max(0.0, (diameter / 2 - blur) / radius);
    glow.setColorAt(0, withOpacity(Qt::white, opacity));
    glow.setColorAt(solid, withOpacity(Qt::white, opacity));
    glow.setColorAt(1, withOpacity(Qt::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

MacOnboardingGradientPage::MacOnboardingGradientPage(qint64 index, QWidget* parent)
    : Themed<QWidget>(parent), m_index(index) {
    setObjectName(QStringLiteral("onboardingGradientPage"));
}

void MacOnboardingGradientPage::paint(QPainter& painter, const QRectF& area,
                                      const PeloxComponents::ResolvedTheme& theme, qint64 index) {
    const auto [firstRole, secondRole] = gradientPageColors(index);
    const QColor first = theme.color(firstRole);
    const QColor second = theme.color(secondRole);
    // The painter belongs to the caller, so its pen, brush and hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(area.topLeft(), area.bottomRight());
    wash.setColorAt(0, first);
    wash.setColorAt(0.5, withOpacity(second, 0.7));
    wash.setColorAt(1, withOpacity(first, 0.3));
    painter.fillRect(area, wash);
    const double w = area.width();
    const double h = area.height();
    softCircle(painter, area.topLeft() + QPointF(0.2 * w, 0.25 * h), 0.5 * w, 0.06, 30);
    softCircle(painter, area.topLeft() + QPointF(0.8 * w, 0.7 * h), 0.35 * w, 0.04, 20);
    painter.restore();
}

void MacOnboardingGradientPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), theme(), m_index);
}

} // namespace PeloxAuthOnboarding

#include "moc_MacOnboardingGradientPage.cpp"
