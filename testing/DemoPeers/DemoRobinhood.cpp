#include "testing/DemoPeers/DemoRobinhood.h"

#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/NumberText.h"
#include "signals/time/MarketCalendar.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Testing::DemoRobinhood {

namespace {

using Json = Coding::Json;
using namespace std::chrono;

Json objectSchema(Json properties, Json required) {
    return Json{{"type", "object"}, {"properties", std::move(properties)}, {"required", std::move(required)}};
}

double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

// "187.52", as Robinhood writes a price.
std::string price(double value) {
    return Coding::fixedText(value, 2);
}

// "48,210.55", as Robinhood writes an amount of money.
std::string money(double value) {
    std::string text = Coding::fixedText(std::abs(value), 2);
    for (auto at = static_cast<std::ptrdiff_t>(text.find('.')) - 3; at > 0; at -= 3) {
        text.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return (value < 0 ? "-" : "") + text;
}

struct Holding {
    const char* symbol;
    int quantity;
    // Sessions before today's when it was bought, at that day's price.
    int sessionsAgo;
};

// TSLA was sold again: a position of none, as Robinhood keeps listing it.
const Holding holdings[] = {{"AAPL", 40, 120}, {"MSFT", 25, 80}, {"SPY", 30, 150}, {"TSLA", 0, 0}};

struct PricedHolding {
    const Holding* holding;
    double averagePrice;
    double marketValue;
};

std::vector<PricedHolding> pricedHoldings(SyntheticMarket& market, Clock::Instant now) {
    std::vector<PricedHolding> priced;
    for (const auto& holding : holdings) {
        if (holding.quantity == 0) {
            priced.push_back({&holding, 0, 0});
            continue;
        }
        auto day = SyntheticMarket::marketDay(now);
        for (int i = 0; i < holding.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        const auto bought = SyntheticMarket::sessionOpen(day) + minutes(35);
        priced.push_back({&holding, cents(market.lastPrice(holding.symbol, bought)),
                          cents(market.lastPrice(holding.symbol, now) * holding.quantity)});
    }
    return priced;
}

} // namespace

void install(FakeRobinhood& robinhood, SyntheticMarket& market, const Clock::TimeSource& clock) {
    robinhood.tools.clear();
    robinhood.toolResults.clear();
    const auto add = [&](const char* name, const char* description, Json inputSchema) {
        // Every demo tool answers with structured content, so each declares an output schema.
        robinhood.tools.append(Json{{"name", name}, {"description", description}, {"inputSchema", std::move(inputSchema)},
                                    {"outputSchema", Json{{"type", "object"}}}});
    };
    const Json text{{"type", "string"}};
    const Json byAccount = objectSchema(Json{{"account_number", text}}, Json::array({"account_number"}));
    add("get_accounts", "The accounts of this connection.", objectSchema(Json::object(), Json::array()));
    add("get_portfolio", "Account value, equity and buying power.", byAccount);
    add("get_equity_positions", "Stocks and ETFs held in the account.", byAccount);
    add("get_equity_orders", "Stock orders of the account.", byAccount);
    add("get_equity_quotes", "Latest quote for one or more stocks.",
        objectSchema(Json{{"symbols", Json{{"type", "array"}, {"items", text}}}, {"extended_hours", Json{{"type", "boolean"}, {"default", true}}}},
                     Json::array({"symbols"})));
    add("get_option_chains", "Option chain for an underlying.",
        objectSchema(Json{{"chain_symbol", text}, {"filters", Json{{"type", "object"}}}}, Json::array({"chain_symbol", "filters"})));
    add("get_equity_historicals", "Price bars for a stock.",
        objectSchema(Json{{"symbol", text}, {"interval", Json{{"type", "string"}, {"default", "day"}}}, {"span", text}}, Json::array({"symbol"})));
    add("search", "Find a stock, fund or crypto pair.", objectSchema(Json{{"query", text}}, Json::array({"query"})));
    add("get_equity_orders_summary", "A summary of recent orders.", objectSchema(Json::object(), Json::array()));
    // Offered by the peer, refused by the app.
    add("place_equity_order", "Place a stock order.", objectSchema(Json{{"symbol", text}}, Json::array({"symbol"})));

    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", accountNumber}, {"type", "margin"}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_portfolio"), [&market, &clock](const Json&) {
        double invested = 0;
        for (const auto& priced : pricedHoldings(market, clock.now())) {
            invested += priced.marketValue;
        }
        return FakeRobinhood::structured(Json{{"guide", "Figures in USD."},
                                              {"data", Json{{"equity", money(invested + cash)}, {"cash", money(cash)},
                                                            {"buying_power", money(2 * cash)},
                                                            {"market_value", money(invested)}}}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_positions"), [&market, &clock](const Json&) {
        Json results = Json::array();
        for (const auto& priced : pricedHoldings(market, clock.now())) {
            const bool held = priced.holding->quantity != 0;
            results.push_back(Json{{"symbol", priced.holding->symbol},
                                   {"quantity", std::to_string(priced.holding->quantity)},
                                   {"average_buy_price", held ? price(priced.averagePrice) : "0"},
                                   {"market_value", held ? money(priced.marketValue) : "0"},
                                   {"instrument", Json{{"type", "stock"}, {"tradeable", true}}}});
        }
        return FakeRobinhood::structured(Json{{"results", results}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-1"}, {"symbol", "AAPL"}, {"side", "buy"},
                                                                            {"quantity", "10"}, {"state", "filled"}},
                                                                       Json{{"id", "o-2"}, {"symbol", "SPY"}, {"side", "sell"},
                                                                            {"quantity", "5"}, {"state", "cancelled"}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_quotes"), [&market, &clock](const Json& arguments) {
        Json quotes = Json::array();
        for (const auto& symbol : arguments.value("symbols", Json::array())) {
            const auto name = symbol.is_string() ? symbol.get<std::string>() : std::string();
            if (!SyntheticMarket::isValidSymbol(name)) {
                continue;
            }
            const auto quote = market.quote(name, clock.now());
            quotes.push_back(Json{{"symbol", name},
                                  {"last_trade_price", price(quote.last)},
                                  {"bid_price", price(quote.bid)},
                                  {"ask_price", price(quote.ask)},
                                  {"previous_close", price(quote.previousClose)},
                                  {"updated_at", Coding::formatIso8601(quote.quoteTime, false).value_or(std::string())}});
        }
        return FakeRobinhood::structured(Json{{"results", quotes}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_historicals"), [&market, &clock](const Json& arguments) {
        // Day bars of the last 45 trading days, each stamped at midnight UTC
        // of its day as the broker stamps them.
        const std::string symbol = arguments.value("symbol", std::string());
        Json bars = Json::array();
        if (SyntheticMarket::isValidSymbol(symbol)) {
            const auto now = clock.now();
            auto sessions = market.dailyBars(symbol, now - days(70), now, now);
            if (sessions.size() > 45) {
                sessions.erase(sessions.begin(), sessions.end() - 45);
            }
            for (const auto& bar : sessions) {
                const auto begins = sys_days(SyntheticMarket::marketDay(bar.time)).time_since_epoch();
                bars.push_back(Json{{"begins_at", duration_cast<seconds>(begins).count()},
                                    {"open_price", Coding::fixedText(bar.open, 6)},
                                    {"high_price", Coding::fixedText(bar.high, 6)},
                                    {"low_price", Coding::fixedText(bar.low, 6)},
                                    {"close_price", Coding::fixedText(bar.close, 6)},
                                    {"volume", bar.volume}});
            }
        }
        return FakeRobinhood::structured(Json{{"symbol", symbol}, {"historicals", bars}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_option_chains"), [&market, &clock](const Json& arguments) {
        // One chain of the underlying asked for: its expirations and the
        // strikes around the money, as the chain read gives them before any quotes.
        const std::string symbol = arguments.value("chain_symbol", std::string("AAPL"));
        Json strikes = Json::array();
        Json expirations = Json::array();
        if (SyntheticMarket::isValidSymbol(symbol)) {
            const auto now = clock.now();
            for (const double strike : market.strikes(symbol, now, 4)) strikes.push_back(Coding::fixedText(strike, 4));
            for (const auto& day : market.expirations(symbol, now, 3)) {
                expirations.push_back(SignalKit::MarketCalendar::dayKeyString(day));
            }
        }
        return FakeRobinhood::structured(
            Json{{"results", Json::array({Json{{"id", "chain-" + symbol},
                                                {"symbol", symbol},
                                                {"can_open_position", true},
                                                {"cash_component", nullptr},
                                                {"expiration_dates", std::move(expirations)},
                                                {"strike_prices", std::move(strikes)},
                                                {"trade_value_multiplier", "100.0000"},
                                                {"underlying_instruments", Json::array({Json{{"symbol", symbol}, {"quantity", 100}}})}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders_summary"), [](const Json&) {
        // The counts of the orders get_equity_orders lists.
        return FakeRobinhood::structured(Json{{"data", Json{{"total_orders", 2}, {"filled", 1}, {"cancelled", 1}, {"open", 0},
                                                            {"buy_orders", 1}, {"sell_orders", 1}}}});
    });
    robinhood.toolResults.insert(QStringLiteral("search"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "AAPL"}, {"simple_name", "Apple"}, {"type", "common_stock"}},
                                                                       Json{{"symbol", "APLE"}, {"name", "Apple Hospitality REIT"}, {"type", "reit"}},
                                                                       Json{{"symbol", "AAPB"}, {"type", "etf_share"}}})}});
    });
}

} // namespace Testing::DemoRobinhood
