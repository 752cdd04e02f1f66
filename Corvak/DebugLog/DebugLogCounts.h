// Per-level counts of the whole log; `info` includes debug entries.
#pragma once

#include "Corvak/DebugLog/DebugLogEntry.h"

#include <QList>

#include <cstdint>

namespace Corvak {

struct DebugLogCounts {
    std::int64_t total = 0;
    std::int64_t info = 0;
    std::int64_t warning = 0;
    std::int64_t error = 0;
    std::int64_t success = 0;

    static DebugLogCounts of(const QList<DebugLogEntry>& entries);

    friend bool operator==(const DebugLogCounts&, const DebugLogCounts&) = default;
};

} // namespace Corvak
