// Turns a broker option symbol into a contract key. The symbol is read from
// its end: the root (any text, trimmed, inner spaces kept), the expiry as
// YYMMDD in the 2000s, the right letter "C" or "P", and eight digits of the
// strike in thousandths. The date and strike fields hold digits only, with no
// sign. "SPY   251219C00600000" is the call on SPY expiring
// 2025-12-19 at 600.000. Anything malformed gives no key; nothing throws.
#pragma once

#include "options-data/OptionContractKey.h"

#include <optional>
#include <string_view>

namespace OptionsDataKit::OptionSymbolParser {

std::optional<OptionContractKey> parse(std::string_view symbol);

} // namespace OptionsDataKit::OptionSymbolParser
