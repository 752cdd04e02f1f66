// What a debug console shows: the entries that pass its search text, level
// filter and category (in the log's order, oldest first), every category of the
// whole log plus the chosen one (sorted by plain character comparison, so
// capitals come first), and counts of the whole log that never depend on the
// search, filter or category.
//
// Consoles derive a snapshot only when their DebugLogSnapshotKey changes; the
// key's log part is the entry count and the last entry's id, which changes with
// every append (also when the oldest entry drops out at the cap) and every clear.
#pragma once

#include "Corvak/DebugLog/DebugLogCounts.h"
#include "Corvak/DebugLog/DebugLogEntry.h"
#include "Corvak/DebugLog/DebugLogFilter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace Corvak {

struct DebugLogChangeKey {
    qsizetype count = 0;
    std::optional<QUuid> lastID;

    static DebugLogChangeKey of(const QList<DebugLogEntry>& log);
    friend bool operator==(const DebugLogChangeKey&, const DebugLogChangeKey&) = default;
};

struct DebugLogSnapshotKey {
    DebugLogChangeKey log;
    QString query;
    std::optional<DebugLogFilter> filter;
    std::optional<QString> category;

    friend bool operator==(const DebugLogSnapshotKey&, const DebugLogSnapshotKey&) = default;
};

struct DebugLogSnapshot {
    QList<DebugLogEntry> entries;
    QStringList categories;
    DebugLogCounts counts;

    static DebugLogSnapshot make(const QList<DebugLogEntry>& log, const QString& query,
                                 std::optional<DebugLogFilter> filter, const std::optional<QString>& category);

    // The copy text of every entry, joined with "\n", no line feed at the end.
    QString copyAllText() const;
};

} // namespace Corvak
