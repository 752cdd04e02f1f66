// The broker's option symbol read back by position: root padded to six
// characters, expiration as YYMMDD, "C" for a call (anything else is a put,
// compared case-sensitively), then the strike times 1000. Reading never
// fails; what does not read keeps a stated default.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace Corvak {

struct ParsedOptionSymbol {
    // The root, blanks removed.
    QString underlying;
    // Absent when the six date characters are not one decimal number.
    std::optional<QDate> expiration;
    // monthDayText of the expiration, else the six raw date characters,
    // else empty (the symbol is too short to hold a date).
    QString expirationString;
    bool isCall = true;
    // Dollars; 0 when absent or unreadable.
    double strike = 0;

    ParsedOptionSymbol() = default;
    explicit ParsedOptionSymbol(const QString& symbol);

    // "SPY $450 Call".
    QString contractLabel() const;

    // The expiration of six YYMMDD characters; absent unless they are exactly
    // six characters that read as one decimal integer.
    static std::optional<QDate> parseExpiration(const QString& digits);

    bool operator==(const ParsedOptionSymbol&) const = default;
};

} // namespace Corvak
