/*
 * Turns the raw log into what a console can draw: the rows that pass, the category names on offer
 * and the tallies. The filter's level test and the tallies are written separately but group levels
 * alike, with debug under info, so the two must change together. Building a snapshot walks the
 * whole log twice, once to pick rows and once to tally, which is why callers compare a cheap key
 * first. The functions here work only from their arguments and the snapshot's own members.
 */
#include "Corvak/DebugLog/DebugLogSnapshot.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <algorithm>
#include <set>

using namespace Symbols::Literals;

namespace Corvak {

QString DebugLogFilters::title(DebugLogFilter filter) {
    switch (filter) {
    case DebugLogFilter::info:
        return QStringLiteral("Info");
    case DebugLogFilter::warning:
        return QStringLiteral("Warnings");
    case DebugLogFilter::error:
        return QStringLiteral("Errors");
    case DebugLogFilter::success:
        return QStringLiteral("Successes");
    }
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point at a filter added without its text. This return covers values outside the four cases.
    return {};
}

QString DebugLogFilters::shortTitle(DebugLogFilter filter) {
    switch (filter) {
    case DebugLogFilter::info:
        return QStringLiteral("Info");
    case DebugLogFilter::warning:
        return QStringLiteral("Warn");
    case DebugLogFilter::error:
        return QStringLiteral("Error");
    case DebugLogFilter::success:
        return QStringLiteral("OK");
    }
    return {};
}

QString DebugLogFilters::symbolName(DebugLogFilter filter) {
    switch (filter) {
    case DebugLogFilter::info:
        return "info.circle.fill"_symbol;
    case DebugLogFilter::warning:
        return "exclamationmark.triangle.fill"_symbol;
    case DebugLogFilter::error:
        return "xmark.circle.fill"_symbol;
    case DebugLogFilter::success:
        return "checkmark.circle.fill"_symbol;
    }
    return {};
}

// A debug entry has no filter of its own and passes under info: matches(info, debug) is true,
// while matches(warning, debug) is false.
bool DebugLogFilters::matches(DebugLogFilter filter, DebugLogEntry::LogLevel level) {
    using Level = DebugLogEntry::LogLevel;
    switch (filter) {
    case DebugLogFilter::info:
        return level == Level::info || level == Level::debug;
    case DebugLogFilter::warning:
        return level == Level::warning;
    case DebugLogFilter::error:
        return level == Level::error;
    case DebugLogFilter::success:
        return level == Level::success;
    }
    return false;
}

// For a log of one info, one debug and one error entry this adds 3 to total, 2 to info and 1 to
// error.
DebugLogCounts DebugLogCounts::of(const QList<DebugLogEntry>& entries) {
    using Level = DebugLogEntry::LogLevel;
    DebugLogCounts counts;
    for (const auto& entry : entries) {
        ++counts.total;
        switch (entry.level) {
        case Level::info:
        case Level::debug:
            ++counts.info;
            break;
        case Level::warning:
            ++counts.warning;
            break;
        case Level::error:
            ++counts.error;
            break;
        case Level::success:
            ++counts.success;
            break;
        }
    }
    return counts;
}

// An empty log leaves lastID without a value. The key sees only the length and the newest id, so a
// change inside an entry already logged does not alter it.
DebugLogChangeKey DebugLogChangeKey::of(const QList<DebugLogEntry>& log) {
    DebugLogChangeKey key;
    key.count = log.size();
    if (!log.isEmpty()) {
        key.lastID = log.last().id;
    }
    return key;
}

// An entry must pass all three tests, and an empty query, no filter or no category each lets
// everything through. With query "net", filter error and no category, an error in category
// "Network" is kept, because the search ignores case and also looks at the category; a warning
// there is dropped.
DebugLogSnapshot DebugLogSnapshot::make(const QList<DebugLogEntry>& log, const QString& query,
                                        std::optional<DebugLogFilter> filter,
                                        const std::optional<QString>& category) {
    DebugLogSnapshot snapshot;
    snapshot.entries.reserve(log.size());
    std::set<QString> categories;
    for (const auto& entry : log) {
        // Done before the tests, so a category whose entries are all filtered out can still be
        // picked.
        categories.insert(entry.category);
        // The query is used as typed (a query of spaces searches for spaces).
        const bool searchPasses = query.isEmpty() || entry.message.contains(query, Qt::CaseInsensitive) ||
                                  entry.category.contains(query, Qt::CaseInsensitive);
        const bool levelPasses = !filter || DebugLogFilters::matches(*filter, entry.level);
        // Unlike the search text, the category must match exactly, including case.
        const bool categoryPasses = !category || entry.category == *category;
        if (searchPasses && levelPasses && categoryPasses) {
            snapshot.entries.append(entry);
        }
    }
    // A chosen category stays on offer after no entry carries it any more.
    if (category) {
        // The set ignores a name it already holds, so the chosen category is listed once.
        categories.insert(*category);
    }
    // std::set<QString> orders by UTF-16 code units: plain character order.
    for (const auto& name : categories) {
        snapshot.categories.append(name);
    }
    snapshot.counts = DebugLogCounts::of(log);
    return snapshot;
}

// Joins the entries kept by make, so rows hidden by a filter are left out. No entries give an
// empty text.
QString DebugLogSnapshot::copyAllText() const {
    QStringList lines;
    lines.reserve(entries.size());
    for (const auto& entry : entries) {
        lines.append(entry.copyText());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Corvak
