/*
 * Builds one CSV cell in two steps, the formula guard first and the quoting second, so that an
 * apostrophe the guard adds ends up inside the quotes.
 */
#include "platform/Coding/CsvCell.h"

namespace Coding {

bool startsLikeFormula(std::string_view text) {
    // The empty test has to come first, because front() on an empty view is undefined.
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string formulaSafeText(std::string_view text) {
    if (!startsLikeFormula(text)) {
        return std::string(text);
    }
    std::string safe;
    safe.reserve(text.size() + 1);
    safe += '\'';
    safe += text;
    return safe;
}

std::string csvCell(std::string_view cell) {
    if (cell.find_first_of(",\"\n\r") == std::string_view::npos) {
        return std::string(cell);
    }
    std::string quoted;
    quoted.reserve(cell.size() + 2);
    quoted += '"';
    for (const char c : cell) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvTextCell(std::string_view text) { return csvCell(formulaSafeText(text)); }

} // namespace Coding
