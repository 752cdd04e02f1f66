/*
 * Draws a themed list and a themed table on top of Qt's item views. Each widget holds a view and a
 * private model; subclasses hand in whole collections through setRows or setCells, which replace
 * the model's contents in one reset. Colours, fonts and metrics are flattened from the resolved
 * theme into a look, which apply() pushes into the view at construction and again on
 * themeDidChange(). The list paints its own rows, through a delegate that reads the look and the
 * row data directly, while the table leaves cell drawing to Qt and steers it by palette, fonts and
 * header settings.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using ListStyle = ThemedListTheme::Style;
using ListDensity = ThemedListTheme::Density;
using TableStyle = ThemedTableTheme::Style;

// The trailing values fill the struct by position: separators on, alternating rows off, background
// on. Reordering ThemedListTheme's bool fields would change the presets without a compile error.
ThemedListTheme listPreset(ListStyle style, ListDensity density) { return {style, density, true, false, true}; }
ThemedTableTheme tablePreset(TableStyle style, bool headers, bool alternating) { return {style, headers, alternating}; }

} // namespace

ThemedListTheme ThemedListTheme::default_() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::automatic, ListDensity::comfortable); });
}
ThemedListTheme ThemedListTheme::plain() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::plain, ListDensity::comfortable); });
}
ThemedListTheme ThemedListTheme::inset() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::inset, ListDensity::comfortable); });
}
ThemedListTheme ThemedListTheme::grouped() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::grouped, ListDensity::comfortable); });
}
ThemedListTheme ThemedListTheme::sidebar() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::sidebar, ListDensity::comfortable); });
}
// The density presets keep the automatic style; only the minimum row height changes, from 44 to 32
// here and to 56 for spacious.
ThemedListTheme ThemedListTheme::compact() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::automatic, ListDensity::compact); });
}
ThemedListTheme ThemedListTheme::spacious() {
    return preset<ThemedListTheme>([] { return listPreset(ListStyle::automatic, ListDensity::spacious); });
}

ThemedTableTheme ThemedTableTheme::default_() {
    return preset<ThemedTableTheme>([] { return tablePreset(TableStyle::automatic, true, true); });
}
ThemedTableTheme ThemedTableTheme::bordered() {
    return preset<ThemedTableTheme>([] { return tablePreset(TableStyle::bordered, true, true); });
}
ThemedTableTheme ThemedTableTheme::plain() {
    return preset<ThemedTableTheme>([] { return tablePreset(TableStyle::plain, true, true); });
}
ThemedTableTheme ThemedTableTheme::noHeaders() {
    return preset<ThemedTableTheme>([] { return tablePreset(TableStyle::automatic, false, true); });
}
ThemedTableTheme ThemedTableTheme::noAlternatingRows() {
    return preset<ThemedTableTheme>([] { return tablePreset(TableStyle::automatic, true, false); });
}

double themedListMinimumRowHeight(ThemedListTheme::Density density) {
    switch (density) {
    case ListDensity::compact:
        return 32;
    case ListDensity::comfortable:
        return 44;
    case ListDensity::spacious:
        return 56;
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer; it gets the
    // comfortable height.
    return 44;
}

ThemedListLook themedListLook(const ThemedListTheme& listTheme, const ResolvedTheme& theme) {
    ThemedListLook look;
    switch (listTheme.style) {
    case ListStyle::automatic:
        look.shape = ThemedListLook::Shape::automatic;
        look.scrollBackground = theme.color(ColorRole::primaryBackground);
        break;
    // Plain and automatic differ only in the shape tag: the background is the same, and the
    // delegate tests just for inset and sidebar, so their rows come out alike.
    case ListStyle::plain:
        look.shape = ThemedListLook::Shape::plain;
        look.scrollBackground = theme.color(ColorRole::primaryBackground);
        break;
    case ListStyle::inset:
    case ListStyle::insetGrouped:
    case ListStyle::grouped:
        look.shape = ThemedListLook::Shape::inset;
        look.scrollBackground = theme.color(ColorRole::groupedBackground);
        break;
    case ListStyle::sidebar:
        look.shape = ThemedListLook::Shape::sidebar;
        look.scrollBackground = theme.color(ColorRole::secondaryBackground);
        break;
    }
    look.minimumRowHeight = themedListMinimumRowHeight(listTheme.density);
    // Hidden separators keep their line's space, drawn clear.
    look.separator = listTheme.showSeparators ? theme.color(ColorRole::separator) : QColor(Qt::transparent);
    look.showsScrollBackground = listTheme.showBackground;
    // Fills the space behind the list when its own background is off, so it does not vary with the
    // style as scrollBackground does.
    look.background = theme.color(ColorRole::primaryBackground);
    look.text = theme.color(ColorRole::primaryText);
    look.secondaryText = theme.color(ColorRole::secondaryText);
    look.symbol = theme.color(ColorRole::brandPrimary);
    look.titleFont = theme.font(FontRole::body);
    look.subtitleFont = theme.font(FontRole::footnote);
    look.cornerRadius = theme.corners().medium();
    look.spacing = theme.layout().spacingSmall();
    return look;
}

// Selection is not considered here: ListRowDelegate::paint replaces the result for a selected row.
QColor themedListRowBackground(const ThemedListTheme& listTheme, const ResolvedTheme& theme, int row) {
    return listTheme.alternatingRows && row % 2 == 1 ? theme.color(ColorRole::secondaryBackground)
                                                     : theme.color(ColorRole::primaryBackground);
}

ThemedTableLook themedTableLook(const ThemedTableTheme& tableTheme, const ResolvedTheme& theme) {
    ThemedTableLook look;
    look.showsHeaders = tableTheme.showHeaders;
    // Grid and frame go together: only bordered turns them on, so automatic and plain produce the
    // same look.
    look.showsGrid = tableTheme.style == TableStyle::bordered;
    look.showsFrame = tableTheme.style == TableStyle::bordered;
    look.alternates = tableTheme.alternatingRows;
    look.text = theme.color(ColorRole::primaryText);
    look.background = theme.color(ColorRole::primaryBackground);
    look.alternateBackground = theme.color(ColorRole::secondaryBackground);
    look.gridColor = theme.color(ColorRole::separator);
    look.font = theme.font(FontRole::body);
    look.headerFont = theme.font(FontRole::subheadline);
    return look;
}

namespace {

constexpr int listRowSideInset = 12;
// Used twice: the delegate narrows each inset row by it on both sides, and ThemedListView::apply()
// makes it the viewport's top margin.
constexpr int listGroupInset = 16;
constexpr int listSymbolSide = 18;
// sizeHint adds this above and below the text; paint never subtracts it but centres the text, so
// the padding appears as the height left over.
constexpr int listTextPadding = 6;

// The list's item view, with its viewport margins open to the list.
class ListItemView final : public QListView {
public:
    using QListView::QListView;
    using QListView::setViewportMargins;
};

// Keeps rows and ids as two parallel vectors: entry i of each belongs to the same element.
class ListRowsModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Both vectors must have the same length, as data() checks an index against m_rows and then
    // uses it on m_ids unchecked. The swap sits inside a model reset, so the view drops its
    // selection and old indexes.
    void setRows(std::vector<ThemedListRow> rows, std::vector<QVariant> ids) {
        beginResetModel();
        m_rows = std::move(rows);
        m_ids = std::move(ids);
        endResetModel();
    }
    // Unchecked: index must lie between 0 and rowCount() - 1.
    const ThemedListRow& row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }

    // A valid parent asks for a row's children; a flat list has to answer 0.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        // Painting bypasses these roles, since the delegate calls row(); the title is served here
        // for Qt's keyboard search and for accessibility.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            return row(index.row()).title;
        }
        if (role == Qt::UserRole) {
            return m_ids[static_cast<std::size_t>(index.row())];
        }
        return {};
    }

private:
    std::vector<ThemedListRow> m_rows;
    std::vector<QVariant> m_ids;
};

// Draws from the list's look and the model's ThemedListRow instead of item roles. Both pointers
// are borrowed: the delegate is a child of the item view, itself a child of the list, so it does
// not outlive its use there.
class ListRowDelegate final : public QStyledItemDelegate {
public:
    ListRowDelegate(const ThemedListView* list, const ListRowsModel* rows, QObject* parent)
        : QStyledItemDelegate(parent), m_list(list), m_rows(rows) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const ThemedListLook& look = m_list->look();
        const ThemedListRow& row = m_rows->row(index.row());
        int content = QFontMetrics(look.titleFont).height();
        if (row.subtitle) {
            content += QFontMetrics(look.subtitleFont).height();
        }
        const int height = std::max(static_cast<int>(std::lround(look.minimumRowHeight)), content + 2 * listTextPadding);
        // One pixel for the separator line, drawn or clear.
        return {200, height + 1};
    }

    // Paints back to front: fill, symbol, text, separator. The save and restore keep the pen, font
    // and clip set for one row from reaching the next, which the view draws with the same painter.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ThemedListLook& look = m_list->look();
        const ThemedListRow& row = m_rows->row(index.row());
        const int last = m_rows->rowCount() - 1;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QRectF frame = QRectF(option.rect);
        if (look.shape == ThemedListLook::Shape::inset) {
            // Narrowing the frame indents fill, text and separator together and leaves the scroll
            // background visible at the sides.
            frame.adjust(listGroupInset, 0, -listGroupInset, 0);
        }
        QColor fill = themedListRowBackground(m_list->listTheme(), m_list->theme(), index.row());
        // The selection tint replaces the row's colour rather than lying over it, so alternation
        // does not show through.
        if (option.state & QStyle::State_Selected) {
            fill = wrapperOpacity(look.symbol, 0.18);
        }
        const bool roundsTop = look.shape == ThemedListLook::Shape::inset && index.row() == 0;
        const bool roundsBottom = look.shape == ThemedListLook::Shape::inset && index.row() == last;
        if (roundsTop || roundsBottom) {
            // The group's first and last rows round its outer corners.
            const double radius = look.cornerRadius;
            QPainterPath shape;
            // The path runs one radius past an edge that must stay square, and the clip cuts off
            // the overshoot with its curved corners. With radius 10, a first row from 0 to 45 gets
            // a path from 0 to 55, whose lower curves begin at 45, outside the frame. A lone row
            // is both first and last, so nothing is extended and all four corners are round.
            shape.addRoundedRect(frame.adjusted(0, roundsTop ? 0 : -radius, 0, roundsBottom ? 0 : radius), radius, radius);
            painter->setClipRect(frame);
            painter->fillPath(shape, fill);
            painter->setClipping(false);
        } else if (look.shape == ThemedListLook::Shape::sidebar && (option.state & QStyle::State_Selected)) {
            QPainterPath shape;
            shape.addRoundedRect(frame.adjusted(4, 1, -4, -1), look.cornerRadius / 2, look.cornerRadius / 2);
            painter->fillPath(shape, fill);
        } else {
            painter->fillRect(frame, fill);
        }
        // Becomes the text's left edge: 12 from the frame without a symbol, or 12 + 18 + spacing
        // with one, which is 38 when the spacing is 8.
        double x = frame.left() + listRowSideInset;
        if (row.symbol) {
            const QPixmap symbol = Symbols::pixmap(*row.symbol, listSymbolSide, look.symbol, painter->device()->devicePixelRatioF());
            painter->drawPixmap(QPointF(x, frame.center().y() - listSymbolSide / 2.0), symbol);
            x += listSymbolSide + look.spacing;
        }
        // The height leaves out the bottom pixel that sizeHint reserves for the separator, so text
        // is centred in the row proper.
        const QRectF text(x, frame.top(), frame.right() - x - listRowSideInset, frame.height() - 1);
        const QFontMetrics titleMetrics(look.titleFont);
        painter->setFont(look.titleFont);
        painter->setPen(look.text);
        if (row.subtitle) {
            const QFontMetrics subtitleMetrics(look.subtitleFont);
            // Title and subtitle are centred as one block. In the 49 pixel row of the sizeHint
            // example the text area is 48 high and the block 36, so the title starts at 6 and the
            // subtitle at 26.
            const double block = titleMetrics.height() + subtitleMetrics.height();
            const double top = text.center().y() - block / 2;
            painter->drawText(QRectF(text.left(), top, text.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                              titleMetrics.elidedText(row.title, Qt::ElideRight, static_cast<int>(text.width())));
            painter->setFont(look.subtitleFont);
            painter->setPen(look.secondaryText);
            painter->drawText(QRectF(text.left(), top + titleMetrics.height(), text.width(), subtitleMetrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              subtitleMetrics.elidedText(*row.subtitle, Qt::ElideRight, static_cast<int>(text.width())));
        } else {
            // drawText does not elide by itself; without this a long title would be cut off with
            // no ellipsis.
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                              titleMetrics.elidedText(row.title, Qt::ElideRight, static_cast<int>(text.width())));
        }
        if (index.row() != last && look.shape != ThemedListLook::Shape::sidebar) {
            painter->setPen(QPen(look.separator, 1));
            // Half a pixel above the bottom edge is the centre of the row's last pixel: a 45 pixel
            // row starting at 0 gets y = 44.5, so antialiasing does not smear the line over two
            // pixels.
            const double y = frame.bottom() - 0.5;
            painter->drawLine(QPointF(text.left(), y), QPointF(frame.right(), y));
        }
        painter->restore();
    }

private:
    const ThemedListView* m_list;
    const ListRowsModel* m_rows;
};

} // namespace

// The list starts empty; ThemedList fills it through setRows once this constructor has run.
// apply() comes last because it lays out the view, which needs the model and delegate in place.
ThemedListView::ThemedListView(ThemedListTheme listTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_listTheme(listTheme), m_view(new ListItemView(this)) {
    setObjectName(QStringLiteral("themedList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("themedList.rows"));
    m_view->setFrameShape(QFrame::NoFrame);
    // Rows with a subtitle can be taller than rows without, so the view must ask for each size
    // instead of reusing the first.
    m_view->setUniformItemSizes(false);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Neither setModel nor setItemDelegate takes ownership, so the view is made parent of both
    // objects.
    auto* rows = new ListRowsModel(m_view);
    m_view->setModel(rows);
    m_view->setItemDelegate(new ListRowDelegate(this, rows, m_view));
    apply();
}

// The theme's serial is a sufficient key because m_listTheme is fixed at construction. The
// reference points at the cached member, whose contents are overwritten when a later call finds
// another serial.
const ThemedListLook& ThemedListView::look() const {
    const ResolvedTheme& current = theme();
    if (m_lookSerial != current.serial()) {
        m_look = themedListLook(m_listTheme, current);
        m_lookSerial = current.serial();
    }
    return m_look;
}

int ThemedListView::rowCount() const { return m_view->model()->rowCount(); }

// The cast relies on the model installed by the constructor, so the view handed out by itemView()
// must keep that model.
void ThemedListView::setRows(std::vector<ThemedListRow> rows, std::vector<QVariant> ids) {
    static_cast<ListRowsModel*>(m_view->model())->setRows(std::move(rows), std::move(ids));
}

// No cache needs clearing first: look(), called by apply(), compares serials itself.
void ThemedListView::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void ThemedListView::apply() {
    const ThemedListLook& shown = look();
    QPalette palette = m_view->palette();
    // With the background off, both this colour and the viewport's automatic fill have to go, or
    // they would cover what paintEvent() draws behind.
    palette.setColor(QPalette::Base, shown.showsScrollBackground ? shown.scrollBackground : QColor(Qt::transparent));
    palette.setColor(QPalette::Text, shown.text);
    m_view->setPalette(palette);
    m_view->viewport()->setAutoFillBackground(shown.showsScrollBackground);
    m_view->setSpacing(0);
    m_view->setContentsMargins(0, 0, 0, 0);
    // Only the top gap is a margin; the side insets come from the delegate. m_view always points
    // at the ListItemView made in the constructor, which the cast depends on.
    static_cast<ListItemView*>(m_view)->setViewportMargins(0, shown.shape == ThemedListLook::Shape::inset ? listGroupInset : 0, 0, 0);
    // New fonts can change row heights, and the view keeps its laid-out sizes until told to lay
    // out again.
    m_view->doItemsLayout();
    m_view->viewport()->update();
}

void ThemedListView::paintEvent(QPaintEvent*) {
    // The theme's primary background stands behind the list whatever the
    // list's own background does (hidden under it while it shows).
    const ThemedListLook& shown = look();
    if (!shown.showsScrollBackground) {
        QPainter painter(this);
        painter.fillRect(rect(), shown.background);
    }
}

namespace {

// The headers alone decide the number of columns; ids run parallel to rows, one for each row.
class TableCellsModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // As in ListRowsModel, rows and ids must have equal length, since data() checks the row
    // against m_rows only.
    void setCells(QStringList headers, std::vector<QStringList> rows, std::vector<QVariant> ids) {
        beginResetModel();
        m_headers = std::move(headers);
        m_rows = std::move(rows);
        m_ids = std::move(ids);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(m_headers.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            // value() gives an empty string past the end, so a row with fewer cells than there are
            // headers shows blanks.
            return m_rows[static_cast<std::size_t>(index.row())].value(index.column());
        }
        if (role == Qt::UserRole) {
            return m_ids[static_cast<std::size_t>(index.row())];
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            return m_headers.value(section);
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_headers;
    std::vector<QStringList> m_rows;
    std::vector<QVariant> m_ids;
};

} // namespace

ThemedTableView::ThemedTableView(ThemedTableTheme tableTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_tableTheme(tableTheme), m_view(new QTableView(this)) {
    setObjectName(QStringLiteral("themedTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("themedTable.cells"));
    m_view->setModel(new TableCellsModel(m_view));
    // Hidden, yet still in charge of the row heights, which apply() sets through it.
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes whatever width is left, so fitColumns() does not size it.
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    apply();
}

// Refits the columns for the new contents, so widths the user dragged last until the next setCells
// or theme change.
void ThemedTableView::setCells(QStringList headers, std::vector<QStringList> rows, std::vector<QVariant> ids) {
    static_cast<TableCellsModel*>(m_view->model())->setCells(std::move(headers), std::move(rows), std::move(ids));
    fitColumns();
}

void ThemedTableView::fitColumns() {
    // Columns start at their widest cell in the current font, with room to
    // breathe; the user can still drag them.
    m_view->resizeColumnsToContents();
    QHeaderView* header = m_view->horizontalHeader();
    // The bound leaves out the stretched last column and gives no passes for zero or one column.
    // Columns measured at 80, 120 and 60 end up at 96 and 136, with the third filling the rest.
    for (int column = 0; column + 1 < header->count(); ++column) {
        header->resizeSection(column, header->sectionSize(column) + 16);
    }
}

void ThemedTableView::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void ThemedTableView::apply() {
    const ThemedTableLook shown = look();
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, shown.background);
    palette.setColor(QPalette::AlternateBase, shown.alternateBackground);
    palette.setColor(QPalette::Text, shown.text);
    // The header is a child that inherits this palette and draws with the button and window roles,
    // so setting Base and Text alone would leave it in the old colours.
    palette.setColor(QPalette::WindowText, shown.text);
    palette.setColor(QPalette::ButtonText, shown.text);
    palette.setColor(QPalette::Window, shown.background);
    palette.setColor(QPalette::Button, shown.background);
    m_view->setPalette(palette);
    m_view->setFont(shown.font);
    m_view->horizontalHeader()->setFont(shown.headerFont);
    m_view->horizontalHeader()->setVisible(shown.showsHeaders);
    m_view->setAlternatingRowColors(shown.alternates);
    m_view->setShowGrid(shown.showsGrid);
    m_view->setGridStyle(Qt::SolidLine);
    m_view->setFrameShape(shown.showsFrame ? QFrame::Box : QFrame::NoFrame);
    // Rows are the font's height plus 12: a 20 pixel font gives 32 pixel rows.
    m_view->verticalHeader()->setDefaultSectionSize(QFontMetrics(shown.font).height() + 12);
    // Comes last because the measured column widths depend on the fonts set above.
    fitColumns();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedList.cpp"
