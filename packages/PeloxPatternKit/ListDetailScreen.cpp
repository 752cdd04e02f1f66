/*
 * Keeps the items, the filtered rows of the list and the root page of the detail stack in step. A
 * changed query or new items go through refilter(), which works out the matching positions, hands
 * them to the model and selects the chosen item's row again. A row chosen in the list reaches
 * setSelection(), which drops pushed pages, rebuilds the root detail and emits selectionChanged.
 * The model points at m_items instead of copying it, so replacing the items must be followed by
 * refilter() before the model is read. m_updatingList marks selection changes made by the code
 * itself.
 */
#include "PeloxPatternKit/ListDetailScreen.h"

#include "PeloxPatternKit/Data/SearchMatching.h"
#include "PeloxPatternKit/Data/SelectionRepair.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/ListRowDelegate.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/FieldStyles.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using namespace Symbols::Literals;

// The listed rows: positions into the screen's items, worked out again on
// every change of the query or the items.
class ListDetailModel final : public QAbstractListModel {
public:
    explicit ListDetailModel(QObject* parent) : QAbstractListModel(parent) {}

    // The reset makes an attached view forget its indexes and selection, so the caller has to
    // select the row again afterwards. `items` is borrowed and has to stay alive while the model
    // points at it.
    void setRows(const QList<ListDetailItem>* items, std::vector<int> rows) {
        beginResetModel();
        m_items = items;
        m_rows = std::move(rows);
        endResetModel();
    }
    // Translates a list row into a position in the items: with m_rows {0, 3, 5}, row 1 gives 3.
    // `row` must lie between 0 and rowCount() - 1.
    int itemAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // Searches the listed rows alone, so an item hidden by the query gives -1 just like an unknown
    // id. With duplicate ids the first listed one wins.
    int rowOf(const QString& id) const {
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            if ((*m_items)[m_rows[row]].id == id) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

    // A valid parent would ask for the children of a row; a flat list has none.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || m_items == nullptr) {
            return {};
        }
        const ListDetailItem& item = (*m_items)[itemAt(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return item.title;
        case ListRowDelegate::subtitleRole:
            return item.subtitle;
        case ListRowDelegate::symbolRole:
            return item.systemImage;
        default:
            return {};
        }
    }

private:
    // Null until the first setRows(), which is why data() tests it; m_rows is empty until then
    // too.
    const QList<ListDetailItem>* m_items = nullptr;
    std::vector<int> m_rows;
};

namespace {

// Keeps order and duplicates, so comparing two results also detects a mere reordering.
std::vector<QString> idsOf(const QList<ListDetailItem>& items) {
    std::vector<QString> ids;
    ids.reserve(static_cast<std::size_t>(items.size()));
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

// The list pane's and detail's background, the theme's surface.
class SurfacePane final : public PeloxComponents::Themed<QWidget> {
public:
    using Themed<QWidget>::Themed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), PeloxDesignSystem::designTheme(this).surface);
    }
};

} // namespace

ListDetailScreen::ListDetailScreen(const QString& title, QList<ListDetailItem> items,
                                   ListDetailPresentation presentation, Detail detail, QWidget* toolbar,
                                   QWidget* parent)
    : Themed<QWidget>(parent),
      m_title(title),
      m_items(std::move(items)),
      m_presentation(presentation),
      m_detail(std::move(detail)) {
    setObjectName(QStringLiteral("listDetailScreen"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    layout->addWidget(split);

    // Giving the splitter as parent also inserts the pane. Creation order therefore makes the list
    // index 0 and the detail index 1, which the stretch factors and sizes below rely on.
    auto* listColumn = new SurfacePane(split);
    listColumn->setMinimumWidth(220);
    listColumn->setMaximumWidth(400);
    auto* listLayout = new QVBoxLayout(listColumn);
    listLayout->setContentsMargins(8, 8, 8, 8);
    auto* search = new PeloxDesignSystem::BrandSearchField(listColumn);
    search->setClearsText(true);
    m_search = search;
    m_search->setObjectName(QStringLiteral("listDetailSearch"));
    m_search->setPlaceholderText(tr("Search %1").arg(title));
    listLayout->addWidget(m_search);
    m_listPane = new QStackedWidget(listColumn);
    m_list = new QListView(m_listPane);
    m_list->setObjectName(QStringLiteral("listDetailList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Lets the surface colour painted by the pane show behind the rows.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setItemDelegate(new ListRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_model = new ListDetailModel(this);
    // Has to precede the connection to selectionModel() below: setModel() installs a new selection
    // model, and a connection made to an earlier one would miss the view's choices.
    m_list->setModel(m_model);
    m_listPane->addWidget(m_list);
    listLayout->addWidget(m_listPane, 1);

    auto* detailColumn = new SurfacePane(split);
    auto* detailLayout = new QVBoxLayout(detailColumn);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    if (toolbar != nullptr) {
        toolbar->setObjectName(QStringLiteral("listDetailToolbar"));
        // Standalone: the toolbar belongs to the detail column; embedded: to the list.
        if (presentation == ListDetailPresentation::standalone) {
            detailLayout->addWidget(toolbar);
        } else {
            // Index 0 puts the toolbar above the search field, which is already in the layout.
            listLayout->insertWidget(0, toolbar);
        }
    }
    m_stack = new QStackedWidget(detailColumn);
    m_stack->setObjectName(QStringLiteral("listDetailDetail"));
    detailLayout->addWidget(m_stack, 1);
    // Extra width goes to the detail; the list keeps its width unless the user drags the handle,
    // within 220 to 400.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({280, 800});

    connect(m_search, &QLineEdit::textChanged, this, [this] { refilter(); });
    // Only a selected row chooses an item; the list's current index alone may
    // move when rows come and go.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_list->selectionModel()->selectedRows();
        // An empty result means a row lost its selection, not that the user chose nothing, so
        // m_selection stays as it is.
        if (m_updatingList || rows.isEmpty()) {
            return;
        }
        setSelection(m_items[m_model->itemAt(rows.front().row())].id);
    });
    // Folded once here so that a keystroke folds just the query. Entry i belongs to m_items[i],
    // and refilter() indexes both with the same number.
    for (const auto& item : m_items) {
        m_foldedSearch.push_back(SearchMatching::fold(item.searchText.toStdString()));
    }
    refilter();
    showSelectionDetail();
}

ListDetailScreen::~ListDetailScreen() = default;

void ListDetailScreen::setItems(QList<ListDetailItem> items) {
    // Compared before the move below overwrites the old items. Changing {a, b} to {b, a} counts as
    // a change and runs the repair as well.
    const bool idsChanged = idsOf(items) != idsOf(m_items);
    m_items = std::move(items);
    m_foldedSearch.clear();
    for (const auto& item : m_items) {
        m_foldedSearch.push_back(SearchMatching::fold(item.searchText.toStdString()));
    }
    refilter();
    if (idsChanged) {
        // With unchanged ids this step is skipped, so a selection whose id was never among the
        // items survives such an update.
        const auto repaired = repairedSelection(m_selection, idsOf(m_items));
        if (repaired != m_selection) {
            m_selection = repaired;
            dropPath();
            showSelectionDetail();
            emit selectionChanged(m_selection);
            return;
        }
    }
    // Rebuilt even when the selection is unchanged, because the selected item may carry new
    // content under the same id. Pushed pages stay.
    showSelectionDetail();
}

// Accepts an id that no item has; the detail then shows the placeholder and no row is selected.
// Setting the current selection again does nothing, so pushed pages stay and no signal is sent.
// The signal comes last, when list and detail already show the new state.
void ListDetailScreen::setSelection(const std::optional<QString>& id) {
    if (id == m_selection) {
        return;
    }
    m_selection = id;
    dropPath();
    showSelectionDetail();
    selectListedRow();
    emit selectionChanged(m_selection);
}

QString ListDetailScreen::query() const {
    return m_search->text();
}

QStringList ListDetailScreen::listedIds() const {
    QStringList ids;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        ids.append(m_items[m_model->itemAt(row)].id);
    }
    return ids;
}

// Each call builds a new page, even for an id already on the stack. The page has to be made
// current explicitly, since adding it to a non-empty stack does not show it.
void ListDetailScreen::push(const QString& id) {
    if (m_presentation != ListDetailPresentation::standalone) {
        return;
    }
    QWidget* page = detailFor(id);
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
}

// The root page does not count: a stack of three pages has a depth of 2.
int ListDetailScreen::pathDepth() const {
    return std::max(0, m_stack->count() - 1);
}

QWidget* ListDetailScreen::currentDetail() const {
    return m_stack->currentWidget();
}

void ListDetailScreen::refilter() {
    const std::string foldedQuery = SearchMatching::fold(SearchMatching::trimmed(m_search->text().toStdString()));
    std::vector<int> rows;
    for (int i = 0; i < m_items.size(); ++i) {
        if (SearchMatching::foldedContains(m_foldedSearch[static_cast<std::size_t>(i)], foldedQuery)) {
            rows.push_back(i);
        }
    }
    // Read before the rows are moved into the model, as the vector's contents cannot be relied on
    // afterwards.
    const bool empty = rows.empty();
    m_updatingList = true;
    m_model->setRows(&m_items, std::move(rows));
    m_updatingList = false;
    // The reset dropped the view's selection; this restores it if the chosen item is still listed.
    // It raises and lowers m_updatingList itself, so the flag is lowered before the call.
    selectListedRow();
    // The placeholder is made from the current query, so it is replaced even when one empty result
    // follows another.
    if (m_emptyState != nullptr) {
        m_listPane->removeWidget(m_emptyState);
        m_emptyState->deleteLater();
        m_emptyState = nullptr;
    }
    if (empty) {
        m_emptyState = noItemsState(m_search->text(), QString::fromLatin1("tray"_symbol));
        m_listPane->addWidget(m_emptyState);
        m_listPane->setCurrentWidget(m_emptyState);
    } else {
        m_listPane->setCurrentWidget(m_list);
    }
}

// Mirrors m_selection in the list without reporting it as a choice. If the item is hidden or
// nothing is selected, clear() drops the current index along with the selection.
void ListDetailScreen::selectListedRow() {
    m_updatingList = true;
    const int row = m_selection ? m_model->rowOf(*m_selection) : -1;
    if (row >= 0) {
        m_list->selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
    } else {
        m_list->selectionModel()->clear();
    }
    m_updatingList = false;
}

// Returns a new widget without keeping it; the caller must put it in the stack, which takes
// ownership. The first item with the id is enough to call m_detail, and an unknown id never
// reaches it.
QWidget* ListDetailScreen::detailFor(const QString& id) const {
    for (const auto& item : m_items) {
        if (item.id == id) {
            return m_detail(id);
        }
    }
    return selectItemPlaceholder();
}

QWidget* ListDetailScreen::selectItemPlaceholder() const {
    return new EmptyStateView(tr("Select an item"), QString::fromLatin1("doc.text.magnifyingglass"_symbol), QString());
}

void ListDetailScreen::showSelectionDetail() {
    // The root of the stack is rebuilt; pushed pages stay unless the path was dropped.
    QWidget* root = m_selection ? detailFor(*m_selection) : selectItemPlaceholder();
    // Deletion waits for the event loop, so a page whose own signal led here is not destroyed
    // while its code is still running.
    if (QWidget* old = m_stack->widget(0)) {
        m_stack->removeWidget(old);
        old->deleteLater();
    }
    m_stack->insertWidget(0, root);
    // With one pushed page the count is 2, so the new root slips in underneath and the pushed page
    // stays in front.
    if (m_stack->count() == 1) {
        m_stack->setCurrentWidget(root);
    }
}

// Removes pages from the top down and leaves the root at index 0. removeWidget() is what lowers
// the count and ends the loop; deleteLater() alone would not do so in time.
void ListDetailScreen::dropPath() {
    while (m_stack->count() > 1) {
        QWidget* page = m_stack->widget(m_stack->count() - 1);
        m_stack->removeWidget(page);
        page->deleteLater();
    }
}

} // namespace PeloxPatternKit

#include "moc_ListDetailScreen.cpp"
