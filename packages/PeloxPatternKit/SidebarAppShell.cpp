/*
 * Splits its area into a sidebar of destinations and a detail column with a stack of pages. A
 * choice in either kind of sidebar goes to setSelection, which records it, opens the groups it
 * needs, passes it back to the sidebar, rebuilds the stack and then emits the signals. The stack
 * holds the selection's page, or an empty state, at index 0 and one page per path entry above it.
 * The path belongs either to the shell or to the caller through externalPath. Theme changes can
 * show or hide the sidebar.
 */
#include "PeloxPatternKit/SidebarAppShell.h"

#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/FloatingSidebarPanel.h"
#include "PeloxPatternKit/NativeSidebarList.h"
#include "PeloxPatternKit/AccessibilityTextSize.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
namespace {

std::optional<std::string> toStd(const std::optional<QString>& id) {
    return id ? std::optional<std::string>(id->toStdString()) : std::nullopt;
}

} // namespace

SidebarAppShell::SidebarAppShell(const QString& title, QList<SidebarDestination> destinations, Detail detail,
                                 SidebarShellOptions options, QWidget* parent)
    : Themed<QWidget>(parent),
      m_title(title),
      m_destinations(std::move(destinations)),
      m_detail(std::move(detail)),
      m_options(std::move(options)) {
    setObjectName(QStringLiteral("sidebarAppShell"));
    for (const std::string& id : SidebarRules::initiallyExpanded(groupMembers(m_options.groups))) {
        m_expanded.insert(QString::fromStdString(id));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setChildrenCollapsible(false);
    layout->addWidget(m_split);

    const bool compact = PeloxDesignSystem::designTheme(this).density == PeloxDesignSystem::DesignDensity::compact;
    const SidebarColumnLimits limits = SidebarRules::columnLimits(m_options.presentation, compact);
    if (m_options.presentation == SidebarPresentation::floating) {
        m_floating = new FloatingSidebarPanel(m_destinations, m_options.groups, m_options.icon, m_options.footer);
        m_floating->setExpandedGroups(m_expanded);
        connect(m_floating, &FloatingSidebarPanel::destinationChosen, this,
                [this](const QString& id) { setSelection(id); });
        connect(m_floating, &FloatingSidebarPanel::groupToggled, this, &SidebarAppShell::toggleGroup);
        m_sidebar = m_floating;
    } else {
        QList<NativeSidebarSection> sections;
        NativeSidebarOptions listOptions;
        const auto rowOf = [this](const QString& id) {
            const SidebarDestination* found = destination(id);
            // An id without a destination still gets a row, titled with the id and without a
            // symbol.
            return found != nullptr ? NativeSidebarRow{found->id, found->title, found->systemImage}
                                    : NativeSidebarRow{id, id, QString()};
        };
        if (m_options.groups.isEmpty()) {
            // The plain list: one untitled section, rows with the custom artwork.
            NativeSidebarSection plain;
            for (const auto& item : m_destinations) {
                plain.rows.append(rowOf(item.id));
            }
            sections.append(plain);
            listOptions.rowImage = m_options.icon;
        } else {
            std::vector<std::string> ids;
            for (const auto& item : m_destinations) {
                ids.push_back(item.id.toStdString());
            }
            for (const SidebarSectionPlan& plan :
                 SidebarRules::nativeSections(title.toStdString(), ids, groupMembers(m_options.groups))) {
                NativeSidebarSection section{QString::fromStdString(plan.id), QString::fromStdString(plan.title), {},
                                             std::nullopt, false};
                for (const std::string& row : plan.rows) {
                    section.rows.append(rowOf(QString::fromStdString(row)));
                }
                sections.append(section);
            }
        }
        m_nativeList = new NativeSidebarList(sections, listOptions, m_options.footer);
        connect(m_nativeList, &NativeSidebarList::selectionChanged, this,
                [this](const std::optional<QString>& id) { setSelection(id); });
        m_sidebar = m_nativeList;
    }
    m_sidebar->setObjectName(QStringLiteral("sidebarShellSidebar"));
    m_sidebar->setWindowTitle(title);
    m_sidebar->setMinimumWidth(static_cast<int>(limits.min));
    m_sidebar->setMaximumWidth(static_cast<int>(limits.max));
    m_split->addWidget(m_sidebar);

    auto* detailColumn = new QWidget(m_split);
    detailColumn->setObjectName(QStringLiteral("sidebarShellDetail"));
    auto* detailLayout = new QVBoxLayout(detailColumn);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    // The toolbar sits above the page stack rather than in it, so it stays when the stack is
    // rebuilt.
    if (m_options.toolbar != nullptr) {
        m_options.toolbar->setParent(detailColumn);
        detailLayout->addWidget(m_options.toolbar);
    }
    m_stack = new QStackedWidget(detailColumn);
    detailLayout->addWidget(m_stack, 1);
    m_split->addWidget(detailColumn);
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({static_cast<int>(limits.ideal), 1000});
    buildStack();
    updateColumnVisibility();
}

const SidebarDestination* SidebarAppShell::destination(const QString& id) const {
    for (const auto& item : m_destinations) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

void SidebarAppShell::setSelection(const std::optional<QString>& id) {
    // Besides saving work this stops loops: m_selection is set before the sidebar is told, so a
    // report of the same id from it ends here.
    if (id == m_selection) {
        return;
    }
    m_selection = id;
    // The shell's own path belonged to the earlier selection and is dropped; a caller's path is
    // left alone and shown again by buildStack.
    if (!m_options.externalPath) {
        m_ownPath.clear();
    }
    const auto expanded = SidebarRules::expandedAfterSelecting({}, groupMembers(m_options.groups), toStd(id));
    bool opened = false;
    for (const std::string& group : expanded) {
        // Membership is tested before the insert, or every group would look open already. With "a"
        // open and a result of "a" and "b", "a" leaves opened false and "b" makes it true. Groups
        // are only added here, never closed.
        opened = !m_expanded.contains(QString::fromStdString(group)) || opened;
        m_expanded.insert(QString::fromStdString(group));
    }
    if (m_nativeList != nullptr) {
        m_nativeList->setSelection(id);
    }
    if (m_floating != nullptr) {
        m_floating->setSelection(id);
        m_floating->setExpandedGroups(m_expanded);
    }
    buildStack();
    // The signals come after the stack is rebuilt, so a listener sees the new state, and hears of
    // the groups before the selection.
    if (opened) {
        emit expandedGroupsChanged(m_expanded);
    }
    emit selectionChanged(m_selection);
}

void SidebarAppShell::toggleGroup(const QString& id) {
    if (m_expanded.contains(id)) {
        m_expanded.remove(id);
    } else {
        m_expanded.insert(id);
    }
    if (m_floating != nullptr) {
        m_floating->setExpandedGroups(m_expanded);
    }
    emit expandedGroupsChanged(m_expanded);
}

QStringList SidebarAppShell::path() const {
    return m_options.externalPath ? m_options.externalPath->get() : m_ownPath;
}

void SidebarAppShell::writePath(const QStringList& path) {
    if (!m_options.externalPath) {
        m_ownPath = path;
        return;
    }
    // Only the stack of the current selection may write the caller's path.
    if (SidebarRules::pathWriteAllowed(toStd(m_stackSelection), toStd(m_selection))) {
        // m_stackSelection lags behind m_selection while setSelection runs, until buildStack makes
        // the two equal.
        m_options.externalPath->set(path);
    }
}

void SidebarAppShell::push(const QString& id) {
    // Path and stack grow together: with a path of one entry, the new page becomes the second
    // entry of the path and index 2 of the stack, as the root holds index 0.
    QStringList next = path();
    next.append(id);
    writePath(next);
    QWidget* page = detailFor(id);
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
}

QWidget* SidebarAppShell::detailFor(const QString& id) const {
    // The callback must give a new widget for each call: the stack takes it over and buildStack
    // deletes it later.
    QWidget* page = m_detail(id);
    if (const SidebarDestination* found = destination(id)) {
        page->setWindowTitle(found->title);
    }
    return page;
}

void SidebarAppShell::buildStack() {
    // A fresh stack for the selection: the old one and everything pushed on it go.
    while (m_stack->count() > 0) {
        QWidget* page = m_stack->widget(0);
        m_stack->removeWidget(page);
        // Removing a page from the stack does not delete it. The deletion waits for the event
        // loop, so a page whose own signal led here can finish its handler first.
        page->deleteLater();
    }
    m_stackSelection = m_selection;
    QWidget* root = m_selection ? detailFor(*m_selection)
                                : new EmptyStateView(tr("Choose a section"), QString::fromLatin1("sidebar.left"_symbol), QString());
    m_stack->addWidget(root);
    for (const QString& pushed : path()) {
        m_stack->addWidget(detailFor(pushed));
    }
    // The top page is shown: a path of two entries makes three pages, so index 2; an empty path
    // shows the root.
    m_stack->setCurrentIndex(m_stack->count() - 1);
}

QWidget* SidebarAppShell::rootDetail() const {
    return m_stack->widget(0);
}

bool SidebarAppShell::sidebarVisible() const {
    // isHidden tells whether the sidebar itself was hidden; isVisible would also be false before
    // the window is shown.
    return !m_sidebar->isHidden();
}

bool SidebarAppShell::event(QEvent* event) {
    if (designThemeChanged(event)) {
        updateColumnVisibility();
    }
    return Themed<QWidget>::event(event);
}

void SidebarAppShell::themeDidChange() {
    updateColumnVisibility();
    Themed<QWidget>::themeDidChange();
}

// Both theme hooks come here, and the text size is looked up anew each time, so the sidebar
// returns once the rule no longer asks for the detail alone.
void SidebarAppShell::updateColumnVisibility() {
    const auto visibility = SidebarRules::columnVisibility(textSizeCategory(this));
    m_sidebar->setHidden(visibility == SidebarColumnVisibility::detailOnly);
}

} // namespace PeloxPatternKit

#include "moc_SidebarAppShell.cpp"
