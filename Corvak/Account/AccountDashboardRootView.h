// The root of the Account section: the dashboard over the current user's
// Schwab services (made again when the connection's services change), and,
// each time it is shown, the one-time move of the cache rows that earlier
// versions kept in the main store (a no-op once done).
//
// The main store reaches it through the window's environment
// (setMainStoreProvider); without one there is nothing to move.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace ObjectStore {
class Container;
}

namespace Corvak {

class AccountDashboardView;
class SchwabConnection;

using MainStoreProvider = std::function<std::optional<ObjectStore::Container>()>;
void setMainStoreProvider(QWidget* widget, MainStoreProvider provider);
const MainStoreProvider* mainStoreProvider(const QWidget* widget);

class AccountDashboardRootView final : public QWidget {
    Q_OBJECT
public:
    AccountDashboardRootView(SchwabConnection* connection, QWidget* parent = nullptr);

    AccountDashboardView* dashboard() const { return m_dashboard; }
    // Why the accounts last failed to load; empty while they load or loaded.
    QString loadFailure() const { return m_loadFailure; }

signals:
    void loadFailureChanged(const QString& failure);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void followLoadFailure();

    QPointer<SchwabConnection> m_connection;
    AccountDashboardView* m_dashboard = nullptr;
    QString m_loadFailure;
};

} // namespace Corvak
