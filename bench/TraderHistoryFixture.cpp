/*
 * Generates the order and transaction lists that the history benchmarks read, as JSON text along
 * with the number of entries and of distinct ones. Both public functions go through one template,
 * which makes the distinct values from a seeded generator, appends repeats of them and encodes the
 * whole list. The values are built as the schema types and written by the same library that later
 * decodes them. A fixed seed and a fixed order of random draws make the lists the same on every
 * run, so adding or moving a draw changes the data that follows it.
 */
#include "TraderHistoryFixture.h"

#include <random>

namespace TraderBench {

namespace {

namespace Schemas = SchwabTraderAPI::Components::Schemas;

// Times are kept as epoch milliseconds up to this point, so offsets can be added as plain
// integers.
Clock::Instant at(std::int64_t milliseconds) { return Clock::fromEpochMilliseconds(milliseconds); }

// Index 25 gives the date part 2403 followed by 15, since 10 + 25 % 20 is 15. The strike part runs
// from 400000 to 599000 in steps of 1000, so it always has six digits and the symbol keeps its
// length.
Schemas::AccountsInstrument optionInstrument(std::mt19937_64& random, std::size_t index) {
    Schemas::AccountsBaseInstrument base{.assetType = Schemas::AccountsBaseInstrument::assetTypePayload::OPTION};
    base.cusip = "0SPY..CF4" + std::to_string(index % 100000);
    base.symbol = "SPY   2403" + std::to_string(10 + index % 20) + "C00" + std::to_string(400000 + (random() % 200) * 1000);
    base.description = "SPDR S&P 500 ETF 03/15/2024 Call";
    base.instrumentId = static_cast<std::int64_t>(200000000 + index);
    return Schemas::AccountsInstrument(Schemas::AccountOption{{base}});
}

// Makes one filled order with a single option leg and a single execution. The index fixes the ids,
// times and sides, while the generator supplies quantity, price and strike. Depth is 0 for an
// order in the list and 1 for a child.
Schemas::Order makeOrder(std::mt19937_64& random, std::size_t index, int depth = 0) {
    Schemas::Order order;
    auto& storage = order.mutableStorage();
    // Orders are 61 seconds apart: index 2 is entered 122,000 ms after index 0.
    const std::int64_t entered = 1'704'100'000'000 + static_cast<std::int64_t>(index) * 61'000;
    storage.session = Schemas::session::NORMAL;
    storage.duration = Schemas::duration::DAY;
    storage.orderType = index % 3 == 0 ? Schemas::orderType::MARKET : Schemas::orderType::LIMIT;
    storage.complexOrderStrategyType = Schemas::complexOrderStrategyType::NONE;
    storage.quantity = static_cast<double>(1 + random() % 10);
    // Filled equals ordered and nothing remains, which agrees with the FILLED status set below.
    storage.filledQuantity = storage.quantity;
    storage.remainingQuantity = 0.0;
    storage.requestedDestination = Schemas::requestedDestination::AUTO;
    storage.destinationLinkName = "CBOE";
    // Whole cents from 0.00 to 19.99.
    storage.price = static_cast<double>(random() % 2000) / 100.0;
    storage.orderStrategyType = Schemas::orderStrategyType::SINGLE;
    // The factor of ten leaves the last digit to the depth, so a child never shares an id with
    // another order: index 20 gives 1000000200 and its child 1000000201.
    storage.orderId = static_cast<std::int64_t>(1'000'000'000 + index * 10 + static_cast<std::size_t>(depth));
    storage.cancelable = false;
    storage.editable = false;
    storage.status = Schemas::status::FILLED;
    storage.enteredTime = at(entered);
    storage.closeTime = at(entered + 1'234);
    storage.tag = "API_TOS:CHART";
    storage.accountNumber = 12345678;
    // Instruction and position effect both follow the parity of the index, so they agree: even
    // orders buy to open, odd ones sell to close.
    storage.orderLegCollection = std::vector<Schemas::OrderLegCollection>{Schemas::OrderLegCollection{
        .orderLegType = Schemas::OrderLegCollection::orderLegTypePayload::OPTION,
        .legId = 1,
        .instrument = optionInstrument(random, index),
        .instruction = index % 2 == 0 ? Schemas::instruction::BUY_TO_OPEN : Schemas::instruction::SELL_TO_CLOSE,
        .positionEffect = index % 2 == 0 ? Schemas::OrderLegCollection::positionEffectPayload::OPENING
                                         : Schemas::OrderLegCollection::positionEffectPayload::CLOSING,
        .quantity = storage.quantity}};
    // The execution repeats the order's quantity and price, and its time is the order's close
    // time, 1,234 ms after entry.
    storage.orderActivityCollection = std::vector<Schemas::OrderActivity>{Schemas::OrderActivity{
        .activityType = Schemas::OrderActivity::activityTypePayload::EXECUTION,
        .executionType = Schemas::OrderActivity::executionTypePayload::FILL,
        .quantity = storage.quantity,
        .orderRemainingQuantity = 0.0,
        .executionLegs = std::vector<Schemas::ExecutionLeg>{Schemas::ExecutionLeg{.legId = 1,
                                                                                  .price = storage.price,
                                                                                  .quantity = storage.quantity,
                                                                                  .mismarkedQuantity = 0.0,
                                                                                  .instrumentId = 200000000,
                                                                                  .time = at(entered + 1'234)}}}};
    // Every tenth order gets one child, so 9,000 distinct orders include 900 with a child. The
    // depth test ends the recursion; without it the child, which has the same index, would make a
    // child of its own without end.
    if (depth == 0 && index % 10 == 0) {
        storage.childOrderStrategies = std::vector<Schemas::Order>{makeOrder(random, index, 1)};
    }
    return order;
}

// Makes one option trade with two transfer items, the option itself and a fee in currency. The
// activity id grows with the index, so no two calls with different indexes give equal
// transactions.
Schemas::Transaction makeTransaction(std::mt19937_64& random, std::size_t index) {
    const std::int64_t time = 1'704'100'000'000 + static_cast<std::int64_t>(index) * 13'000;
    Schemas::TransactionBaseInstrument option{.assetType = Schemas::TransactionBaseInstrument::assetTypePayload::OPTION};
    option.symbol = "SPY   240315C00" + std::to_string(400000 + (random() % 200) * 1000);
    // Instrument ids repeat after 5,000 transactions, so many trades share one.
    option.instrumentId = static_cast<std::int64_t>(200000000 + index % 5000);
    Schemas::TransactionBaseInstrument currency{
        .assetType = Schemas::TransactionBaseInstrument::assetTypePayload::CURRENCY};
    currency.symbol = "CURRENCY_USD";
    const double price = static_cast<double>(random() % 2000) / 100.0;
    // The net amount is the sum of the two item costs: a price of 12.50 gives -1250 for the option
    // and -0.66 for the fee, -1250.66 in all. Designated initializers must stay in the order in
    // which the fields are declared.
    return Schemas::Transaction{
        .activityId = static_cast<std::int64_t>(90'000'000'000 + index),
        .time = at(time),
        .description = "Trade",
        .accountNumber = "12345678",
        ._type = Schemas::TransactionType::TRADE,
        .status = Schemas::Transaction::statusPayload::VALID,
        .subAccount = Schemas::Transaction::subAccountPayload::CASH,
        .tradeDate = at(time),
        .settlementDate = at(time + 86'400'000),
        .positionId = static_cast<std::int64_t>(index % 700),
        .orderId = static_cast<std::int64_t>(1'000'000'000 + index),
        .netAmount = -price * 100 - 0.66,
        .activityType = Schemas::Transaction::activityTypePayload::EXECUTION,
        .transferItems = std::vector<Schemas::TransferItem>{
            Schemas::TransferItem{.instrument = Schemas::TransactionInstrument(Schemas::TransactionOption{{option}}),
                                  .amount = 1.0,
                                  .cost = -price * 100,
                                  .price = price,
                                  .positionEffect = Schemas::TransferItem::positionEffectPayload::OPENING},
            Schemas::TransferItem{.instrument = Schemas::TransactionInstrument(Schemas::Currency{{currency}}),
                                  .amount = -0.66,
                                  .cost = -0.66,
                                  .feeType = Schemas::TransferItem::feeTypePayload::OPT_REG_FEE}}};
}

// Make must return a different value for each index, because unique is stored as the size a
// de-duplicated set has to reach. If count is larger than unique, unique must not be zero, as it
// is the divisor for the repeats.
template <typename T, typename Make>
History history(std::size_t count, std::size_t unique, std::uint64_t seed, Make make) {
    // The standard fixes this engine's output for a given seed. The makers reduce it with a plain
    // remainder, not a library distribution, whose results may differ between implementations.
    std::mt19937_64 random(seed);
    std::vector<T> values;
    values.reserve(count);
    for (std::size_t i = 0; i < unique; ++i) {
        values.push_back(make(random, i));
    }
    // The repeats come later in the list, as a second window's copy would.
    for (std::size_t i = unique; i < count; ++i) {
        // Spreads the copies over the distinct values: with 9,000 of them, i = 9000 copies entry
        // 0, 9001 entry 7919 and 9002 entry 6838. 7919 shares no factor with 9,000 or 45,000, so
        // none of the benchmarks' repeats picks the same entry twice.
        values.push_back(values[(i * 7919) % unique]);
    }
    return History{Coding::encode(values, SchwabTraderAPI::encoderOptions()).value(), count, unique};
}

} // namespace

// The lambda is needed because makeOrder has a default depth, which is lost when a function is
// passed as a pointer.
History ordersJson(std::size_t count, std::size_t unique) {
    return history<Schemas::Order>(count, unique, 11, [](auto& random, std::size_t i) { return makeOrder(random, i); });
}

// Has its own seed and so its own generator; changing how orders are made leaves the transactions
// as they were.
History transactionsJson(std::size_t count, std::size_t unique) {
    return history<Schemas::Transaction>(count, unique, 13,
                                         [](auto& random, std::size_t i) { return makeTransaction(random, i); });
}

} // namespace TraderBench
