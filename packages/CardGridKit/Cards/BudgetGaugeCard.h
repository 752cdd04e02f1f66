// The budget gauge card: "BUDGET" with the month-over-month badge, a half
// circle filled from the left with the spent share (brand, warning from 70 %,
// error from 90 %) and the whole percentage inside it, and the spent and
// remaining amounts in the data's format. The same layout at every size.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/BudgetGaugeData.h"
#include "CardGridKit/CardSize.h"

namespace CardGridCards {

PeloxComponents::ColorRole budgetTintRole(BudgetGauge::Tint tint);

class BudgetGaugeCard : public CardBox {
    Q_OBJECT

public:
    BudgetGaugeCard(CardGridKit::CardSize size, BudgetGaugeData data, QWidget* parent = nullptr);

private:
    CardGridKit::CardSize m_size;
    BudgetGaugeData m_data;
};

} // namespace CardGridCards
