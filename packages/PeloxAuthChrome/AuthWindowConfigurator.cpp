/*
 * Finds the window hosting a sign-in view and lets the user drag it by its background.
 * flushAuthWindow() adds a configurator to the view; once the event loop runs, configure() marks
 * the host window with a dynamic property and installs a BackgroundDrag filter on the application.
 * For a left press in that window the filter asks pressMovesWindow() before it starts a move.
 */
#include "PeloxAuthChrome/AuthWindowConfigurator.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace PeloxAuthChrome {

namespace detail {

const char* movableProperty = "corvakMovableByBackground";

// Starts the window system's move on a left press over the background of the
// window it filters. It sits on the application, so presses on any widget of
// the window are seen; it handles only those of its own window.
class BackgroundDrag : public QObject {
public:
    // The window is also the parent, so the filter is deleted along with it and m_window does not
    // outlive its target.
    explicit BackgroundDrag(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) {
            return false;
        }
        auto* target = qobject_cast<QWidget*>(watched);
        auto* press = static_cast<QMouseEvent*>(event);
        if (!target || target->window() != m_window || press->button() != Qt::LeftButton ||
            !AuthWindowConfigurator::pressMovesWindow(target)) {
            return false;
        }
        auto* handle = m_window->windowHandle();
        // Returning true consumes the press, so the widget under the cursor does not get it.
        // Without a native window handle, or when the move cannot start, the press is delivered as
        // usual.
        return handle && handle->startSystemMove();
    }

private:
    QWidget* m_window;
};

} // namespace detail

AuthWindowConfigurator::AuthWindowConfigurator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("authWindowConfigurator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    // Held weakly: a configurator gone by then configures nothing.
    QTimer::singleShot(0, this, [self = QPointer(this)] {
        if (self) {
            self->configure();
        }
    });
}

void AuthWindowConfigurator::configure() {
    QWidget* host = window();
    // Without a parent, window() is the configurator itself and there is nothing to configure.
    if (host == this || isMovableByBackground(host)) {
        return;
    }
    host->setProperty(detail::movableProperty, true);
    qApp->installEventFilter(new detail::BackgroundDrag(host));
}

bool AuthWindowConfigurator::isMovableByBackground(const QWidget* window) {
    return window && window->property(detail::movableProperty).toBool();
}

bool AuthWindowConfigurator::pressMovesWindow(const QWidget* target) {
    // Ancestors count too: a label inside a button, or the viewport of a scroll area, is refused
    // because of the widget around it.
    for (const QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
            qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
            qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)) {
            return false;
        }
        // parentWidget() would lead on from a dialog to the widget that owns it, which has no say
        // here.
        if (widget->isWindow()) {
            break;
        }
    }
    return true;
}

QWidget* flushAuthWindow(QWidget* view) {
    if (auto* layout = view->layout()) {
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* configurator = new AuthWindowConfigurator(view);
    configurator->lower();
    return view;
}

} // namespace PeloxAuthChrome

#include "moc_AuthWindowConfigurator.cpp"
