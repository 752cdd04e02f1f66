// A ready-made application frame: a sidebar of the application's top-level
// destinations beside a detail column that shows the selected destination
// inside a navigation stack. The sidebar is one of three: the floating card
// panel; the plain list when there are no groups; or the platform-style
// sectioned list (destinations in no group first, under the shell's title,
// then one section per group).
//
// The selection belongs to the caller (setSelection, selectionChanged). The
// navigation path is the shell's own unless the caller passes one: then the
// stack reads the caller's path and writes it only while the selection is the
// one the stack was built for, so a stack being replaced after a selection
// change cannot overwrite the new destination's path. On a selection change
// the shell's own path is emptied (a caller's path never is) and every group
// holding the new destination opens. At the accessibility text sizes the
// sidebar gives way to the detail column.
//
// Object names: "sidebarShellSidebar", "sidebarShellDetail", and the
// placeholder "Choose a section" while nothing is selected.
#pragma once

#include "PeloxPatternKit/SidebarGroup.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace PeloxPatternKit {

class FloatingSidebarPanel;
class NativeSidebarList;

// A navigation path owned by the caller: the ids of the destinations pushed
// on the detail stack, first to last.
struct NavigationPathBinding {
    std::function<QStringList()> get;
    std::function<void(const QStringList&)> set;
};

struct SidebarShellOptions {
    std::optional<NavigationPathBinding> externalPath;
    QWidget* footer = nullptr;
    QList<SidebarGroup> groups;
    SidebarPresentation presentation = SidebarPresentation::native;
    SidebarIcon icon;
    QWidget* toolbar = nullptr;
};

class SidebarAppShell : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // Builds the detail of a destination; the shell owns the widget.
    using Detail = std::function<QWidget*(const QString& id)>;

    SidebarAppShell(const QString& title, QList<SidebarDestination> destinations, Detail detail,
                    SidebarShellOptions options = {}, QWidget* parent = nullptr);

    std::optional<QString> selection() const { return m_selection; }
    void setSelection(const std::optional<QString>& id);

    const QSet<QString>& expandedGroups() const { return m_expanded; }
    // Opens or closes a group, as its heading in the floating sidebar does.
    void toggleGroup(const QString& id);

    // Pushes a destination's detail on the stack, through the effective path.
    void push(const QString& id);
    // The path the stack shows: the caller's when given, else the shell's own.
    QStringList path() const;
    bool sidebarVisible() const;
    QWidget* rootDetail() const;
    QWidget* sidebar() const { return m_sidebar; }

    void themeDidChange() override;

signals:
    void selectionChanged(const std::optional<QString>& id);
    void expandedGroupsChanged(const QSet<QString>& ids);

protected:
    bool event(QEvent* event) override;

private:
    void buildStack();
    void writePath(const QStringList& path);
    void updateColumnVisibility();
    QWidget* detailFor(const QString& id) const;
    const SidebarDestination* destination(const QString& id) const;

    QString m_title;
    QList<SidebarDestination> m_destinations;
    Detail m_detail;
    SidebarShellOptions m_options;
    std::optional<QString> m_selection;
    // The selection the current stack was built for.
    std::optional<QString> m_stackSelection;
    QStringList m_ownPath;
    QSet<QString> m_expanded;
    QSplitter* m_split = nullptr;
    QWidget* m_sidebar = nullptr;
    NativeSidebarList* m_nativeList = nullptr;
    FloatingSidebarPanel* m_floating = nullptr;
    QStackedWidget* m_stack = nullptr;
};

} // namespace PeloxPatternKit
