#include "PeloxComponents/Kit/Base/KitButton.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Base/KitPress.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

KitButton::KitButton(QWidget* parent)
    : Themed<QAbstractButton>(parent), m_spinner(new KitLoop(this, LoopSpec{0, 1, 1000})) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    m_spinner->setWanted(false);
}

void KitButton::trackPresses() {
    if (!m_press) {
        m_press = new KitPressTracker(this);
    }
}

bool KitButton::spinnerRuns() const { return m_spinner->isRunning(); }

void KitButton::refresh() {
    setEnabled(canAct());
    const KitLabelLook current = look();
    m_spinner->setWanted(current.showsSpinner);
    setSizePolicy(current.fillsWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

void KitButton::themeDidChange() { refresh(); }

QSize KitButton::sizeHint() const {
    const QSizeF size = kitLabelSize(look());
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

QSize KitButton::minimumSizeHint() const {
    const KitLabelLook current = look();
    const QSizeF size = kitLabelSize(current);
    // A full-width button may shrink its width (the title elides); its height stays.
    const int width = current.fillsWidth ? static_cast<int>(std::ceil(std::max(current.minWidth, current.padding.leading + current.padding.trailing + 24)))
                                         : static_cast<int>(std::ceil(size.width()));
    return {width, static_cast<int>(std::ceil(size.height()))};
}

void KitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const KitLabelLook current = look();
    const ColorScheme scheme = theme().colorScheme();
    const QRectF frame = QRectF(rect());
    paintKitLabel(painter, frame, current, scheme, m_press ? m_press->progress() : 0.0, m_spinner->value());
    if (hasFocus() && m_keyboardFocus && isEnabled()) {
        // The keyboard focus ring follows the shape, 2 points outside the content.
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ring = theme().color(ColorRole::brandPrimary);
        ring.setAlphaF(0.6);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(current.background.shape.path(frame.adjusted(1, 1, -1, -1)));
    }
}

void KitButton::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason;
    Themed<QAbstractButton>::focusInEvent(event);
}

void KitButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    Themed<QAbstractButton>::focusOutEvent(event);
}

} // namespace PeloxComponents::Kit

#include "moc_KitButton.cpp"
