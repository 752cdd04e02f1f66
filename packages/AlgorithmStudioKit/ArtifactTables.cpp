/*
 * Splits each text into lines and each line into comma-separated fields, then passes the numeric
 * fields through parseStrictNumber, which decides whether a row is kept. parseTradeResults finds
 * its column by header name, while the candle and curve parsers read fixed positions. dailyRanges
 * works on the candles that parseCandleTable produced and groups them with leadingCharacters. The
 * one thing shared between calls is the C locale object.
 */
#include "AlgorithmStudioKit/ArtifactTables.h"

#include "AlgorithmStudioKit/TextLines.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <map>

namespace AlgorithmStudioKit {

namespace {

// Created on first use and kept for the life of the program, so number parsing ignores the process
// locale: "1.5" reads the same where the user's decimal sign is a comma.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the final field is pushed too. "a,,b"
    // gives "a", "" and "b"; "a," gives "a" and "".
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ',') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

std::optional<double> parseStrictNumber(std::string_view field) {
    // strtod skips leading white space by itself, so a field such as " 5" has to be refused before
    // the call.
    if (field.empty() || isAsciiSpace(field.front())) return std::nullopt;
    // strtod needs a terminating null, which a view into the middle of a line lacks; the copy
    // supplies it.
    const std::string text(field);
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale());
    // The whole field must be consumed: "12abc" stops after "12" and is refused. Words such as
    // "inf" and "nan" do parse, which is why parseTradeResults also tests for finite values.
    if (end != text.c_str() + text.size() || end == text.c_str()) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> parseTradeResults(std::string_view text) {
    const auto lines = splitLines(text);
    if (lines.empty()) return std::nullopt;
    const auto header = splitFields(lines.front());
    std::optional<std::size_t> column;
    // The loop ends at the first match, so the leftmost of several "pnl" columns wins. The header
    // "id, PnL" gives column 1.
    for (std::size_t i = 0; i < header.size() && !column; ++i) {
        std::string name(trimmed(header[i]));
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "pnl") column = i;
    }
    if (!column) return std::nullopt;
    std::vector<double> results;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = splitFields(lines[i]);
        if (fields.size() <= *column) continue;
        if (const auto value = parseStrictNumber(fields[*column]); value && std::isfinite(*value)) results.push_back(*value);
    }
    // A table with the column but no usable rows gives an empty vector, distinct from the absent
    // result for a missing column.
    return results;
}

std::vector<StudioCandlePoint> parseCandleTable(std::string_view text) {
    std::vector<StudioCandlePoint> candles;
    const auto lines = splitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = splitFields(lines[i]);
        // Eight fields are required because the warm-up flag is read from index 7; the fields at 0
        // and 6 are not used.
        if (fields.size() < 8) continue;
        const auto open = parseStrictNumber(fields[2]);
        const auto high = parseStrictNumber(fields[3]);
        const auto low = parseStrictNumber(fields[4]);
        const auto close = parseStrictNumber(fields[5]);
        if (!open || !high || !low || !close) continue;
        std::string warmup(fields[7]);
        for (auto& c : warmup) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        candles.push_back({std::string(fields[1]), *open, *high, *low, *close, warmup == "true"});
    }
    return candles;
}

std::vector<StudioEquityPoint> parseCurveTable(std::string_view text) {
    std::vector<StudioEquityPoint> points;
    const auto lines = splitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = splitFields(lines[i]);
        if (fields.size() < 2) continue;
        const auto value = parseStrictNumber(fields[1]);
        if (!value) continue;
        points.push_back({std::string(fields[0]), *value});
    }
    return points;
}

std::string leadingCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) {
        // Takes the lead byte, then its UTF-8 continuation bytes (binary 10xxxxxx), so a character
        // is never cut in half.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(text.substr(0, i));
}

std::vector<StudioRangePoint> dailyRanges(const std::vector<StudioCandlePoint>& candles, std::size_t limit) {
    struct Group {
        double low = 0;
        double high = 0;
        double closeSum = 0;
        std::size_t count = 0;
    };
    // The ordered map yields the labels in ascending order, which is by date for stamps that start
    // like "2024-03-05".
    std::map<std::string, Group> groups;
    for (const auto& candle : candles) {
        if (candle.isWarmup) continue;
        auto [entry, inserted] = groups.try_emplace(leadingCharacters(candle.timestamp, 10));
        auto& group = entry->second;
        // The first candle seeds both bounds; starting from the zero defaults would hold the low
        // of positive prices at 0.
        if (inserted) {
            group.low = candle.low;
            group.high = candle.high;
        } else {
            group.low = std::min(group.low, candle.low);
            group.high = std::max(group.high, candle.high);
        }
        group.closeSum += candle.close;
        ++group.count;
    }
    std::vector<StudioRangePoint> ranges;
    for (const auto& [label, group] : groups) {
        if (ranges.size() == limit) break;
        // A group exists only once a candle has been added, so count is at least 1 here.
        ranges.push_back({label, group.low, group.high, group.closeSum / static_cast<double>(group.count)});
    }
    return ranges;
}

} // namespace AlgorithmStudioKit
