// A ready-made screen for a searchable, sortable table of records: a search
// field ("Search items") over either a multi-column table or, at the
// accessibility text sizes, a single-column list of compact rows in the same
// sorted order. One model/view pair over a sort/filter proxy; no widget per
// row.
//
// The selection, the sort order and the search text belong to the caller:
// the screen shows what their setters give it and reports what the user does
// through the matching signals (choosing a row, clicking a column header,
// typing or clearing the search). When the ids of the source's rows change and
// the selected id is gone, the screen clears the selection; a search never
// does. Return in the search field only takes the focus away; the clear
// button empties the query and takes the focus away too.
//
// Object names (the accessibility identifiers): "data-table-search",
// "data-table-columns", "data-table-compact".
#pragma once

#include "PeloxPatternKit/Data/TableSortOrder.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QListView;
class QStackedWidget;
class QTableView;

namespace PeloxDesignSystem {
class BrandSearchField;
}

namespace PeloxPatternKit {

class DataTableProxy;
class DataTableSource;

class DataTableScreen : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit DataTableScreen(DataTableSource* source, QWidget* parent = nullptr);
    ~DataTableScreen() override;

    std::optional<QString> selection() const { return m_selection; }
    void setSelection(const std::optional<QString>& id);
    const TableSortOrder& sortOrder() const;
    void setSortOrder(const TableSortOrder& order);
    QString query() const;
    void setQuery(const QString& query);

    bool usesCompactLayout() const;

    void themeDidChange() override;
    QStringList visibleIds() const;
    // The placeholder over the data, or null while rows are shown.
    QWidget* emptyState() const { return m_emptyState; }

signals:
    void selectionChanged(const std::optional<QString>& id);
    void sortOrderChanged(const PeloxPatternKit::TableSortOrder& order);
    void queryChanged(const QString& query);

protected:
    bool event(QEvent* event) override;

private:
    void sourceChanged();
    void rowsChanged();
    void updateLayout();
    void showSelection();
    void choose(const QModelIndex& proxyIndex);

    DataTableSource* m_source = nullptr;
    DataTableProxy* m_proxy = nullptr;
    PeloxDesignSystem::BrandSearchField* m_search = nullptr;
    QStackedWidget* m_data = nullptr;
    QTableView* m_table = nullptr;
    QListView* m_compact = nullptr;
    QWidget* m_emptyState = nullptr;
    std::optional<QString> m_selection;
    std::vector<QString> m_ids;
    // True while the screen or its source changes the rows or the views'
    // selection, so those changes are not taken for the user's choice.
    bool m_showing = false;
};

} // namespace PeloxPatternKit
