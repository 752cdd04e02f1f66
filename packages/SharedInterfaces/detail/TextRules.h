// Text checks shared by the configuration store and the settings descriptors,
// so both judge an e-mail address, an address or a number the same way.
#pragma once

#include <QString>

#include <optional>

namespace SharedInterfaces::detail {

// The number of user-perceived characters (grapheme clusters): "é" typed as
// "e" plus a combining accent counts once, a flag emoji counts once.
qsizetype characterCount(const QString& text);

// Matches "^[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,}$" with letter case ignored.
bool isEmailAddress(const QString& text);

// True when the URL parser accepts the text as a URL reference in strict mode;
// a relative reference such as a bare word counts, the empty text does not.
bool isUrlReference(const QString& text);

// The text read as a floating-point number by the C library's rules in the C
// locale (decimal point, optional sign and exponent, "nan" and "inf" too),
// with nothing before or after it; nothing when it does not read so.
std::optional<double> parseCNumber(const QString& text);

} // namespace SharedInterfaces::detail
