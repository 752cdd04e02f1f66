/*
 * Animates an arc over a ring with a timer that runs only between show and hide. Each tick moves
 * the angle and asks for a repaint, and paintEvent draws from that angle.
 */
#include "PeloxPatternKit/Widgets/WidgetSpinner.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QPainter>
#include <QTimerEvent>

namespace PeloxPatternKit {

WidgetSpinner::WidgetSpinner(QString spokenLabel, QWidget* parent) : Themed<QWidget>(parent) {
    setAccessibleName(spokenLabel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Reduced motion is checked here alone, so a change while the spinner is visible takes effect the
// next time it is shown.
void WidgetSpinner::showEvent(QShowEvent*) {
    if (!PeloxDesignSystem::effectiveReduceMotion(this)) {
        m_timer.start(50, this);
    }
}

void WidgetSpinner::hideEvent(QHideEvent*) {
    m_timer.stop();
}

void WidgetSpinner::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId()) {
        // Twelve steps of 30 degrees at 50 ms make a turn in about 600 ms.
        m_angle = (m_angle + 30) % 360;
        update();
    }
}

void WidgetSpinner::paintEvent(QPaintEvent*) {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves room for the 2-wide pen, half of which falls outside the circle: a side of 16 gives a
    // circle of 13.
    const double side = std::min(width(), height()) - 3;
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(theme.fill, 2));
    painter.drawEllipse(circle);
    painter.setPen(QPen(theme.secondaryText, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the minus sign turns
    // the arc clockwise.
    painter.drawArc(circle, -m_angle * 16, 100 * 16);
}

} // namespace PeloxPatternKit

#include "moc_WidgetSpinner.cpp"
