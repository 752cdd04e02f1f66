/*
 * Fetches the admin console's figures and lists over the backend client, keeps them in memory and
 * signals each change, so screens read state and never wait on a request themselves. The loaders
 * are coroutines that set a running flag, await the back end, check that the view model still
 * exists and only then write members and emit. The dashboard loader is also driven by a timer, and
 * loadAllData starts the whole set side by side. Users, logs, flags and table counts are built in
 * a local list and swapped in on success, so a failed load leaves the earlier list on screen. Load
 * failures go to the console printer, while a failed flag switch goes to the action error.
 */
#include "PeloxAdminKit/Console/AdminPanelViewModel.h"

#include "PeloxAdminKit/Console/AdminExport.h"
#include "PeloxAdminKit/Console/AdminProfileRow.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Iso8601.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTextStream>

#include <QCoro/QCoroNetworkReply>

#include <algorithm>

namespace PeloxAdminKit {

namespace detail {

// Clears a running flag when the loader ends, however it ends.
class PanelRunningFlag {
public:
    // Takes a reference to a flag that lives inside the owner, so the owner pointer must guard
    // that same object. The flag is set here, after the caller has tested it; with no suspension
    // between test and set, two loaders on the main thread cannot both pass.
    PanelRunningFlag(QPointer<AdminPanelViewModel> owner, bool& flag) : m_owner(std::move(owner)), m_flag(&flag) {
        *m_flag = true;
    }
    // The coroutine may outlive the view model, and the flag's memory goes with it. The null check
    // keeps the late cleanup from writing into a destroyed object.
    ~PanelRunningFlag() {
        if (m_owner) {
            *m_flag = false;
        }
    }
    // A copy would clear the flag when it died, while the loader holding the original was still
    // running.
    PanelRunningFlag(const PanelRunningFlag&) = delete;
    PanelRunningFlag& operator=(const PanelRunningFlag&) = delete;

private:
    QPointer<AdminPanelViewModel> m_owner;
    bool* m_flag;
};

// Gives the 36-character form with hyphens and upper-case hex digits; toggleFeatureFlag uses it as
// the value of the id filter.
QString panelUuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Outside the coroutines: GCC 12 cannot keep a braced list of literals in a coroutine frame.
Coding::Json flagPatch(bool enabled) {
    Coding::Json body = Coding::Json::object();
    body["is_enabled"] = enabled;
    return body;
}

QList<QPair<QString, QString>> recentErrorFilters(const QString& cutOff) {
    QList<QPair<QString, QString>> filters;
    filters.append({QStringLiteral("level"), QStringLiteral("eq.ERROR")});
    filters.append({QStringLiteral("created_at"), QStringLiteral("gte.") + cutOff});
    return filters;
}

} // namespace detail

using detail::PanelRunningFlag;

AdminPanelViewModel::AdminPanelViewModel(Backend::BackendClient& client, AdminPanelOptions options,
                                         const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_client(client), m_options(std::move(options)), m_clock(clock) {
    // The first tick comes one full interval after construction, so the constructor loads nothing
    // itself. An interval of zero or less leaves the timer stopped; a started QTimer with interval
    // zero would fire on every pass of the event loop.
    m_timer.setInterval(m_options.refreshInterval);
    connect(&m_timer, &QTimer::timeout, this, &AdminPanelViewModel::refreshTick);
    if (m_options.refreshInterval.count() > 0) {
        m_timer.start();
    }
}

// Defined here because the header only forward-declares QNetworkAccessManager, and destroying the
// unique_ptr to it needs the complete type.
AdminPanelViewModel::~AdminPanelViewModel() = default;

void AdminPanelViewModel::print(const QString& line) const {
    if (m_options.console) {
        m_options.console(line);
        return;
    }
    QTextStream(stdout) << line << Qt::endl;
}

void AdminPanelViewModel::setActionError(std::optional<QString> text) {
    // Emits only on a real change: the same sentence set twice in a row signals once, and clearing
    // an already empty error signals nothing.
    if (text != m_actionError) {
        m_actionError = std::move(text);
        emit actionErrorChanged();
    }
}

void AdminPanelViewModel::setSelectedSection(AdminSection section) {
    if (section != m_selectedSection) {
        m_selectedSection = section;
        emit selectedSectionChanged();
    }
}

QStringList AdminPanelViewModel::queryableTables() const {
    QStringList tables;
    for (const auto& table : m_databaseStats.tables) {
        tables << table.name;
    }
    // Until a database load has succeeded there are no counted tables, so the configured names
    // stand in. With the default options and profile loading off the result is safari_tabs,
    // tab_collections, embeddings, system_logs, feature_flags.
    if (tables.isEmpty()) {
        if (m_options.configuration.profileLoadingEnabled) {
            tables << m_options.configuration.profileTableName;
        }
        tables << m_options.countedTables;
    }
    tables << m_options.logTable << m_options.flagTable;
    // The log or flag table may also be configured as a counted table; the first occurrence keeps
    // its place.
    tables.removeDuplicates();
    return tables;
}

// Both parameters are taken by value because the coroutine suspends: references to a caller's
// temporaries, such as the list from recentErrorFilters, could dangle by the time it resumes.
QCoro::Task<Backend::Result<qint64>> AdminPanelViewModel::countRows(QString table,
                                                                     QList<QPair<QString, QString>> filters) {
    // HEAD with an exact count: the answer is the Content-Range total, no rows.
    auto query = m_client.from(table).select(QStringLiteral("*"), Backend::CountOption::exact, true);
    for (const auto& [column, condition] : filters) {
        // Splits at the first dot only, so later dots stay in the value: "eq.ERROR" becomes
        // operator "eq" and value "ERROR". A condition must therefore carry its operator in front.
        const auto dot = condition.indexOf(QLatin1Char('.'));
        query.filter(column, condition.left(dot), condition.mid(dot + 1));
    }
    auto answer = co_await query.execute();
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    // An answer without a count reads as zero rows, not as a failure.
    co_return answer->count.value_or(0);
}

QCoro::Task<> AdminPanelViewModel::loadAllData() {
    if (m_allRunning) {
        co_return;
    }
    QPointer<AdminPanelViewModel> self(this);
    // Stays set until the coroutine ends, so a slot on loadingChanged that calls loadAllData again
    // returns at once.
    PanelRunningFlag running(self, m_allRunning);
    m_isLoading = true;
    emit loadingChanged();
    // The loaders start at once and run side by side.
    auto dashboard = loadDashboardStats();
    auto database = loadDatabaseStats();
    auto users = loadUsers();
    auto logs = loadLogs();
    auto flags = loadFeatureFlags();
    auto models = loadAIModels();
    // Awaiting in turn costs only the time of the slowest loader, since all are already under way.
    // A loader that was running before this call returns immediately here, so loading may be
    // reported as finished while that earlier run is still open.
    co_await dashboard;
    co_await database;
    co_await users;
    co_await logs;
    co_await flags;
    co_await models;
    if (!self) {
        co_return;
    }
    m_isLoading = false;
    emit loadingChanged();
}

QCoro::Task<> AdminPanelViewModel::loadSectionData(AdminSection section) {
    switch (section) {
    case AdminSection::overview: co_await loadDashboardStats(); break;
    case AdminSection::database: co_await loadDatabaseStats(); break;
    case AdminSection::configuration: co_await loadFeatureFlags(); break;
    case AdminSection::aiModels: co_await loadAIModels(); break;
    case AdminSection::users: co_await loadUsers(); break;
    case AdminSection::logs: co_await loadLogs(); break;
    // These sections have no loader of their own, so the call completes without a request or a
    // signal.
    case AdminSection::apiTesting:
    case AdminSection::analytics:
    case AdminSection::monitoring: break;
    }
}

void AdminPanelViewModel::refreshTick() {
    // loadDashboardStats has the same guard; testing here as well leaves m_tick untouched while a
    // refresh started by another caller is running.
    if (m_dashboardRunning) {
        return;
    }
    QPointer<AdminPanelViewModel> self(this);
    m_tick.start([self](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (self) {
            co_await self->loadDashboardStats();
        }
    });
}

// Counts already stored stay as they are, including an activeUsers figure written earlier in the
// same run, and lastSync keeps the time of the last complete refresh.
void AdminPanelViewModel::dashboardFailed(const Backend::BackendError& error) {
    m_adminStats.apiStatus = APIStatus::error;
    m_adminStats.systemHealth = 50;
    emit statsChanged();
    print(QStringLiteral("Error loading dashboard stats: ") + error.description());
}

QCoro::Task<> AdminPanelViewModel::loadDashboardStats() {
    if (m_dashboardRunning) {
        co_return;
    }
    QPointer<AdminPanelViewModel> self(this);
    PanelRunningFlag running(self, m_dashboardRunning);
    // Runs across every count below, so the stored round trip is a total and not one request's
    // time: counts of 40, 35 and 45 ms give about 120.
    QElapsedTimer elapsed;
    elapsed.start();
    if (m_options.configuration.profileLoadingEnabled) {
        auto profiles = co_await countRows(m_options.configuration.profileTableName);
        // The view model can be destroyed during any await, so each one is followed by this check
        // before a member is touched.
        if (!self) {
            co_return;
        }
        if (!profiles) {
            dashboardFailed(profiles.error());
            co_return;
        }
        m_adminStats.activeUsers = *profiles;
        emit statsChanged();
    }
    // Only the first counted table feeds totalRecords; an empty list falls back to safari_tabs.
    auto records = co_await countRows(m_options.countedTables.value(0, QStringLiteral("safari_tabs")));
    if (!self) {
        co_return;
    }
    if (!records) {
        dashboardFailed(records.error());
        co_return;
    }
    m_adminStats.totalRecords = *records;
    // Published before the error count is known. If that last count fails, dashboardFailed turns
    // the status back to error.
    m_adminStats.apiStatus = APIStatus::connected;
    emit statsChanged();
    // The error window is the last 24 hours by the injected clock, floored to whole seconds: at
    // 10:15:30.8 it starts at 10:15:30 the day before, so flooring widens it by less than a
    // second.
    const auto cutOff = m_clock.now() - std::chrono::hours(24);
    const auto cutOffText =
        QString::fromStdString(Coding::formatIso8601(std::chrono::floor<std::chrono::seconds>(cutOff), false)
                                   .value_or(std::string()));
    auto errors = co_await countRows(m_options.logTable, detail::recentErrorFilters(cutOffText));
    if (!self) {
        co_return;
    }
    if (!errors) {
        dashboardFailed(errors.error());
        co_return;
    }
    // Reached only when every count succeeded, which is what makes lastSync mark a complete
    // refresh.
    m_adminStats.errorCount = *errors;
    m_adminStats.systemHealth = systemHealth(*errors);
    m_adminStats.lastSync = m_clock.now();
    m_adminStats.roundTripMilliseconds = elapsed.elapsed();
    emit statsChanged();
}

QCoro::Task<> AdminPanelViewModel::loadDatabaseStats() {
    if (m_databaseRunning) {
        co_return;
    }
    QPointer<AdminPanelViewModel> self(this);
    PanelRunningFlag running(self, m_databaseRunning);
    QStringList names = m_options.countedTables;
    if (m_options.configuration.profileLoadingEnabled) {
        names.prepend(m_options.configuration.profileTableName);
    }
    // Tables are counted one after another into a local list. One failure drops the whole run, so
    // the stored list never mixes old and new counts, and queryableTables keeps working from the
    // previous one.
    std::vector<TableStats> tables;
    for (const auto& name : names) {
        auto count = co_await countRows(name);
        if (!self) {
            co_return;
        }
        if (!count) {
            print(QStringLiteral("Error loading database stats: ") + count.error().description());
            co_return;
        }
        // The id is fresh on each load, so it cannot be used to match a table across reloads; the
        // name can.
        tables.push_back(TableStats{QUuid::createUuid(), name, *count, 0, std::nullopt});
    }
    m_databaseStats.tables = std::move(tables);
    emit databaseStatsChanged();
}

QCoro::Task<> AdminPanelViewModel::loadUsers() {
    // With profile loading off no request is made, and the list is emptied and signalled so that
    // screens show no users.
    if (!m_options.configuration.profileLoadingEnabled) {
        m_users.clear();
        emit usersChanged();
        co_return;
    }
    if (m_usersRunning) {
        co_return;
    }
    QPointer<AdminPanelViewModel> self(this);
    PanelRunningFlag running(self, m_usersRunning);
    auto answer = co_await m_client.from(m_options.configuration.profileTableName)
                      .select(adminProfileSelect(m_options.configuration.profileSchema))
                      .order(QStringLiteral("created_at"), false, false)
                      .limit(100)
                      .execute();
    if (!self) {
        co_return;
    }
    if (!answer) {
        print(QStringLiteral("Error loading users: ") + answer.error().description());
        co_return;
    }
    if (!answer->data.is_array()) {
        print(QStringLiteral("Error loading users: the answer is not a list of rows."));
        co_return;
    }
    std::vector<AdminUser> users;
    // Read once, so all rows are converted against the same moment.
    const auto now = m_clock.now();
    for (const auto& row : answer->data) {
        auto profile = SupabaseUserProfile::fromJson(row);
        // One row that cannot be read rejects the whole load and keeps the previous users. Logs
        // and flags are more lenient and skip such a row.
        if (!profile) {
            print(QStringLiteral("Error loading users: ") + profile.error());
            co_return;
        }
        users.push_back(profile->adminUser(now));
    }
    m_users = std::move(users);
    emit usersChanged();
}

QCoro::Task<> AdminPanelViewModel::loadLogs() {
    if (m_logsRunning) {
        co_return;
    }
    QPointer<AdminPanelViewModel> self(this);
    PanelRunningFlag running(self, m_logsRunning);
    auto answer = co_await m_client.from(m_options.logTable)
                      .select(QStringLiteral("id, created_at, level, category, message, metadata"))
                      .order(QStringLiteral("created_at"), false, false)
                      .limit(m_options.logLimit)
                      .execute();
    if (!self) {
        co_return;
    }
    // When the request succeeded but its data is no array there is no error object to describe,
    // hence the two message sources below.
    if (!answer || !answer->data.is_array()) {
        print(QStringLiteral("Error loading logs: ") +
              (answer ? QStringLiteral("the answer is not a list of rows.") : answer.error().description()));
        co_return;
    }
    std::vector<SystemLogEntry> logs;
    for (const auto& row : answer->data) {
        // Rows that give no entry are left out silently, so the list can be shorter than the
        // answer.
        if (auto entry = logEntryFromRow(row)) {
            logs.push_back(std::move(*entry));
        }
    }
    m_systemLogs = std::move(logs);
    m_logsLoaded = true;
    emit logsChanged();
}

QCoro::Task<> AdminPanelViewModel::loadFeatureFlags() {
    if (m_flagsRunning) {
        co_return;
    }
    QPointer<AdminPanelViewModel> self(this);
    PanelRunningFlag running(self, m_flagsRunning);
    auto answer = co_await m_client.from(m_options.flagTable)
                      .select(QStringLiteral("id, key, name, description, is_enabled, category"))
                      .order(QStringLiteral("key"))
                      .execute();
    if (!self) {
        co_return;
    }
    if (!answer || !answer->data.is_array()) {
        print(QStringLiteral("Error loading feature flags: ") +
              (answer ? QStringLiteral("the answer is not a list of rows.") : answer.error().description()));
        co_return;
    }
    std::vector<FeatureFlag> flags;
    for (const auto& row : answer->data) {
        if (auto flag = featureFlagFromRow(row)) {
            flags.push_back(std::move(*flag));
        }
    }
    // Replaces the whole vector, so references and iterators into the flags do not survive a load.
    // Model configs in the same structure are untouched.
    m_configuration.featureFlags = std::move(flags);
    emit configurationChanged();
}

QCoro::Task<> AdminPanelViewModel::loadAIModels() {
    // Model entries live only in memory, so each load, including the one in loadAllData, drops
    // those added since. Nothing is awaited, and the task is complete when the call returns.
    m_configuration.modelConfigs.clear();
    emit configurationChanged();
    co_return;
}

void AdminPanelViewModel::addModelConfig(const AIModelConfig& config) {
    // Ids are not checked for duplicates. With two entries of one id, updateModelConfig changes
    // the first and deleteModelConfig removes both.
    m_configuration.modelConfigs.push_back(config);
    emit configurationChanged();
}

void AdminPanelViewModel::updateModelConfig(const AIModelConfig& config) {
    auto& configs = m_configuration.modelConfigs;
    const auto found = std::find_if(configs.begin(), configs.end(), [&](const auto& entry) { return entry.id == config.id; });
    // An unknown id is ignored without a signal.
    if (found != configs.end()) {
        *found = config;
        emit configurationChanged();
    }
}

void AdminPanelViewModel::deleteModelConfig(const AIModelConfig& config) {
    auto& configs = m_configuration.modelConfigs;
    const auto before = configs.size();
    std::erase_if(configs, [&](const auto& entry) { return entry.id == config.id; });
    if (configs.size() != before) {
        emit configurationChanged();
    }
}

QCoro::Task<bool> AdminPanelViewModel::toggleFeatureFlag(FeatureFlag flag) {
    QPointer<AdminPanelViewModel> self(this);
    // The state to invert comes from the list held here, matched by id, and not from the argument,
    // which may be an older copy. A flag no longer in the list ends the call with false and no
    // action error.
    std::optional<bool> shown;
    for (const auto& entry : m_configuration.featureFlags) {
        if (entry.id == flag.id) {
            shown = entry.isEnabled;
            break;
        }
    }
    if (!shown) {
        co_return false;
    }
    const bool wanted = !*shown;
    auto answer = co_await m_client.from(m_options.flagTable)
                      .update(detail::flagPatch(wanted))
                      .eq(QStringLiteral("id"), detail::panelUuidText(flag.id))
                      .select(QStringLiteral("id, key, name, description, is_enabled, category"))
                      .execute();
    if (!self) {
        co_return false;
    }
    if (!answer) {
        setActionError(tr("Could not switch \"%1\": %2").arg(flag.name, answer.error().description()));
        co_return false;
    }
    // The back end answers the rows it changed; none means it refused the write.
    if (!answer->data.is_array() || answer->data.empty()) {
        setActionError(tr("Could not switch \"%1\": the back end changed no row.").arg(flag.name));
        co_return false;
    }
    // The list is searched again by id because a flag load may have replaced it during the await.
    // The stored value wins over the requested one; the requested one serves only if the returned
    // row cannot be read.
    auto stored = featureFlagFromRow(answer->data.front());
    for (auto& entry : m_configuration.featureFlags) {
        if (entry.id == flag.id) {
            entry.isEnabled = stored ? stored->isEnabled : wanted;
        }
    }
    // A successful switch also clears the message left by an earlier failed one.
    setActionError(std::nullopt);
    emit configurationChanged();
    co_return true;
}

void AdminPanelViewModel::clearLogs() {
    m_systemLogs.clear();
    emit logsChanged();
}

// Exports what is in memory, without a load: after clearLogs the export holds no logs until the
// next load.
QByteArray AdminPanelViewModel::exportData(ExportFormat format) const {
    return format == ExportFormat::json ? panelExportJson(m_adminStats, m_users, m_systemLogs)
                                        : panelExportCsv(m_adminStats, m_users, m_systemLogs);
}

// Returns the failure to the caller and leaves actionError alone; an empty optional means the file
// was written.
std::optional<QString> AdminPanelViewModel::writeExport(ExportFormat format, const QString& path) const {
    return writeExportFile(path, exportData(format));
}

QCoro::Task<ApiTestResult> AdminPanelViewModel::testAPI(ApiTestRequest request) {
    QPointer<AdminPanelViewModel> self(this);
    ApiTestResult result;
    auto address = apiTestAddress(request, m_client.options().url);
    if (!address) {
        result.error = address.error();
        co_return result;
    }
    // Created on the first test and kept for later ones, so a panel that never tests an address
    // has no network manager.
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
    }
    QNetworkRequest call(*address);
    call.setTransferTimeout(int(m_client.options().requestTimeout.count()));
    // A redirect is reported as its own status, such as 302, and not followed, so the headers set
    // below are not sent on to the redirect's target.
    call.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (request.api != QStringLiteral("Custom")) {
        // The back end's own credentials go only to the back end's origin.
        auto bearer = co_await m_client.auth().bearerToken();
        if (!self) {
            co_return result;
        }
        call.setRawHeader("apikey", m_client.options().anonKey.toUtf8());
        // Without a bearer token the request still goes out, carrying the apikey header alone.
        if (bearer) {
            call.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
        }
    }
    // Started after the token is fetched, so the measured time covers only the tested request.
    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkReply* reply = m_network->sendCustomRequest(call, request.method.toLatin1());
    co_await reply;
    // By default the manager does not delete finished replies. Taking ownership here releases the
    // reply when the coroutine ends, also on the early return below.
    std::unique_ptr<QNetworkReply> owned(reply);
    result.milliseconds = elapsed.elapsed();
    if (!self) {
        co_return result;
    }
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    // Zero means no HTTP status arrived, as with a refused connection or a timeout. A 404 is an
    // answer: it keeps its status and body and leaves the error unset.
    if (result.status == 0) {
        result.error = reply->errorString();
    }
    co_return result;
}

QCoro::Task<tl::expected<QueryRows, QString>> AdminPanelViewModel::runQuery(TableQuery query) {
    QPointer<AdminPanelViewModel> self(this);
    // Checked before a request is built, against the tables known at this moment; a problem ends
    // the call without reaching the back end.
    if (auto problem = tableQueryProblem(query, queryableTables())) {
        co_return tl::unexpected(*problem);
    }
    auto request = m_client.from(query.table).select(query.columns.isEmpty() ? QStringLiteral("*")
                                                                             : query.columns.join(QLatin1Char(',')));
    if (!query.filterColumn.isEmpty()) {
        // The "in" operator takes a list, so its text is parsed into separate values; other
        // operators pass the value through as typed.
        if (query.filterOperator == QStringLiteral("in")) {
            request.in(query.filterColumn, parseColumnList(query.filterValue));
        } else {
            request.filter(query.filterColumn, query.filterOperator, query.filterValue);
        }
    }
    request.limit(query.limit);
    auto answer = co_await request.execute();
    if (!self) {
        // An empty sentence means the view model is gone, so there is no problem to show.
        co_return tl::unexpected(QString());
    }
    if (!answer) {
        co_return tl::unexpected(answer.error().description());
    }
    co_return tabulateRows(answer->data, query.columns);
}

} // namespace PeloxAdminKit

#include "moc_AdminPanelViewModel.cpp"
