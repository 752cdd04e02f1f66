/*
 * Shows database figures and tables, and runs read-only queries against a chosen table.
 * DatabaseSectionView rebuilds its cards and table rows whenever the model reports new statistics,
 * and opens dialogs that each host a QueryBuilderView. That view turns its fields into a
 * TableQuery, awaits the model's answer in a coroutine and fills a grid or shows the error. The
 * dialogs work on copies of the table figures but share the one view model, which must outlive
 * them.
 */
#include "PeloxAdminKit/Console/DatabaseSectionView.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

// Builds the form and an empty result grid; nothing runs until the button is pressed. A non-empty
// table name preselects that entry, while an empty one leaves the combo box on its first.
QueryBuilderView::QueryBuilderView(AdminPanelViewModel& viewModel, const QString& table, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("queryBuilder"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    column->addWidget(adminLabel(tr("Read-only query"), AdminText::headline, this));
    auto* form = new QFormLayout;
    m_table = new QComboBox(this);
    m_table->setObjectName(QStringLiteral("queryTable"));
    m_table->addItems(viewModel.queryableTables());
    if (!table.isEmpty()) {
        // The box is not editable, so a name missing from the list changes nothing and the current
        // entry stays selected.
        m_table->setCurrentText(table);
    }
    form->addRow(tr("Table"), m_table);
    m_columns = new QLineEdit(this);
    m_columns->setObjectName(QStringLiteral("queryColumns"));
    m_columns->setPlaceholderText(tr("All columns, or names separated by commas"));
    form->addRow(tr("Columns"), m_columns);
    auto* filter = new QHBoxLayout;
    m_filterColumn = new QLineEdit(this);
    m_filterColumn->setObjectName(QStringLiteral("queryFilterColumn"));
    m_filterColumn->setPlaceholderText(tr("Column (optional)"));
    m_operator = new QComboBox(this);
    m_operator->setObjectName(QStringLiteral("queryOperator"));
    m_operator->addItems(tableQueryOperators());
    m_filterValue = new QLineEdit(this);
    m_filterValue->setObjectName(QStringLiteral("queryFilterValue"));
    m_filterValue->setPlaceholderText(tr("Value"));
    filter->addWidget(m_filterColumn, 2);
    filter->addWidget(m_operator);
    filter->addWidget(m_filterValue, 3);
    form->addRow(tr("Filter"), filter);
    m_limit = new QSpinBox(this);
    m_limit->setObjectName(QStringLiteral("queryLimit"));
    // The spin box itself keeps the limit between 1 and 1000, so execute() reads it without a
    // further check.
    m_limit->setRange(1, 1000);
    m_limit->setValue(100);
    form->addRow(tr("Rows at most"), m_limit);
    column->addLayout(form);
    m_execute = new QPushButton(tr("Execute Query"), this);
    m_execute->setObjectName(QStringLiteral("executeQuery"));
    // In a dialog this makes Enter run the query from the input fields.
    m_execute->setDefault(true);
    column->addWidget(m_execute, 0, Qt::AlignLeft);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("queryStatus"));
    m_status->setWordWrap(true);
    column->addWidget(m_status);
    m_results = new QTableWidget(this);
    m_results->setObjectName(QStringLiteral("queryResults"));
    // The grid only displays results, so edits, which would go nowhere, are turned off.
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_results->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(m_results, 1);
    // The returned task is dropped here: execute() reports through the status label and the
    // executed() signal instead of a result.
    connect(m_execute, &QPushButton::clicked, this, [this] { execute(); });
}

// Runs one query at a time: a call made while another is waiting returns at once and emits
// nothing. Fields are read before the wait, so edits made while the query runs affect the next
// one. After it, the button is enabled again and executed() is emitted on success and on error
// alike, but not if the view was destroyed meanwhile.
QCoro::Task<> QueryBuilderView::execute() {
    if (m_isExecuting) {
        co_return;
    }
    // Lives in the coroutine's frame rather than in the view, so it can still be read after the
    // view is gone.
    QPointer<QueryBuilderView> self(this);
    m_isExecuting = true;
    m_execute->setEnabled(false);
    m_status->setText(tr("Running…"));
    TableQuery query;
    query.table = m_table->currentText();
    query.columns = parseColumnList(m_columns->text());
    // The column name is trimmed but the value below is not, since spaces can be part of the value
    // to compare with.
    query.filterColumn = m_filterColumn->text().trimmed();
    query.filterOperator = m_operator->currentText();
    query.filterValue = m_filterValue->text();
    query.limit = m_limit->value();
    auto rows = co_await m_viewModel.runQuery(query);
    // The dialog may have been closed during the wait, which destroys this view. No member may be
    // touched before this check.
    if (!self) {
        co_return;
    }
    m_isExecuting = false;
    m_execute->setEnabled(true);
    if (!rows) {
        m_status->setText(rows.error());
        // clear() removes the cells and headers but keeps the grid's dimensions, so both counts
        // are set to 0 to leave no blank grid from the previous result.
        m_results->clear();
        m_results->setRowCount(0);
        m_results->setColumnCount(0);
        emit executed();
        co_return;
    }
    m_results->clear();
    // The order matters: header labels apply only to columns that exist, and setItem() needs a
    // cell within the current row and column counts.
    m_results->setColumnCount(int(rows->columns.size()));
    m_results->setHorizontalHeaderLabels(rows->columns);
    m_results->setRowCount(int(rows->rows.size()));
    for (int r = 0; r < int(rows->rows.size()); ++r) {
        // Runs over the row's own length, so a row shorter than the column list leaves its last
        // cells empty.
        for (int c = 0; c < int(rows->rows[size_t(r)].size()); ++c) {
            // The grid takes ownership of the item and deletes it at the next clear().
            m_results->setItem(r, c, new QTableWidgetItem(rows->rows[size_t(r)][c]));
        }
    }
    // Has to follow the filling, as the widths are measured from the cells present at that moment.
    m_results->resizeColumnsToContents();
    // Only exactly one row takes the singular; an empty result reads as a count of rows too.
    m_status->setText(rows->rows.size() == 1 ? tr("1 row") : tr("%1 rows").arg(countText(qint64(rows->rows.size()))));
    emit executed();
}

// Shows the figures as they were when the dialog opened: the table is taken by value and no change
// signal is connected. The query builder below starts with the same table selected.
TableDetailView::TableDetailView(AdminPanelViewModel& viewModel, TableStats table, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("tableDetail"));
    setWindowTitle(table.name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto* card = new AdminTile(this, AdminTile::Fill::control);
    auto* rows = new QFormLayout(card);
    rows->setContentsMargins(14, 12, 14, 12);
    rows->addRow(tr("Table Name"), adminLabel(table.name, AdminText::body, card));
    rows->addRow(tr("Row Count"), adminLabel(QString::number(table.rowCount), AdminText::body, card));
    // A size of 0 or less is shown as missing data rather than as zero bytes.
    rows->addRow(tr("Size"), adminLabel(table.size > 0 ? byteCountText(table.size) : noDataText(), AdminText::body, card));
    // The modification time is optional, and without it the whole row is left out.
    if (table.lastModified) {
        rows->addRow(tr("Last Modified"),
                     adminLabel(QLocale().toString(QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(*table.lastModified)),
                                                   QLocale::ShortFormat),
                                AdminText::body, card));
    }
    column->addWidget(card);
    auto* builder = new QueryBuilderView(viewModel, table.name, this);
    column->addWidget(builder, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box emits rejected() when it is pressed.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(820, 620);
}

// Sets up the fixed parts of the page and the two containers that render() fills. Those containers
// must exist before the first render() at the end.
DatabaseSectionView::DatabaseSectionView(AdminPanelViewModel& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("databaseSection"));
    auto* column = adminScrollPage(this);
    auto* header = new QHBoxLayout;
    header->addWidget(adminLabel(tr("Database"), AdminText::title, this));
    header->addStretch();
    auto* refresh = new QPushButton(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), palette().color(QPalette::ButtonText)),
                                    tr("Refresh"), this);
    refresh->setObjectName(QStringLiteral("refreshDatabase"));
    header->addWidget(refresh);
    column->addLayout(header);
    column->addWidget(adminLabel(tr("Database Overview"), AdminText::headline, this));
    m_cards = new QHBoxLayout;
    m_cards->setSpacing(12);
    column->addLayout(m_cards);
    column->addWidget(adminLabel(tr("Tables"), AdminText::headline, this));
    m_tables = new QVBoxLayout;
    m_tables->setSpacing(6);
    column->addLayout(m_tables);
    column->addWidget(adminLabel(tr("Quick Actions"), AdminText::headline, this));
    auto* builder = new ActionButton(tr("Query Builder"), "terminal"_symbol, AdminColor::purple, this);
    builder->setObjectName(QStringLiteral("openQueryBuilder"));
    column->addWidget(builder);
    column->addStretch();
    // Guards the refresh handler against a model destroyed before the view; a click then has no
    // effect.
    QPointer<AdminPanelViewModel> model(&viewModel);
    connect(refresh, &QPushButton::clicked, this, [model] {
        if (model) {
            model->loadDatabaseStats();
        }
    });
    connect(builder, &QPushButton::clicked, this, [this] { openQueryBuilder(); });
    connect(&viewModel, &AdminPanelViewModel::databaseStatsChanged, this, &DatabaseSectionView::render);
    render();
}

// Replaces all cards and table rows with the model's current statistics. With no tables the list
// is simply empty.
void DatabaseSectionView::render() {
    clearAdminLayout(m_cards);
    for (const auto& figure : databaseCards(m_viewModel.databaseStats())) {
        // Equal stretch factors give the cards the same share of the width, however many there
        // are.
        m_cards->addWidget(new MetricCard(figure, this), 1);
    }
    clearAdminLayout(m_tables);
    for (const auto& table : m_viewModel.databaseStats().tables) {
        auto* row = new QPushButton(this);
        row->setObjectName(QStringLiteral("tableRow"));
        // Both arguments are passed in one arg() call, so a table name that itself contains "%2"
        // is not mistaken for a placeholder.
        row->setText(tr("%1    %2 rows").arg(table.name, countText(table.rowCount)));
        row->setMinimumHeight(36);
        // Copies the table into the handler, since a later load can replace the model's list that
        // the loop refers to.
        connect(row, &QPushButton::clicked, this, [this, table] { openTable(table); });
        m_tables->addWidget(row);
    }
}

// Opens the builder in its own window and returns at once, so the page stays usable and several
// builders can be open together. The table name is passed on for preselection.
void DatabaseSectionView::openQueryBuilder(const QString& table) {
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("queryBuilderSheet"));
    // The dialog is a child of this page, so without this attribute each closed one would stay in
    // memory until the page itself is destroyed. Closing it also destroys the builder, which a
    // running query then notices after its wait.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Query Builder"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QueryBuilderView(m_viewModel, table, dialog), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->resize(820, 600);
    dialog->show();
}

// Like the query builder's window, the dialog doesn't block and deletes itself on closing. It
// receives its own copy of the figures, so a rebuild of the rows doesn't affect it.
void DatabaseSectionView::openTable(const TableStats& table) {
    auto* dialog = new TableDetailView(m_viewModel, table, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace PeloxAdminKit

#include "moc_DatabaseSectionView.cpp"
