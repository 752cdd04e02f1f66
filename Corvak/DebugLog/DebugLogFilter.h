// The level filters a console offers. No filter (an empty optional) lets every
// level through; there is no filter for debug alone: debug entries pass and
// count under `info`.
#pragma once

#include "Corvak/DebugLog/DebugLogEntry.h"

#include <QString>

#include <array>

namespace Corvak {

enum class DebugLogFilter { info, warning, error, success };

namespace DebugLogFilters {

inline constexpr std::array<DebugLogFilter, 4> allCases = {DebugLogFilter::info, DebugLogFilter::warning,
                                                           DebugLogFilter::error, DebugLogFilter::success};

QString title(DebugLogFilter filter);      // "Info", "Warnings", "Errors", "Successes"
QString shortTitle(DebugLogFilter filter); // "Info", "Warn", "Error", "OK"
QString symbolName(DebugLogFilter filter);
bool matches(DebugLogFilter filter, DebugLogEntry::LogLevel level);

} // namespace DebugLogFilters

} // namespace Corvak
