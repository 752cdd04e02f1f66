/*
 * Shared behaviour of the kit's buttons: keeps the widget in step with what look() returns and
 * paints it with press effect, spinner, cross-fade and focus ring. refresh() is the step to run
 * after a state change, since it alone updates enabled state, size policy and spinner and decides
 * whether to fade. It remembers the look in m_shownLook to have something to fade from, while
 * painting and size hints ask look() afresh.
 */
#include "PeloxComponents/Kit/Base/KitButton.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Base/KitPress.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace PeloxComponents::Kit {

KitButton::KitButton(QWidget* parent)
    : Themed<QAbstractButton>(parent), m_spinner(new KitLoop(this, LoopSpec{0, 1, 1000})),
      m_fade(new QVariantAnimation(this)) {
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_fadeProgress = value.toDouble();
        update();
    });
    // Dropping the old look returns paintEvent() to a single pass at full opacity.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_fadingFrom.reset();
        m_fadeProgress = 1;
        update();
    });
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The loop stays off until refresh() meets a look that shows a spinner.
    m_spinner->setWanted(false);
}

// Opt-in, and harmless to repeat: the tracker is created once. Without it, painting uses a press
// progress of 0.
void KitButton::trackPresses() {
    if (!m_press) {
        m_press = new KitPressTracker(this);
    }
}

bool KitButton::spinnerRuns() const { return m_spinner->isRunning(); }

bool KitButton::isFadingLooks() const { return m_fadingFrom.has_value(); }

void KitButton::refresh(bool animateChange) {
    setEnabled(canAct());
    const KitLabelLook current = look();
    // A state change fades from the look shown before, when the component
    // animates its changes, the widget is on screen and motion is allowed.
    const auto animation = changeAnimation();
    // The first refresh never fades, because no look has been shown yet.
    if (animateChange && m_shownLook && !(*m_shownLook == current) && animation && isVisible() && !reducesMotion(this) &&
        animation->durationMilliseconds() > 0) {
        m_fadingFrom = m_shownLook;
        // Stopping midway does not emit finished, so the look just stored survives. An interrupted
        // fade starts again from the last full look, not from the blend on screen.
        m_fade->stop();
        m_fade->setDuration(animation->durationMilliseconds());
        m_fade->setEasingCurve(animation->easingCurve());
        m_fadeProgress = 0;
        m_fade->start();
    }
    // Must come after the comparison above, which needs the previous look.
    m_shownLook = current;
    m_spinner->setWanted(current.showsSpinner);
    setSizePolicy(current.fillsWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

// A new theme can alter the look by itself, so it is shown at once instead of fading like a state
// change.
void KitButton::themeDidChange() { refresh(false); }

QSize KitButton::sizeHint() const {
    const QSizeF size = kitLabelSize(look());
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

// With padding 16 on both sides a full-width button may shrink to 16 + 16 + 24 = 56, unless its
// minWidth is larger.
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
    const double pressed = m_press ? m_press->progress() : 0.0;
    // At progress 0.25 the old look is drawn at 0.75 and the new one over it at 0.25.
    if (m_fadingFrom) {
        painter.setOpacity(1.0 - m_fadeProgress);
        paintKitLabel(painter, frame, *m_fadingFrom, scheme, pressed, m_spinner->value());
        painter.setOpacity(m_fadeProgress);
    }
    paintKitLabel(painter, frame, current, scheme, pressed, m_spinner->value());
    // Keeps the focus ring at its own strength during a fade.
    painter.setOpacity(1.0);
    if (hasFocus() && m_keyboardFocus && isEnabled()) {
        // The keyboard focus ring follows the shape, 2 points outside the content.
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ring = theme().color(ColorRole::brandPrimary);
        ring.setAlphaF(0.6);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the path, so the inset of 1 keeps the whole stroke
        // inside the widget.
        painter.drawPath(current.background.shape.path(frame.adjusted(1, 1, -1, -1)));
    }
}

// Only focus gained by keyboard shows the ring; a click or a focus set by code does not.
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
