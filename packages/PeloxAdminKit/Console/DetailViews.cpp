/*
 * Builds four admin screens on one view model: three that draw figures and one that sends a test
 * request. The figure screens lay out their headings once in the constructor, with empty layouts
 * between them as slots. render() empties and refills those slots, first at the end of the
 * constructor and then on each connected signal, so figures are replaced, not updated in place.
 * The test screen instead starts a coroutine that reads the inputs, waits for the view model and
 * writes the answer as text. View model and clock are held by reference and must be alive whenever
 * a screen renders or runs a test.
 */
#include "PeloxAdminKit/Console/DetailViews.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Two columns of tiles, row by row.
void placeInDetailGrid(QGridLayout* grid, const std::vector<QWidget*>& tiles) {
    // Index 0 goes to row 0, column 0, index 1 to row 0, column 1, index 2 to row 1, column 0.
    // With five tiles the last sits alone at row 2, column 0.
    for (int i = 0; i < int(tiles.size()); ++i) {
        grid->addWidget(tiles[size_t(i)], i / 2, i % 2);
    }
}

} // namespace

SystemOverviewDetailView::SystemOverviewDetailView(AdminPanelViewModel& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("systemOverviewDetail"));
    auto* column = adminScrollPage(this, 20);
    column->addWidget(adminLabel(tr("System Overview"), AdminText::title, this));
    column->addWidget(adminLabel(tr("Real-time Metrics"), AdminText::headline, this));
    // Stays empty here; its place between the two headings is fixed now and render() supplies the
    // content.
    m_metrics = new QVBoxLayout;
    column->addLayout(m_metrics);
    column->addWidget(adminLabel(tr("System Health"), AdminText::headline, this));
    column->addWidget(new ChartPlaceholder(tr("Health metrics chart"), this));
    column->addWidget(adminLabel(tr("Quick Actions"), AdminText::headline, this));
    auto* refresh = new ActionButton(tr("Refresh Figures"), "arrow.clockwise"_symbol, AdminColor::orange, this);
    refresh->setObjectName(QStringLiteral("refreshFigures"));
    column->addWidget(refresh);
    column->addStretch();
    // The click handler is tied to the button and this view, not to the model's lifetime, so it
    // holds a guarded pointer: a click after the model is gone does nothing.
    QPointer<AdminPanelViewModel> model(&viewModel);
    connect(refresh, &QPushButton::clicked, this, [model] {
        if (model) {
            model->loadDashboardStats();
        }
    });
    // render() needs no such guard, since the model itself emits the signal and therefore exists
    // at that moment.
    connect(&viewModel, &AdminPanelViewModel::statsChanged, this, &SystemOverviewDetailView::render);
    // Draws what the model already holds, as its last signal may have come before this view
    // existed.
    render();
}

// Rebuilds the tile grid from the current stats. Tiles and grid live in one holder widget, so the
// slot has a single item to clear next time.
void SystemOverviewDetailView::render() {
    clearAdminLayout(m_metrics);
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(16);
    std::vector<QWidget*> tiles;
    for (const auto& figure : realTimeMetrics(m_viewModel.adminStats())) {
        tiles.push_back(new MetricCard(figure, holder));
    }
    placeInDetailGrid(grid, tiles);
    m_metrics->addWidget(holder);
}

MonitoringView::MonitoringView(AdminPanelViewModel& viewModel, QWidget* parent) : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("monitoringView"));
    auto* column = adminScrollPage(this, 20);
    column->addWidget(adminLabel(tr("Monitoring"), AdminText::title, this));
    column->addWidget(adminLabel(tr("Service Status"), AdminText::headline, this));
    m_services = new QVBoxLayout;
    m_services->setSpacing(8);
    column->addLayout(m_services);
    column->addWidget(adminLabel(tr("Active Alerts"), AdminText::headline, this));
    m_alerts = new QVBoxLayout;
    m_alerts->setSpacing(8);
    column->addLayout(m_alerts);
    column->addWidget(adminLabel(tr("Performance"), AdminText::headline, this));
    auto* panel = new AdminTile(this, AdminTile::Fill::control);
    m_performance = new QVBoxLayout(panel);
    m_performance->setContentsMargins(14, 12, 14, 12);
    m_performance->setSpacing(12);
    // m_performance is this tile's own layout, so rows that render() creates under the view move
    // into the tile when they are added.
    column->addWidget(panel);
    column->addStretch();
    connect(&viewModel, &AdminPanelViewModel::statsChanged, this, &MonitoringView::render);
    render();
}

// Refills all three areas from one reading of the stats, so services, alerts and performance
// describe the same state.
void MonitoringView::render() {
    const auto& stats = m_viewModel.adminStats();
    clearAdminLayout(m_services);
    for (const auto& figure : serviceStatuses(stats)) {
        m_services->addWidget(new ServiceStatusRow(figure, this));
    }
    clearAdminLayout(m_alerts);
    const auto alerts = activeAlerts(stats);
    // The notice and the alert rows exclude each other: with an empty list the loop below adds
    // nothing, and with one alert or more the notice is not made.
    if (alerts.empty()) {
        auto* none = adminLabel(tr("No active alerts"), AdminText::body, this, true);
        none->setObjectName(QStringLiteral("noAlerts"));
        m_alerts->addWidget(none);
    }
    for (const auto& alert : alerts) {
        m_alerts->addWidget(new AlertRow(alert, this));
    }
    clearAdminLayout(m_performance);
    for (const auto& figure : performanceFigures(stats)) {
        m_performance->addWidget(new PerformanceMetric(figure, this));
    }
}

AnalyticsView::AnalyticsView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_clock(clock) {
    setObjectName(QStringLiteral("analyticsView"));
    auto* column = adminScrollPage(this, 20);
    column->addWidget(adminLabel(tr("Analytics"), AdminText::title, this));
    column->addWidget(adminLabel(tr("Key Metrics"), AdminText::headline, this));
    m_cards = new QVBoxLayout;
    column->addLayout(m_cards);
    column->addWidget(adminLabel(tr("Usage Trends"), AdminText::headline, this));
    for (const auto& title : {tr("User Growth"), tr("API Usage"), tr("Storage Trends")}) {
        column->addWidget(new ChartPlaceholder(title, this));
    }
    column->addWidget(adminLabel(tr("User Analytics"), AdminText::headline, this));
    auto* panel = new AdminTile(this, AdminTile::Fill::control);
    m_users = new QVBoxLayout(panel);
    m_users->setContentsMargins(14, 12, 14, 12);
    m_users->setSpacing(12);
    column->addWidget(panel);
    column->addStretch();
    connect(&viewModel, &AdminPanelViewModel::statsChanged, this, &AnalyticsView::render);
    // The user rows are computed from stats and users together, so a change of either has to
    // redraw them; the cards are redrawn along with them.
    connect(&viewModel, &AdminPanelViewModel::usersChanged, this, &AnalyticsView::render);
    render();
}

void AnalyticsView::render() {
    clearAdminLayout(m_cards);
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(16);
    std::vector<QWidget*> tiles;
    for (const auto& figure : analyticsCards(m_viewModel.adminStats())) {
        tiles.push_back(new AnalyticsCard(figure, holder));
    }
    placeInDetailGrid(grid, tiles);
    m_cards->addWidget(holder);
    clearAdminLayout(m_users);
    // The time is read from the clock at each render and no timer runs here, so rows that depend
    // on it stay as they were until the next signal. The injected clock lets a caller fix that
    // time, while days follow the system's time zone.
    for (const auto& figure :
         userAnalytics(m_viewModel.adminStats(), m_viewModel.users(), m_clock.now(), QTimeZone::systemTimeZone())) {
        m_users->addWidget(new UserAnalyticsRow(figure, this));
    }
}

APITestingView::APITestingView(AdminPanelViewModel& viewModel, QWidget* parent) : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("apiTestingView"));
    auto* column = adminScrollPage(this, 16);
    column->addWidget(adminLabel(tr("API Testing"), AdminText::title, this));
    column->addWidget(adminLabel(tr("Select API"), AdminText::headline, this));
    m_api = new QComboBox(this);
    m_api->setObjectName(QStringLiteral("apiChoice"));
    // The shown text is translated, but the item data is a fixed key. runTest() sends the key, so
    // a change of language does not alter the request.
    m_api->addItem(tr("Back end"), QStringLiteral("Supabase"));
    m_api->addItem(tr("Custom address"), QStringLiteral("Custom"));
    column->addWidget(m_api);
    column->addWidget(adminLabel(tr("Request Details"), AdminText::headline, this));
    auto* panel = new AdminTile(this, AdminTile::Fill::control);
    auto* rows = new QGridLayout(panel);
    rows->setContentsMargins(14, 12, 14, 12);
    rows->addWidget(adminLabel(tr("Method"), AdminText::body, panel), 0, 0);
    m_method = new QComboBox(panel);
    m_method->setObjectName(QStringLiteral("apiMethod"));
    m_method->addItems(apiTestMethods());
    rows->addWidget(m_method, 0, 1);
    rows->addWidget(adminLabel(tr("Endpoint"), AdminText::body, panel), 1, 0);
    m_endpoint = new QLineEdit(panel);
    m_endpoint->setObjectName(QStringLiteral("apiEndpoint"));
    m_endpoint->setPlaceholderText(QStringLiteral("/rest/v1/profiles?select=id&limit=1"));
    rows->addWidget(m_endpoint, 1, 1);
    rows->setColumnMinimumWidth(0, 80);
    rows->setColumnStretch(1, 1);
    column->addWidget(panel);
    m_test = new QPushButton(tr("Test API"), this);
    m_test->setObjectName(QStringLiteral("testAPI"));
    m_test->setDefault(true);
    column->addWidget(m_test);
    column->addWidget(adminLabel(tr("Response"), AdminText::headline, this));
    m_response = new QPlainTextEdit(this);
    m_response->setObjectName(QStringLiteral("apiResponse"));
    m_response->setReadOnly(true);
    m_response->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_response->setMinimumHeight(200);
    m_response->setPlaceholderText(tr("The answer's status, time and body appear here."));
    column->addWidget(m_response, 1);
    connect(m_endpoint, &QLineEdit::textChanged, this, &APITestingView::updateButton);
    // Return goes through the button's click(), which does nothing while the button is disabled,
    // so the keyboard obeys the same condition as the mouse.
    connect(m_endpoint, &QLineEdit::returnPressed, m_test, &QPushButton::click);
    // The returned task is dropped on purpose: the coroutine runs on without it and reports its
    // end through tested().
    connect(m_test, &QPushButton::clicked, this, [this] { runTest(); });
    // The endpoint starts empty, so this leaves the button disabled until something is typed.
    updateButton();
}

// Has to run after each change of either input, the endpoint text or m_isTesting; the text signal
// covers the first and runTest() the second.
void APITestingView::updateButton() { m_test->setEnabled(!m_endpoint->text().isEmpty() && !m_isTesting); }

QCoro::Task<> APITestingView::runTest() {
    // Repeats the button's condition because runTest() is public and can be called directly. This
    // early return does not emit tested().
    if (m_isTesting || m_endpoint->text().isEmpty()) {
        co_return;
    }
    // The view may be destroyed while the request is pending. This pointer lives in the
    // coroutine's frame and can still be checked then, unlike the members.
    QPointer<APITestingView> self(this);
    // Set before the first suspension, so a second call made during the wait returns at the guard.
    // Typing meanwhile calls updateButton(), which keeps the button disabled because of this flag.
    m_isTesting = true;
    updateButton();
    // Copies the three inputs before waiting, so later edits in the form do not affect the running
    // request.
    ApiTestRequest request{m_api->currentData().toString(), m_method->currentText(), m_endpoint->text()};
    auto result = co_await m_viewModel.testAPI(request);
    // With the view gone, no member may be touched and no signal sent; the result is discarded.
    if (!self) {
        co_return;
    }
    m_isTesting = false;
    m_response->setPlainText(apiTestResponseText(result));
    updateButton();
    // Comes last, when the flag is cleared and the text is in place, so a slot can read the
    // response or start another test at once.
    emit tested();
}

} // namespace PeloxAdminKit

#include "moc_DetailViews.cpp"
