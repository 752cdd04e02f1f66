// The widgets of one type inside a widget that are on screen now, for tests
// that check how many of several pages or notices a view shows. A widget
// added to a shown window is shown from the event loop, so callers wait for
// the list with waitUntil before they count it.
#pragma once

#include <QList>
#include <QWidget>

namespace Testing {

template <typename T>
QList<T*> visibleWidgets(const QWidget* parent) {
    QList<T*> shown;
    for (auto* widget : parent->findChildren<T*>()) {
        if (widget->isVisible()) {
            shown << widget;
        }
    }
    return shown;
}

} // namespace Testing
