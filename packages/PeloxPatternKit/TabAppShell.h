// The shell of an application organised as a flat set of destinations that
// always has one current destination, each with its own navigation stack kept
// by the caller. It shows its destinations through the sidebar app shell in
// the plain native list, without groups or toolbar. Deselecting the current
// row in the sidebar is ignored, so a destination stays current; each
// destination's stack is the caller's path for it (navigationPath), read for
// whichever destination is current.
#pragma once

#include "PeloxPatternKit/SidebarAppShell.h"

#include <QWidget>

namespace PeloxPatternKit {

class TabAppShell : public QWidget {
    Q_OBJECT

public:
    using NavigationPath = std::function<NavigationPathBinding(const QString& id)>;

    TabAppShell(QList<SidebarDestination> destinations, const QString& title, const QString& selection,
                NavigationPath navigationPath, SidebarIcon icon, SidebarAppShell::Detail detail,
                QWidget* parent = nullptr);

    QString selection() const { return m_selection; }
    void setSelection(const QString& id);
    SidebarAppShell* shell() const { return m_shell; }

signals:
    void selectionChanged(const QString& id);

private:
    QString shownDestination() const;

    QString m_selection;
    NavigationPath m_navigationPath;
    SidebarAppShell* m_shell = nullptr;
};

} // namespace PeloxPatternKit
