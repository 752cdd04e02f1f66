// One option contract of a pick as the screens show it: its parsed symbol,
// a spread class, and every price, spread, delta and count as text.
#pragma once

#include "Corvak/OptionsPicker/ParsedOptionSymbol.h"
#include "options-expression/OptionRecommendation.h"

#include <QString>

namespace Corvak {

enum class SpreadQuality { tight, moderate, wide };

// "Tight spread", "Moderate spread", "Wide spread".
QString title(SpreadQuality quality);
// Below 0.05 tight, below 0.10 moderate, else (and for NaN) wide.
SpreadQuality spreadQuality(double spreadFraction);

struct OptionPickDisplay {
    OptionsExpressionKit::OptionContractCandidate candidate;
    ParsedOptionSymbol parsed;
    SpreadQuality spreadQuality = SpreadQuality::wide;
    // "Jan 17 · 3 DTE"; the date part is "—" when the symbol holds none.
    QString expiryText;
    QString bidText;
    QString askText;
    QString midText;
    // The spread fraction as a percentage with one digit: "4.5%".
    QString spreadText;
    // Two fraction digits, a minus for negative values, no plus sign.
    QString deltaText;
    QString volumeText;
    QString openInterestText;

    OptionPickDisplay() = default;
    explicit OptionPickDisplay(const OptionsExpressionKit::OptionContractCandidate& candidate);

    // The spoken summary of the contract.
    QString accessibilitySummary() const;

    bool operator==(const OptionPickDisplay&) const = default;
};

} // namespace Corvak
