// The bank account card: a "BANK ACCOUNT" eyebrow with a verified badge, a
// monogram tile beside the institution and masked number, and under a rule
// at the bottom the holder's name and address (wrapping, never cut). The same
// layout at every size; no actions.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/AccountCardData.h"
#include "CardGridKit/CardSize.h"

namespace CardGridCards {

class AccountCard : public CardBox {
    Q_OBJECT

public:
    AccountCard(CardGridKit::CardSize size, AccountCardData data, QWidget* parent = nullptr);
    const AccountCardData& data() const { return m_data; }

private:
    CardGridKit::CardSize m_size;
    AccountCardData m_data;
};

} // namespace CardGridCards
