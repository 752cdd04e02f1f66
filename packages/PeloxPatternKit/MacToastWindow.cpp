/*
 * Runs a toast from the queue to the screen and away again. The presenter empties the centre's
 * queue and opens a host for each toast, either a window of its own or a panel inside the main
 * window. The base host owns the timing (fade in, announce, wait, fade out, close), while the two
 * subclasses supply placement and the meaning of opacity. Both subclasses do their placement first
 * and then call the base start(). A host deletes itself once closed, so a pointer to it is good
 * only until then.
 */
#include "PeloxPatternKit/MacToastWindow.h"

#include "PeloxPatternKit/MacToastCenter.h"
#include "PeloxPatternKit/MacToastView.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace PeloxPatternKit {

namespace {

Q_LOGGING_CATEGORY(toastLog, "corvak.toast")

constexpr int fadeMilliseconds = 250;

// Lists the usable area of each screen with the primary first: screens A and B with B primary give
// B, A. The other screens keep Qt's order, and without screens the list is empty.
std::vector<ToastRect> availableAreas() {
    std::vector<ToastRect> areas;
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (QScreen* screen : screens) {
        const QRect a = screen->availableGeometry();
        areas.push_back({double(a.x()), double(a.y()), double(a.width()), double(a.height())});
    }
    return areas;
}

} // namespace

Qt::WindowFlags macToastWindowFlags() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;
}

// The view is built from m_toast because the parameter has already been moved from. This relies on
// m_toast being declared before m_view.
MacToastHost::MacToastHost(MacToast toast, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_toast(std::move(toast)), m_view(new MacToastView(m_toast, this)) {
    setObjectName(QStringLiteral("macToast"));
    // close() then deletes the host through the event loop, so it outlives the finished() signal
    // of its own child animation that led to the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

bool MacToastHost::isFading() const {
    return m_fade != nullptr && m_fade->state() == QAbstractAnimation::Running;
}

// Moves from the current opacity to the target and then runs `done`. Under reduce motion both
// happen before this returns, so callers must not count on a delay. The setting is read at each
// fade, so a change during the wait applies to the fade-out.
void MacToastHost::fadeTo(double opacity, std::function<void()> done) {
    if (PeloxDesignSystem::effectiveReduceMotion(this)) {
        setShownOpacity(opacity);
        if (done) {
            done();
        }
        return;
    }
    if (m_fade == nullptr) {
        // "shownOpacity" is looked up by name at run time; the subclasses declare it, so a further
        // subclass needs that property too.
        m_fade = new QPropertyAnimation(this, "shownOpacity", this);
        m_fade->setDuration(fadeMilliseconds);
        m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    }
    m_fade->stop();
    // Drops the callback of an interrupted fade, which would otherwise run at the end of the new
    // one.
    disconnect(m_fade, &QPropertyAnimation::finished, this, nullptr);
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(opacity);
    if (done) {
        connect(m_fade, &QPropertyAnimation::finished, this, std::move(done), Qt::SingleShotConnection);
    }
    m_fade->start();
}

// Opacity goes to 0 before show() so the toast does not flash at full strength. With a display
// time of 4000 ms, for example, the fade-out begins at 4000 ms and the close follows at about 4250
// ms. The timer is bound to this host and lapses if the host is destroyed earlier.
void MacToastHost::start() {
    setShownOpacity(0);
    show();
    fadeTo(1, {});
    QAccessibleEvent announcement(m_view, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
    // The wait starts with the fade-in, so the duration includes it.
    QTimer::singleShot(m_toast.displayMilliseconds(), this, [this] { dismiss(); });
}

void MacToastHost::dismiss() {
    fadeTo(0, [this] {
        // Emitted before close() so that listeners still find the toast open.
        emit finished();
        close();
    });
}

MacToastWindow::MacToastWindow(MacToast toast, QWidget* host)
    : MacToastHost(std::move(toast), host, macToastWindowFlags()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setWindowTitle(QString::fromUtf8(MacToast::windowID.data(), MacToast::windowID.size()));
}

// The prefix test also covers plugin names such as "wayland-egl".
bool MacToastWindow::canPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !QGuiApplication::screens().isEmpty();
}

void MacToastWindow::setShownOpacity(double opacity) {
    m_opacity = opacity;
    setWindowOpacity(opacity);
}

// The active window is noted before showing, since showing may change it. The size is settled
// before placement, which needs the final width and height. Without a placement the window is not
// moved.
void MacToastWindow::start() {
    m_previouslyActive = QApplication::activeWindow();
    adjustSize();
    const std::vector<ToastRect> areas = availableAreas();
    m_placement = placeToast(m_toast.anchor, width(), height(), areas);
    if (m_placement) {
        move(static_cast<int>(std::lround(m_placement->x)), static_cast<int>(std::lround(m_placement->y)));
    }
    MacToastHost::start();
    // The toast never keeps focus: hand it back if the platform gave it one.
    if (isActiveWindow() && m_previouslyActive && m_previouslyActive != this) {
        m_previouslyActive->activateWindow();
    }
}

// `host` must not be null: its resize events are watched to keep the toast centred.
MacToastInWindow::MacToastInWindow(MacToast toast, QWidget* host) : MacToastHost(std::move(toast), host, {}) {
    host->installEventFilter(this);
}

// On the InOutQuad curve the 0.01 threshold is crossed about 18 ms into a fade-in of 250 ms.
void MacToastInWindow::setShownOpacity(double opacity) {
    m_opacity = opacity;
    // A child widget has no window opacity; the view is shown or hidden at the
    // ends of the fade.
    setVisible(opacity > 0.01);
}

void MacToastInWindow::start() {
    reposition();
    raise();
    MacToastHost::start();
}

void MacToastInWindow::reposition() {
    adjustSize();
    if (QWidget* host = parentWidget()) {
        // A host 800 wide and a toast 300 wide give x = 250. A toast wider than the host gets a
        // negative x and is cut equally on both sides.
        move((host->width() - width()) / 2, 12);
    }
}

bool MacToastInWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        reposition();
    }
    return QWidget::eventFilter(watched, event);
}

// The queued first run also gives the creator time to connect to toastOpened before the first
// toast opens.
MacToastPresenter::MacToastPresenter(MacToastCenter& center, QWidget* host, bool placeWindows)
    : QObject(host), m_center(&center), m_host(host), m_placeWindows(placeWindows) {
    connect(&center, &MacToastCenter::pendingChanged, this, &MacToastPresenter::handlePending);
    // The first run: toasts raised before the presenter existed open now.
    QMetaObject::invokeMethod(this, &MacToastPresenter::handlePending, Qt::QueuedConnection);
}

void MacToastPresenter::handlePending() {
    if (!m_center || m_center->pending().isEmpty()) {
        return;
    }
    // The queue is copied and cleared before anything opens, so a toast raised while these open
    // waits for its own pendingChanged instead of being lost or shown twice.
    const QList<MacToast> snapshot = m_center->pending();
    m_center->clear();
    for (const MacToast& toast : snapshot) {
        open(toast);
    }
}

void MacToastPresenter::open(const MacToast& toast) {
    if (!m_host) {
        qCWarning(toastLog) << "No window to show the toast" << QString::fromStdString(toast.title);
        return;
    }
    MacToastHost* shown = nullptr;
    if (m_placeWindows) {
        shown = new MacToastWindow(toast, m_host);
    } else {
        qCInfo(toastLog) << "Toast windows cannot be placed here; showing the toast in the window:"
                         << QString::fromStdString(toast.title);
        shown = new MacToastInWindow(toast, m_host);
    }
    // Started before the signal, so receivers get a toast whose sequence is already running.
    shown->start();
    emit toastOpened(shown);
}

} // namespace PeloxPatternKit

#include "moc_MacToastWindow.cpp"
