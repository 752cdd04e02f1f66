// Lets a sign-in view draw edge to edge and makes its window draggable by its
// background.
//
// AuthWindowConfigurator is an invisible widget that exists only to find the
// window hosting it. After the work now under way on the main thread, if it
// still exists and sits in a window, it makes that window movable by its
// background: a left press on a part of the window that takes no mouse input
// itself (the window, or a plain container or label, never a button or a
// field) starts the window system's move. It is done once per configurator;
// the window keeps it after the sign-in content goes away, and configuring a
// window again changes nothing further. The window's own flags are left as
// they are: this platform's window managers draw their title bars themselves,
// so there is no transparent title bar to ask for.
//
// flushAuthWindow() takes the view's outer margins away, so its artwork runs
// to the window's edges, and places a configurator behind it.
#pragma once

#include <QWidget>

namespace PeloxAuthChrome {

class AuthWindowConfigurator : public QWidget {
    Q_OBJECT
public:
    explicit AuthWindowConfigurator(QWidget* parent = nullptr);

    // Whether `window` was made movable by its background.
    static bool isMovableByBackground(const QWidget* window);
    // Whether a left press on `target` inside a movable window starts a move.
    static bool pressMovesWindow(const QWidget* target);

private:
    void configure();
};

// Returns `view`, edge to edge, with a configurator behind it.
QWidget* flushAuthWindow(QWidget* view);

} // namespace PeloxAuthChrome
