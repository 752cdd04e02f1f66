// Decides what a main window shows, in this order of precedence:
//   test host       -> the text "Running tests"
//   store failed    -> the store-recovery screen of the persistence controller
//   no back end     -> the window root directly, without sign-in
//   back end broken -> a one-line error (instead of an empty window)
//   gated           -> the sign-in gate, whose signed-in content is the window root
// The choice is re-made whenever the store's state changes, so a store that
// opens after a retry replaces the recovery screen without a relaunch. Main
// thread.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QStackedLayout;

namespace Corvak {

class CorvakApp;
class SignInGateView;
class WindowRoot;

class MainWindowContent : public QWidget {
    Q_OBJECT
public:
    enum class State { testHost, storeFailed, noBackend, backendBroken, gated };

    static State decide(bool testHost, bool storeReady, bool backendConfigured, bool backendObjectsPresent);

    MainWindowContent(CorvakApp& app, QString windowID, std::function<void()> openWhatsNew,
                      QWidget* parent = nullptr);

    State state() const { return m_state; }
    // The window root shown now (directly or inside the gate), or null.
    WindowRoot* windowRoot() const;

private:
    void rebuild();

    CorvakApp& m_app;
    QString m_windowID;
    std::function<void()> m_openWhatsNew;
    QStackedLayout* m_stack;
    QPointer<QWidget> m_current;
    QPointer<WindowRoot> m_windowRoot;
    QPointer<SignInGateView> m_gate;
    State m_state = State::testHost;
    bool m_handedOverLocalUser = false;
};

} // namespace Corvak
