/*
 * Holds what the table displays by: row keys, picker choices, search text and the selected id.
 * setRows derives an id lookup, folded search texts and filter values from the rows; accepts then
 * tests a row by its index, and repairSelection uses both to keep the selection on an accepted
 * row.
 */
#include "Corvak/Account/AccountTableWorkspaceState.h"

#include "Corvak/Account/AccountFormat.h"

#include <QStringList>

namespace Corvak {

// Rebuilds everything derived from the rows together, so the indexes stay in step. The filter,
// search and selection are not touched.
void AccountTableWorkspaceState::setRows(std::vector<AccountRowKeys> rows) {
    m_rows = std::move(rows);
    m_rowsByID.clear();
    m_foldedSearchTexts.clear();
    m_foldedSearchTexts.reserve(m_rows.size());
    QStringList statuses, types, effects, accounts;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const auto& row = m_rows[static_cast<std::size_t>(i)];
        // Keeps the first row for a repeated id: if rows 0 and 3 share one, the lookup at 3
        // returns 0 and 0 is stored again.
        m_rowsByID.insert(row.id, m_rowsByID.value(row.id, i));
        m_foldedSearchTexts.push_back(row.searchText.toCaseFolded());
        statuses << row.status;
        types << row.type;
        effects << row.effect;
        accounts << row.account;
    }
    m_filterValues = {AccountFormat::filterValues(statuses), AccountFormat::filterValues(types),
                      AccountFormat::filterValues(effects), AccountFormat::filterValues(accounts)};
}

std::optional<int> AccountTableWorkspaceState::rowOf(const QString& id) const {
    const auto found = m_rowsByID.constFind(id);
    return found == m_rowsByID.cend() ? std::nullopt : std::optional(*found);
}

void AccountTableWorkspaceState::setSearchText(QString text) {
    // Folded before the next line moves text away.
    m_foldedSearchText = text.toCaseFolded();
    m_searchText = std::move(text);
}

bool AccountTableWorkspaceState::accepts(int index) const {
    // The table can ask before the state holds its rows (a header reset while
    // the workspace is built); a row the state does not know yet is shown.
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size()) {
        return true;
    }
    const auto& row = m_rows[static_cast<std::size_t>(index)];
    // The conditions must hold together, and an unset one accepts the row. Both search strings are
    // case-folded, so a case-sensitive match ignores case.
    return (!m_filter.status || *m_filter.status == row.status) && (!m_filter.type || *m_filter.type == row.type) &&
           (!m_filter.effect || *m_filter.effect == row.effect) &&
           (!m_filter.account || *m_filter.account == row.account) &&
           (m_foldedSearchText.isEmpty() ||
            m_foldedSearchTexts[static_cast<std::size_t>(index)].contains(m_foldedSearchText, Qt::CaseSensitive));
}

// An empty firstVisibleID clears the selection.
void AccountTableWorkspaceState::repairSelection(const std::optional<QString>& firstVisibleID) {
    if (m_selectedRowID) {
        if (const auto row = rowOf(*m_selectedRowID); row && accepts(*row)) {
            return;
        }
    }
    m_selectedRowID = firstVisibleID;
}

// Gives, for example, \"3 of 12 orders · Saved copy · Refreshing…\". While loading, the update
// time is left out.
QString AccountTableWorkspaceState::statusLine(const QString& pluralNoun, int visibleCount, bool isUsingCache,
                                               bool isLoading, const std::optional<Clock::Instant>& lastUpdated,
                                               Clock::Instant now) const {
    const int total = static_cast<int>(m_rows.size());
    QStringList pieces;
    pieces << (visibleCount == total ? QStringLiteral("%1 %2").arg(total).arg(pluralNoun)
                                     : QStringLiteral("%1 of %2 %3").arg(visibleCount).arg(total).arg(pluralNoun));
    if (isUsingCache) {
        pieces << QStringLiteral("Saved copy");
    }
    if (isLoading) {
        pieces << QStringLiteral("Refreshing\u2026");
    } else if (lastUpdated) {
        pieces << QStringLiteral("Updated ") + AccountFormat::relativeText(*lastUpdated, now);
    }
    return pieces.join(QStringLiteral(" \u00B7 "));
}

} // namespace Corvak
