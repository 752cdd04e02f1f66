// The testing service's queue of item results whose save failed, oldest
// first, in memory only. One entry per run and item: of two copies the one
// changed later (updatedAt) stays, wherever it came from; on a tie the entry
// already queued stays.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <cstddef>
#include <vector>

namespace QATestingKit {

class QAOfflineQueue {
public:
    // Adds the row, or replaces the queued copy of its run and item when the
    // row is newer. The entry keeps its place in the queue.
    void add(const QATestItemResult& row);
    // Empties the queue and hands over its rows.
    std::vector<QATestItemResult> takeAll();
    // Drops the entries that `sent` already delivered: same run and item and
    // not newer than the sent copy.
    void dropDelivered(const std::vector<QATestItemResult>& sent);
    void clear() { m_rows.clear(); }

    const std::vector<QATestItemResult>& rows() const { return m_rows; }
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

private:
    std::vector<QATestItemResult> m_rows;
};

} // namespace QATestingKit
