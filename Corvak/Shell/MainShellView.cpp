/*
 * Shows a section list beside the chosen section's page, with the navigation model as the one
 * source of truth. A click in the sidebar only sets the model's section; the model's signals then
 * move the highlight and rebuild the page, so a change from elsewhere takes the same path as a
 * click. Access decides the rows offered and is passed to the page, so a change of it rebuilds
 * both, while permissions filter the rows. m_syncingSelection stays set while the code itself
 * changes the tree, or those changes would come back as user choices.
 */
#include "Corvak/Shell/MainShellView.h"

#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabWindowNotices.h"
#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/SectionRootView.h"
#include "Corvak/Updates/WhatsNewButton.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Symbols/Symbols.h"
#include "SharedInterfaces/PermissionEvaluating.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Corvak {

namespace {
// Rows carry their section here; group headers carry none, which is how a header is told from a
// row.
constexpr int sectionRole = Qt::UserRole + 1;
constexpr int symbolRole = Qt::UserRole + 2;

// The section list. Each row shows its section's symbol in the theme's brand
// colour (the selection's text colour on the selected row), drawn again
// whenever the theme changes.
class SidebarTree final : public PeloxComponents::Themed<QTreeWidget> {
public:
    using Themed::Themed;

    void applyIcons() {
        const QColor colour = theme().color(PeloxComponents::ColorRole::brandPrimary);
        const QColor selected = palette().color(QPalette::HighlightedText);
        for (int top = 0; top < topLevelItemCount(); ++top) {
            QTreeWidgetItem* header = topLevelItem(top);
            for (int child = 0; child < header->childCount(); ++child) {
                QTreeWidgetItem* row = header->child(child);
                row->setIcon(0, Symbols::icon(row->data(0, symbolRole).toString(), colour, selected));
            }
        }
    }

    void themeDidChange() override {
        applyIcons();
        Themed::themeDidChange();
    }
};
} // namespace

// The view refers to the navigation and access objects without owning them, so both must outlive
// it. The Robinhood and Schwab lookups start from this widget while it is being built, and their
// parts are added only if the lookup succeeds.
MainShellView::MainShellView(AppNavigationModel& navigation, AdminAccessValue& access,
                             std::function<void()> openWhatsNew, QWidget* parent)
    : QWidget(parent), m_navigation(navigation), m_access(access) {
    setObjectName(QStringLiteral("mainShell"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QSplitter(Qt::Horizontal, this);
    columns->setObjectName(QStringLiteral("shellColumns"));
    columns->setChildrenCollapsible(false);
    m_columns = columns;
    outer->addWidget(columns);

    auto* sidebarColumn = new QWidget(columns);
    m_sidebarColumn = sidebarColumn;
    sidebarColumn->setMinimumWidth(sidebarMinimumWidth);
    sidebarColumn->setMaximumWidth(sidebarMaximumWidth);
    auto* sidebarLayout = new QVBoxLayout(sidebarColumn);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(0);
    m_sidebar = new SidebarTree(sidebarColumn);
    m_sidebar->setObjectName(QStringLiteral("sidebar"));
    m_sidebar->setHeaderHidden(true);
    m_sidebar->setRootIsDecorated(false);
    m_sidebar->setItemsExpandable(false);
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    sidebarLayout->addWidget(m_sidebar, 1);

    auto* footer = new QWidget(sidebarColumn);
    auto* footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(12, 8, 12, 8);
    footerLayout->setSpacing(8);
    // The Robinhood connection row, whenever the window has a Robinhood connection.
    if (const auto* robinhood = robinhoodWorkspaceEnvironment(this); robinhood && robinhood->service) {
        footerLayout->addWidget(new RobinhoodConnectionStatusView(*robinhood->service, robinhood->signIn, footer));
    }
    footerLayout->addWidget(new WhatsNewButton(std::move(openWhatsNew), footer), 0, Qt::AlignLeft);
    sidebarLayout->addWidget(footer);
    columns->addWidget(sidebarColumn);

    auto* detailColumn = new QWidget(columns);
    auto* detailLayout = new QVBoxLayout(detailColumn);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    auto* toolbar = new QToolBar(detailColumn);
    m_back = toolbar->addAction(QStringLiteral("Back"), &m_navigation, &AppNavigationModel::goBack);
    m_back->setObjectName(QStringLiteral("backAction"));
    m_back->setShortcut(QKeySequence(QStringLiteral("Ctrl+[")));
    m_back->setToolTip(QStringLiteral("Back (Ctrl+[)"));
    m_forward = toolbar->addAction(QStringLiteral("Forward"), &m_navigation, &AppNavigationModel::goForward);
    m_forward->setObjectName(QStringLiteral("forwardAction"));
    m_forward->setShortcut(QKeySequence(QStringLiteral("Ctrl+]")));
    m_forward->setToolTip(QStringLiteral("Forward (Ctrl+])"));
    for (auto* action : {m_back, m_forward}) {
        action->setShortcutContext(Qt::WindowShortcut);
    }
    m_title = new QLabel(toolbar);
    m_title->setObjectName(QStringLiteral("navigationTitle"));
    m_title->setContentsMargins(12, 0, 0, 0);
    auto font = m_title->font();
    font.setBold(true);
    m_title->setFont(font);
    toolbar->addWidget(m_title);
    detailLayout->addWidget(toolbar);
    // The Schwab reconnect banner and reminder, above every section's content.
    if (auto* schwab = schwabConnection(this)) {
        detailLayout->addWidget(new SchwabWindowNotices(schwab, detailColumn));
    }
    // The section's page has a layout of its own, so rebuildDetail can swap it without disturbing
    // the toolbar and the notices above.
    m_detailLayout = new QVBoxLayout;
    detailLayout->addLayout(m_detailLayout, 1);
    columns->addWidget(detailColumn);
    // The sidebar keeps the width the user gave it whatever the section
    // shown; the detail takes the rest of the window.
    columns->setStretchFactor(0, 0);
    columns->setStretchFactor(1, 1);
    // The view may still be narrower than the sidebar's ideal width here, which would make the
    // difference negative; the floor of 1 keeps it positive.
    columns->setSizes({sidebarIdealWidth, std::max(1, width() - sidebarIdealWidth)});

    connect(m_sidebar, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Skips changes made by the code itself, a current item that became null, and group
        // headers, which hold no section.
        if (m_syncingSelection || !item || !item->data(0, sectionRole).isValid()) {
            return;
        }
        m_navigation.setSelectedSection(item->data(0, sectionRole).value<AppSection>());
    });
    connect(&m_navigation, &AppNavigationModel::selectedSectionChanged, this, [this] {
        syncSidebarSelection();
        rebuildDetail();
    });
    connect(&m_navigation, &AppNavigationModel::pathsChanged, this, &MainShellView::rebuildDetail);
    connect(&m_navigation, &AppNavigationModel::historyChanged, this, &MainShellView::updateHistoryButtons);
    connect(&m_access, &AdminAccessValue::changed, this, [this] {
        rebuildSidebar();
        rebuildDetail();
    });

    // The signals report later changes, so the first state is fetched by hand, once the widgets
    // these calls use exist.
    rebuildSidebar();
    rebuildDetail();
    updateHistoryButtons();
}

// Reads the rows back from the tree, so the result is what the sidebar holds now, in its order and
// without the sections that were not permitted. A header is found by its text, which must be the
// same raw value rebuildSidebar gave it.
QList<AppSection> MainShellView::sidebarRows(AppSectionGroup group) const {
    QList<AppSection> rows;
    for (int top = 0; top < m_sidebar->topLevelItemCount(); ++top) {
        auto* header = m_sidebar->topLevelItem(top);
        if (header->text(0) != AppSections::groupRawValue(group)) {
            continue;
        }
        for (int child = 0; child < header->childCount(); ++child) {
            rows << header->child(child)->data(0, sectionRole).value<AppSection>();
        }
    }
    return rows;
}

// Without an evaluator every section is permitted. With one, the permission asked for is the
// section's raw value after a prefix: a raw value of "abc" asks for "section.abc".
bool MainShellView::isPermitted(AppSection section) const {
    const auto evaluator = SharedInterfaces::permissionEvaluator(this);
    return !evaluator || evaluator->hasPermission(QStringLiteral("section.") + AppSections::rawValue(section));
}

void MainShellView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget can be shown many times; the flag lets the signal be connected once, as each
    // further connection would add another rebuild per change.
    if (m_followsPermissions) {
        return;
    }
    m_followsPermissions = true;
    const auto evaluator = SharedInterfaces::permissionEvaluator(this);
    if (const auto* permissions = dynamic_cast<const PagePermissions*>(evaluator.get())) {
        connect(permissions, &PagePermissions::changed, this, &MainShellView::rebuildSidebar);
    }
    // The environment may have been out of reach while the view was built.
    rebuildSidebar();
}

void MainShellView::rebuildSidebar() {
    m_syncingSelection = true;
    // Clearing can change the current item, hence the flag set before it. It also deletes the
    // items, so pointers to rows do not survive a rebuild.
    m_sidebar->clear();
    for (const auto group : AppSections::allGroups) {
        auto* header = new QTreeWidgetItem(m_sidebar, QStringList{AppSections::groupRawValue(group)});
        // Enabled but not selectable: the header is not greyed out, yet cannot take the highlight.
        header->setFlags(Qt::ItemIsEnabled);
        auto font = header->font(0);
        font.setBold(true);
        header->setFont(0, font);
        for (const auto section : AppSections::sidebarSections(group, m_access.value())) {
            if (!isPermitted(section)) {
                continue;
            }
            auto* row = new QTreeWidgetItem(header, QStringList{AppSections::title(section)});
            row->setData(0, sectionRole, QVariant::fromValue(section));
            row->setData(0, symbolRole, AppSections::systemImage(section));
            row->setToolTip(0, AppSections::title(section));
        }
    }
    // Runs after the rows exist, as it reads the symbol name from each. The cast holds because the
    // constructor makes m_sidebar a SidebarTree.
    static_cast<SidebarTree*>(m_sidebar)->applyIcons();
    // New items start collapsed and the user cannot expand them, so without this the rows would
    // stay hidden.
    m_sidebar->expandAll();
    m_syncingSelection = false;
    syncSidebarSelection();
}

void MainShellView::syncSidebarSelection() {
    m_syncingSelection = true;
    QTreeWidgetItem* selected = nullptr;
    for (int top = 0; top < m_sidebar->topLevelItemCount() && !selected; ++top) {
        auto* header = m_sidebar->topLevelItem(top);
        for (int child = 0; child < header->childCount(); ++child) {
            if (header->child(child)->data(0, sectionRole).value<AppSection>() == m_navigation.selectedSection()) {
                selected = header->child(child);
                break;
            }
        }
    }
    // A hidden section (opened by a link) highlights no row.
    m_sidebar->setCurrentItem(selected);
    if (!selected) {
        m_sidebar->clearSelection();
    }
    m_syncingSelection = false;
}

void MainShellView::rebuildDetail() {
    const auto section = m_navigation.selectedSection();
    const auto path = m_navigation.path(section);
    QWidget* next = nullptr;
    // The last entry of the path decides: an empty path shows the selected section's own page, and
    // with two entries the second is shown and the first ignored.
    if (path.isEmpty()) {
        next = new SectionRootView(section, m_access.value(), this);
    } else if (path.last().kind == AppRoute::Kind::section) {
        next = new SectionRootView(path.last().section, m_access.value(), this);
    } else {
        next = new QWidget(this); // settings and profile routes show nothing here
        next->setObjectName(QStringLiteral("emptyDestination"));
    }
    if (m_detail) {
        m_detailLayout->removeWidget(m_detail);
        // The rebuild may have been started from within the old page, so deletion waits until
        // control is back in the event loop. Until then the page is still a child of this view,
        // hence hide().
        m_detail->deleteLater();
        m_detail->hide();
    }
    m_detail = next;
    m_detailLayout->addWidget(next);
    m_title->setText(AppSections::title(section));
}

int MainShellView::sidebarWidth() const {
    return m_sidebarColumn->width();
}

void MainShellView::setSidebarWidth(int width) {
    const int kept = std::clamp(width, sidebarMinimumWidth, sidebarMaximumWidth);
    // The two columns and the handle share the splitter's width: of 1000, a sidebar of 240 and a
    // handle of 5 leave 755 for the detail. The floor of 1 covers a splitter narrower than the
    // sidebar.
    m_columns->setSizes({kept, std::max(1, m_columns->width() - kept - m_columns->handleWidth())});
}

void MainShellView::setSidebarVisible(bool visible) {
    m_sidebarColumn->setVisible(visible);
}

void MainShellView::updateHistoryButtons() {
    m_back->setEnabled(m_navigation.canGoBack());
    m_forward->setEnabled(m_navigation.canGoForward());
}

} // namespace Corvak

#include "moc_MainShellView.cpp"
