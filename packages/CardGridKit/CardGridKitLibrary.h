// The catalog of the 37 built-in dashboard cards, in catalog order (Feeds,
// Planning, Overview, CRM, Finance, Analytics), with look-ups by category and
// by id. Comparisons are exact and case-sensitive. Nothing is cached: each
// call builds the list anew (it is 37 small values). The sample view of a
// catalog card is in the view library (CardGridViews' sampleView).
#pragma once

#include "CardGridKit/CardDefinition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CardGridKit::CardGridKitLibrary {

std::vector<CardDefinition> allCards();
// The distinct categories in order of first appearance.
std::vector<std::string> categories();
std::vector<CardDefinition> cards(std::string_view category);
std::optional<CardDefinition> card(std::string_view id);
bool containsCard(std::string_view id);

} // namespace CardGridKit::CardGridKitLibrary
