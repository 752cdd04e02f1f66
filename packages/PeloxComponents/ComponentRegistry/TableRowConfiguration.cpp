#include "PeloxComponents/ComponentRegistry/TableRowConfiguration.h"

#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents {

namespace {

QFont tableHeaderFont(const ResolvedTheme& theme) {
    QFont font = theme.font(FontRole::footnote);
    font.setWeight(QFont::Bold);
    return font;
}

TableBandGeometry tableBand(const QList<TableColumnLayout>& columns, const TableMetrics& metrics, double top,
                            double height, double dividerHeight) {
    TableBandGeometry geometry;
    double x = metrics.horizontalPadding;
    for (qsizetype index = 0; index < columns.size(); ++index) {
        geometry.cells.append(QRectF(x, top, columns[index].width, height));
        x += columns[index].width;
        if (metrics.showDividers && index < columns.size() - 1) {
            x += tableDividerSpacing;
            geometry.dividers.append(QRectF(x, top + (height - dividerHeight) / 2, 1, dividerHeight));
            x += 1 + tableDividerSpacing;
        }
    }
    return geometry;
}

// The line between the header and the rows, in the separator colour.
class TableHorizontalDivider final : public Themed<QWidget> {
public:
    explicit TableHorizontalDivider(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("genericTableDivider"));
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), AppleDesignSystem::Materials::separator().resolved(theme().colorScheme()));
    }
};

double tableBandsWidth(const TableBandGeometry& geometry, const TableMetrics& metrics) {
    double right = metrics.horizontalPadding;
    for (const QRectF& cell : geometry.cells) right = std::max(right, cell.right());
    return right + metrics.horizontalPadding;
}

} // namespace

double tableHeaderHeight(double lineHeight) {
    return std::max(lineHeight, tableHeaderDividerHeight) + 2 * tableHeaderVerticalPadding;
}

TableBandGeometry tableHeaderGeometry(const QList<TableColumnLayout>& columns, const TableMetrics& metrics,
                                      double bandHeight) {
    return tableBand(columns, metrics, tableHeaderVerticalPadding, bandHeight - 2 * tableHeaderVerticalPadding,
                     tableHeaderDividerHeight);
}

TableBandGeometry tableRowGeometry(const QList<TableColumnLayout>& columns, const TableMetrics& metrics) {
    const double inner = std::max(0.0, metrics.rowHeight - 2 * metrics.verticalPadding);
    TableBandGeometry geometry = tableBand(columns, metrics, metrics.verticalPadding, inner, metrics.rowHeight * 0.6);
    // Dividers are centred on the whole row, not on its padded inside.
    for (QRectF& divider : geometry.dividers) divider.moveTop((metrics.rowHeight - divider.height()) / 2);
    return geometry;
}

QRectF tableCellPlacement(const QRectF& cell, const QSizeF& content, Qt::Alignment alignment) {
    const double width = std::min(content.width(), cell.width());
    const double height = std::min(content.height(), cell.height());
    double x = cell.left() + (cell.width() - width) / 2;
    if (alignment & Qt::AlignLeft) x = cell.left();
    if (alignment & Qt::AlignRight) x = cell.right() - width;
    double y = cell.top() + (cell.height() - height) / 2;
    if (alignment & Qt::AlignTop) y = cell.top();
    if (alignment & Qt::AlignBottom) y = cell.bottom() - height;
    return QRectF(x, y, width, height);
}

GenericTableHeaderView::GenericTableHeaderView(QList<TableColumnLayout> columns, TableMetrics metrics, QWidget* parent)
    : Themed<QWidget>(parent), m_columns(std::move(columns)), m_metrics(metrics) {
    setObjectName(QStringLiteral("genericTableHeader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize GenericTableHeaderView::sizeHint() const {
    const double height = tableHeaderHeight(QFontMetricsF(tableHeaderFont(theme())).height());
    const TableBandGeometry geometry = tableHeaderGeometry(m_columns, m_metrics, height);
    return {static_cast<int>(std::ceil(tableBandsWidth(geometry, m_metrics))), static_cast<int>(std::ceil(height))};
}

void GenericTableHeaderView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    const ColorScheme scheme = current.colorScheme();
    QPainter painter(this);
    painter.fillRect(rect(), AppleDesignSystem::Materials::controlBackground().resolved(scheme));
    const QFont font = tableHeaderFont(current);
    const QFontMetricsF metrics(font);
    const TableBandGeometry geometry = tableHeaderGeometry(m_columns, m_metrics, height());
    painter.setFont(font);
    painter.setPen(AppleDesignSystem::SystemColors::label().resolved(scheme));
    for (qsizetype index = 0; index < m_columns.size(); ++index) {
        const QRectF cell = geometry.cells[index];
        painter.drawText(cell, int(m_columns[index].alignment | Qt::TextSingleLine),
                         metrics.elidedText(m_columns[index].title, Qt::ElideRight, cell.width()));
    }
    const QColor separator = AppleDesignSystem::Materials::separator().resolved(scheme);
    for (const QRectF& divider : geometry.dividers) painter.fillRect(divider, separator);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), separator);
}

GenericTableRowView::GenericTableRowView(QList<TableColumnLayout> columns, TableMetrics metrics, QList<QWidget*> cells,
                                         QWidget* parent)
    : Themed<QWidget>(parent), m_columns(std::move(columns)), m_metrics(metrics), m_cells(std::move(cells)) {
    setObjectName(QStringLiteral("genericTableRow"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(std::lround(m_metrics.rowHeight)));
    for (QWidget* cell : m_cells) {
        if (cell) {
            cell->setParent(this);
            // Clicks anywhere in the row, cells included, reach the row.
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
}

QSize GenericTableRowView::sizeHint() const {
    const TableBandGeometry geometry = tableRowGeometry(m_columns, m_metrics);
    return {static_cast<int>(std::ceil(tableBandsWidth(geometry, m_metrics))),
            static_cast<int>(std::lround(m_metrics.rowHeight))};
}

void GenericTableRowView::placeCells() {
    const TableBandGeometry geometry = tableRowGeometry(m_columns, m_metrics);
    for (qsizetype index = 0; index < m_cells.size() && index < geometry.cells.size(); ++index) {
        QWidget* cell = m_cells[index];
        if (!cell) continue;
        const QRectF placed =
            tableCellPlacement(geometry.cells[index], QSizeF(cell->sizeHint()), m_columns[index].alignment);
        cell->setGeometry(placed.toAlignedRect());
    }
}

void GenericTableRowView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    placeCells();
}

void GenericTableRowView::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    if (m_hovered) {
        painter.fillRect(rect(), AppleDesignSystem::Materials::underPageBackground().opacity(0.5).resolved(scheme));
    }
    const QColor separator = AppleDesignSystem::Materials::separator().resolved(scheme);
    for (const QRectF& divider : tableRowGeometry(m_columns, m_metrics).dividers) painter.fillRect(divider, separator);
    if (hasFocus()) {
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void GenericTableRowView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

void GenericTableRowView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    if (event->key() == Qt::Key_Menu) {
        emit contextMenuRequested(mapToGlobal(rect().center()));
        return;
    }
    Themed<QWidget>::keyPressEvent(event);
}

void GenericTableRowView::contextMenuEvent(QContextMenuEvent* event) { emit contextMenuRequested(event->globalPos()); }

void GenericTableRowView::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    Themed<QWidget>::enterEvent(event);
}

void GenericTableRowView::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    Themed<QWidget>::leaveEvent(event);
}

GenericTableCore::GenericTableCore(QList<TableColumnLayout> columns, TableMetrics metrics, QWidget* parent)
    : Themed<QWidget>(parent), m_columns(std::move(columns)), m_metrics(metrics) {
    setObjectName(QStringLiteral("genericTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new GenericTableHeaderView(m_columns, m_metrics, this);
    layout->addWidget(m_header);
    auto* divider = new TableHorizontalDivider(this);
    layout->addWidget(divider);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("genericTableRows"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_rowHost = new QWidget(scroll);
    m_rowHost->setAutoFillBackground(false);
    m_rowLayout = new QVBoxLayout(m_rowHost);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    m_rowLayout->addStretch(1);
    scroll->setWidget(m_rowHost);
    scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
}

void GenericTableCore::addRow(QList<QWidget*> cells) {
    auto* row = new GenericTableRowView(m_columns, m_metrics, std::move(cells), m_rowHost);
    const qsizetype index = m_rows.size();
    m_rows.append(row);
    m_rowLayout->insertWidget(static_cast<int>(index), row);
    connect(row, &GenericTableRowView::clicked, this, [this, index] { emit rowClicked(index); });
    connect(row, &GenericTableRowView::contextMenuRequested, this,
            [this, index](const QPoint& position) { emit rowContextMenuRequested(index, position); });
}

} // namespace PeloxComponents

#include "moc_TableRowConfiguration.cpp"
