// A type-erased screen: a value that can be stored, copied and shown. It holds
// the recipe for a widget rather than a widget, because a QWidget has one
// parent and cannot be copied; showing the view makes a new widget each time.
// An empty view shows as a plain, empty widget.
#pragma once

#include <functional>

class QWidget;

namespace SharedInterfaces {

class AnyView {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    AnyView() = default;
    explicit AnyView(Factory factory) : m_factory(std::move(factory)) {}

    // A view that shows a new W(parent).
    template <typename W>
    static AnyView of() {
        return AnyView([](QWidget* parent) -> QWidget* { return new W(parent); });
    }

    bool isEmpty() const { return !m_factory; }

    // A new widget for this view, owned by `parent` when one is given.
    QWidget* make(QWidget* parent = nullptr) const;

private:
    Factory m_factory;
};

} // namespace SharedInterfaces
