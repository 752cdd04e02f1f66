/*
 * Shows the admin console as a section list beside a stack of screens. Both a list click and a
 * call from code end in selectSection(), which builds a screen on first use, keeps it in m_screens
 * and brings the list row into line. The screens other than user management share one view model,
 * created when first needed and owned by the dashboard. Without an admin context only a notice is
 * shown, and list and stack are not created.
 */
#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"

#include "PeloxAdminKit/Console/AdminContext.h"
#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"
#include "PeloxAdminKit/Console/ConfigurationSectionView.h"
#include "PeloxAdminKit/Console/DetailViews.h"
#include "PeloxAdminKit/Console/SystemLogsView.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Serves both placeholder pages. The stretches above and below keep symbol, title and text centred
// vertically, and the object name tells the pages apart.
QWidget* dashboardNotice(const char* symbol, AdminColor tint, const QString& title, const QString& text, QWidget* parent,
                         const QString& objectName) {
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addStretch();
    column->addWidget(adminSymbol(symbol, 48, adminColor(tint), page), 0, Qt::AlignHCenter);
    auto* heading = adminLabel(title, AdminText::title, page);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto* body = adminLabel(text, AdminText::body, page, true);
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    column->addWidget(body);
    column->addStretch();
    return page;
}

// A descriptor's title and line above the section's screen.
QWidget* dashboardSectionPage(DashboardSection section, QWidget* screen, QWidget* parent) {
    auto* page = new QWidget(parent);
    // The name ends in the section's coded string, so each section's page can be found by its own
    // name.
    page->setObjectName(QStringLiteral("dashboardSection") + QString::fromLatin1(Coding::toString(section).data()));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(page);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(16, 14, 16, 4);
    // The analytics and log screens carry the same title themselves.
    if (section != DashboardSection::analytics && section != DashboardSection::logs) {
        headerColumn->addWidget(adminLabel(descriptorTitle(section), AdminText::title, header));
    }
    headerColumn->addWidget(adminLabel(descriptorDescription(section), AdminText::body, header, true));
    column->addWidget(header);
    // Screens may arrive without a parent; from here the page owns them. The stretch factor below
    // gives the screen all the height the header leaves.
    screen->setParent(page);
    column->addWidget(screen, 1);
    return page;
}

} // namespace

// The switch has no default, so compilers that check enum switches can report a section added
// without an icon. The final return covers only values outside the enumeration.
const char* icon(DashboardSection section) {
    switch (section) {
    case DashboardSection::users: return "person.3"_symbol;
    case DashboardSection::system: return "gear"_symbol;
    case DashboardSection::analytics: return "chart.bar"_symbol;
    case DashboardSection::settings: return "slider.horizontal.3"_symbol;
    case DashboardSection::logs: return "doc.text.magnifyingglass"_symbol;
    }
    return "gear"_symbol;
}

// A free function has no tr() of its own, so the texts are looked up in the QObject translation
// context. A value outside the enumeration gives an empty title.
QString descriptorTitle(DashboardSection section) {
    switch (section) {
    case DashboardSection::users: return QObject::tr("User Management");
    case DashboardSection::system: return QObject::tr("System Settings");
    case DashboardSection::analytics: return QObject::tr("Analytics");
    case DashboardSection::settings: return QObject::tr("App Settings");
    case DashboardSection::logs: return QObject::tr("System Logs");
    }
    return {};
}

QString descriptorDescription(DashboardSection section) {
    switch (section) {
    case DashboardSection::users: return QObject::tr("Manage user roles, accounts and page access");
    case DashboardSection::system: return QObject::tr("Configure system-wide settings and preferences");
    case DashboardSection::analytics: return QObject::tr("View application usage and performance metrics");
    case DashboardSection::settings: return QObject::tr("Configure application behavior and features");
    case DashboardSection::logs: return QObject::tr("View and analyze application logs");
    }
    return {};
}

// Context and hooks are used only while constructing and are not stored here; the screens
// themselves come from the hooks.
PeloxUserManagement::PeloxUserManagement(AdminContext* context, const AdminDashboardHooks& hooks, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("peloxUserManagement"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Tabs need a context to pass on and at least one hook to build a screen. Past this point the
    // context can be dereferenced.
    if (!context || (!hooks.userRolesScreen && !hooks.userManagementScreen)) {
        column->addWidget(dashboardNotice("person.3"_symbol, AdminColor::gray, tr("User Management"),
                                          tr("Configure Supabase client to manage users"), this,
                                          QStringLiteral("userManagementPlaceholder")));
        return;
    }
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("userScreens"));
    tabs->setDocumentMode(true);
    // Each hook is optional by itself: with only one supplied, the widget shows a single tab.
    if (hooks.userRolesScreen) {
        tabs->addTab(hooks.userRolesScreen(*context, tabs), tr("User Roles"));
    }
    if (hooks.userManagementScreen) {
        tabs->addTab(hooks.userManagementScreen(*context, tabs), tr("User Management"));
    }
    column->addWidget(tabs);
}

// Keeps its own copy of the hooks because screens are built later, when a section is first chosen.
PeloxAdminDashboard::PeloxAdminDashboard(AdminContext* context, AdminDashboardHooks hooks, QWidget* parent)
    : QWidget(parent), m_context(context), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("adminDashboard"));
    setWindowTitle(tr("Admin"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Leaves before the stack exists, which is why selectSection() and currentScreen() test
    // m_detail.
    if (!m_context) {
        row->addWidget(dashboardNotice("exclamationmark.triangle"_symbol, AdminColor::orange, tr("Admin Context Required"),
                                       tr("The admin console opens from a signed-in session."), this,
                                       QStringLiteral("adminContextRequired")));
        return;
    }
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("dashboardSections"));
    m_list->setFixedWidth(220);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setBackgroundRole(QPalette::AlternateBase);
    // Rows follow the order of allCases, and selectSection() uses int(section) as the row. The
    // enumerators must therefore count up from zero in that same order, or the list would
    // highlight a different section than the one shown.
    for (const auto section : Coding::allCases<DashboardSection>()) {
        auto* item = new QListWidgetItem(Symbols::icon(QString::fromLatin1(icon(section)), palette().color(QPalette::Text),
                                                       palette().color(QPalette::HighlightedText)),
                                         QString::fromLatin1(Coding::toString(section).data()), m_list);
        item->setSizeHint(QSize(200, 34));
    }
    row->addWidget(m_list);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    row->addWidget(divider);
    // Must exist before a row is made current below, since selectSection() returns without effect
    // while there is no stack.
    m_detail = new QStackedWidget(this);
    row->addWidget(m_detail, 1);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int index) {
        // The row is -1 when the list has no current item, which would be no valid index.
        if (index >= 0) {
            selectSection(Coding::allCases<DashboardSection>()[size_t(index)]);
        }
    });
    // This already reaches selectSection() through the connection above. The direct call after it
    // settles on user management as the start page; if that page is already up, it is found in
    // m_screens and not built twice.
    m_list->setCurrentRow(0);
    selectSection(DashboardSection::users);
}

PeloxAdminDashboard::~PeloxAdminDashboard() = default;

void PeloxAdminDashboard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are skipped, so the status is checked when the program shows the widget, not
    // at each restore.
    if (m_context && !event->spontaneous()) {
        ++m_checksRun;
        m_context->checkAdminStatus();
    }
}

// Creates the model on the first call and returns the same one afterwards, so figures loaded for
// one section are there for the others. Null is returned only without a context.
AdminPanelViewModel* PeloxAdminDashboard::panelViewModel() {
    if (!m_context) {
        return nullptr;
    }
    if (!m_viewModel) {
        AdminPanelOptions options;
        options.configuration = m_context->configuration();
        // The cast gives both branches the same type, so the reference binds to the chosen clock
        // itself. makeSection() chooses by the same rule, so model and screens read the same time.
        const auto& clock = m_hooks.clock ? *m_hooks.clock : static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared());
        m_viewModel = new AdminPanelViewModel(m_context->supabaseClient(), std::move(options), clock, this);
    }
    return m_viewModel;
}

// Builds the screen for a section and starts its first load. It dereferences panelViewModel()
// unchecked, which holds because selectSection() calls it only when the stack exists, and that
// requires a context.
QWidget* PeloxAdminDashboard::makeSection(DashboardSection section) {
    const auto& clock = m_hooks.clock ? *m_hooks.clock : static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared());
    QWidget* screen = nullptr;
    switch (section) {
    // Returns at once: this screen gets no title header and needs neither the panel's view model
    // nor a load from here.
    case DashboardSection::users: return new PeloxUserManagement(m_context, m_hooks, m_detail);
    case DashboardSection::system: {
        auto* panel = new AdminPanelView(*panelViewModel(), clock, m_hooks.panelUsersScreen);
        // The panel's analytics and logs are the dashboard's own sections:
        // they open there, so the section list names what shows, and the
        // panel waits at its grid.
        connect(panel, &AdminPanelView::sectionOpened, this, [this, panel](AdminSection opened) {
            // Other panel sections give no value and stay open inside the panel.
            const auto own = opened == AdminSection::analytics ? std::optional(DashboardSection::analytics)
                             : opened == AdminSection::logs    ? std::optional(DashboardSection::logs)
                                                               : std::nullopt;
            if (own) {
                panel->showRoot();
                selectSection(*own);
            }
        });
        screen = panel;
        break;
    }
    case DashboardSection::analytics: screen = new AnalyticsView(*panelViewModel(), clock); break;
    case DashboardSection::settings: screen = new ConfigurationSectionView(*panelViewModel()); break;
    case DashboardSection::logs: screen = new SystemLogsView(*panelViewModel(), clock); break;
    }
    // The panel loads its data when shown; the single screens ask for theirs.
    if (section == DashboardSection::analytics) {
        // Loads begin after the screen is built, so its signal connections are already in place
        // when results arrive. Analytics asks for both sets because its user rows combine them. As
        // screens are kept, returning to a section does not load again from here.
        panelViewModel()->loadDashboardStats();
        panelViewModel()->loadUsers();
    } else if (section == DashboardSection::settings) {
        panelViewModel()->loadFeatureFlags();
    } else if (section == DashboardSection::logs) {
        panelViewModel()->loadLogs();
    }
    return dashboardSectionPage(section, screen, m_detail);
}

// Works for list clicks and for calls from code alike, and may be repeated for the same section
// without building anything new.
void PeloxAdminDashboard::selectSection(DashboardSection section) {
    if (!m_detail) {
        return;
    }
    m_selected = section;
    auto found = m_screens.find(section);
    if (found == m_screens.end()) {
        // makeSection() runs only when the section is missing from the map, so each section has
        // one screen, which keeps its state while another is shown.
        found = m_screens.emplace(section, makeSection(section)).first;
        m_detail->addWidget(found->second);
    }
    m_detail->setCurrentWidget(found->second);
    const auto index = int(section);
    // Setting the row emits currentRowChanged, which calls this method again. If row 0 is current
    // and the section's value is 2, the row becomes 2, and the nested call finds screen and row
    // already matching and stops. After a list click the row matches from the start.
    if (m_list && m_list->currentRow() != index) {
        m_list->setCurrentRow(index);
    }
}

// Null without a context, as there is no stack then.
QWidget* PeloxAdminDashboard::currentScreen() const { return m_detail ? m_detail->currentWidget() : nullptr; }

} // namespace PeloxAdminKit

#include "moc_PeloxAdminDashboard.cpp"
