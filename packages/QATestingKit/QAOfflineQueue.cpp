/*
 * Holds unsaved rows in a vector searched linearly, with run and item together as the identity
 * that adding and dropping share.
 */
#include "QATestingKit/QAOfflineQueue.h"

#include <algorithm>

namespace QATestingKit {

namespace {

bool sameItem(const QATestItemResult& a, const QATestItemResult& b) {
    return a.testResultId == b.testResultId && a.itemId == b.itemId;
}

} // namespace

void QAOfflineQueue::add(const QATestItemResult& row) {
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& queued) { return sameItem(queued, row); });
    if (it == m_rows.end()) {
        m_rows.push_back(row);
    } else if (row.updatedAt > it->updatedAt) {
        *it = row;
    }
}

std::vector<QATestItemResult> QAOfflineQueue::takeAll() {
    // The swap empties m_rows before the caller has the rows, so any it adds back start a new
    // queue.
    std::vector<QATestItemResult> rows;
    rows.swap(m_rows);
    return rows;
}

void QAOfflineQueue::dropDelivered(const std::vector<QATestItemResult>& sent) {
    std::erase_if(m_rows, [&](const QATestItemResult& queued) {
        return std::any_of(sent.begin(), sent.end(), [&](const QATestItemResult& row) {
            // A queued copy changed at 10:05 outlives a delivery stamped 10:00; equal stamps drop
            // it.
            return sameItem(queued, row) && queued.updatedAt <= row.updatedAt;
        });
    });
}

} // namespace QATestingKit
