// The Schwab part of the Account section: the connection status view of the
// current sign-in service ("Connect", "Retry", or "Disconnect" with its
// confirmation). Without a Schwab configuration it hides itself, since the
// section's connection gate below it already says that Schwab isn't set up.
// It follows the connection's servicesChanged, so a sign-in service made or
// dropped after the panel was built is picked up.
//
// The status view's connect button shows the last sign-in or disconnect
// failure, but only in the states that offer it; in the others (a refused
// disconnect leaves the connection live) the panel shows that sentence under
// the status itself, so no failure goes unreported. Main thread.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace Corvak {

class SchwabConnection;
class SchwabConnectionStatusView;

class SchwabConnectionPanel final : public QWidget {
    Q_OBJECT
public:
    // `connection` may be null: Schwab isn't set up in this app.
    explicit SchwabConnectionPanel(SchwabConnection* connection, QWidget* parent = nullptr);

    // The status view of the current sign-in service, or null.
    SchwabConnectionStatusView* statusView() const;
    bool showsNotConfigured() const { return m_notConfigured; }
    // The failure shown under the status; empty when none is.
    QString errorText() const;
    // What the section below last failed to load (empty: nothing failed);
    // the status line says so while the sign-in itself is good.
    void setLoadFailure(const QString& failure);

private:
    void rebuild();
    void refreshError();

    QPointer<SchwabConnection> m_connection;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_current;
    QPointer<SchwabConnectionStatusView> m_status;
    QLabel* m_error;
    QString m_loadFailure;
    bool m_notConfigured = false;
};

} // namespace Corvak
