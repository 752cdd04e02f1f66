/*
 * Hosts the Account dashboard and replaces it whenever the connection reports changed services.
 * The dashboard gets its services once, at construction, which is why a change builds a new one.
 * Its view model's changes are followed to publish the load failure as a signal, and showing the
 * widget starts the move of legacy history if a store provider can be found.
 */
#include "Corvak/Account/AccountDashboardRootView.h"

#include "Corvak/Account/AccountDashboardView.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/LegacyAccountHistoryMigration.h"
#include "Corvak/Schwab/SchwabConnection.h"

#include "SharedInterfaces/Environment.h"
#include "platform/ObjectStore/Container.h"

#include <QVBoxLayout>

namespace Corvak {

namespace {

struct MainStoreKey {
    using Value = MainStoreProvider;
    // The default is an empty function, so having a provider does not mean it can be called.
    static Value defaultValue() { return {}; }
};

} // namespace

void setMainStoreProvider(QWidget* widget, MainStoreProvider provider) {
    SharedInterfaces::setEnvironment<MainStoreKey>(widget, std::move(provider));
}

const MainStoreProvider* mainStoreProvider(const QWidget* widget) {
    return SharedInterfaces::findEnvironment<MainStoreKey>(widget);
}

AccountDashboardRootView::AccountDashboardRootView(SchwabConnection* connection, QWidget* parent)
    : QWidget(parent), m_connection(connection) {
    setObjectName(QStringLiteral("accountDashboardRoot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_connection) {
        connect(m_connection, &SchwabConnection::servicesChanged, this, &AccountDashboardRootView::rebuild);
    }
    rebuild();
}

void AccountDashboardRootView::rebuild() {
    if (m_dashboard) {
        layout()->removeWidget(m_dashboard);
        // Deletion waits for the event loop, so a call still running inside the old dashboard can
        // return first. A late change from its model only leads to followLoadFailure, which reads
        // the new dashboard.
        m_dashboard->deleteLater();
    }
    // Left empty without a connection, which makes the dashboard show its not configured page.
    AccountDashboardView::Services services;
    if (m_connection) {
        services.accounts = m_connection->accounts();
        services.auth = m_connection->authService();
        services.session = &m_connection->browserSession();
        services.clock = &m_connection->clock();
    }
    m_dashboard = new AccountDashboardView(services, this);
    layout()->addWidget(m_dashboard);
    connect(&m_dashboard->viewModel(), &AccountViewModel::changed, this, &AccountDashboardRootView::followLoadFailure);
    // Called directly as well, because the new model may have no error while m_loadFailure still
    // holds the old one.
    followLoadFailure();
}

void AccountDashboardRootView::followLoadFailure() {
    const auto error = m_dashboard ? m_dashboard->viewModel().error() : std::nullopt;
    const QString failure = error.value_or(QString());
    // The model reports many kinds of change; comparing first keeps the signal to real changes of
    // the failure text.
    if (failure != m_loadFailure) {
        m_loadFailure = failure;
        emit loadFailureChanged(m_loadFailure);
    }
}

void AccountDashboardRootView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Both checks are needed: the pointer is null when no provider is found, and calling an empty
    // std::function throws.
    if (const auto* provider = mainStoreProvider(this); provider && *provider) {
        if (const auto container = (*provider)()) {
            migrateLegacyAccountHistoryCache(*container, AccountHistoryStore::shared());
        }
    }
}

} // namespace Corvak

#include "moc_AccountDashboardRootView.cpp"
