// Four finance cards:
// - CashFlowOverviewCard: "CASH FLOW", today's earnings large, the projected
//   total, and a bar per day of the week (success up, error down from the
//   middle line) scaled against the largest absolute day.
// - CompositionBarCard: the title with a change badge, the total, one
//   capsule bar of coloured segments and a legend with each part's amount.
// - CreditCardCard: "CREDIT CARD" with an optional info badge, the network's
//   mark beside the card's name and masked number, and the expiration.
// - TrendLineCard: the title with timeframe pills (the selected one filled),
//   the current value with the change and its arrow, and an area chart of
//   the series; success colour for a rise, error for a fall.
// The same layout at every size; no actions.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/FinanceData.h"
#include "CardGridKit/CardSize.h"

namespace CardGridCards {

class CashFlowOverviewCard : public CardBox {
    Q_OBJECT

public:
    CashFlowOverviewCard(CardGridKit::CardSize size, CashFlowOverviewData data, QWidget* parent = nullptr);
};

class CompositionBarCard : public CardBox {
    Q_OBJECT

public:
    CompositionBarCard(CardGridKit::CardSize size, CompositionBarData data, QWidget* parent = nullptr);
};

// A segment's colour: the chart palette round and round, the brand colour
// without a palette.
QColor compositionColor(std::size_t position, const PeloxComponents::ResolvedTheme& theme);

class CreditCardCard : public CardBox {
    Q_OBJECT

public:
    CreditCardCard(CardGridKit::CardSize size, CreditCardCardData data, QWidget* parent = nullptr);
};

class TrendLineCard : public CardBox {
    Q_OBJECT

public:
    TrendLineCard(CardGridKit::CardSize size, TrendLineData data, QWidget* parent = nullptr);
};

} // namespace CardGridCards
