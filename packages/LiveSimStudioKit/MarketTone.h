// Whether a figure is good, bad, worth a warning or flat, for the views that
// show figures in the theme's tone colours: each tone names the theme colour
// it is drawn in, its arrow symbol and the word a screen reader says after
// the figure ("+1.2%, up"). Callers pick the tone from their own figures.
#pragma once

#include <string>
#include <string_view>

namespace LiveSimStudioKit {

enum class MarketTone { bullish, bearish, caution, neutral };

// The tone of a signed amount: bullish above zero, bearish below, neutral at
// zero (and for a value that is not a number).
MarketTone toneOfAmount(double amount);

// The theme colour of a tone: the theme's success, error and warning
// colours, and for neutral the platform's secondary text colour whatever the
// theme.
enum class MarketToneColorRole { success, error, warning, secondaryText };

MarketToneColorRole colorRole(MarketTone tone);
// The symbol name of the tone's icon: "arrow.up.right", "arrow.down.right",
// "exclamationmark.triangle", "minus".
std::string_view symbolName(MarketTone tone);
// "up", "down", "caution", "unchanged".
std::string_view spokenWord(MarketTone tone);
// The text, a comma and a space, and the spoken word.
std::string accessibilityText(std::string_view text, MarketTone tone);

} // namespace LiveSimStudioKit
