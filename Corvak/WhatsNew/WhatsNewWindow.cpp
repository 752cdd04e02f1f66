#include "Corvak/WhatsNew/WhatsNewWindow.h"

#include "Corvak/WhatsNew/CorvakWhatsNewView.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QVBoxLayout>

namespace Corvak {

namespace {
QPointer<WhatsNewWindow>& openWindow() {
    static QPointer<WhatsNewWindow> window;
    return window;
}
} // namespace

WhatsNewWindow* WhatsNewWindow::open() {
    auto& window = openWindow();
    if (!window) {
        window = new WhatsNewWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

WhatsNewWindow* WhatsNewWindow::current() {
    return openWindow();
}

QUrl WhatsNewWindow::link() {
    return QUrl(QStringLiteral("corvak://open/whatsNew"));
}

bool WhatsNewWindow::isLink(const QUrl& url) {
    // QUrl gives the scheme and the host in lower case.
    return url.scheme() == QLatin1String("corvak") && url.host() == QLatin1String("open") &&
           url.path() == QLatin1String("/whatsNew");
}

WhatsNewWindow::WhatsNewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QString::fromLatin1(windowID));
    setWindowTitle(QStringLiteral("What's New in Corvak"));
    resize(820, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CorvakWhatsNewView(this));
    // Closes as the app's other windows do, also while the page has the focus.
    auto* close = new QAction(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeWhatsNew"));
    close->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

} // namespace Corvak

#include "moc_WhatsNewWindow.cpp"
