// The demo's margin account at the fake broker: positions, orders and
// transactions over the synthetic market's days, and its balances.
#include "testing/DemoPeers/DemoPeers.h"
#include "testing/DemoPeers/DemoAccountParts.h"

#include "signals/time/MarketCalendar.h"

namespace Testing {

using namespace DemoAccountParts;

// Fills the fake broker's margin account in one pass. The trips come first and yield the orders,
// the transactions and the round-trip count; the share holdings and the option position follow and
// add up what is invested; the balances come last because they are worked out from all of these.
// The market, the clock and the fake broker must exist before the call. Prices come from the
// synthetic market, so the account agrees with the quotes it gives for the same moments.
void DemoPeers::installAccount() {
    auto& market = *m_market;
    // Read once, so that every price, date and expiry test below refers to the same moment even if
    // the clock moves on.
    const auto now = m_clock->now();
    const auto today = SyntheticMarket::marketDay(now);
    const auto accountNumber = std::string(demoAccountNumber);
    const auto hash = QString::fromLatin1(demoAccountHash);
    // Pairs the plain account number with its hash. Orders and transactions are stored under the
    // hash, while their own fields carry the plain number, so both must come from the same pair of
    // constants.
    m_schwab->accountNumbers = Json::array({Json{{"accountNumber", accountNumber}, {"hashValue", demoAccountHash}}});

    // Round trips of the last weeks, bought and sold the same day inside the
    // regular session (New York time), at the synthetic market's ask and bid.
    struct Trip {
        const char* symbol;
        // Counted in trading days back from today, so weekends and holidays are stepped over and a
        // trip cannot land on a closed day.
        int sessionsAgo;
        OptionsDataKit::OptionRight right;
        int quantity;
        // Time of day in New York as minutes after midnight: hours(9) + minutes(42) is 582.
        minutes opensAt;
        minutes closesAt;
    };
    using OptionsDataKit::OptionRight;
    // Listed from the newest trip to the oldest, and the orders and transactions are appended in
    // that order. Within a trip the purchase comes before the sale, so the lists as a whole are
    // not sorted by time.
    const Trip trips[] = {{"SPY", 2, OptionRight::call, 2, hours(9) + minutes(42), hours(11) + minutes(18)},
                          {"QQQ", 3, OptionRight::put, 1, hours(10) + minutes(5), hours(13) + minutes(47)},
                          {"NVDA", 5, OptionRight::call, 3, hours(10) + minutes(31), hours(15) + minutes(12)},
                          {"SPY", 7, OptionRight::put, 2, hours(11) + minutes(14), hours(12) + minutes(2)},
                          {"TSLA", 9, OptionRight::call, 1, hours(9) + minutes(51), hours(10) + minutes(36)},
                          {"SPY", 12, OptionRight::call, 4, hours(13) + minutes(20), hours(15) + minutes(41)},
                          {"AAPL", 15, OptionRight::put, 2, hours(10) + minutes(48), hours(14) + minutes(9)},
                          {"QQQ", 18, OptionRight::call, 2, hours(12) + minutes(35), hours(15) + minutes(26)}};
    QList<Json> orders;
    QList<Json> transactions;
    // Both counters are raised before use, so the first order is 7100000001 and the first
    // transaction 81000000001. They run apart because a removal at expiration is a transaction
    // without an order.
    std::int64_t orderId = 7'100'000'000;
    std::int64_t activityId = 81'000'000'000;
    // Day trades (bought and sold the same day) of the last five trading
    // days, today's included: the broker's round-trip count.
    int roundTrips = 0;
    for (const auto& trip : trips) {
        auto day = today;
        for (int i = 0; i < trip.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        // Both times fall on the same day, which is what makes the pair a day trade.
        const auto opened = newYorkTime(day, trip.opensAt);
        const auto closed = newYorkTime(day, trip.closesAt);
        // Asked as of the purchase and not as of now, so the contract is one that was listed when
        // the trip began.
        const auto expiration = market.expirations(trip.symbol, opened, 1).front();
        const double step = market.profile(trip.symbol).strikeStep;
        // Rounds the price at the purchase to the nearest listed strike: with a step of 5, a price
        // of 502.6 gives 100.52 steps, rounded to 101, so 505. The strike is fixed here once,
        // because the sale has to quote the same contract however far the price has moved.
        const double strike = std::round(market.lastPrice(trip.symbol, opened) / step) * step;
        const auto atOpen = market.optionQuote(trip.symbol, expiration, trip.right, strike, opened);
        const auto atClose = market.optionQuote(trip.symbol, expiration, trip.right, strike, closed);
        // Worked out before the two legs so that they share it, which ties the sale to its
        // purchase. The first trip gets 200000000; if that trip made two orders, the second gets
        // 200000000 + 2 * 7919 = 200015838. Every trip makes at least one order, so the next one
        // starts from another orderId and gets another number.
        const auto instrumentId = static_cast<std::int64_t>(200'000'000 + (orderId % 1000) * 7919);
        // No one buys an option without a bid: one that expires that day is
        // held to its expiration, and the broker removes it that evening as
        // a receive-and-deliver with no cash, not as a sale at $0.00.
        const bool expires = atClose.bid < 0.01 && atClose.expiresAt <= now &&
                             SyntheticMarket::marketDay(atClose.expiresAt) == day;
        // Fewer than 5 sessions ago means today and the four trading days before it. In the table
        // above only the trips of 2 and 3 sessions ago qualify, so the count is at most 2. An
        // option held to its expiration was never sold and does not count.
        if (!expires && trip.sessionsAgo < 5) {
            ++roundTrips;
        }
        for (const bool opening : {true, false}) {
            // The purchase of an expired option is still written as a normal order. Only its
            // closing side is replaced, by a transaction that takes the contracts out with a
            // negative amount and moves no cash.
            if (!opening && expires) {
                auto instrument = optionInstrument(atClose, instrumentId);
                // A transaction's instrument carries the strike, the expiration and the multiplier
                // on top of what optionInstrument gives; the instrument in an order's leg goes
                // without them.
                instrument["strikePrice"] = atClose.strike;
                instrument["expirationDate"] = brokerTime(atClose.expiresAt);
                instrument["optionPremiumMultiplier"] = 100;
                // Two hours after the expiration: an option that expires at 16:00 is removed at
                // 18:00.
                const auto removed = atClose.expiresAt + hours(2);
                transactions.append(Json{
                    {"activityId", ++activityId},
                    {"time", brokerTime(removed)},
                    {"description", "REMOVAL OF OPTION DUE TO EXPIRATION"},
                    {"accountNumber", accountNumber},
                    {"type", "RECEIVE_AND_DELIVER"},
                    {"status", "VALID"},
                    {"subAccount", "MARGIN"},
                    {"tradeDate", brokerTime(removed)},
                    {"positionId", instrumentId},
                    {"netAmount", 0},
                    {"activityType", "TRANSFER"},
                    {"transferItems", Json::array({Json{{"instrument", instrument},
                                                        {"amount", -trip.quantity},
                                                        {"cost", 0},
                                                        {"price", 0},
                                                        {"positionEffect", "CLOSING"}}})}});
                // Skips the order and the trade below, so orderId does not advance for a removal.
                continue;
            }
            const auto& quote = opening ? atOpen : atClose;
            const auto at = opening ? opened : closed;
            const double price = opening ? quote.ask : quote.bid;
            // Raised before the order is written, and read again by the transaction further down,
            // which names the order it belongs to.
            ++orderId;
            const Json leg{{"orderLegType", "OPTION"},
                           {"legId", 1},
                           {"instrument", optionInstrument(quote, instrumentId)},
                           {"instruction", opening ? "BUY_TO_OPEN" : "SELL_TO_CLOSE"},
                           {"positionEffect", opening ? "OPENING" : "CLOSING"},
                           {"quantity", trip.quantity}};
            // A limit order filled in full at its own price: entered at the trip's time and closed
            // two seconds later. The execution leg and the transaction below carry that same later
            // time and the same price, so a reader can match all three. The account number is a
            // number here but text in the transactions and the account, hence the stoll, which
            // needs a value made of digits.
            orders.append(Json{
                {"session", "NORMAL"},
                {"duration", "DAY"},
                {"orderType", "LIMIT"},
                {"complexOrderStrategyType", "NONE"},
                {"quantity", trip.quantity},
                {"filledQuantity", trip.quantity},
                {"remainingQuantity", 0},
                {"requestedDestination", "AUTO"},
                {"destinationLinkName", "CBOE"},
                {"price", price},
                {"orderLegCollection", Json::array({leg})},
                {"orderStrategyType", "SINGLE"},
                {"orderId", orderId},
                {"cancelable", false},
                {"editable", false},
                {"status", "FILLED"},
                {"enteredTime", brokerTime(at)},
                {"closeTime", brokerTime(at + seconds(2))},
                {"accountNumber", std::stoll(accountNumber)},
                {"orderActivityCollection",
                 Json::array({Json{{"activityType", "EXECUTION"},
                                   {"executionType", "FILL"},
                                   {"quantity", trip.quantity},
                                   {"orderRemainingQuantity", 0},
                                   {"executionLegs", Json::array({Json{{"legId", 1},
                                                                       {"price", price},
                                                                       {"quantity", trip.quantity},
                                                                       {"mismarkedQuantity", 0},
                                                                       {"instrumentId", instrumentId},
                                                                       {"time", brokerTime(at + seconds(2))}}})}}})}});

            // Cash is negative when paid and positive when received, and one contract stands for
            // 100 shares. Two contracts bought at 1.25 cost -250.00; sold at 1.50 they bring
            // 300.00.
            const double cost = cents((opening ? -1.0 : 1.0) * price * 100.0 * trip.quantity);
            // Both fees go by the number of contracts and are charged on the purchase and on the
            // sale. Two contracts pay 0.06 here and 1.30 in commission.
            const double regulatoryFee = cents(0.03 * trip.quantity);
            const double commission = cents(0.65 * trip.quantity);
            auto instrument = optionInstrument(quote, instrumentId);
            instrument["strikePrice"] = quote.strike;
            instrument["expirationDate"] = brokerTime(quote.expiresAt);
            instrument["optionPremiumMultiplier"] = 100;
            // The broker writes a fee's size in `amount` and the cash it
            // takes in `cost` (amount 0.65, cost -0.65), as it writes the cash
            // of every other transfer item in `cost`.
            const auto fee = [&](double charge, const char* type) {
                return Json{{"instrument", Json{{"assetType", "CURRENCY"},
                                                {"status", "ACTIVE"},
                                                {"symbol", "CURRENCY_USD"},
                                                {"description", "USD currency"},
                                                {"instrumentId", 1},
                                                {"closingPrice", 0}}},
                            {"amount", charge},
                            {"cost", -charge},
                            {"feeType", type}};
            };
            // The costs of the three transfer items add up to netAmount, so a change to one of
            // them has to reach the other. The purchase of two contracts at 1.25 gives -250.00 -
            // 0.06 - 1.30 = -251.36, and a sale at 1.50 gives 300.00 - 1.36 = 298.64. The option's
            // amount is the change in contracts, so it is negative for a sale, and the trade
            // settles on the next trading day.
            transactions.append(Json{
                {"activityId", ++activityId},
                {"time", brokerTime(at + seconds(2))},
                {"description", "Trade"},
                {"accountNumber", accountNumber},
                {"type", "TRADE"},
                {"status", "VALID"},
                {"subAccount", "MARGIN"},
                {"tradeDate", brokerTime(at + seconds(2))},
                {"settlementDate", brokerTime(newYorkTime(SignalKit::MarketCalendar::nextTradingDay(day), hours(0)))},
                {"positionId", instrumentId},
                {"orderId", orderId},
                {"netAmount", cents(cost - regulatoryFee - commission)},
                {"activityType", "EXECUTION"},
                {"transferItems",
                 Json::array({Json{{"instrument", instrument},
                                   {"amount", opening ? trip.quantity : -trip.quantity},
                                   {"cost", cost},
                                   {"price", price},
                                   {"positionEffect", opening ? "OPENING" : "CLOSING"}},
                              fee(regulatoryFee, "OPT_REG_FEE"), fee(commission, "COMMISSION")})}});
        }
    }
    // Keyed by the account's hash, not its number. Both lists are replaced as a whole, so a
    // repeated call does not double the entries.
    m_schwab->orders[hash] = orders;
    m_schwab->transactions[hash] = transactions;

    // Holdings valued at the start of the demo.
    struct Holding {
        const char* symbol;
        int shares;
        // Picks the day whose 11:00 price serves as the average purchase price. No order or
        // transaction is written for these shares.
        int sessionsAgo;
    };
    const Holding holdings[] = {{"SPY", 100, 120}, {"AAPL", 40, 80}, {"NVDA", 150, 200}};
    Json positions = Json::array();
    double invested = 0;
    double dayChange = 0;
    for (const auto& holding : holdings) {
        auto day = today;
        for (int i = 0; i < holding.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        // The past price comes from the same synthetic market as today's quote, so the open profit
        // follows that market's own path and may be a loss.
        const double average = market.lastPrice(holding.symbol, newYorkTime(day, hours(11)));
        const auto quote = market.quote(holding.symbol, now);
        // Passed through cents before it is added, so the total invested is the sum of the market
        // values the positions show.
        const double value = cents(quote.last * holding.shares);
        // The day's change against the previous close. The percentage below divides it by value -
        // change, the worth at that close: with a value of 10100 and a change of 100 it is 100 /
        // 10000, so 1 percent.
        const double change = cents((quote.last - quote.previousClose) * holding.shares);
        invested += value;
        dayChange += change;
        positions.push_back(Json{{"shortQuantity", 0},
                                 {"averagePrice", average},
                                 {"currentDayProfitLoss", change},
                                 {"currentDayProfitLossPercentage", cents(change / (value - change) * 100.0)},
                                 {"longQuantity", holding.shares},
                                 {"settledLongQuantity", holding.shares},
                                 {"settledShortQuantity", 0},
                                 {"instrument", Json{{"assetType", "EQUITY"},
                                                     {"cusip", "000000000"},
                                                     {"symbol", holding.symbol},
                                                     {"description", market.profile(holding.symbol).description},
                                                     {"netChange", cents(quote.last - quote.previousClose)}}},
                                 {"marketValue", value},
                                 {"maintenanceRequirement", cents(value * 0.25)},
                                 {"averageLongPrice", average},
                                 {"taxLotAverageLongPrice", average},
                                 {"longOpenProfitLoss", cents(value - average * holding.shares)},
                                 {"previousSessionLongQuantity", holding.shares},
                                 {"currentDayCost", 0}});
    }
    // One open option position: two calls of a monthly QQQ expiration.
    const auto monthly = market.expirations("QQQ", now, 1).back();
    // Rounds to the nearest multiple of 5 and goes one step up: 503 becomes 505 and then 510,
    // while 501 becomes 500 and then 505. The strike therefore lies 2.5 to 7.5 above the price,
    // and the call is out of the money.
    const double strike = std::round(market.lastPrice("QQQ", now) / 5.0) * 5.0 + 5.0;
    const auto call = market.optionQuote("QQQ", monthly, OptionsDataKit::OptionRight::call, strike, now);
    // The mark is a price per share, so it is multiplied by 100 shares and 2 contracts: a mark of
    // 3.20 makes 640.00. The factor 200.0 in the position below is the same product and has to
    // change with the quantity.
    const double callValue = cents(call.mark * 100.0 * 2);
    invested += callValue;
    // The purchase price is set at nine tenths of the current mark, so the position shows a gain
    // while the mark is above zero: a mark of 10.00 gives an average of 9.00, a value of 2000 and
    // a profit of 200. A previous close of zero would divide by zero in the day's percentage,
    // which is then given as 0.
    positions.push_back(Json{{"shortQuantity", 0},
                             {"averagePrice", cents(call.mark * 0.9)},
                             {"currentDayProfitLoss", cents((call.mark - call.previousClose) * 200.0)},
                             {"currentDayProfitLossPercentage",
                              call.previousClose > 0 ? cents((call.mark / call.previousClose - 1.0) * 100.0) : 0.0},
                             {"longQuantity", 2},
                             {"settledLongQuantity", 2},
                             {"settledShortQuantity", 0},
                             {"instrument", optionInstrument(call, 208'512'346)},
                             {"marketValue", callValue},
                             {"maintenanceRequirement", 0},
                             {"averageLongPrice", cents(call.mark * 0.9)},
                             {"taxLotAverageLongPrice", cents(call.mark * 0.9)},
                             {"longOpenProfitLoss", cents(callValue - call.mark * 0.9 * 200.0)},
                             {"previousSessionLongQuantity", 2},
                             {"currentDayCost", 0}});
    const double cash = 18'240.55;
    // The account's worth is its cash plus the shares and the calls, so this has to follow the
    // last addition to invested.
    const double liquidation = cents(cash + invested);
    // The buying power figures are multiples of the cash alone, not of the holdings: twice
    // 18240.55 is 36481.10, and four times for day trading is 72962.20. Equity is liquidation less
    // the calls, so it equals the cash plus the shares. The aggregated balance repeats the same
    // liquidation value, and the two must stay equal.
    m_schwab->accounts = Json::array({Json{
        {"securitiesAccount",
         Json{{"type", "MARGIN"},
              {"accountNumber", accountNumber},
              {"roundTrips", roundTrips},
              {"isDayTrader", false},
              {"isClosingOnlyRestricted", false},
              {"pfcbFlag", false},
              {"positions", positions},
              {"initialBalances", Json{{"accruedInterest", 0},
                                       {"cashBalance", cash},
                                       {"cashAvailableForTrading", cash},
                                       {"buyingPower", cents(cash * 2)},
                                       {"equity", cents(liquidation - dayChange)},
                                       {"liquidationValue", cents(liquidation - dayChange)},
                                       {"accountValue", cents(liquidation - dayChange)},
                                       {"isInCall", false}}},
              {"currentBalances", Json{{"availableFunds", cash},
                                       {"availableFundsNonMarginableTrade", cash},
                                       {"buyingPower", cents(cash * 2)},
                                       {"dayTradingBuyingPower", cents(cash * 4)},
                                       // Options are not marginable: the equity
                                       // leaves the calls out, the value does not.
                                       {"equity", cents(liquidation - callValue)},
                                       {"liquidationValue", liquidation},
                                       {"cashBalance", cash},
                                       {"isInCall", false},
                                       {"sma", cents(cash * 1.5)}}},
              {"projectedBalances", Json{{"availableFunds", cash}, {"buyingPower", cents(cash * 2)}, {"isInCall", false}}}}},
        {"aggregatedBalance", Json{{"currentLiquidationValue", liquidation}, {"liquidationValue", liquidation}}}}});
    // Called last, because the assignment above replaces the whole list of accounts and would drop
    // an entry added to it earlier.
    installCashAccount();
}

} // namespace Testing
