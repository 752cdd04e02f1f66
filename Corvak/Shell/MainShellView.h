// The section workspace of one main window: the sidebar of sections grouped
// under "Research", "Trading" and "Reference" (the reserved rows only while the
// access is `granted`), the selected section's stack on the right, and Back
// and Forward (Ctrl+[ and Ctrl+]) that walk the window's history. The footer of
// the sidebar carries the "What's New" button. A divider the user drags
// sets the sidebar's width (190 to 280, 220 at first), and the width stays as
// the sections change.
//
// The view keeps no state of its own: selection, paths and history live in
// the AppNavigationModel, the access in the AdminAccessValue. A change of
// section replaces the detail stack with a new one built from that section's
// stored path. With a Schwab connection in the window's environment, its
// reconnect banner and reminder stand above the detail. The sidebar lists
// only the sections the signed-in user's page permissions allow
// ("section.<raw value>", asked of the evaluator in the window's environment)
// and follows them as they change. Main thread.
#pragma once

#include "Corvak/Navigation/AppNavigationModel.h"
#include "Corvak/Shell/AdminAccessValue.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Corvak {

class SectionRootView;
class WhatsNewButton;

class MainShellView : public QWidget {
    Q_OBJECT
public:
    MainShellView(AppNavigationModel& navigation, AdminAccessValue& access, std::function<void()> openWhatsNew,
                  QWidget* parent = nullptr);

    // The sidebar rows shown, group by group (tests and accessibility).
    QList<AppSection> sidebarRows(AppSectionGroup group) const;
    // The view at the top of the detail stack.
    QWidget* currentDetail() const { return m_detail; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }
    QTreeWidget* sidebar() const { return m_sidebar; }
    // The sidebar's limits and the width it opens at; the user drags it
    // within them, and it keeps its width from section to section.
    static constexpr int sidebarMinimumWidth = 190;
    static constexpr int sidebarIdealWidth = 220;
    static constexpr int sidebarMaximumWidth = 280;
    int sidebarWidth() const;
    // As a drag of the divider does, within the limits.
    void setSidebarWidth(int width);
    // The sidebar command: shows or hides the section list.
    void setSidebarVisible(bool visible);
    // Whether the signed-in user's page permissions allow the section.
    bool isPermitted(AppSection section) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildSidebar();
    void syncSidebarSelection();
    void rebuildDetail();
    void updateHistoryButtons();

    AppNavigationModel& m_navigation;
    AdminAccessValue& m_access;
    // Connected once the view is in its window, where the permissions live.
    bool m_followsPermissions = false;
    QSplitter* m_columns = nullptr;
    QWidget* m_sidebarColumn = nullptr;
    QTreeWidget* m_sidebar = nullptr;
    QLabel* m_title = nullptr;
    QVBoxLayout* m_detailLayout = nullptr;
    QPointer<QWidget> m_detail;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    bool m_syncingSelection = false;
};

} // namespace Corvak
