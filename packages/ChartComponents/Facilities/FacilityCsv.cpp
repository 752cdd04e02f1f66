/*
 * Turns CSV text into facility records in two stages. parseCsv walks the text once, character by
 * character, and builds a table whose rows all have the header's width; loadFacilities then finds
 * its columns by name, converts cells and keeps the rows that pass its filters. Bad CSV structure
 * stops the load with an error, whereas a cell that is missing or does not convert only drops its
 * row, or reads "unknown" for the axis and technology columns.
 */
#include "ChartComponents/Facilities/FacilityCsv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace ChartComponents {

namespace {

constexpr std::array<std::string_view, 10> facilityCsvMissingMarkers = {
    "", "#N/A", "#N/A N/A", "#NA", "N/A", "NA", "NULL", "n/a", "nil", "null"};

std::string csvLineMessage(std::string_view what, std::size_t line) {
    return std::string(what) + " on line " + std::to_string(line);
}

} // namespace

// The comparison is exact, including case and spaces, so "Null" or " NA" counts as ordinary text.
bool isMissingCsvMarker(std::string_view cell) {
    for (const auto marker : facilityCsvMissingMarkers) {
        if (cell == marker) return true;
    }
    return false;
}

tl::expected<CsvTable, std::string> parseCsv(std::string_view text) {
    // Left in place, the mark would become part of the first column's name and the lookup by name
    // would miss that column.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    CsvTable table;
    std::vector<std::optional<std::string>> row;
    std::string field;
    bool fieldQuoted = false;
    // Tells an empty line from a row of empty cells: a lone comma or a pair of quotes sets it, a
    // bare line break does not.
    bool rowHasContent = false;
    bool haveHeader = false;
    std::size_t line = 1;
    std::size_t rowLine = 1;

    const auto endField = [&] {
        // Quoting protects a marker: a bare NA becomes a cell with no value, while "NA" in quotes
        // stays as text.
        if (fieldQuoted || !isMissingCsvMarker(field)) {
            row.emplace_back(std::move(field));
        } else {
            row.emplace_back(std::nullopt);
        }
        // The string may just have been moved from, so it is cleared before the next field reuses
        // it.
        field.clear();
        fieldQuoted = false;
    };
    const auto endRow = [&]() -> std::optional<std::string> {
        if (!rowHasContent) {
            row.clear();
            field.clear();
            return std::nullopt; // an empty line
        }
        endField();
        if (!haveHeader) {
            // A header cell that is a missing marker becomes an empty name, which keeps the later
            // columns at their positions.
            for (auto& cell : row) table.header.push_back(cell.value_or(std::string{}));
            haveHeader = true;
        } else {
            if (row.size() > table.header.size()) {
                return csvLineMessage("The row has more fields than the header", rowLine);
            }
            // Short rows are padded with missing cells, so any column index taken from the header
            // is valid in every stored row. With three columns, the row "a,b" gets an empty third
            // cell.
            row.resize(table.header.size());
            table.rows.push_back(std::move(row));
        }
        row.clear();
        rowHasContent = false;
        return std::nullopt;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Frozen once the row has content, so an error names the line where the row began even
        // when a quoted field spans several lines.
        if (!rowHasContent) rowLine = line;
        // A quote opens a quoted section only at the start of a field; in ab"c it is an ordinary
        // character. Text between a closing quote and the next comma is appended to the field.
        if (c == '"' && field.empty() && !fieldQuoted) {
            // A quoted field runs to the next quote that is not doubled.
            fieldQuoted = true;
            rowHasContent = true;
            const std::size_t start = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote adds one quote and the field goes on, so "a""b" yields a"b.
                    // The bounds check lets a quote that ends the text close the field.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (text[i] == '\n') ++line;
                field.push_back(text[i]);
                ++i;
            }
            if (!closed) return tl::unexpected(csvLineMessage("A quoted field is not closed", start));
            // The index is already past the closing quote, so the increment at the end of the loop
            // must be skipped.
            continue;
        }
        if (c == ',') {
            rowHasContent = true;
            endField();
        } else if (c == '\n' || c == '\r') {
            if (auto error = endRow()) return tl::unexpected(*error);
            // Consumes the second half of a CR LF pair, which would otherwise count as another
            // line and shift the numbers in later messages.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
        } else {
            rowHasContent = true;
            field.push_back(c);
        }
        ++i;
    }
    // Stores a last row that has no line break after it; when the text ended with one, this does
    // nothing.
    if (auto error = endRow()) return tl::unexpected(*error);
    return table;
}

std::optional<double> csvNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    // std::from_chars accepts a leading minus but not a plus.
    if (digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Requiring the parse to reach the end rejects trailing text such as "12abc"; leading spaces
    // fail too, since from_chars does not skip them.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The range is checked before the cast because converting an out-of-range double to an integer is
// undefined behaviour. For example, 2.9 gives 2 and -0.9 gives 0.
std::optional<std::int64_t> truncatedInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double truncated = std::trunc(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (truncated < -9223372036854775808.0 || truncated >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(truncated);
}

tl::expected<std::vector<ChartDataPoint>, std::string> loadFacilities(std::string_view csvText) {
    auto table = parseCsv(csvText);
    if (!table) return tl::unexpected(table.error());
    std::unordered_map<std::string_view, std::size_t> columns;
    // The keys are views into the table's header, so the table must stay unchanged while the map
    // is in use. For a repeated column name, emplace keeps the first position.
    for (std::size_t i = 0; i < table->header.size(); ++i) columns.emplace(table->header[i], i);
    const auto column = [&](std::string_view name) -> std::optional<std::size_t> {
        const auto found = columns.find(name);
        return found == columns.end() ? std::nullopt : std::optional(found->second);
    };
    const auto area = column("p_area"), state = column("p_state"), capAC = column("p_cap_ac"),
               capDC = column("p_cap_dc"), year = column("p_year"), eia = column("eia_id"), name = column("p_name"),
               xlong = column("xlong"), ylat = column("ylat"), axis = column("p_axis"), tech = column("p_tech_sec");

    std::vector<ChartDataPoint> facilities;
    facilities.reserve(table->rows.size());
    for (std::size_t number = 0; number < table->rows.size(); ++number) {
        const auto& row = table->rows[number];
        // Returns a reference to avoid copying the cell; the static empty value gives an absent
        // column something lasting to refer to. If a required column is absent, every row is
        // skipped and the result is an empty list, not an error.
        const auto text = [&](std::optional<std::size_t> at) -> const std::optional<std::string>& {
            static const std::optional<std::string> none;
            return at ? row[*at] : none;
        };
        const auto number_ = [&](std::optional<std::size_t> at) -> std::optional<double> {
            const auto& cell = text(at);
            return cell ? csvNumber(*cell) : std::nullopt;
        };
        const auto integer = [&](std::optional<std::size_t> at) -> std::optional<std::int64_t> {
            const auto value = number_(at);
            return value ? truncatedInteger(*value) : std::nullopt;
        };
        const auto areaValue = integer(area);
        const auto& stateValue = text(state);
        const auto capACValue = number_(capAC);
        const auto capDCValue = number_(capDC);
        const auto yearValue = integer(year);
        const auto idValue = integer(eia);
        const auto& nameValue = text(name);
        const auto longitude = number_(xlong);
        const auto latitude = number_(ylat);
        if (!areaValue || !stateValue || !capACValue || !capDCValue || !yearValue || !idValue || !nameValue ||
            !longitude || !latitude) {
            continue;
        }
        // Runs after the presence check because it dereferences the values. An area of 0.9 has
        // already been truncated to 0 and is rejected here, which also keeps capacityDensity from
        // dividing by zero.
        if (*yearValue < chartStartYear || *capACValue + *capDCValue < 1 || *areaValue < 1 || *stateValue == "HI") {
            continue;
        }
        // The values follow the declaration order of ChartDataPoint's fields. The index is the
        // table row, so if row 1 is rejected, rows 0 and 2 keep the indices 0 and 2.
        facilities.push_back({*idValue, static_cast<std::int64_t>(number), *nameValue, *stateValue, *areaValue,
                              *yearValue, *capACValue, *capDCValue, text(axis).value_or("unknown"),
                              text(tech).value_or("unknown"), *longitude, *latitude});
    }
    return facilities;
}

} // namespace ChartComponents
