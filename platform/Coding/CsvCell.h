// The cells of every CSV file the application writes (RFC 4180), and the one
// guard against formula injection that all of them use.
//
// Rules it keeps:
// - A cell is put in double quotes, with inner quotes doubled, when it holds a
//   comma, a double quote, a line feed or a carriage return; otherwise it is
//   written as it is.
// - A text cell that begins with "=", "+", "-", "@", a tab or a carriage
//   return gets a leading apostrophe: a spreadsheet would run such a cell as a
//   formula, and with the apostrophe it shows the text. Symbols, names,
//   descriptions and messages come from users, brokers and the back end, so
//   every text cell goes through csvTextCell.
// - Numbers, times and identifiers that the writer formats itself are not
//   text cells: a negative price stays "-1.5" (csvCell quotes only).
// Pure functions, any thread.
#pragma once

#include <string>
#include <string_view>

namespace Coding {

// True when a spreadsheet would take `text` as the start of a formula.
bool startsLikeFormula(std::string_view text);
// `text` with a leading apostrophe when it starts like a formula, else as it is.
std::string formulaSafeText(std::string_view text);
// The cell as written: quoted when it must be, never changed otherwise.
std::string csvCell(std::string_view cell);
// A text cell: formulaSafeText, then csvCell.
std::string csvTextCell(std::string_view text);

} // namespace Coding
