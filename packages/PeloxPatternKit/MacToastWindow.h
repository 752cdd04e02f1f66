// Toast windows and the presenter that opens them.
//
// MacToastWindow shows one toast in a window of its own: frameless, above
// the application's windows, passing clicks through to what lies below,
// never taking keyboard focus, left out of the taskbar and not restored at
// the next launch. It is placed at the toast's anchor on the screen that
// holds it (ToastPlacement), fades in over 0.25 s, is announced to assistive
// technologies, waits the toast's dismiss duration counted from the start of
// the fade-in, fades out over 0.25 s and closes. Under reduce motion it
// appears and closes at once.
//
// MacToastPresenter watches a toast centre: whenever the queue is not empty
// (also once right after it starts) it takes the queue, empties it and opens
// one window per toast, oldest first. Where windows cannot be placed (a
// Wayland session refuses it, or there is no screen), each toast is logged
// and shown inside the host window along its top edge instead, with the same
// timing, so no toast vanishes.
#pragma once

#include "PeloxPatternKit/Data/MacToast.h"
#include "PeloxPatternKit/Data/ToastPlacement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QPropertyAnimation;
class QTimer;

namespace PeloxPatternKit {

class MacToastCenter;
class MacToastView;

// The window flags of every toast window.
Qt::WindowFlags macToastWindowFlags();

// Runs a toast's display sequence on a widget (a window, or a panel inside the
// host window): fade in, announce, wait, fade out, close.
class MacToastHost : public QWidget {
    Q_OBJECT

public:
    MacToastHost(MacToast toast, QWidget* parent, Qt::WindowFlags flags);

    MacToastView* view() const { return m_view; }
    const MacToast& toast() const { return m_toast; }
    // Shows the toast and starts the sequence.
    virtual void start();
    bool isFading() const;

signals:
    void finished();

protected:
    virtual void setShownOpacity(double opacity) = 0;
    void fadeTo(double opacity, std::function<void()> done);

    MacToast m_toast;
    MacToastView* m_view;
    QPropertyAnimation* m_fade = nullptr;
    double m_opacity = 0;

private:
    void dismiss();
};

class MacToastWindow final : public MacToastHost {
    Q_OBJECT
    Q_PROPERTY(double shownOpacity READ shownOpacity WRITE setShownOpacity)

public:
    // `host` gives the theme and the screens' owner; the window is its own top-level window.
    MacToastWindow(MacToast toast, QWidget* host);

    void start() override;
    double shownOpacity() const { return windowOpacity(); }
    // Where the window went, none when no screen was there.
    std::optional<ToastPlacement> placement() const { return m_placement; }

    // Whether this session lets the application place its own windows.
    static bool canPlaceWindows();

protected:
    void setShownOpacity(double opacity) override;

private:
    std::optional<ToastPlacement> m_placement;
    QPointer<QWidget> m_previouslyActive;
};

// The fallback: the toast inside the host window, centred along its top edge.
class MacToastInWindow final : public MacToastHost {
    Q_OBJECT
    Q_PROPERTY(double shownOpacity READ shownOpacity WRITE setShownOpacity)

public:
    MacToastInWindow(MacToast toast, QWidget* host);

    void start() override;
    double shownOpacity() const { return m_opacity; }

protected:
    void setShownOpacity(double opacity) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reposition();
};

class MacToastPresenter final : public QObject {
    Q_OBJECT

public:
    // `host` is the main window; toasts take their theme from it and fall
    // back into it. `placeWindows` false forces the in-window fallback.
    MacToastPresenter(MacToastCenter& center, QWidget* host, bool placeWindows = MacToastWindow::canPlaceWindows());

signals:
    // Once per toast shown, with the widget that shows it.
    void toastOpened(PeloxPatternKit::MacToastHost* shown);

private:
    void handlePending();
    void open(const MacToast& toast);

    QPointer<MacToastCenter> m_center;
    QPointer<QWidget> m_host;
    bool m_placeWindows;
};

} // namespace PeloxPatternKit
