// One main window's navigation: the selected section, one stack path per
// section (so every section keeps its drill-down position while the user visits
// others), and back/forward history across sections and stack depths.
//
// Rules it keeps:
// - Writing selectedSection or a path with the value it already has notifies
//   nobody and records nothing. Every mutation of the history notifies.
// - Leaving a section records it (with its path) unless isRestoringHistory is
//   set; going deeper in a section records the shallower path; going back up
//   records nothing.
// - Back and Forward restore an entry without recording it.
// Main thread only.
#pragma once

#include "Corvak/Navigation/AppRoute.h"
#include "Corvak/Navigation/AppSection.h"
#include "Corvak/Navigation/NavigationHistory.h"

#include <QHash>
#include <QObject>

namespace Corvak {

class AppNavigationModel : public QObject {
    Q_OBJECT
public:
    struct Entry {
        AppSection section = AppSection::algorithmStudio;
        NavigationPath path;
        friend bool operator==(const Entry& a, const Entry& b) { return a.section == b.section && a.path == b.path; }
    };
    using History = NavigationHistory<Entry>;

    explicit AppNavigationModel(QObject* parent = nullptr);

    AppSection selectedSection() const { return m_selectedSection; }
    void setSelectedSection(AppSection section);

    const QHash<AppSection, NavigationPath>& paths() const { return m_paths; }
    void setPaths(QHash<AppSection, NavigationPath> paths);

    const History& history() const { return m_history; }
    void setHistory(History history);

    bool isRestoringHistory() const { return m_isRestoringHistory; }
    void setRestoringHistory(bool restoring) { m_isRestoringHistory = restoring; }

    // The stored path of `section`, or the empty path.
    NavigationPath path(AppSection section) const;
    void setPath(const NavigationPath& path, AppSection section);

    bool canGoBack() const { return !m_history.backStack.isEmpty(); }
    bool canGoForward() const { return !m_history.forwardStack.isEmpty(); }
    void goBack();
    void goForward();

    // Removes every trace of the super-administrator sections and moves the
    // selection to `fallback` (without recording) when one is selected.
    void removeSuperAdminSections(AppSection fallback);

    // Selects `section` on clean stacks with no history: the window's restore.
    void restore(AppSection section);

signals:
    void selectedSectionChanged(Corvak::AppSection section);
    void pathsChanged();
    void historyChanged();

private:
    void restoreEntry(const Entry& entry);

    AppSection m_selectedSection = AppSection::algorithmStudio;
    QHash<AppSection, NavigationPath> m_paths;
    History m_history;
    bool m_isRestoringHistory = false;
};

} // namespace Corvak
