// The read-only Algorithm Library: the built-in catalog listed under its
// categories, narrowed by a search field and a category filter menu. Choosing
// an entry pushes its route and shows the entry's detail page; Back returns
// to the list with the search and filter as they were. A route naming no
// entry shows "Algorithm Unavailable". Nothing here is stored or changed.
#pragma once

#include "AlgorithmStudioKit/AlgorithmDefinition.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class QLineEdit;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace Corvak {

class StudioLabel;

// The value one list row pushes: the id of a catalog entry.
struct AlgorithmLibraryRoute {
    std::string algorithmID;
    friend bool operator==(const AlgorithmLibraryRoute&, const AlgorithmLibraryRoute&) = default;
};

class AlgorithmLibraryView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AlgorithmLibraryView(QWidget* parent = nullptr);

    QString searchText() const;
    void setSearchText(const QString& text);
    std::optional<AlgorithmStudioKit::AlgorithmCategory> selectedCategory() const { return m_category; }
    void setSelectedCategory(std::optional<AlgorithmStudioKit::AlgorithmCategory> category);

    // The route shown over the list, if any.
    const std::optional<AlgorithmLibraryRoute>& route() const { return m_route; }
    void push(const AlgorithmLibraryRoute& route);
    void goBack();

    void themeDidChange() override;

private:
    void rebuildList();
    void applyIcons();

    QString m_searchText;
    std::optional<AlgorithmStudioKit::AlgorithmCategory> m_category;
    std::optional<AlgorithmLibraryRoute> m_route;
    QStackedWidget* m_pages;
    QLineEdit* m_search;
    QToolButton* m_filter;
    QWidget* m_listContent = nullptr;
    QVBoxLayout* m_listHolder;
    QVBoxLayout* m_destinationHolder;
    QWidget* m_destination = nullptr;
    StudioLabel* m_destinationTitle;
};

} // namespace Corvak
