// The sample view of a built-in catalog card at a size, filled with fixed
// sample data: a preview for the card picker and the cards of the sample
// dashboard. Relative dates use the fixed reference instant 2026-06-09
// 10:13:20 UTC, never the current time. An id that is no catalog card's gives
// no view at all (null).
//
// The finance samples whose data the catalog builds itself (Business Quotes,
// Cash Flow, Budget Gauge, Composition) are drawn here in the card chrome;
// the other cards show their titled placeholder until their dashboard card
// views exist.
#pragma once

#include "CardGridKit/CardSize.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace CardGridViews {

// 2026-06-09 10:13:20 UTC, in seconds since 1970.
inline constexpr long long sampleReferenceInstant = 1'781'000'000;

QWidget* sampleView(std::string_view id, CardGridKit::CardSize size);
// True for the ids whose sample is a titled placeholder.
bool sampleIsPlaceholder(std::string_view id);

// A card library built over this one (the overview cards) makes the sample
// of its catalogue cards itself: the whole card at a size, surface included.
// Registering an id again replaces its maker. Main thread.
using SampleViewMaker = std::function<QWidget*(CardGridKit::CardSize)>;
void registerSampleView(std::string id, SampleViewMaker make);

} // namespace CardGridViews
