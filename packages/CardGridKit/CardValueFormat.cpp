#include "CardGridKit/CardValueFormat.h"

#include <cmath>

namespace CardGridKit {

std::string CardValueFormat::format(double value, const NumberLocale& locale) const {
    switch (m_kind) {
    case Kind::currency: return locale.currency(value, m_text, 0);
    case Kind::number: return locale.number(value, 0);
    case Kind::percent: return locale.number(value, 0) + "%";
    case Kind::unit: return locale.number(value, 0) + " " + m_text;
    case Kind::compact: break;
    }
    if (!std::isfinite(value)) {
        return locale.number(value, 0);
    }
    // The thresholds are tested on the exact magnitude before any digits are
    // cut, so 999.6 stays below 1,000 and shows as the number text of 1000.
    const std::string sign = value < 0 ? locale.minusSign : std::string();
    const double magnitude = std::fabs(value);
    if (magnitude >= 1'000'000'000) {
        return sign + locale.number(magnitude / 1'000'000'000, 1) + "B";
    }
    if (magnitude >= 1'000'000) {
        return sign + locale.number(magnitude / 1'000'000, 1) + "M";
    }
    if (magnitude >= 1'000) {
        return sign + locale.number(magnitude / 1'000, 1) + "K";
    }
    return sign + locale.number(magnitude, 0);
}

} // namespace CardGridKit
