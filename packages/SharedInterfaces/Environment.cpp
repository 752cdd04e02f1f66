/*
 * Keeps the environment values in one process-wide table, first by widget and then by key address.
 * Setting or resetting changes the table first and then sends the change event through the
 * subtree, so a handler that reads the value already sees the new state. Reading walks the parent
 * chain and stops at the first widget with an entry for the key.
 */
#include "SharedInterfaces/Environment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace SharedInterfaces {

namespace {

using Values = QHash<const void*, std::any>;

// Values by widget. Entries go when their widget is destroyed.
QHash<const QWidget*, Values>& storage() {
    static QHash<const QWidget*, Values> values;
    return values;
}

// The targets are collected as guarded pointers before the first event goes out, because
// sendEvent() runs handlers at once and a handler may delete widgets further down the list.
void notifySubtree(QWidget* widget, const void* key) {
    QList<QPointer<QWidget>> targets{widget};
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        targets.append(child);
    }
    for (const auto& target : targets) {
        if (target) {
            EnvironmentChangeEvent event(key);
            QCoreApplication::sendEvent(target, &event);
        }
    }
}

} // namespace

QEvent::Type EnvironmentChangeEvent::eventType() {
    // Registered on the first call and then kept, so that all events of this kind share one type
    // number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace detail {

void setEnvironmentValue(QWidget* widget, const void* key, std::any value) {
    if (widget == nullptr) {
        return;
    }
    auto& all = storage();
    auto found = all.find(widget);
    if (found == all.end()) {
        found = all.insert(widget, Values());
        // Connected only when the widget gets its first entry. A reset leaves the emptied entry in
        // place, so a later set does not connect a second time.
        QObject::connect(widget, &QObject::destroyed, [widget] { storage().remove(widget); });
    }
    found->insert(key, std::move(value));
    notifySubtree(widget, key);
}

void resetEnvironmentValue(QWidget* widget, const void* key) {
    if (widget == nullptr) {
        return;
    }
    auto& all = storage();
    const auto found = all.find(widget);
    if (found == all.end() || !found->contains(key)) {
        // No event is sent when the widget had no value of its own, since nothing changes for its
        // subtree.
        return;
    }
    found->remove(key);
    notifySubtree(widget, key);
}

// The result points into the table, so use or copy it before the next set or reset on that widget.
const std::any* ownEnvironmentValue(const QWidget* widget, const void* key) {
    const auto& all = storage();
    const auto found = all.constFind(widget);
    if (found == all.constEnd()) {
        return nullptr;
    }
    const auto value = found->constFind(key);
    return value == found->constEnd() ? nullptr : &*value;
}

const std::any* findEnvironmentValue(const QWidget* widget, const void* key) {
    if (storage().isEmpty()) {
        return nullptr;
    }
    for (const QWidget* current = widget; current != nullptr; current = current->parentWidget()) {
        if (const std::any* value = ownEnvironmentValue(current, key)) {
            return value;
        }
    }
    return nullptr;
}

void warnReadWithoutWidget() {
    qWarning() << "[Environment] A value was read outside a widget tree; the default applies.";
}

} // namespace detail

} // namespace SharedInterfaces
