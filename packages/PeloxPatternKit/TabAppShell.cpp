#include "PeloxPatternKit/TabAppShell.h"

#include <QVBoxLayout>

namespace PeloxPatternKit {

TabAppShell::TabAppShell(QList<SidebarDestination> destinations, const QString& title, const QString& selection,
                         NavigationPath navigationPath, SidebarIcon icon, SidebarAppShell::Detail detail,
                         QWidget* parent)
    : QWidget(parent), m_selection(selection), m_navigationPath(std::move(navigationPath)) {
    setObjectName(QStringLiteral("tabAppShell"));
    SidebarShellOptions options;
    options.icon = std::move(icon);
    // The path of whichever destination is current; the sidebar shell keeps a
    // replaced stack from writing into it.
    options.externalPath = NavigationPathBinding{
        [this] { return m_navigationPath(shownDestination()).get(); },
        [this](const QStringList& path) { m_navigationPath(shownDestination()).set(path); }};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_shell = new SidebarAppShell(title, std::move(destinations), std::move(detail), std::move(options), this);
    layout->addWidget(m_shell);
    m_shell->setSelection(m_selection);
    connect(m_shell, &SidebarAppShell::selectionChanged, this, [this](const std::optional<QString>& written) {
        const QString next =
            QString::fromStdString(SidebarRules::tabSelectionAfterWrite(m_selection.toStdString(),
                                                                        written ? std::optional(written->toStdString())
                                                                                : std::nullopt));
        if (!written) {
            // An absent destination is not taken: the sidebar shows the current one again.
            m_shell->setSelection(m_selection);
            return;
        }
        if (next != m_selection) {
            m_selection = next;
            emit selectionChanged(m_selection);
        }
    });
}

QString TabAppShell::shownDestination() const {
    // While the sidebar shell builds the stack of a newly chosen destination,
    // its selection is ahead of ours.
    if (m_shell != nullptr && m_shell->selection()) {
        return *m_shell->selection();
    }
    return m_selection;
}

void TabAppShell::setSelection(const QString& id) {
    if (id == m_selection) {
        return;
    }
    m_selection = id;
    m_shell->setSelection(id);
    emit selectionChanged(m_selection);
}

} // namespace PeloxPatternKit

#include "moc_TabAppShell.cpp"
