// The follow-ups card: "Follow-Ups" with a count of all items, then a row for
// each of the first `maxItems` items with a check button (reports the item's
// id to onToggle) and a text area that selects it (onSelect); "No follow-ups
// due today." without items. Standing alone it has the card inset and
// surface; embedded in another card it has neither. The card never changes
// an item itself: the host updates the items.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/FollowUpsData.h"
#include "CardGridKit/CardSize.h"

#include <functional>
#include <string>
#include <vector>

namespace CardGridCards {

class FollowUpsCard : public CardBox {
    Q_OBJECT

public:
    using ItemAction = std::function<void(const std::string& id)>;

    FollowUpsCard(CardGridKit::CardSize size, std::vector<FollowUpItem> items, int maxItems, bool embedded,
                  ItemAction onToggle, ItemAction onSelect, QWidget* parent = nullptr);

private:
    CardGridKit::CardSize m_size;
    std::vector<FollowUpItem> m_items;
};

} // namespace CardGridCards
