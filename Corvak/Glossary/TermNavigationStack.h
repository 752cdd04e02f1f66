// A navigation stack for glossary pages: a root view and, above it, one term
// page per pushed TermLibraryRoute, each resolved by termRouteDestination. A
// bar on top shows the current page's title and, above the root, a back
// button that pops one page. The Term Library section and each term popover
// own one; the pages inside find theirs with of(), so a related-term link
// pushes onto the stack that shows it and touches no other navigation.
#pragma once

#include "Corvak/Glossary/TermLibraryRoute.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QStackedWidget;

namespace Corvak {

class GlossaryButton;
class StudioLabel;

class TermNavigationStack : public QWidget {
    Q_OBJECT
public:
    // The stack takes ownership of `root`; its window title is the root's title.
    explicit TermNavigationStack(QWidget* root, QWidget* parent = nullptr);

    void push(const TermLibraryRoute& route);
    void pop();
    // The routes above the root, oldest first.
    const QList<TermLibraryRoute>& path() const { return m_path; }
    QWidget* root() const;
    QWidget* currentPage() const;
    // Adds an item to the right end of the bar (kept on every page).
    void addBarItem(QWidget* item);
    // Whether the bar names the root page. A stack that fills a main-window
    // section leaves that to the window, which names the section already.
    void setShowsRootTitle(bool shows);

    // The stack `widget` is shown in, or null.
    static TermNavigationStack* of(const QWidget* widget);

signals:
    void pathChanged();

private:
    void showCurrent();

    QStackedWidget* m_pages = nullptr;
    GlossaryButton* m_back = nullptr;
    StudioLabel* m_title = nullptr;
    QHBoxLayout* m_bar = nullptr;
    QList<TermLibraryRoute> m_path;
    bool m_showsRootTitle = true;
};

} // namespace Corvak
