// What the themed text tests share: a resolved test theme with distinct
// spacings and radii, and a window that holds a widget with focus.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace ThemedTextTests {

inline PeloxComponents::ResolvedTheme textTestTheme() {
    return PeloxComponents::ResolvedTheme(PeloxComponentsTests::oneColorTheme(QStringLiteral("text-test"), Qt::white),
                                          PeloxComponents::ColorScheme::light);
}

// Shows `widget` in a window of its own and waits until it is exposed.
inline bool showInWindow(QWidget* widget) {
    widget->resize(420, 240);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

// Gives `widget` the keyboard focus and waits for it.
inline bool focusOn(QWidget* widget) {
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

} // namespace ThemedTextTests
