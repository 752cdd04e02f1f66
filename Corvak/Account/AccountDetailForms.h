// The read-only detail forms of the orders and transactions inspectors: a
// vertical list of groups, each a list of label and value rows. The first
// group has no title and starts with the row's symbol and description. A
// group with nothing to show is left out; so is a row whose optional text is
// absent, or whose text is "—" where the form says so. Texts come from the
// display rows (broker text shown as plain text).
#pragma once

#include "Corvak/Account/AccountOrderRow.h"
#include "Corvak/Account/AccountTransactionRow.h"

#include <QScrollArea>
#include <QStringList>

class QFormLayout;
class QVBoxLayout;

namespace Corvak {

class AccountDetailForm : public QScrollArea {
    Q_OBJECT
public:
    // The titles of the groups shown, "" for the untitled first one.
    QStringList groupTitles() const { return m_groupTitles; }
    // The first label text of every row, group by group.
    QStringList rowLabels() const { return m_rowLabels; }

protected:
    explicit AccountDetailForm(QWidget* parent);
    void addHeader(const QString& symbol, const QString& description);
    // Starts a group; "" for the untitled first one.
    void beginGroup(const QString& title);
    void addRow(const QString& label, QWidget* value);
    void addRow(const QString& label, const QString& value, bool monospaced = false);
    // A row whose label has several lines (title, then subtitles).
    void addRow(const QStringList& labelLines, QWidget* labelExtra, QWidget* value);
    void finish();

private:
    QWidget* m_body;
    QVBoxLayout* m_layout;
    QFormLayout* m_group = nullptr;
    QStringList m_groupTitles;
    QStringList m_rowLabels;
};

class AccountOrderDetailForm final : public AccountDetailForm {
    Q_OBJECT
public:
    explicit AccountOrderDetailForm(const AccountOrderRow& row, QWidget* parent = nullptr);
};

class AccountTransactionDetailForm final : public AccountDetailForm {
    Q_OBJECT
public:
    explicit AccountTransactionDetailForm(const AccountTransactionRow& row, QWidget* parent = nullptr);
};

} // namespace Corvak
