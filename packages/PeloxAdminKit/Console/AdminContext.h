// Who the signed-in user is and whether that user is a super administrator,
// with a loading flag and an error text, and the settings the admin console
// is built with.
//
// checkAdminStatus() asks the client for its session, then, when the profile
// schema has role columns, reads exactly one row's "is_super_admin" from the
// user-role table (a null, a missing row or a refusal is an error); without
// role columns it reads the Boolean "is_super_admin" of the user's
// application metadata (anything else leaves the flag as it is, without an
// error). A failure sets "Failed to initialize admin context: " and the
// error's sentence; the error text is never reset and the flag never falls
// back to false by a failure, so callers that decide access build a fresh
// context per check and count an error as "no".
//
// The answer decides what the client shows only; the back end enforces every
// write. Main thread.
#pragma once

#include "PeloxAuth/AppConfig.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace Backend {
class BackendClient;
}

namespace PeloxAdminKit {

struct AdminPanelConfiguration {
    // The profile table user-role management and the console read, its
    // column groups and whether profiles load at all.
    QString profileTableName = QStringLiteral("profiles");
    // The table of user-role management, whose "is_super_admin" the admin
    // check reads: the role configuration's table (by default the profile
    // table too).
    QString userRoleTableName = QStringLiteral("profiles");
    PeloxAuth::ProfileSchemaConfig profileSchema;
    bool profileLoadingEnabled = true;
    bool showAnalytics = true;
    bool showLogs = true;
    // Lets the host refresh its own copy of the user's profile.
    std::function<QCoro::Task<>()> onUserProfileRefresh;

    static AdminPanelConfiguration from(const PeloxAuth::AppConfig& config);
    // Built once from the running application's configuration; a copy.
    static AdminPanelConfiguration defaultConfiguration();
};

class AdminContext : public QObject {
    Q_OBJECT
public:
    static constexpr const char* errorPrefix = "Failed to initialize admin context: ";

    AdminContext(Backend::BackendClient& client, AdminPanelConfiguration configuration, QObject* parent = nullptr);

    Backend::BackendClient& supabaseClient() const { return m_client; }
    const AdminPanelConfiguration& configuration() const { return m_configuration; }

    const std::optional<QUuid>& currentUserId() const { return m_currentUserId; }
    bool isSuperAdmin() const { return m_isSuperAdmin; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    QCoro::Task<> checkAdminStatus();
    // Awaits the configuration's callback, when there is one.
    QCoro::Task<> refreshUserProfile();

    // A fresh context's verdict: true only without an error and with the flag.
    static QCoro::Task<bool> isSuperAdministrator(Backend::BackendClient& client, AdminPanelConfiguration configuration);

signals:
    // After a tracked field took a different value.
    void changed();

private:
    void setCurrentUserId(std::optional<QUuid> id);
    void setIsSuperAdmin(bool value);
    void setIsLoading(bool value);
    void fail(const QString& description);

    Backend::BackendClient& m_client;
    AdminPanelConfiguration m_configuration;
    std::optional<QUuid> m_currentUserId;
    bool m_isSuperAdmin = false;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
};

} // namespace PeloxAdminKit
