#include "testing/DemoPeers/DemoRobinhood.h"

#include "testing/FakeRobinhood/FakeRobinhood.h"

#include <cstdint>
#include <string>

namespace Testing::DemoRobinhood {

namespace {

using Json = Coding::Json;

Json objectSchema(Json properties, Json required) {
    return Json{{"type", "object"}, {"properties", std::move(properties)}, {"required", std::move(required)}};
}

} // namespace

void install(FakeRobinhood& robinhood) {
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
    robinhood.toolResults.insert(QStringLiteral("get_portfolio"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"guide", "Figures in USD."},
                                              {"data", Json{{"equity", "48,210.55"}, {"cash", "5,120.00"}, {"buying_power", "10,240.00"},
                                                            {"market_value", "43,090.55"}}}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_positions"), [](const Json&) {
        const auto position = [](const char* symbol, const char* quantity, const char* price, const char* value) {
            return Json{{"symbol", symbol}, {"quantity", quantity}, {"average_buy_price", price}, {"market_value", value},
                        {"instrument", Json{{"type", "stock"}, {"tradeable", true}}}};
        };
        return FakeRobinhood::structured(Json{{"results", Json::array({position("AAPL", "40", "171.20", "7,500.00"),
                                                                       position("MSFT", "25", "402.10", "10,712.50"),
                                                                       position("SPY", "30", "512.80", "15,960.00"),
                                                                       position("TSLA", "0", "0", "0")})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-1"}, {"symbol", "AAPL"}, {"side", "buy"},
                                                                            {"quantity", "10"}, {"state", "filled"}},
                                                                       Json{{"id", "o-2"}, {"symbol", "SPY"}, {"side", "sell"},
                                                                            {"quantity", "5"}, {"state", "cancelled"}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_quotes"), [](const Json& arguments) {
        Json quotes = Json::array();
        for (const auto& symbol : arguments.value("symbols", Json::array())) {
            quotes.push_back(Json{{"symbol", symbol}, {"last_trade_price", "187.52"}, {"bid_price", "187.50"}, {"ask_price", "187.55"},
                                  {"previous_close", "185.10"}, {"updated_at", "2025-06-13T16:00:00Z"}});
        }
        return FakeRobinhood::structured(Json{{"results", quotes}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_historicals"), [](const Json& arguments) {
        // Day bars of 45 trading days from Thursday, April 17, 2025, each
        // stamped at midnight UTC of its day as the broker stamps them;
        // weekends have no bar.
        Json bars = Json::array();
        double close = 180;
        std::int64_t begins = 1'744'848'000;
        for (int day = 0; day < 45; ++day, begins += 86'400) {
            // 1970-01-01 was a Thursday: days 2 and 3 of each week are Saturday and Sunday.
            while ((begins / 86'400) % 7 == 2 || (begins / 86'400) % 7 == 3) {
                begins += 86'400;
            }
            close += (day % 3 == 0 ? -1.4 : 1.1);
            bars.push_back(Json{{"begins_at", begins}, {"open_price", std::to_string(close - 0.6)},
                                {"high_price", std::to_string(close + 1.2)}, {"low_price", std::to_string(close - 1.5)},
                                {"close_price", std::to_string(close)}, {"volume", 41'000'000 + 250'000 * day}});
        }
        return FakeRobinhood::structured(Json{{"symbol", arguments.value("symbol", "")}, {"historicals", bars}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_option_chains"), [](const Json& arguments) {
        // One chain of the underlying asked for: its expirations and the
        // strikes listed, as the chain read gives them before any quotes.
        const std::string symbol = arguments.value("chain_symbol", std::string("AAPL"));
        Json strikes = Json::array();
        for (const char* strike : {"180.0000", "185.0000", "190.0000", "195.0000"}) strikes.push_back(strike);
        return FakeRobinhood::structured(
            Json{{"results", Json::array({Json{{"id", "chain-" + symbol},
                                                {"symbol", symbol},
                                                {"can_open_position", true},
                                                {"cash_component", nullptr},
                                                {"expiration_dates", Json::array({"2025-06-20", "2025-06-27", "2025-07-18"})},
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
