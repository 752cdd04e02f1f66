/*
 * Keeps one main window's content in step with the app. rebuild() turns the state of the store and
 * the back end into a State through decide(), and swaps the single widget in the stack only when
 * that State changes. The constructor runs it once, then each store signal runs it again; the back
 * end's mode is read only on those occasions. Opened links go to the What's New callback or to the
 * window root shown at that moment.
 */
#include "Corvak/Shell/MainWindowContent.h"

#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/SignInGateView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/WhatsNew/WhatsNewWindow.h"

#include <QLabel>
#include <QStackedLayout>

namespace Corvak {

namespace {
QLabel* centredText(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

// The order of the tests is the precedence, so later arguments count only when the earlier ones
// pass. For example (false, true, true, false) gives backendBroken, while (false, false, true,
// false) gives storeFailed.
MainWindowContent::State MainWindowContent::decide(bool testHost, bool storeReady, bool backendConfigured,
                                                   bool backendObjectsPresent) {
    if (testHost) {
        return State::testHost;
    }
    if (!storeReady) {
        return State::storeFailed;
    }
    if (!backendConfigured) {
        return State::noBackend;
    }
    return backendObjectsPresent ? State::gated : State::backendBroken;
}

MainWindowContent::MainWindowContent(CorvakApp& app, QString windowID, std::function<void()> openWhatsNew,
                                     QWidget* parent)
    : QWidget(parent), m_app(app), m_windowID(std::move(windowID)), m_openWhatsNew(std::move(openWhatsNew)) {
    m_stack = new QStackedLayout(this);
    if (auto* store = m_app.persistence()) {
        connect(store, &StoreStatus::stateChanged, this, &MainWindowContent::rebuild);
    }
    connect(&m_app, &CorvakApp::urlOpened, this, [this](const QUrl& url) {
        // A What's New link ends here even without a callback; any other link is dropped while no
        // window root exists, as on the recovery screen.
        if (WhatsNewWindow::isLink(url)) {
            if (m_openWhatsNew) {
                m_openWhatsNew();
            }
            return;
        }
        if (auto* root = windowRoot()) {
            root->openSectionLink(url);
        }
    });
    rebuild();
}

WindowRoot* MainWindowContent::windowRoot() const {
    if (m_windowRoot) {
        return m_windowRoot;
    }
    return m_gate ? m_gate->windowRoot() : nullptr;
}

void MainWindowContent::rebuild() {
    auto* store = m_app.persistence();
    const auto next = decide(m_app.isTestHost() || !store, store && store->isReady(),
                             m_app.backendMode() != CorvakApp::BackendMode::none,
                             m_app.backendMode() == CorvakApp::BackendMode::ready);
    // m_state starts as testHost, so the state alone can't tell that nothing has been built yet;
    // m_current must be set too. An unchanged state keeps the widget and whatever the user has
    // open in it.
    if (m_current && next == m_state) {
        return;
    }
    m_state = next;
    if (m_current) {
        m_stack->removeWidget(m_current);
        // Deleting the widget also clears the QPointers to the window root and the gate, so
        // windowRoot() can't return one that is gone.
        delete m_current;
    }
    QWidget* content = nullptr;
    switch (next) {
    case State::testHost:
        content = centredText(QStringLiteral("Running tests"), "testHostText", this);
        break;
    case State::storeFailed:
        // store can't be null here, because a missing store was already turned into testHost.
        content = store->makeRecoveryView(this);
        if (!content) {
            content = centredText(QStringLiteral("The data store could not be opened."), "storeFailedText", this);
        }
        break;
    case State::noBackend:
        m_windowRoot = new WindowRoot(nullptr, m_windowID, m_openWhatsNew, this);
        content = m_windowRoot;
        // The flag belongs to this object, not to the window root, so a second window root built
        // after a store failure doesn't repeat the handover.
        if (!m_handedOverLocalUser) {
            m_handedOverLocalUser = true;
            m_app.sessionHandOver().handOverLocalUser();
        }
        break;
    case State::backendBroken:
        content = centredText(m_app.backendError(), "backendErrorText", this);
        break;
    case State::gated:
        m_gate = new SignInGateView(m_app, m_windowID, m_openWhatsNew, this);
        content = m_gate;
        break;
    }
    m_current = content;
    m_stack->addWidget(content);
    m_stack->setCurrentWidget(content);
}

} // namespace Corvak

#include "moc_MainWindowContent.cpp"
