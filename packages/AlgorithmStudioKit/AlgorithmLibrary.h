// The built-in algorithm catalog: nine fixed, read-only definitions of the
// algorithms the trading engines use, compiled into the program. The texts are
// display text only; nothing here calls the engines they describe.
#pragma once

#include "AlgorithmStudioKit/AlgorithmDefinition.h"

#include <optional>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit::AlgorithmLibrary {

// The nine entries in catalog order, as a fresh copy on every call.
std::vector<AlgorithmDefinition> allAlgorithms();
// The first entry whose id equals `id` exactly (case-sensitive, untrimmed).
std::optional<AlgorithmDefinition> algorithm(std::string_view id);
// The entries of `category` in catalog order; empty for a category without any.
std::vector<AlgorithmDefinition> algorithms(AlgorithmCategory category);

} // namespace AlgorithmStudioKit::AlgorithmLibrary
