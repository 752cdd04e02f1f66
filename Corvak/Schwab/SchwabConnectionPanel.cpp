#include "Corvak/Schwab/SchwabConnectionPanel.h"

#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"

#include "SchwabKit/SchwabAuthError.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

SchwabConnectionPanel::SchwabConnectionPanel(SchwabConnection* connection, QWidget* parent)
    : QWidget(parent), m_connection(connection) {
    setObjectName(QStringLiteral("schwabConnectionPanel"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("schwabConnectionError"));
    m_error->setWordWrap(true);
    m_error->setForegroundRole(QPalette::PlaceholderText);
    m_layout->addWidget(m_error);
    if (connection != nullptr) {
        connect(connection, &SchwabConnection::servicesChanged, this, &SchwabConnectionPanel::rebuild);
    }
    rebuild();
}

SchwabConnectionStatusView* SchwabConnectionPanel::statusView() const {
    return m_status;
}

void SchwabConnectionPanel::rebuild() {
    if (m_current) {
        m_layout->removeWidget(m_current);
        delete m_current;
    }
    m_status = nullptr;
    m_notConfigured = m_connection.isNull();
    // The section's own gate says that Schwab isn't set up; the panel adds nothing.
    setHidden(m_notConfigured);
    QWidget* next = nullptr;
    if (m_notConfigured) {
        refreshError();
        return;
    }
    if (auto* auth = m_connection->authService()) {
        m_status = new SchwabConnectionStatusView(auth, &m_connection->browserSession(), &m_connection->clock(), this);
        m_status->setLoadFailure(m_loadFailure);
        next = m_status;
        connect(auth, &SchwabAuthService::stateChanged, this, &SchwabConnectionPanel::refreshError);
        connect(auth, &SchwabAuthService::signInErrorChanged, this, &SchwabConnectionPanel::refreshError);
    } else {
        // Between the back-end sign-in and the making of the services.
        auto* waiting = new QLabel(QString::fromStdString(SchwabKit::SchwabAuthError::corvakSessionUnavailable().description()), this);
        waiting->setObjectName(QStringLiteral("schwabWaitingForSignIn"));
        next = waiting;
    }
    m_current = next;
    m_layout->insertWidget(0, next);
    refreshError();
}

void SchwabConnectionPanel::setLoadFailure(const QString& failure) {
    m_loadFailure = failure;
    if (m_status) {
        m_status->setLoadFailure(failure);
    }
}

QString SchwabConnectionPanel::errorText() const {
    return m_error->isHidden() ? QString() : m_error->text();
}

void SchwabConnectionPanel::refreshError() {
    auto* auth = m_status && m_connection ? m_connection->authService() : nullptr;
    // The connect button shows the error itself where the status offers one.
    const bool shown = auth != nullptr && auth->signInError() && !auth->state().needsSignIn();
    m_error->setText(shown ? *auth->signInError() : QString());
    m_error->setVisible(shown);
}

} // namespace Corvak

#include "moc_SchwabConnectionPanel.cpp"
