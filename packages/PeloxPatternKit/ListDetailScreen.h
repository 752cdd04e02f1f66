// A ready-made master-detail screen: a searchable list of the caller's items
// beside the detail of the selected one. The caller gives a title, the items
// (each with a stable id, the text the search looks at, and what its row
// shows), a function that builds an item's detail and, optionally, toolbar
// controls. The screen adds the search field ("Search <title>"), the
// placeholders ("No items yet", the search-unavailable view, "Select an
// item"), and keeps the selection valid when the items change.
//
// The selection belongs to the caller: the screen reports a chosen row with
// selectionChanged and shows whatever setSelection gives it; it clears the
// selection itself only when the ids of the items change and the selected id
// is gone. A search never touches the selection: a hidden item stays selected
// and its detail stays on screen.
//
// Standalone, the detail column is a navigation stack: callers push an item's
// detail with push(id) (the list item destination), and every change of the
// selection drops what was pushed. Embedded, the screen is a plain split of
// list and detail without a stack, and the toolbar sits with the list.
//
// Object names: "listDetailSearch", "listDetailList", "listDetailDetail",
// "listDetailToolbar".
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListView;
class QSplitter;
class QStackedWidget;

namespace PeloxPatternKit {

struct ListDetailItem {
    QString id;
    QString searchText;
    QString title;
    QString subtitle;
    QString systemImage;
};

enum class ListDetailPresentation { standalone, embedded };

class ListDetailModel;

class ListDetailScreen : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // Builds the detail of the item with this id; the screen owns the widget.
    using Detail = std::function<QWidget*(const QString& id)>;

    // `toolbar` (may be null) is owned by the screen.
    ListDetailScreen(const QString& title, QList<ListDetailItem> items, ListDetailPresentation presentation,
                     Detail detail, QWidget* toolbar = nullptr, QWidget* parent = nullptr);
    ~ListDetailScreen() override;

    ListDetailPresentation presentation() const { return m_presentation; }
    const QList<ListDetailItem>& items() const { return m_items; }
    // Replaces the items; when their ids changed and the selected id is gone,
    // the selection is cleared (and the detail stack emptied).
    void setItems(QList<ListDetailItem> items);

    std::optional<QString> selection() const { return m_selection; }
    void setSelection(const std::optional<QString>& id);

    QString query() const;
    // The ids of the listed items, in order.
    QStringList listedIds() const;

    // Pushes the detail of the item with this id on the standalone detail
    // stack (the placeholder when no item has it); nothing when embedded.
    void push(const QString& id);
    int pathDepth() const;
    QWidget* currentDetail() const;
    // The placeholder over the list, or null while items are listed.
    QWidget* emptyState() const { return m_emptyState; }

signals:
    void selectionChanged(const std::optional<QString>& id);

private:
    void refilter();
    void showSelectionDetail();
    void dropPath();
    void selectListedRow();
    QWidget* detailFor(const QString& id) const;
    QWidget* selectItemPlaceholder() const;

    QString m_title;
    QList<ListDetailItem> m_items;
    ListDetailPresentation m_presentation;
    Detail m_detail;
    std::optional<QString> m_selection;
    std::vector<std::string> m_foldedSearch;
    ListDetailModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_list = nullptr;
    QStackedWidget* m_listPane = nullptr;
    QWidget* m_emptyState = nullptr;
    QStackedWidget* m_stack = nullptr;
    bool m_updatingList = false;
};

} // namespace PeloxPatternKit
