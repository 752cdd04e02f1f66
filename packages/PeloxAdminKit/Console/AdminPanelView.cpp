/*
 * Builds the admin panel as a stack of two pages: a root page with search, figures and section
 * cards, and a detail page that holds one section's screen at a time. The view model is shared by
 * all screens: its signals redraw the figures and the fallback user list, and the panel tells it
 * which section is open. A card's click leads through openSection() and makeScreen() to the detail
 * page, and showRoot() leads back and discards the screen. Loading waits until the panel is first
 * shown.
 */
#include "PeloxAdminKit/Console/AdminPanelView.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"
#include "PeloxAdminKit/Console/ConfigurationSectionView.h"
#include "PeloxAdminKit/Console/DatabaseSectionView.h"
#include "PeloxAdminKit/Console/DetailViews.h"
#include "PeloxAdminKit/Console/ExportOptionsView.h"
#include "PeloxAdminKit/Console/SystemLogsView.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// The view model's newest users, when the host supplies no user screen.
QWidget* panelUserList(AdminPanelViewModel& viewModel, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("panelUserList"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(adminLabel(QObject::tr("User Management"), AdminText::title, page));
    auto* list = new QTreeWidget(page);
    list->setObjectName(QStringLiteral("panelUsers"));
    list->setHeaderLabels({QObject::tr("E-mail"), QObject::tr("User name"), QObject::tr("Role"), QObject::tr("Created")});
    list->setRootIsDecorated(false);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    list->setColumnWidth(0, 280);
    list->setColumnWidth(1, 160);
    list->setColumnWidth(2, 120);
    // Rebuilds the whole list from the model on each call. The guarded pointer becomes null when
    // the model is destroyed, and the list is then left empty.
    const auto fill = [list, model = QPointer<AdminPanelViewModel>(&viewModel)] {
        list->clear();
        if (!model) {
            return;
        }
        for (const auto& user : model->users()) {
            // Constructing an item with the tree as parent appends it and gives the tree
            // ownership, so clear() above also deletes it.
            auto* item = new QTreeWidgetItem(list);
            item->setText(0, user.email);
            item->setText(1, user.username.value_or(QString()));
            item->setText(2, displayName(user.role));
            item->setForeground(2, adminColor(color(user.role)));
            // No zone is passed, so the time is shown in the computer's local zone.
            item->setText(3, QLocale().toString(QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(user.createdAt)),
                                                QLocale::ShortFormat));
        }
    };
    // With the list as context object, the connection ends when the list is destroyed, so `fill`
    // cannot run on a deleted widget. The direct call afterwards shows users that were loaded
    // before this page was opened.
    QObject::connect(&viewModel, &AdminPanelViewModel::usersChanged, list, fill);
    fill();
    column->addWidget(list, 1);
    return page;
}

} // namespace

// The view model is a QObject and cannot be copied, so the panel refers to the caller's object,
// which must stay alive while the panel uses it. An empty usersScreen is allowed: makeScreen()
// then builds its own user list.
AdminPanelView::AdminPanelView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, ScreenFactory usersScreen,
                               QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_clock(clock), m_usersScreen(std::move(usersScreen)) {
    setObjectName(QStringLiteral("adminPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    outer->addWidget(m_stack);

    auto* root = new QWidget(m_stack);
    root->setObjectName(QStringLiteral("adminPanelRoot"));
    auto* column = adminScrollPage(root, 16);
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(adminSymbol("magnifyingglass"_symbol, 14, palette().color(QPalette::PlaceholderText), root));
    m_search = new QLineEdit(root);
    m_search->setObjectName(QStringLiteral("adminSearch"));
    m_search->setPlaceholderText(tr("Search admin tools..."));
    m_search->setClearButtonEnabled(true);
    toolbar->addWidget(m_search, 1);
    auto* refresh = new QPushButton(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), palette().color(QPalette::ButtonText)),
                                    tr("Refresh"), root);
    refresh->setObjectName(QStringLiteral("refreshPanel"));
    toolbar->addWidget(refresh);
    auto* exportButton = new QPushButton(
        Symbols::icon(QString::fromLatin1("square.and.arrow.up"_symbol), palette().color(QPalette::ButtonText)), tr("Export Data…"), root);
    exportButton->setObjectName(QStringLiteral("exportPanel"));
    toolbar->addWidget(exportButton);
    column->addLayout(toolbar);

    auto* overview = new AdminTile(root, AdminTile::Fill::control);
    overview->setObjectName(QStringLiteral("systemOverviewBlock"));
    auto* overviewColumn = new QVBoxLayout(overview);
    overviewColumn->setContentsMargins(14, 12, 14, 12);
    overviewColumn->addWidget(adminLabel(tr("System Overview"), AdminText::headline, overview));
    m_stats = new QGridLayout;
    m_stats->setSpacing(8);
    overviewColumn->addLayout(m_stats);
    column->addWidget(overview);
    m_sections = new QGridLayout;
    m_sections->setSpacing(12);
    column->addLayout(m_sections);
    column->addStretch();
    // The root page must be added to the stack first, because showRoot() returns to it by index 0.
    m_stack->addWidget(root);

    m_detail = new QWidget(m_stack);
    m_detail->setObjectName(QStringLiteral("adminPanelDetail"));
    auto* detailColumn = new QVBoxLayout(m_detail);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    auto* detailBar = new QHBoxLayout;
    detailBar->setContentsMargins(12, 8, 12, 0);
    auto* back = new QPushButton(Symbols::icon(QString::fromLatin1("chevron.left"_symbol), palette().color(QPalette::ButtonText)),
                                 tr("Admin Panel"), m_detail);
    back->setObjectName(QStringLiteral("adminPanelBack"));
    back->setShortcut(QKeySequence(QStringLiteral("Alt+Left")));
    back->setToolTip(tr("Back to the admin panel (Alt+Left)"));
    detailBar->addWidget(back);
    detailBar->addStretch();
    detailColumn->addLayout(detailBar);
    // Stays empty until openSection() puts a screen into it. The back button sits in a separate
    // row above, so it outlives the screens that come and go.
    m_detailBody = new QVBoxLayout;
    detailColumn->addLayout(m_detailBody, 1);
    m_stack->addWidget(m_detail);

    QPointer<AdminPanelViewModel> model(&viewModel);
    connect(refresh, &QPushButton::clicked, this, [model] {
        if (model) {
            model->loadAllData();
        }
    });
    connect(exportButton, &QPushButton::clicked, this, &AdminPanelView::openExport);
    connect(back, &QPushButton::clicked, this, &AdminPanelView::showRoot);
    // The slot takes no argument and reads the search field itself, so each edit filters the cards
    // anew.
    connect(m_search, &QLineEdit::textChanged, this, &AdminPanelView::renderSections);
    connect(&viewModel, &AdminPanelViewModel::statsChanged, this, &AdminPanelView::renderStats);
    // The signals report later changes only, so both grids are filled once by hand. Until the data
    // is loaded, the cards show the view model's initial values.
    renderStats();
    renderSections();
}

void AdminPanelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears, for instance after a tab change. The flag
    // limits the automatic load to the first one, and it is set before the call so that a show
    // event during loading starts no second load. Later loads come from the Refresh button.
    if (!m_loadedOnce) {
        m_loadedOnce = true;
        m_viewModel.loadAllData();
    }
}

// Goes through the search field, whose change signal redraws the cards. Setting the text it
// already has changes nothing.
void AdminPanelView::setSearchText(const QString& text) { m_search->setText(text); }

std::vector<AdminSection> AdminPanelView::visibleSections() const { return filteredSections(m_search->text()); }

void AdminPanelView::renderStats() {
    // takeAt() hands over the layout item but not its widget, so both have to be released here.
    // The old card is hidden at once because deleteLater() removes it only when control returns to
    // the event loop, and until then it would be drawn beside the new ones.
    while (auto* item = m_stats->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto figures = overviewStatCards(m_viewModel.adminStats(), m_clock.now());
    for (int i = 0; i < int(figures.size()); ++i) {
        // Three cards per row: index 4 goes to row 4 / 3 = 1, column 4 % 3 = 1. Adding a card to
        // the layout moves it from the panel to the widget that holds the grid.
        m_stats->addWidget(new AdminStatCard(figures[size_t(i)], this), i / 3, i % 3);
    }
}

// Discards the cards as renderStats() does and builds one for each section that matches the
// search. No match leaves the grid empty.
void AdminPanelView::renderSections() {
    while (auto* item = m_sections->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto sections = visibleSections();
    for (int i = 0; i < int(sections.size()); ++i) {
        auto* card = new AdminSectionCard(sections[size_t(i)], this);
        connect(card, &AdminSectionCard::activated, this, &AdminPanelView::openSection);
        m_sections->addWidget(card, i / 2, i % 2);
    }
    // Equal stretch keeps both columns the same width, so a single match fills half the row and
    // not all of it.
    m_sections->setColumnStretch(0, 1);
    m_sections->setColumnStretch(1, 1);
}

// Creates the screen as a child of `parent`; the caller places it and discards it later. Only the
// log and analytics screens also need the clock. The host's factory takes precedence for users.
QWidget* AdminPanelView::makeScreen(AdminSection section, QWidget* parent) {
    switch (section) {
    case AdminSection::overview: return new SystemOverviewDetailView(m_viewModel, parent);
    case AdminSection::database: return new DatabaseSectionView(m_viewModel, parent);
    case AdminSection::configuration: return new ConfigurationSectionView(m_viewModel, parent);
    case AdminSection::aiModels: {
        auto* text = adminLabel(tr("AI model configuration is not part of Corvak."), AdminText::body, parent, true);
        text->setObjectName(QStringLiteral("aiModelsNotice"));
        text->setAlignment(Qt::AlignCenter);
        return text;
    }
    case AdminSection::users: return m_usersScreen ? m_usersScreen(m_viewModel, parent) : panelUserList(m_viewModel, parent);
    case AdminSection::logs: return new SystemLogsView(m_viewModel, m_clock, parent);
    case AdminSection::apiTesting: return new APITestingView(m_viewModel, parent);
    case AdminSection::analytics: return new AnalyticsView(m_viewModel, m_clock, parent);
    case AdminSection::monitoring: return new MonitoringView(m_viewModel, parent);
    }
    // Reached only by a value outside the enumeration, which gets a blank page instead of a null
    // pointer.
    return new QWidget(parent);
}

// Replaces the open screen, if there is one. deleteLater() lets a handler of the old screen that
// is still running finish first. The selection is set before the new screen is built, so its
// constructor already sees the right section, and the signal comes last, when the screen is in
// place and visible.
void AdminPanelView::openSection(AdminSection section) {
    if (m_screen) {
        m_screen->deleteLater();
        m_screen = nullptr;
    }
    m_viewModel.setSelectedSection(section);
    m_screen = makeScreen(section, m_detail);
    m_detailBody->addWidget(m_screen);
    m_stack->setCurrentWidget(m_detail);
    emit sectionOpened(section);
}

// The root page was only covered, so its search text and cards are as the user left them. The
// selection falls back to the overview, and sectionOpened is not emitted.
void AdminPanelView::showRoot() {
    if (m_screen) {
        m_screen->deleteLater();
        m_screen = nullptr;
    }
    m_viewModel.setSelectedSection(AdminSection::overview);
    m_stack->setCurrentIndex(0);
}

void AdminPanelView::openExport() {
    auto* sheet = new ExportOptionsView(m_viewModel, {}, this);
    // Each click creates a new sheet, and show() returns without waiting for it. Deleting it on
    // close keeps hidden sheets from piling up under the panel.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->show();
}

} // namespace PeloxAdminKit

#include "moc_AdminPanelView.cpp"
