// Keeps the mouse wheel for scrolling on scrolled pages. A slider, a spin box
// or a combo box inside a scroll area (Settings pages, the studio forms, the
// straddle configuration, every page built on a QScrollArea or another
// QAbstractScrollArea) takes the wheel only while it has the keyboard focus;
// otherwise the wheel scrolls the area under the pointer, so scrolling past a
// control never changes its value.
//
// One guard serves the whole application: install() puts it on the
// application object, where it sees every widget's events.
// - When such a control is polished inside a scroll area, a focus policy that
//   lets the wheel give focus (Qt::WheelFocus) becomes Qt::StrongFocus: a click
//   or Tab focuses the control, the wheel does not.
// - A wheel event for such a control without focus goes to the viewport of
//   the nearest scroll area around it (at the same place on the screen) and
//   not to the control. A focused control takes it as usual.
// Scroll bars (sliders too) keep the wheel, and controls outside any scroll
// area are left alone. Main thread.
#pragma once

#include <QObject>

class QAbstractScrollArea;
class QWidget;

namespace PeloxComponents::Kit {

class ScrollWheelGuard final : public QObject {
    Q_OBJECT

public:
    // Puts the one guard on the application object (once; later calls do nothing).
    static void install();
    static bool isInstalled();

    // A slider (not a scroll bar), spin box or combo box.
    static bool isGuardedControl(const QWidget* widget);
    // The nearest scroll area whose viewport holds `widget`, within its window.
    static QAbstractScrollArea* enclosingScrollArea(const QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScrollWheelGuard(QObject* parent);
};

} // namespace PeloxComponents::Kit
