// The state holder behind the admin console's screens: the dashboard
// figures, the per-table row counts, the newest users, the back end's system
// log, the feature flags and the in-memory AI model entries, with the
// operations the screens call (loads, flag switch, export, API test, the
// database section's read-only query).
//
// Rules it keeps:
// - Counts are asked with HEAD and an exact count (Content-Range), never by
//   downloading rows, so a refresh costs the same at any table size.
// - A loader that runs is not started again: a second call (a timer tick, a
//   Refresh, a reload of all data) while it runs returns at once.
// - Logs and flags come from the back end's tables ("system_logs",
//   "feature_flags"); a figure without a source stays absent and shows "No
//   data". The user list never selects the Google token columns.
// - Every write goes to the back end, which enforces rights: a flag switch
//   patches the flag's row and shows the stored value; a failure is kept in
//   actionError() and changes nothing.
// - While it exists, the dashboard figures refresh every refresh interval
//   (30 seconds by default).
// Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminContext.h"
#include "PeloxAdminKit/Console/AdminRecords.h"
#include "PeloxAdminKit/Console/AdminRequests.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace Backend {
class BackendClient;
struct BackendError;
}
namespace Clock {
class TimeSource;
}

namespace PeloxAdminKit {

struct AdminPanelOptions {
    AdminPanelConfiguration configuration;
    // Tables counted beside the profile table.
    QStringList countedTables{QStringLiteral("safari_tabs"), QStringLiteral("tab_collections"),
                              QStringLiteral("embeddings")};
    QString logTable = QStringLiteral("system_logs");
    QString flagTable = QStringLiteral("feature_flags");
    int logLimit = 500;
    std::chrono::milliseconds refreshInterval = std::chrono::seconds(30);
    // The line printer of load failures; standard output by default.
    std::function<void(const QString&)> console;
};

class AdminPanelViewModel : public QObject {
    Q_OBJECT
public:
    AdminPanelViewModel(Backend::BackendClient& client, AdminPanelOptions options, const Clock::TimeSource& clock,
                        QObject* parent = nullptr);
    ~AdminPanelViewModel() override;

    Backend::BackendClient& client() const { return m_client; }
    const AdminPanelOptions& options() const { return m_options; }

    const AdminStats& adminStats() const { return m_adminStats; }
    const DatabaseStats& databaseStats() const { return m_databaseStats; }
    const std::vector<SystemLogEntry>& systemLogs() const { return m_systemLogs; }
    const std::vector<AdminUser>& users() const { return m_users; }
    const AdminConfiguration& configuration() const { return m_configuration; }
    bool isLoading() const { return m_isLoading; }
    AdminSection selectedSection() const { return m_selectedSection; }
    void setSelectedSection(AdminSection section);
    // The last failed write or export, shown by the screen that asked.
    const std::optional<QString>& actionError() const { return m_actionError; }
    // Whether the log table answered on the last load (its figures have a source).
    bool logsLoaded() const { return m_logsLoaded; }
    bool isRefreshingDashboard() const { return m_dashboardRunning; }
    // The tables the database section may query: the counted ones.
    QStringList queryableTables() const;

    QCoro::Task<> loadAllData();
    QCoro::Task<> loadSectionData(AdminSection section);
    QCoro::Task<> loadDashboardStats();
    QCoro::Task<> loadDatabaseStats();
    QCoro::Task<> loadUsers();
    QCoro::Task<> loadLogs();
    QCoro::Task<> loadFeatureFlags();
    QCoro::Task<> loadAIModels();

    void addModelConfig(const AIModelConfig& config);
    void updateModelConfig(const AIModelConfig& config);
    void deleteModelConfig(const AIModelConfig& config);
    // Writes the inverted flag to the back end; true when it was stored.
    QCoro::Task<bool> toggleFeatureFlag(FeatureFlag flag);
    // Empties the list shown; the back end's log keeps its rows.
    void clearLogs();

    // The current figures, users and logs: JSON ("stats", "users", "logs") or CSV.
    QByteArray exportData(ExportFormat format) const;
    // Writes exportData to the file; the sentence of the failure otherwise.
    std::optional<QString> writeExport(ExportFormat format, const QString& path) const;

    // Calls the address and measures the answer.
    QCoro::Task<ApiTestResult> testAPI(ApiTestRequest request);
    // Runs the query builder's select; the problem's sentence when it cannot.
    QCoro::Task<tl::expected<QueryRows, QString>> runQuery(TableQuery query);

    // What the refresh timer runs: the dashboard refresh unless one runs.
    void refreshTick();

signals:
    void statsChanged();
    void databaseStatsChanged();
    void logsChanged();
    void usersChanged();
    void configurationChanged();
    void loadingChanged();
    void selectedSectionChanged();
    void actionErrorChanged();

private:
    QCoro::Task<Backend::Result<qint64>> countRows(QString table, QList<QPair<QString, QString>> filters = {});
    void print(const QString& line) const;
    void dashboardFailed(const Backend::BackendError& error);
    void setActionError(std::optional<QString> text);

    Backend::BackendClient& m_client;
    AdminPanelOptions m_options;
    const Clock::TimeSource& m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;

    AdminStats m_adminStats;
    DatabaseStats m_databaseStats;
    std::vector<SystemLogEntry> m_systemLogs;
    std::vector<AdminUser> m_users;
    AdminConfiguration m_configuration;
    bool m_isLoading = false;
    AdminSection m_selectedSection = AdminSection::overview;
    std::optional<QString> m_actionError;
    bool m_logsLoaded = false;

    bool m_allRunning = false;
    bool m_dashboardRunning = false;
    bool m_databaseRunning = false;
    bool m_usersRunning = false;
    bool m_logsRunning = false;
    bool m_flagsRunning = false;

    QTimer m_timer;
    Concurrency::TaskOwner m_tick;
};

} // namespace PeloxAdminKit
