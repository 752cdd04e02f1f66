// The two masked forms of a brokerage account number. Stored records keep
// "***" and the last four characters; screens show "•••" (three U+2022
// bullets) and the last four. A number of four characters or fewer is kept
// whole in both; the screens show "—" for a missing or empty one. Characters
// are counted as user-perceived characters (grapheme clusters).
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace Corvak {

std::string storedMaskedAccountNumber(const std::string& number);
QString displayMaskedAccountNumber(const std::optional<QString>& number);
// A stored masked form ("***5678") as the screens show it ("•••5678"); any
// other label ("Unknown", a short number kept whole) unchanged, and "—" for
// an empty one.
QString displayMaskedStoredAccountNumber(const std::string& stored);

} // namespace Corvak
