// Two ready-made hosts that show how a card gets its data through the grid
// store's data host, each loading the bank account after a one-second fetch
// and reloading it when "Refresh" asks the store to refresh the card:
// - AccountCardDataHostExample draws the titled card frame itself and puts a
//   three-line account summary inside the data host;
// - WholeCardDataHostExample hands the whole account card to the data host.
// Each has a store of its own (never laid out as a grid and never saved) and
// waits on the clock it is given, so tests move time by hand.
#pragma once

#include "CardGridKit/Cards/Models/AccountCardData.h"
#include "CardGridKit/CardGridStore.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Clock {
class TimeSource;
}

namespace CardGridViews {
class CardDataHost;
}

namespace CardGridCards {

inline constexpr const char* accountCardId = "cardgridkit.finance.account";

// The examples' store: screen "card-data-host-example", four adaptive columns
// of at least 260 points, only the account card in its catalog and its
// layout, and storage that keeps nothing.
std::shared_ptr<CardGridKit::CardGridStore> makeExampleStore();

class CardDataHostExample : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    const std::shared_ptr<CardGridKit::CardGridStore>& store() const { return m_store; }
    const std::optional<AccountCardData>& account() const { return m_account; }
    CardGridViews::CardDataHost* host() const { return m_host; }
    // What "Refresh" does: a new refresh of the account card in the store.
    void refresh();

protected:
    CardDataHostExample(const Clock::TimeSource& clock, bool wholeCard, QWidget* parent);

private:
    QWidget* content();

    const Clock::TimeSource& m_clock;
    bool m_wholeCard;
    std::shared_ptr<CardGridKit::CardGridStore> m_store;
    std::optional<AccountCardData> m_account;
    CardGridViews::CardDataHost* m_host = nullptr;
};

class AccountCardDataHostExample final : public CardDataHostExample {
    Q_OBJECT

public:
    explicit AccountCardDataHostExample(const Clock::TimeSource& clock, QWidget* parent = nullptr);
};

class WholeCardDataHostExample final : public CardDataHostExample {
    Q_OBJECT

public:
    explicit WholeCardDataHostExample(const Clock::TimeSource& clock, QWidget* parent = nullptr);
};

} // namespace CardGridCards
