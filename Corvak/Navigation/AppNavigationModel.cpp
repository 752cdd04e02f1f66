/*
 * Turns moves between sections and stack depths into history entries and signals.
 * setSelectedSection and setPath record the position being left, while goBack and goForward take a
 * position off the history and hand it to restoreEntry. They share m_isRestoringHistory, which
 * keeps replayed or forced moves from being recorded as new ones.
 */
#include "Corvak/Navigation/AppNavigationModel.h"

namespace Corvak {

AppNavigationModel::AppNavigationModel(QObject* parent) : QObject(parent) {}

void AppNavigationModel::setSelectedSection(AppSection section) {
    const auto previous = m_selectedSection;
    if (previous == section) {
        return;
    }
    m_selectedSection = section;
    // The entry carries the path of the section being left, so Back returns to the same depth.
    // During a restore, record() would also empty the forward stack.
    if (!m_isRestoringHistory) {
        m_history.record(Entry{previous, path(previous)});
        emit historyChanged();
    }
    emit selectedSectionChanged(section);
}

void AppNavigationModel::setPaths(QHash<AppSection, NavigationPath> paths) {
    if (paths == m_paths) {
        return;
    }
    m_paths = std::move(paths);
    emit pathsChanged();
}

void AppNavigationModel::setHistory(History history) {
    m_history = std::move(history);
    emit historyChanged();
}

NavigationPath AppNavigationModel::path(AppSection section) const {
    return m_paths.value(section);
}

void AppNavigationModel::setPath(const NavigationPath& newPath, AppSection section) {
    const auto current = path(section);
    if (newPath == current) {
        return;
    }
    // Only growth is recorded: going from one route to two stores the one-route path, while two to
    // one, or a swap of equal length, leaves both stacks alone.
    if (!m_isRestoringHistory && current.size() < newPath.size()) {
        m_history.record(Entry{section, current});
        emit historyChanged();
    }
    m_paths.insert(section, newPath);
    emit pathsChanged();
}

void AppNavigationModel::goBack() {
    // The current position is passed in to land on the forward stack. With an empty back stack
    // nothing moves, but historyChanged is still emitted.
    const auto target = m_history.back(Entry{m_selectedSection, path(m_selectedSection)});
    emit historyChanged();
    if (target) {
        restoreEntry(*target);
    }
}

void AppNavigationModel::goForward() {
    const auto target = m_history.forward(Entry{m_selectedSection, path(m_selectedSection)});
    emit historyChanged();
    if (target) {
        restoreEntry(*target);
    }
}

void AppNavigationModel::restoreEntry(const Entry& entry) {
    m_isRestoringHistory = true;
    setSelectedSection(entry.section);
    // Stored directly, not through setPath(), so nothing is recorded.
    if (path(entry.section) != entry.path || !m_paths.contains(entry.section)) {
        m_paths.insert(entry.section, entry.path);
        emit pathsChanged();
    }
    m_isRestoringHistory = false;
}

void AppNavigationModel::removeSuperAdminSections(AppSection fallback) {
    const auto reserved = [](const Entry& entry) { return AppSections::requiresSuperAdmin(entry.section); };
    m_history.backStack.removeIf(reserved);
    m_history.forwardStack.removeIf(reserved);
    emit historyChanged();

    // Iterates over a copy of the keys because the loop removes entries from m_paths.
    const auto keys = m_paths.keys();
    for (const auto section : keys) {
        if (AppSections::requiresSuperAdmin(section)) {
            m_paths.remove(section);
            emit pathsChanged();
        }
    }

    if (AppSections::requiresSuperAdmin(m_selectedSection)) {
        // Without the flag, setSelectedSection would record the reserved section being left on the
        // back stack that was just filtered.
        m_isRestoringHistory = true;
        setSelectedSection(fallback);
        m_isRestoringHistory = false;
    }
}

void AppNavigationModel::restore(AppSection section) {
    m_isRestoringHistory = true;
    setPaths({});
    setSelectedSection(section);
    setHistory({});
    m_isRestoringHistory = false;
}

} // namespace Corvak

#include "moc_AppNavigationModel.cpp"
