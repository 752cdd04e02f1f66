// Values that reach every widget of a subtree without being handed down by
// hand: a value set on a widget applies to it and to everything inside it (the
// chain of parent widgets is searched from the widget upwards, and the nearest
// value wins); where no ancestor set one, the key's default applies. A dialog
// or window inherits from the widget it was created over.
//
// A key is a type with the value type and its default:
//
//     struct PermissionEvaluatorKey {
//         using Value = std::shared_ptr<PermissionEvaluating>;
//         static Value defaultValue();
//     };
//
// Setting or resetting a value sends an EnvironmentChangeEvent for that key to
// the widget and to every widget inside it, so views that depend on the value
// can refresh. Reparenting a widget changes what it inherits without such an
// event; widgets that cache an inherited value also watch QEvent::ParentChange.
//
// Everything here runs on the UI thread. A read without a widget gives the
// key's default and logs a warning, because it usually means a view read the
// environment before it was placed in a window.
#pragma once

#include <QEvent>

#include <any>
#include <concepts>
#include <optional>

class QWidget;

namespace SharedInterfaces {

template <typename K>
concept EnvironmentKey = requires {
    typename K::Value;
    { K::defaultValue() } -> std::convertible_to<typename K::Value>;
};

namespace detail {

// One address per key type, the same in every translation unit.
template <typename K>
const void* environmentKeyTag() {
    static const char tag = 0;
    return &tag;
}

void setEnvironmentValue(QWidget* widget, const void* key, std::any value);
void resetEnvironmentValue(QWidget* widget, const void* key);
// The value set on the nearest widget of the chain, or null.
const std::any* findEnvironmentValue(const QWidget* widget, const void* key);
// The value set on this very widget, or null.
const std::any* ownEnvironmentValue(const QWidget* widget, const void* key);
void warnReadWithoutWidget();

} // namespace detail

// Sent to a widget and its descendants when a value is set or reset on it.
class EnvironmentChangeEvent final : public QEvent {
public:
    explicit EnvironmentChangeEvent(const void* key) : QEvent(eventType()), m_key(key) {}

    static QEvent::Type eventType();

    template <EnvironmentKey K>
    bool concerns() const {
        return m_key == detail::environmentKeyTag<K>();
    }

private:
    const void* m_key;
};

template <EnvironmentKey K>
void setEnvironment(QWidget* widget, typename K::Value value) {
    detail::setEnvironmentValue(widget, detail::environmentKeyTag<K>(), std::any(std::move(value)));
}

template <EnvironmentKey K>
void resetEnvironment(QWidget* widget) {
    detail::resetEnvironmentValue(widget, detail::environmentKeyTag<K>());
}

// The value set on the widget or its nearest ancestor; nothing when none set one.
template <EnvironmentKey K>
std::optional<typename K::Value> lookupEnvironment(const QWidget* widget) {
    if (const std::any* value = detail::findEnvironmentValue(widget, detail::environmentKeyTag<K>())) {
        return std::any_cast<const typename K::Value&>(*value);
    }
    return std::nullopt;
}

// The value set on the widget or its nearest ancestor, without copying it;
// null when none set one. Valid until the value is set or reset again.
template <EnvironmentKey K>
const typename K::Value* findEnvironment(const QWidget* widget) {
    if (const std::any* value = detail::findEnvironmentValue(widget, detail::environmentKeyTag<K>())) {
        return std::any_cast<typename K::Value>(value);
    }
    return nullptr;
}

// True when the value is set on this very widget (not inherited).
template <EnvironmentKey K>
bool hasOwnEnvironment(const QWidget* widget) {
    return detail::ownEnvironmentValue(widget, detail::environmentKeyTag<K>()) != nullptr;
}

// The value in force at the widget: the nearest one set, else the default.
template <EnvironmentKey K>
typename K::Value environment(const QWidget* widget) {
    if (widget == nullptr) {
        detail::warnReadWithoutWidget();
        return K::defaultValue();
    }
    if (auto value = lookupEnvironment<K>(widget)) {
        return std::move(*value);
    }
    return K::defaultValue();
}

} // namespace SharedInterfaces
