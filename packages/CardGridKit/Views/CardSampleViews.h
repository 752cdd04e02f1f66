// The sample view of a built-in catalog card at a size, filled with fixed
// sample data: a preview for the card picker and the cards of the sample
// dashboard. Relative dates use the fixed reference instant 2026-06-09
// 10:13:20 UTC, never the current time. An id that is no catalog card's gives
// no view at all (null).
//
// Card libraries over the grid register the sample views of their cards
// (registerSampleView); a registered card draws its own surface. Of the rest,
// the finance samples whose data the catalog builds itself (Cash Flow, Budget
// Gauge, Composition) are drawn here in the card chrome, and the other cards
// show their titled placeholder.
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

// Builds a catalog card's sample at a size; the caller owns the widget.
using SampleViewBuilder = std::function<QWidget*(CardGridKit::CardSize size)>;
// Makes `builder` the sample of card `id`, in place of any earlier one.
void registerSampleView(std::string id, SampleViewBuilder builder);
// True for the ids whose sample is a titled placeholder.
bool sampleIsPlaceholder(std::string_view id);

} // namespace CardGridViews
