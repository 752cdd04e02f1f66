// A generic table over any list of rows with an id: a caller describes its
// columns once (title, fixed width, alignment and a cell builder each) and
// the table draws a header band of titles, a divider, then a scrolling list
// with one clickable row per item; optional vertical dividers stand between
// columns. Clicking a row hands it to the selection (every click, also on
// the selected row; nothing clears it); the table draws no selection
// highlight. A right click opens the row's context menu when the table has a
// menu builder. Rows look hovered while the pointer is over them.
//
// Header: titles in the theme's footnote font, bold, the label colour, one
// line cut at the end; dividers 20 points high with 8 on each side; padding
// horizontalPadding at the sides and 12 above and below; the control
// background with a 0.5-point separator line along the bottom.
// Row: exactly rowHeight high (verticalPadding included), horizontalPadding
// at the sides, dividers rowHeight × 0.6 high with 8 on each side; columns
// keep their widths and the rest of the width stays empty. Each column has
// a new id when it is made, so columns made anew are new columns.
//
// The cell views meant for the builders are in TableCells.h.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QMenu>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <concepts>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace PeloxComponents {

// A row type: anything with an `id` member that can be compared.
template <typename Row>
concept TableRowDisplayable = requires(const Row& row) {
    { row.id == row.id } -> std::convertible_to<bool>;
};

// What the views need of a column, without its row type.
struct TableColumnLayout {
    QUuid id;
    QString title;
    double width = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
};

struct TableMetrics {
    double rowHeight = 44;
    double horizontalPadding = 16;
    double verticalPadding = 8;
    bool showDividers = false;
};

template <TableRowDisplayable Row>
struct TableColumnDefinition {
    using Accessor = std::function<QWidget*(const Row& row, QWidget* parent)>;

    TableColumnDefinition(QString key, QString title, double width, Qt::Alignment alignment, Accessor accessor)
        : id(QUuid::createUuid()),
          key(std::move(key)),
          title(std::move(title)),
          width(width),
          alignment(alignment),
          accessor(std::move(accessor)) {}

    QUuid id;
    // The caller's name for the column; the table does not read it.
    QString key;
    QString title;
    double width;
    Qt::Alignment alignment;
    Accessor accessor;

    TableColumnLayout layout() const { return {id, title, width, alignment}; }
};

template <TableRowDisplayable Row>
struct TableConfiguration {
    QList<TableColumnDefinition<Row>> columns;
    double rowHeight;
    double horizontalPadding;
    double verticalPadding;
    bool showDividers;

    QList<TableColumnLayout> columnLayouts() const {
        QList<TableColumnLayout> layouts;
        for (const auto& column : columns) layouts.append(column.layout());
        return layouts;
    }
    TableMetrics metrics() const { return {rowHeight, horizontalPadding, verticalPadding, showDividers}; }
};

// Where the header's or a row's parts go in a band of `bandHeight`.
struct TableBandGeometry {
    QList<QRectF> cells;
    QList<QRectF> dividers;
};
inline constexpr double tableHeaderVerticalPadding = 12;
inline constexpr double tableHeaderDividerHeight = 20;
inline constexpr double tableDividerSpacing = 8;
TableBandGeometry tableHeaderGeometry(const QList<TableColumnLayout>& columns, const TableMetrics& metrics,
                                      double bandHeight);
TableBandGeometry tableRowGeometry(const QList<TableColumnLayout>& columns, const TableMetrics& metrics);
// The header's height for a title font of `lineHeight`.
double tableHeaderHeight(double lineHeight);
// A cell's `content` size placed in `cell` with the column's alignment.
QRectF tableCellPlacement(const QRectF& cell, const QSizeF& content, Qt::Alignment alignment);

class GenericTableHeaderView final : public Themed<QWidget> {
    Q_OBJECT

public:
    GenericTableHeaderView(QList<TableColumnLayout> columns, TableMetrics metrics, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<TableColumnLayout> m_columns;
    TableMetrics m_metrics;
};

class GenericTableRowView final : public Themed<QWidget> {
    Q_OBJECT

public:
    // Takes the cells (one per column, null for none) into the row.
    GenericTableRowView(QList<TableColumnLayout> columns, TableMetrics metrics, QList<QWidget*> cells,
                        QWidget* parent = nullptr);

    bool isHovered() const { return m_hovered; }
    const QList<QWidget*>& cells() const { return m_cells; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

signals:
    void clicked();
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void placeCells();

    QList<TableColumnLayout> m_columns;
    TableMetrics m_metrics;
    QList<QWidget*> m_cells;
    bool m_hovered = false;
};

// The table without its row type: the header, the divider and the rows.
class GenericTableCore : public Themed<QWidget> {
    Q_OBJECT

public:
    GenericTableCore(QList<TableColumnLayout> columns, TableMetrics metrics, QWidget* parent = nullptr);

    GenericTableHeaderView* header() const { return m_header; }
    QList<GenericTableRowView*> rows() const { return m_rows; }

signals:
    void rowClicked(qsizetype index);
    void rowContextMenuRequested(qsizetype index, const QPoint& globalPosition);

protected:
    void addRow(QList<QWidget*> cells);

private:
    QList<TableColumnLayout> m_columns;
    TableMetrics m_metrics;
    GenericTableHeaderView* m_header;
    QWidget* m_rowHost;
    QVBoxLayout* m_rowLayout;
    QList<GenericTableRowView*> m_rows;
};

template <TableRowDisplayable Row>
class GenericTableView final : public GenericTableCore {
public:
    using Select = std::function<void(const Row&)>;
    using ContextMenu = std::function<void(QMenu& menu, const Row& row)>;

    GenericTableView(QList<Row> items, TableConfiguration<Row> configuration, Select selection,
                     ContextMenu contextMenu = {}, QWidget* parent = nullptr)
        : GenericTableCore(configuration.columnLayouts(), configuration.metrics(), parent),
          m_items(std::move(items)),
          m_configuration(std::move(configuration)),
          m_selection(std::move(selection)),
          m_contextMenu(std::move(contextMenu)) {
        for (const Row& item : m_items) {
            QList<QWidget*> cells;
            for (const auto& column : m_configuration.columns) {
                cells.append(column.accessor ? column.accessor(item, nullptr) : nullptr);
            }
            addRow(std::move(cells));
        }
        QObject::connect(this, &GenericTableCore::rowClicked, this, [this](qsizetype index) {
            if (m_selection) m_selection(m_items[index]);
        });
        QObject::connect(this, &GenericTableCore::rowContextMenuRequested, this,
                         [this](qsizetype index, const QPoint& position) {
                             if (!m_contextMenu) return;
                             QMenu menu(this);
                             m_contextMenu(menu, m_items[index]);
                             if (!menu.isEmpty()) menu.exec(position);
                         });
    }

    const QList<Row>& items() const { return m_items; }
    const TableConfiguration<Row>& configuration() const { return m_configuration; }
    bool hasContextMenu() const { return static_cast<bool>(m_contextMenu); }
    // The row's menu as the table would open it (empty without a builder).
    void fillContextMenu(QMenu& menu, qsizetype index) const {
        if (m_contextMenu) m_contextMenu(menu, m_items[index]);
    }

private:
    QList<Row> m_items;
    TableConfiguration<Row> m_configuration;
    Select m_selection;
    ContextMenu m_contextMenu;
};

} // namespace PeloxComponents
