#include "LiveSimStudioKit/MarketTone.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace LiveSimStudioKit {

MarketTone toneOfAmount(double amount) {
    if (amount > 0) {
        return MarketTone::bullish;
    }
    return amount < 0 ? MarketTone::bearish : MarketTone::neutral;
}

MarketToneColorRole colorRole(MarketTone tone) {
    switch (tone) {
    case MarketTone::bullish:
        return MarketToneColorRole::success;
    case MarketTone::bearish:
        return MarketToneColorRole::error;
    case MarketTone::caution:
        return MarketToneColorRole::warning;
    case MarketTone::neutral:
        return MarketToneColorRole::secondaryText;
    }
    return MarketToneColorRole::secondaryText;
}

std::string_view symbolName(MarketTone tone) {
    switch (tone) {
    case MarketTone::bullish:
        return "arrow.up.right"_symbol;
    case MarketTone::bearish:
        return "arrow.down.right"_symbol;
    case MarketTone::caution:
        return "exclamationmark.triangle"_symbol;
    case MarketTone::neutral:
        return "minus"_symbol;
    }
    return "minus"_symbol;
}

std::string_view spokenWord(MarketTone tone) {
    switch (tone) {
    case MarketTone::bullish:
        return "up";
    case MarketTone::bearish:
        return "down";
    case MarketTone::caution:
        return "caution";
    case MarketTone::neutral:
        return "unchanged";
    }
    return "unchanged";
}

std::string accessibilityText(std::string_view text, MarketTone tone) {
    std::string result(text);
    result += ", ";
    result += spokenWord(tone);
    return result;
}

} // namespace LiveSimStudioKit
