// The Term Library section's root: every glossary term grouped by category,
// narrowed by a search field ("Search terms") and a category filter menu. The
// list is rebuilt at once on every keystroke and filter change (no debounce);
// when it is empty, a placeholder stands in its place: the search-without-
// results state while the search field holds any text, "No Terms" otherwise.
// Choosing a row pushes the term's id onto the navigation stack holding the
// view, so the search and filter are kept when the user comes back. Both
// live as long as the view; a new view starts empty and unfiltered.
#pragma once

#include "GlossaryKit/TermLibrarySections.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace Corvak {

class GlossaryButton;
class TermNavigationStack;

class TermLibraryView : public QWidget {
    Q_OBJECT
public:
    explicit TermLibraryView(QWidget* parent = nullptr);

    // The section's content: a navigation stack rooted at a new library view.
    static TermNavigationStack* section(QWidget* parent = nullptr);

    QString searchText() const;
    void setSearchText(const QString& text);
    std::optional<GlossaryKit::TermCategory> selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(std::optional<GlossaryKit::TermCategory> category);

    // The list's groups for the current search text and filter.
    std::vector<GlossaryKit::CategorySection> sections() const;

    // The filter menu's symbol and accessibility value for a selection.
    static QString filterSymbol(std::optional<GlossaryKit::TermCategory> category);
    static QString filterAccessibilityValue(std::optional<GlossaryKit::TermCategory> category);

private:
    void rebuild();
    QMenu* filterMenu();

    QLineEdit* m_search = nullptr;
    GlossaryButton* m_filter = nullptr;
    QStackedWidget* m_content = nullptr;
    QScrollArea* m_list = nullptr;
    QWidget* m_emptyState = nullptr;
    std::optional<GlossaryKit::TermCategory> m_selectedCategory;
};

} // namespace Corvak
