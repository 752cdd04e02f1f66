#include "PeloxComponents/Kit/Themed/Containers/ScrollWheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace PeloxComponents::Kit {

namespace {

QPointer<ScrollWheelGuard>& installedGuard() {
    static QPointer<ScrollWheelGuard> guard;
    return guard;
}

// A control that lets the wheel focus it would take every later turn of the
// wheel that passes over it.
void keepWheelFromFocusing(QWidget* control) {
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
        control->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace

ScrollWheelGuard::ScrollWheelGuard(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("scrollWheelGuard"));
}

void ScrollWheelGuard::install() {
    auto* application = QCoreApplication::instance();
    if (application == nullptr || installedGuard()) {
        return;
    }
    installedGuard() = new ScrollWheelGuard(application);
    application->installEventFilter(installedGuard());
}

bool ScrollWheelGuard::isInstalled() {
    return !installedGuard().isNull();
}

bool ScrollWheelGuard::isGuardedControl(const QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    if (qobject_cast<const QAbstractSlider*>(widget) != nullptr) {
        return qobject_cast<const QScrollBar*>(widget) == nullptr;
    }
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr;
}

QAbstractScrollArea* ScrollWheelGuard::enclosingScrollArea(const QWidget* widget) {
    const QWidget* child = widget;
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent != nullptr && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(parent);
        if (area != nullptr && child == area->viewport()) {
            return area;
        }
    }
    return nullptr;
}

bool ScrollWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish) {
        return false;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    if (!isGuardedControl(control)) {
        return false;
    }
    auto* area = enclosingScrollArea(control);
    if (area == nullptr) {
        return false;
    }
    keepWheelFromFocusing(control);
    if (type == QEvent::Polish || control->hasFocus()) {
        return false;
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // A page is often a scroll area inside another (a settings form inside
    // the window's page): an inner area that cannot move ignores the turn,
    // and the next area out gets it. A forwarded event never propagates to
    // parents by itself (Qt delivers a synthetic wheel event to its receiver
    // only), so the walk outwards is done here.
    for (; area != nullptr; area = enclosingScrollArea(area)) {
        QWidget* viewport = area->viewport();
        const QPointF position = viewport->mapFromGlobal(wheel->globalPosition());
        QWheelEvent forwarded(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                              wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                              wheel->source(), wheel->pointingDevice());
        forwarded.ignore();
        QCoreApplication::sendEvent(viewport, &forwarded);
        if (forwarded.isAccepted()) {
            break;
        }
    }
    // Handled either way: when no area can scroll further the value stays too.
    event->accept();
    return true;
}

} // namespace PeloxComponents::Kit

#include "moc_ScrollWheelGuard.cpp"
