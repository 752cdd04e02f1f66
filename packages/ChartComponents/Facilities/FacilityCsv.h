#pragma once

// Reading the facility dataset from CSV text: the first line names the
// columns (a leading byte-order mark is dropped), fields are separated by
// commas and may be quoted as in RFC 4180 (a quoted field may hold commas and
// line breaks, a doubled quote stands for one), empty lines are skipped, and
// a cell whose whole text is a missing marker ("", "NA", "N/A", "#N/A",
// "NULL", "nil", ...) has no value.
//
// Each data row is numbered from 0 (rejected rows count) and becomes a
// facility when its area, state, both capacities, year, id, name and both
// coordinates are present and convert, the year is 2005 or later, the two
// capacities add up to at least 1 MW, the area truncates to at least 1 and
// the state is not "HI". A missing axis type or technology reads "unknown".
// Numbers are read without the locale (a point as decimal separator);
// integer fields are truncated toward zero, and a value that is not finite
// or outside the integer range does not convert.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "ChartComponents/Facilities/FacilityRecord.h"

namespace ChartComponents {

struct CsvTable {
    std::vector<std::string> header;
    // One entry per data row; a cell with no value is empty.
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// Fails with a message naming the line of an unterminated quote or of a row
// with more fields than the header.
tl::expected<CsvTable, std::string> parseCsv(std::string_view text);

bool isMissingCsvMarker(std::string_view cell);
// The whole text as a decimal number (locale-free), or none.
std::optional<double> csvNumber(std::string_view text);
// Truncated toward zero; none when not finite or out of range.
std::optional<std::int64_t> truncatedInteger(double value);

// The accepted facilities in file order, or the parser's error.
tl::expected<std::vector<ChartDataPoint>, std::string> loadFacilities(std::string_view csvText);

} // namespace ChartComponents
