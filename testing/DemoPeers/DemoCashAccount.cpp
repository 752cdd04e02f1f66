// The demo's cash account at the fake broker.
#include "testing/DemoPeers/DemoPeers.h"
#include "testing/DemoPeers/DemoAccountParts.h"

#include "signals/time/MarketCalendar.h"

namespace Testing {

using namespace DemoAccountParts;

// A cash account beside the margin one: a few long-term holdings bought
// months ago, their buy orders and trades, and a dividend.
void DemoPeers::installCashAccount() {
    auto& market = *m_market;
    const auto now = m_clock->now();
    const auto today = SyntheticMarket::marketDay(now);
    const auto number = std::string(demoCashAccountNumber);
    const auto hash = QString::fromLatin1(demoCashAccountHash);
    // Pairs the plain account number with its hash. The orders and transactions below are filed
    // under the hash, while the account entry itself carries the number, so this pair is what
    // links them.
    m_schwab->accountNumbers.push_back(Json{{"accountNumber", number}, {"hashValue", demoCashAccountHash}});
    struct Holding {
        const char* symbol;
        int shares;
        int sessionsAgo;
    };
    // The last figure counts trading sessions, not calendar days, so 140 sessions reach back more
    // than six months.
    const Holding holdings[] = {{"QQQ", 25, 140}, {"AAPL", 30, 95}, {"TSLA", 12, 60}};
    Json positions = Json::array();
    QList<Json> orders;
    QList<Json> transactions;
    // Sums what the holdings are worth now, not what was paid for them; the liquidation values at
    // the end are built from it.
    double invested = 0;
    // Both counters are raised before use, so the first order is 7200000001 and the first activity
    // 82000000001. They run on past the loop, which keeps the cancelled order and the dividend
    // from repeating an id.
    std::int64_t orderId = 7'200'000'000;
    std::int64_t activityId = 82'000'000'000;
    for (const auto& holding : holdings) {
        // Stepping back one trading day at a time makes the purchase land on a day the market was
        // open.
        auto day = today;
        for (int i = 0; i < holding.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        // One instant serves the price lookup, the order and the trade, so the three agree with
        // each other.
        const auto bought = newYorkTime(day, hours(10) + minutes(5));
        // The price is rounded before it is used, so the cost and the open profit are worked out
        // from the same average the position shows.
        const double average = cents(market.lastPrice(holding.symbol, bought));
        const auto quote = market.quote(holding.symbol, now);
        const double value = cents(quote.last * holding.shares);
        // The day's change is measured from the previous close and covers the whole holding: 30
        // shares up 0.50 give 15.00.
        const double change = cents((quote.last - quote.previousClose) * holding.shares);
        invested += value;
        const Json instrument{{"assetType", "EQUITY"}, {"cusip", "000000000"}, {"symbol", holding.symbol},
                              {"description", market.profile(holding.symbol).description}};
        // The value less the day's change is the holding's worth at the previous close, the base
        // of the percentage. A value of 1020.00 with a change of 20.00 gives 20 / 1000 * 100 =
        // 2.00.
        positions.push_back(Json{{"shortQuantity", 0}, {"averagePrice", average}, {"currentDayProfitLoss", change},
                                 {"currentDayProfitLossPercentage", cents(change / (value - change) * 100.0)},
                                 {"longQuantity", holding.shares}, {"instrument", instrument}, {"marketValue", value},
                                 {"longOpenProfitLoss", cents(value - average * holding.shares)}});
        // Raised once per holding, before both records are built, so the trade below names the
        // order that caused it.
        ++orderId;
        // The order carries the account number as an integer, while the trade carries it as text.
        // The order closes one second after it was entered, and the trade takes that closing
        // second as its time.
        orders.append(Json{{"session", "NORMAL"}, {"duration", "DAY"}, {"orderType", "MARKET"},
                           {"quantity", holding.shares}, {"filledQuantity", holding.shares}, {"remainingQuantity", 0},
                           {"orderLegCollection", Json::array({Json{{"orderLegType", "EQUITY"}, {"instrument", instrument},
                                                                    {"instruction", "BUY"}, {"positionEffect", "OPENING"},
                                                                    {"quantity", holding.shares}}})},
                           {"orderStrategyType", "SINGLE"}, {"orderId", orderId}, {"status", "FILLED"},
                           {"enteredTime", brokerTime(bought)}, {"closeTime", brokerTime(bought + seconds(1))},
                           {"accountNumber", std::stoll(number)}});
        // Money paid out is negative: 12 shares at an average of 200.00 give a net amount and a
        // cost of -2400.00. The share amount stays positive, since shares came in.
        transactions.append(Json{{"activityId", ++activityId}, {"time", brokerTime(bought + seconds(1))},
                                 {"description", "Buy"}, {"accountNumber", number}, {"type", "TRADE"},
                                 {"status", "VALID"}, {"subAccount", "CASH"}, {"tradeDate", brokerTime(bought)},
                                 {"orderId", orderId}, {"netAmount", cents(-average * holding.shares)},
                                 {"activityType", "EXECUTION"},
                                 {"transferItems", Json::array({Json{{"instrument", instrument},
                                                                     {"amount", holding.shares},
                                                                     {"cost", cents(-average * holding.shares)},
                                                                     {"price", average},
                                                                     {"positionEffect", "OPENING"}}})}});
    }
    // A limit order that never filled, and a dividend.
    const auto lastWeek = newYorkTime(SignalKit::MarketCalendar::previousTradingDay(today), hours(15));
    // Entered at 15:00 New York time on the trading day before today and closed an hour later.
    // Nothing was filled, so all ten shares remain, no trade goes with it and the positions are
    // untouched.
    orders.append(Json{{"session", "NORMAL"}, {"duration", "GOOD_TILL_CANCEL"}, {"orderType", "LIMIT"},
                       {"quantity", 10}, {"filledQuantity", 0}, {"remainingQuantity", 10}, {"price", 150.0},
                       {"orderLegCollection", Json::array({Json{{"orderLegType", "EQUITY"},
                                                                {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "AAPL"}}},
                                                                {"instruction", "BUY"}, {"quantity", 10}}})},
                       {"orderId", ++orderId}, {"status", "CANCELED"}, {"enteredTime", brokerTime(lastWeek)},
                       {"closeTime", brokerTime(lastWeek + hours(1))}, {"accountNumber", std::stoll(number)}});
    // A dividend comes from no order, so it has no order id and no transfer items. Its amount is
    // positive because the money comes in.
    transactions.append(Json{{"activityId", ++activityId}, {"time", brokerTime(lastWeek)},
                             {"description", "QQQ quarterly dividend"}, {"accountNumber", number},
                             {"type", "DIVIDEND_OR_INTEREST"}, {"status", "VALID"}, {"subAccount", "CASH"},
                             {"netAmount", 14.62}, {"activityType", "TRANSFER"}});
    // These assignments replace whatever lists stood under the hash, whereas the account number
    // and the account are appended; a second call would therefore list the account twice.
    m_schwab->orders[hash] = orders;
    m_schwab->transactions[hash] = transactions;
    // A fixed figure, not worked out from the purchases or the dividend, so changing the holdings
    // leaves it alone. With holdings worth 20000.00 the liquidation value would be 26410.20.
    const double cash = 6'410.20;
    m_schwab->accounts.push_back(Json{
        {"securitiesAccount",
         Json{{"type", "CASH"}, {"accountNumber", number}, {"roundTrips", 0}, {"isDayTrader", false},
              {"positions", positions},
              {"initialBalances", Json{{"cashBalance", cash}, {"cashAvailableForTrading", cash},
                                       {"liquidationValue", cents(cash + invested)}}},
              // The broker sends the liquidation value with the current
              // balances of a cash account too: the cash and the holdings.
              {"currentBalances", Json{{"cashAvailableForTrading", cash}, {"cashAvailableForWithdrawal", cash},
                                       {"totalCash", cash}, {"liquidationValue", cents(cash + invested)}}}}}});
}

} // namespace Testing
