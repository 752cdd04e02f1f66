/*
 * Shows the view model's items in a tree view and keeps expansion, selection and collapsed
 * sections in step in both directions. User actions in the tree are written to the view model, and
 * the view model's signals bring the tree back in line. m_restoring separates the two directions:
 * while it is set, the tree's own signals are ignored, so a restored state isn't taken for user
 * input. Content is reloaded just when the content version or the search text differs from what
 * was last loaded, and expansion and selection are restored after each reload.
 */
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Outline/View/ContextMenuOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"

#include <QApplication>
#include <QStyle>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace PeloxComponents::Outline {

ThemedNativeOutlineViewModel* ThemedNativeOutlineView::viewModel() const { return m_viewModel; }

namespace {

// Rows of the density's height; a section row's count painted after its title.
class OutlineRowDelegate final : public QStyledItemDelegate {
public:
    // The detail colour comes as a callback and not as a value, so each paint uses the theme of
    // that moment.
    OutlineRowDelegate(ThemedNativeOutlineViewModel* viewModel, std::function<QColor()> detailColour, QObject* parent)
        : QStyledItemDelegate(parent), m_viewModel(viewModel), m_detailColour(std::move(detailColour)) {}

    // The width comes from the base class, while the height is the same for all rows. The view
    // relies on this, as it turns on uniform row heights. The value 32 serves once the view model
    // is gone.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(static_cast<int>(m_viewModel ? m_viewModel->rowHeight() : 32));
        return size;
    }

    // Chooses one of three ways to paint: a valid badge colour wins, then a non-empty detail text,
    // and otherwise the standard painting is enough.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant badge = index.data(OutlineItemModel::badgeRole);
        if (badge.isValid()) {
            paintBadge(painter, option, index, badge.value<QColor>());
            return;
        }
        const QString detail = index.data(OutlineItemModel::detailRole).toString();
        if (detail.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QFont detailFont = opt.font;
        detailFont.setWeight(QFont::Normal);
        // The detail is two points smaller than the row's font but not below 8: 13 becomes 11, and
        // 9 becomes 8. A font sized in pixels reports -1 points and so also ends at 8.
        detailFont.setPointSizeF(std::max(8.0, opt.font.pointSizeF() - 2));
        const int detailWidth = QFontMetrics(detailFont).horizontalAdvance(detail) + 12;
        // The standard row is painted first, with its background and selection, and the detail
        // goes on top of it.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setFont(detailFont);
        painter->setPen(m_detailColour());
        const QRect area = option.rect.adjusted(0, 0, -8, 0);
        // The text is aligned to the right edge, 8 in from the cell's own. In a cell covering 0 to
        // 199 the inner right edge is 191, so a detail 30 wide gets a width of 42 and a box
        // starting at 149.
        painter->drawText(QRect(area.right() - detailWidth, area.top(), detailWidth, area.height()),
                          Qt::AlignRight | Qt::AlignVCenter, detail);
        painter->restore();
    }

private:
    // A status: its text in its colour on a rounded badge of that colour at
    // 0.2, sized to the text and centred in the cell.
    void paintBadge(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    const QColor& colour) const {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With the text cleared, the style still draws the background and selection but no title,
        // which would otherwise show beneath the badge.
        opt.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QFontMetrics metrics(opt.font);
        // The badge is the text plus 12 across and 4 down. Text 40 wide in a font 16 high gives 52
        // by 20, and a cell centred at x 100 puts its left edge at 74.
        const QSize size(metrics.horizontalAdvance(text) + 12, metrics.height() + 4);
        const QRect badgeRect(QPoint(option.rect.center().x() - size.width() / 2,
                                     option.rect.center().y() - size.height() / 2),
                              size);
        // The painter is shared by the cells of the view, so its pen, brush, font and hints are
        // put back afterwards.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = colour;
        fill.setAlphaF(0.2f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(badgeRect, 4, 4);
        painter->setFont(opt.font);
        painter->setPen(colour);
        painter->drawText(badgeRect, Qt::AlignCenter, text);
        painter->restore();
    }

    QPointer<ThemedNativeOutlineViewModel> m_viewModel;
    std::function<QColor()> m_detailColour;
};

} // namespace

// Wires the tree, its item model and the view model together, then loads the content. The view
// model must not be null, since its theme is read directly below. It isn't owned, and the handlers
// test it because it may go away first.
ThemedNativeOutlineView::ThemedNativeOutlineView(ThemedNativeOutlineViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_tree(new ContextMenuOutlineView(this)),
      m_model(new OutlineItemModel(viewModel, this)) {
    setObjectName(QStringLiteral("outlineView"));
    m_tree->setObjectName(QStringLiteral("outlineTree"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);

    // The colour callbacks look up theme() on each call and so need no new setup when the theme
    // changes.
    m_model->tintColor = [this](OutlineTint tint) {
        const ResolvedTheme& current = theme();
        switch (tint) {
        case OutlineTint::label: return current.color(ColorRole::primaryText);
        case OutlineTint::secondaryLabel: return current.color(ColorRole::secondaryText);
        case OutlineTint::blue: return current.color(ColorRole::info);
        case OutlineTint::orange: return current.color(ColorRole::accentTerracotta);
        case OutlineTint::yellow: return current.color(ColorRole::warning);
        case OutlineTint::gray: return current.color(ColorRole::tertiaryText);
        case OutlineTint::green: return current.color(ColorRole::success);
        case OutlineTint::red: return current.color(ColorRole::error);
        case OutlineTint::purple: return current.color(ColorRole::brandSecondary);
        case OutlineTint::teal: return current.color(ColorRole::accentSlate);
        case OutlineTint::indigo: return current.color(ColorRole::brandPrimary);
        }
        return current.color(ColorRole::primaryText);
    };
    m_model->textColor = [this](bool secondary) {
        return theme().color(secondary ? ColorRole::secondaryText : ColorRole::primaryText);
    };
    m_tree->setModel(m_model);
    // setItemDelegate() doesn't take ownership, so the tree is passed as the delegate's parent.
    m_tree->setItemDelegate(new OutlineRowDelegate(
        viewModel, [this] { return theme().color(ColorRole::secondaryText); }, m_tree));

    // Header, indentation and selection mode are taken from the theme once, here; applyDensity()
    // later refreshes the alternating row colours alone.
    const ThemedNativeOutlineTheme& look = viewModel->outlineTheme();
    m_tree->setHeaderHidden(look.headerStyle == ThemedNativeOutlineTheme::HeaderStyle::hidden);
    m_tree->setIndentation(static_cast<int>(look.indentation));
    m_tree->setAlternatingRowColors(look.showsAlternatingRows);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setSelectionMode(look.selectionStyle == ThemedNativeOutlineTheme::SelectionStyle::multiple
                                 ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
    m_tree->setAllColumnsShowFocus(true);
    // A double click is reported through onDoubleClick and leaves the row's expansion as it is.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionsMovable(false);

    connect(viewModel, &ThemedNativeOutlineViewModel::contentChanged, this, [this] { reloadIfNeeded(); });
    connect(viewModel, &ThemedNativeOutlineViewModel::searchTextChanged, this, [this] { reloadIfNeeded(); });
    connect(viewModel, &ThemedNativeOutlineViewModel::expansionChanged, this, [this] { restoreExpansion(); });
    connect(viewModel, &ThemedNativeOutlineViewModel::selectionChanged, this, [this] { restoreSelection(); });
    connect(viewModel, &ThemedNativeOutlineViewModel::collapsedSectionsChanged, this,
            [this] { applyCollapsedSections(); });
    connect(viewModel, &ThemedNativeOutlineViewModel::changed, this, [this] { applyDensity(); });
    // This has to come after setModel(), which gives the tree a new selection model; a connection
    // made earlier would listen to the old one.
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionDidChange(); });
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (m_restoring || !m_viewModel) {
            return;
        }
        if (auto item = m_model->itemAt(index)) {
            if (item->isSectionRow()) {
                // The applied set is updated before the view model. If setCollapsedSectionIDs()
                // then leads to applyCollapsedSections(), that finds no difference for this
                // section and doesn't handle the same click twice.
                m_appliedCollapsedSections.erase(item->id());
                auto sections = m_viewModel->collapsedSectionIDs();
                sections.erase(item->id());
                m_viewModel->setCollapsedSectionIDs(std::move(sections));
            }
            m_viewModel->insertExpandedID(item->id());
            if (m_viewModel->actions().onExpand) {
                m_viewModel->actions().onExpand(*item);
            }
        }
    });
    // The mirror of the handler above: the section id enters both collapsed sets, and the row's id
    // leaves the expanded ones.
    connect(m_tree, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (m_restoring || !m_viewModel) {
            return;
        }
        if (auto item = m_model->itemAt(index)) {
            if (item->isSectionRow()) {
                m_appliedCollapsedSections.insert(item->id());
                auto sections = m_viewModel->collapsedSectionIDs();
                sections.insert(item->id());
                m_viewModel->setCollapsedSectionIDs(std::move(sections));
            }
            m_viewModel->removeExpandedID(item->id());
            if (m_viewModel->actions().onCollapse) {
                m_viewModel->actions().onCollapse(*item);
            }
        }
    });
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!m_viewModel) {
            return;
        }
        if (auto item = m_model->itemAt(index); item && m_viewModel->actions().onDoubleClick) {
            m_viewModel->actions().onDoubleClick(*item);
        }
    });
    // The bridge's handlers: the menu over empty space is asked for a
    // placeholder item with the id "empty"; Delete goes to onDelete.
    m_tree->contextMenuHandler = [this](const std::optional<AnyOutlineItem>& item) -> QMenu* {
        if (!m_viewModel || !m_viewModel->actions().contextMenuProvider) {
            return nullptr;
        }
        return m_viewModel->actions().contextMenuProvider(
            item.value_or(AnyOutlineItem::make<EmptyOutlineItem>(std::string("empty"))));
    };
    m_tree->deleteHandler = [this](const OutlineItems& items) {
        if (m_viewModel && m_viewModel->actions().onDelete) {
            m_viewModel->actions().onDelete(items);
        }
    };

    reload();
    // reload() sets the columns up just when their number changes, so this call makes sure the
    // configured widths are applied at least once.
    applyColumns();
    applyPalette();
}

// Sets each column's width and whether the user can drag it. Running it again overwrites widths
// the user has dragged, which is why reload() avoids it while the column count stays the same.
void ThemedNativeOutlineView::applyColumns() {
    if (!m_viewModel) {
        return;
    }
    const auto& columns = m_viewModel->model().columns;
    QHeaderView* header = m_tree->header();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const OutlineColumnConfiguration& column = columns[static_cast<std::size_t>(i)];
        header->setSectionResizeMode(i, column.isResizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        m_tree->setColumnWidth(i, static_cast<int>(column.width));
    }
    if (!columns.empty()) {
        // A header has one minimum size for all its sections, and the first column's value is used
        // for it.
        header->setMinimumSectionSize(static_cast<int>(columns.front().minWidth));
    }
}

void ThemedNativeOutlineView::applyDensity() {
    if (!m_viewModel) {
        return;
    }
    m_tree->setAlternatingRowColors(m_viewModel->outlineTheme().showsAlternatingRows);
}

// Two signals lead here, and one change may raise both. The first call loads and records the
// version and search text; the second then finds them equal and returns false.
bool ThemedNativeOutlineView::reloadIfNeeded() {
    if (!m_viewModel) {
        return false;
    }
    if (m_model->loadedVersion() == m_viewModel->model().contentVersion && m_loadedSearch == m_viewModel->searchText()) {
        return false;
    }
    reload();
    return true;
}

void ThemedNativeOutlineView::reload() {
    // The count is read before the model reloads, since afterwards the old number can no longer be
    // had.
    const int previousColumns = m_model->columnCount();
    m_model->reload();
    m_loadedSearch = m_viewModel ? m_viewModel->searchText() : std::string();
    ++m_reloads;
    if (m_model->columnCount() != previousColumns) {
        applyColumns();
    }
    restoreState();
}

void ThemedNativeOutlineView::restoreState() {
    restoreExpansion();
    restoreSelection();
}

// Makes the tree's expansion match the view model's id set, touching just the rows that differ.
// The flag stops the expanded and collapsed handlers from writing back, which would also change
// the set while it is being read here.
void ThemedNativeOutlineView::restoreExpansion() {
    if (!m_viewModel || m_restoring) {
        return;
    }
    m_restoring = true;
    const auto& expanded = m_viewModel->expandedItemIDs();
    for (const QModelIndex& index : m_model->allIndexes()) {
        const std::string id = index.data(OutlineItemModel::itemIdRole).toString().toStdString();
        const bool shouldExpand = expanded.count(id) != 0;
        if (m_tree->isExpanded(index) != shouldExpand) {
            m_tree->setExpanded(index, shouldExpand);
        }
    }
    m_restoring = false;
}

// Collects the selected items that have a row and applies them in one step, replacing the old
// selection. Items without a row, such as those a search hides, are skipped, and the view model's
// selection isn't altered.
void ThemedNativeOutlineView::restoreSelection() {
    if (!m_viewModel || m_restoring) {
        return;
    }
    m_restoring = true;
    QItemSelection selection;
    for (const AnyOutlineItem& item : m_viewModel->selection().items) {
        const QModelIndex index = m_model->indexOf(item.id());
        if (index.isValid()) {
            // The range runs to the last column so that the whole row is covered; the maximum
            // keeps the column at 0 if the model reports no columns.
            selection.select(index, index.siblingAtColumn(std::max(0, m_model->columnCount() - 1)));
        }
    }
    m_tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_restoring = false;
}

// Passes a user's selection on by size: none clears it, one goes through select(), and several are
// stored as a multiple selection with onSelectionChange called from here.
void ThemedNativeOutlineView::selectionDidChange() {
    if (m_restoring || !m_viewModel) {
        return;
    }
    QModelIndexList rows = m_tree->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        m_viewModel->clearSelection();
        return;
    }
    if (rows.size() == 1) {
        if (auto item = m_model->itemAt(rows.front())) {
            m_viewModel->select(*item);
        }
        return;
    }
    // Selected rows come in no dependable order, so they are sorted by their position on screen.
    // Clicking the third row and then the first still gives the first row's item first.
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return m_tree->visualRect(a).top() < m_tree->visualRect(b).top();
    });
    OutlineItems items;
    for (const QModelIndex& row : rows) {
        if (auto item = m_model->itemAt(row)) {
            items.push_back(*item);
        }
    }
    m_viewModel->setSelection(OutlineSelection::multiple(std::move(items)));
    if (m_viewModel->actions().onSelectionChange) {
        m_viewModel->actions().onSelectionChange(m_viewModel->selection());
    }
}

// Turns a change of the collapsed set into changes of the expanded set by comparing it with the
// set applied last. If "a" was collapsed and now "b" is, "a" is added to the expanded ids and "b"
// is removed. Sections that didn't change are left alone.
void ThemedNativeOutlineView::applyCollapsedSections() {
    if (!m_viewModel) {
        return;
    }
    // Taken as a copy, because the loop changes the view model while the set is still in use.
    const std::set<std::string> collapsed = m_viewModel->collapsedSectionIDs();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto item = m_model->itemAt(m_model->index(row, 0));
        if (!item || !item->isSectionRow()) {
            continue;
        }
        const bool nowCollapsed = collapsed.count(item->id()) != 0;
        const bool wasCollapsed = m_appliedCollapsedSections.count(item->id()) != 0;
        if (nowCollapsed && !wasCollapsed) {
            m_viewModel->removeExpandedID(item->id());
        } else if (!nowCollapsed && wasCollapsed) {
            m_viewModel->insertExpandedID(item->id());
        }
    }
    m_appliedCollapsedSections = collapsed;
}

// The selection's text colour is worked out against the highlight colour it is drawn on, so the
// two have to be changed together.
void ThemedNativeOutlineView::applyPalette() {
    const ResolvedTheme& current = theme();
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Highlight, current.color(ColorRole::brandPrimary));
    palette.setColor(QPalette::HighlightedText, Kit::readableInk(current.color(ColorRole::onBrandPrimary),
                                                                 current.color(ColorRole::brandPrimary)));
    m_tree->setPalette(palette);
}

void ThemedNativeOutlineView::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    applyPalette();
    // An item view draws its rows in the viewport, so that is the widget to repaint; the delegate
    // then fetches the new detail colour through its callback.
    m_tree->viewport()->update();
}

} // namespace PeloxComponents::Outline

#include "moc_ThemedNativeOutlineView.cpp"
