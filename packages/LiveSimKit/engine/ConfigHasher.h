// The fingerprint of a strategy configuration: the SHA-256 digest of its
// canonical JSON text (keys sorted at every level, compact, slashes
// unescaped, dates as ISO 8601), as 64 lower-case hexadecimal characters.
// Sessions, run results and optimizer runs carry it; two runs with the same
// hash ran the same configuration. A preset's id and name do not enter it.
//
// A configuration that has no JSON form (a number that is not finite) gets a
// fresh random 32-character text instead, so it matches nothing, not even
// itself. Nothing here fails.
#pragma once

#include "signals/config/StrategyConfig.h"

#include <string>

namespace LiveSimKit::ConfigHasher {

std::string hash(const SignalKit::StrategyConfig& config);
// The first 8 characters of hash().
std::string shortHash(const SignalKit::StrategyConfig& config);
bool isEquivalent(const SignalKit::StrategyConfig& a, const SignalKit::StrategyConfig& b);

} // namespace LiveSimKit::ConfigHasher
