// The admin panel's "Database" destination: three figures (tables, records,
// size), the counted tables with their row counts (a click opens the table's
// details) and the query builder. The builder runs one read-only select of
// the chosen table, columns and filter through the back-end client (values
// go through the client's filter encoding) and shows the rows it returns, or
// the refusal. Refresh reloads the counts. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include <QDialog>
#include <QWidget>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace PeloxAdminKit {

class AdminPanelViewModel;

class QueryBuilderView : public QWidget {
    Q_OBJECT
public:
    explicit QueryBuilderView(AdminPanelViewModel& viewModel, const QString& table = {}, QWidget* parent = nullptr);

    QComboBox* tableChoice() const { return m_table; }
    QLineEdit* columnsEdit() const { return m_columns; }
    QLineEdit* filterColumnEdit() const { return m_filterColumn; }
    QComboBox* operatorChoice() const { return m_operator; }
    QLineEdit* filterValueEdit() const { return m_filterValue; }
    bool isExecuting() const { return m_isExecuting; }
    QCoro::Task<> execute();

signals:
    void executed();

private:
    AdminPanelViewModel& m_viewModel;
    QComboBox* m_table;
    QLineEdit* m_columns;
    QLineEdit* m_filterColumn;
    QComboBox* m_operator;
    QLineEdit* m_filterValue;
    QSpinBox* m_limit;
    QPushButton* m_execute;
    QLabel* m_status;
    QTableWidget* m_results;
    bool m_isExecuting = false;
};

class TableDetailView : public QDialog {
    Q_OBJECT
public:
    TableDetailView(AdminPanelViewModel& viewModel, TableStats table, QWidget* parent = nullptr);
};

class DatabaseSectionView : public QWidget {
    Q_OBJECT
public:
    explicit DatabaseSectionView(AdminPanelViewModel& viewModel, QWidget* parent = nullptr);

    // Opens the query builder, on `table` when one is named.
    void openQueryBuilder(const QString& table = {});
    void openTable(const TableStats& table);

private:
    void render();

    AdminPanelViewModel& m_viewModel;
    QBoxLayout* m_cards;
    QBoxLayout* m_tables;
};

} // namespace PeloxAdminKit
