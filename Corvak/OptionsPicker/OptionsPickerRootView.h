// The Options Picker section behind the broker-connection gate. While the
// signed-in user's Schwab sign-in is not connected the Schwab connection gate
// stands in for it (the connect prompt, the check in progress, or that Schwab
// isn't set up) and nothing loads; once connected it makes the section's state
// holder, analyses "SPY" and shows the toolbar over the four tabs (Scanner,
// Chain, Open Contracts and Config): the symbol picker, whose choice is
// analysed at once, and a "More" menu with "Reconnect Stream" (the stream
// closes, then opens again when it has symbols) and "Disconnect Schwab…"
// behind a confirmation. A change of user or of the connection rebuilds it,
// so no holder outlives the services it reads.
#pragma once

#include <QCoro/QCoroTask>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

class QToolButton;

namespace Corvak {

class OpenInterestViewModel;
class OptionsPickerViewModel;
class SchwabConnection;

class OptionsPickerRootView final : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPickerRootView(SchwabConnection* connection, QWidget* parent = nullptr);
    // A view over a given state holder, without a connection (previews and tests).
    explicit OptionsPickerRootView(std::shared_ptr<OptionsPickerViewModel> model, QWidget* parent = nullptr);
    ~OptionsPickerRootView() override;

    OptionsPickerViewModel* model() const { return m_model.get(); }

    // "Reconnect Stream": the stream's disconnect, then its reconnect.
    QCoro::Task<> reconnectStream();
    // "Disconnect Schwab…": the confirmation; its "Disconnect" signs out of Schwab.
    void confirmDisconnect();
    QMessageBox* disconnectConfirmation() const { return m_disconnectConfirmation; }

private:
    void rebuild();
    QWidget* makeContent();
    QToolButton* makeMoreMenu(QWidget* parent);

    QPointer<SchwabConnection> m_connection;
    // The sign-in whose state changes this view follows.
    QPointer<QObject> m_watchedAuth;
    std::shared_ptr<OptionsPickerViewModel> m_model;
    // The open-contracts tab's holder, following the picker's symbol.
    std::shared_ptr<OpenInterestViewModel> m_openInterest;
    QWidget* m_current = nullptr;
    QPointer<QMessageBox> m_disconnectConfirmation;
};

} // namespace Corvak
