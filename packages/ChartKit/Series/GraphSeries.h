// The common part of the series drawn by plot graphs (lines, areas, bands,
// points): one GraphFeed of kept, key-ordered entries, from which the axis
// extents, the read-out keys and the read-out value come.
#pragma once

#include "ChartKit/Series/GraphFeed.h"
#include "ChartKit/Series/Series.h"

namespace ChartKit {

class GraphSeries : public Series {
protected:
    using Series::Series;

    std::optional<ValueRange> keyExtent() const override { return m_feed.keyExtent(); }
    std::optional<ValueRange> valueExtent() const override { return m_feed.valueExtent(); }
    std::span<const double> readOutKeys() const override { return m_feed.kept().keys; }
    std::size_t sourceIndex(std::size_t keyPosition) const override {
        return m_feed.kept().sourceIndex[keyPosition];
    }
    void appendReadOut(double key, QList<ReadOutEntry>& entries) const override {
        if (const auto value = m_feed.valueAt(key)) {
            entries.append({name(), *value, {}});
        }
    }

    GraphFeed m_feed;
};

} // namespace ChartKit
