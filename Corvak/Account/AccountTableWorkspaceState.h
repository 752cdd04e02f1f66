// The state of an orders or transactions table workspace, without widgets:
// the rows' keys (id, status, type, effect, account, search text), the
// choices of the four filters, the chosen filters and search text, the
// selected row and the table's revision, and the rules that use them:
//
// - a row passes when each set filter equals its value exactly and the row's
//   search text contains the search text as typed (not trimmed), ignoring case;
// - the selection stays while its row passes the filters and the search,
//   so the inspector never shows a row the table hides; otherwise it moves
//   to the first visible row, or to none;
// - the status line: "<n> orders" or "<v> of <n> orders", "Saved copy" for a
//   cached list, then "Refreshing…" while loading, else "Updated <relative
//   time>", joined with " · ".
//
// A repeated id keeps its first row in the id map. Sorting belongs to the
// table's sort proxy, which asks accepts() which rows pass.
//
// The rows' search texts are kept case-folded beside the rows, and the search
// text once per change of it, so a keystroke tests each row with a plain
// substring search: the same rule as a case-insensitive contains, which
// compares the case-folded characters.
#pragma once

#include "Corvak/Account/AccountViewModel.h"

#include "platform/Clock/Instant.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace Corvak {

struct AccountRowKeys {
    QString id;
    QString status;
    QString type;
    QString effect;
    QString account;
    QString searchText;
};

class AccountTableWorkspaceState {
public:
    void setRows(std::vector<AccountRowKeys> rows);
    const std::vector<AccountRowKeys>& rows() const { return m_rows; }
    // The first row of an id, or none.
    std::optional<int> rowOf(const QString& id) const;

    const AccountFilterValues& filterValues() const { return m_filterValues; }
    const AccountFilterSelection& filter() const { return m_filter; }
    void setFilter(AccountFilterSelection filter) { m_filter = std::move(filter); }
    void clearFilters() { m_filter = {}; }
    bool hasActiveFilters() const { return m_filter.isActive(); }
    const QString& searchText() const { return m_searchText; }
    void setSearchText(QString text);

    bool accepts(int row) const;

    const std::optional<QString>& selectedRowID() const { return m_selectedRowID; }
    void setSelectedRowID(std::optional<QString> id) { m_selectedRowID = std::move(id); }
    // Keeps a selection whose row is still shown; otherwise selects `firstVisibleID`.
    void repairSelection(const std::optional<QString>& firstVisibleID);

    int tableRevision() const { return m_tableRevision; }
    void raiseRevision() { ++m_tableRevision; }

    QString statusLine(const QString& pluralNoun, int visibleCount, bool isUsingCache, bool isLoading,
                       const std::optional<Clock::Instant>& lastUpdated, Clock::Instant now) const;

private:
    std::vector<AccountRowKeys> m_rows;
    // Each row's search text, case-folded; and the search text's.
    std::vector<QString> m_foldedSearchTexts;
    QString m_foldedSearchText;
    QHash<QString, int> m_rowsByID;
    AccountFilterValues m_filterValues;
    AccountFilterSelection m_filter;
    QString m_searchText;
    std::optional<QString> m_selectedRowID;
    int m_tableRevision = 0;
};

} // namespace Corvak
