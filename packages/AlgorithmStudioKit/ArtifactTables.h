// The CSV tables of a run folder that the system reads: "candles.csv" and the
// curve tables ("equity_curve.csv", "benchmark_curve.csv"). The first
// non-empty line is a header and is skipped whatever it says; every other
// line is split at every comma (no quoting) and a malformed row is dropped.
// File order is kept. Also the per-day ranges of the candles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

struct StudioCandlePoint {
    std::string timestamp;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    bool isWarmup = false;
    bool operator==(const StudioCandlePoint&) const = default;
};

struct StudioEquityPoint {
    std::string label;
    double equity = 0;
    bool operator==(const StudioEquityPoint&) const = default;
};

struct StudioRangePoint {
    std::string label;
    double min = 0;
    double max = 0;
    double average = 0;
    bool operator==(const StudioRangePoint&) const = default;
};

// A field that the C library's strtod reads completely in the C locale: no
// leading or trailing blanks, no separators, nothing after the number.
std::optional<double> parseStrictNumber(std::string_view field);

std::vector<StudioCandlePoint> parseCandleTable(std::string_view text);
std::vector<StudioEquityPoint> parseCurveTable(std::string_view text);
// The profit or loss of each closed trade in "trades.csv", in file order: the
// column whose header reads "pnl" (any letter case, blanks around it
// ignored). A row without a number there is dropped. None when the file
// has no such column (or no header), since then nothing says which field is
// a trade's result.
std::optional<std::vector<double>> parseTradeResults(std::string_view text);

// The non-warm-up candles grouped by the first `keyLength` characters of
// their time stamp, the earliest `limit` groups in ascending label order:
// lowest low, highest high, mean close.
std::vector<StudioRangePoint> dailyRanges(const std::vector<StudioCandlePoint>& candles, std::size_t limit);

// The first `count` characters (not bytes) of a UTF-8 text, all of it when shorter.
std::string leadingCharacters(std::string_view text, std::size_t count);

} // namespace AlgorithmStudioKit
