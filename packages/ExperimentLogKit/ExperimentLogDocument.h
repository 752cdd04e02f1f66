// The operations on the experiment log page's text. The page is the research
// checkout's own HTML; this system only touches its data block, a run of
// lines that the checkout's scripts rewrite the same way:
//
//     ...<script type="application/json" id="corvak-experiment-log-data">...
//     {"schemaVersion":1,"entries":[
//     {...first entry...}
//     ,{...every later entry...}
//     ]}
//     </script>...
//
// One entry per line, the separating comma opening the line, so an entry is
// added or replaced by rewriting one line and every other byte of the page
// stays as it was (line feeds split lines; a carriage return stays part of
// its line). Entry lines are compact JSON with keys sorted, "/" unescaped,
// and "&", "<" and ">" written as \u0026, \u003c and \u003e so that no text
// in an entry can close the script element.
//
// Pure functions of their arguments; nothing here touches files.
#pragma once

#include "ExperimentLogKit/ExperimentLogEntry.h"
#include "ExperimentLogKit/FormatError.h"

#include <tl/expected.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ExperimentLogKit::ExperimentLogDocument {

inline constexpr std::string_view markerText = R"(<script type="application/json" id="corvak-experiment-log-data">)";
inline constexpr std::string_view headerText = R"({"schemaVersion":1,"entries":[)";
inline constexpr std::string_view closingText = "]}";

// The page's lines and where the entries stand. The lines view the page text
// they were split from, which must outlive them.
struct DataBlock {
    std::vector<std::string_view> lines;
    std::size_t firstEntryIndex = 0;
    std::size_t closingIndex = 0;
};

std::vector<std::string_view> splitLines(std::string_view page);

tl::expected<DataBlock, FormatError> locateDataBlock(std::string_view page);

// The entries of lines [first, closing), each with its 0-based line index.
tl::expected<std::vector<std::pair<std::size_t, ExperimentLogEntry>>, FormatError> decodeEntries(
    const std::vector<std::string_view>& lines, std::size_t first, std::size_t closing);

tl::expected<std::vector<ExperimentLogEntry>, FormatError> entries(std::string_view page);

// The entry's line without its leading comma.
tl::expected<std::string, FormatError> encodeEntryLine(const ExperimentLogEntry& entry);

// "\u" and the character's code as four lowercase hex digits.
std::string escapeForScript(char character);

// The page with the entries merged in: a new id goes to the end of the block,
// a changed entry replaces its line in place, an equal one changes nothing.
// Nothing when the page would not change. Every new entry is validated first.
tl::expected<std::optional<std::string>, FormatError> appending(const std::vector<ExperimentLogEntry>& newEntries,
                                                                std::string_view page);

// appending for a page the caller has already located and decoded (so a
// large log is parsed once): the same validation first, then the merge.
tl::expected<std::optional<std::string>, FormatError> appending(
    const std::vector<ExperimentLogEntry>& newEntries, DataBlock block,
    const std::vector<std::pair<std::size_t, ExperimentLogEntry>>& decoded);

} // namespace ExperimentLogKit::ExperimentLogDocument
