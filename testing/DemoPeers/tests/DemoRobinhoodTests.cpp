// The demo Robinhood account through the app's own agent client on loopback:
// a catalogue entry the demo lists is a read the demo can answer, so trying
// the app without an account never shows "Unknown tool"; and its prices are
// those of the synthetic market the Schwab side quotes.
#include "testing/DemoPeers/DemoRobinhood.h"

#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/NumberText.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace {

using namespace std::chrono_literals;
using namespace RobinhoodKit;
using Testing::FakeRobinhood;

// Blocks the test until the coroutine ends, then moves its value out, so T may be move-only. A
// stall throws after 30 seconds, which GoogleTest reports as a failure of the running test.
template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 30s);
    if (!result) throw std::runtime_error("the task did not finish in time");
    return std::move(*result);
}

// The tool name and arguments are taken by value because the coroutine's frame must own them while
// the request is suspended. `client` is only a reference, so it has to outlive the task; passing
// the task straight to `run` guarantees that.
QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>> call(RobinhoodAgentClient& client, std::string tool,
                                                                           RobinhoodValue::Object arguments) {
    RobinhoodValue::Object params{{"name", RobinhoodValue(std::move(tool))}, {"arguments", RobinhoodValue(std::move(arguments))}};
    const std::string method = "tools/call";
    std::optional<RobinhoodValue> sent = RobinhoodValue(std::move(params));
    co_return co_await client.request(method, std::move(sent));
}

// A value for each required argument the demo's tools name.
RobinhoodValue::Object argumentsFor(const RobinhoodTool& tool) {
    // One value per argument name, shared by all tools. A tool that requires a new name needs an
    // entry here.
    const std::map<std::string, RobinhoodValue> values{
        {"account_number", RobinhoodValue(std::string(Testing::DemoRobinhood::accountNumber))},
        {"symbols", RobinhoodValue(RobinhoodValue::Array{RobinhoodValue("AAPL")})},
        {"symbol", RobinhoodValue("AAPL")},
        {"chain_symbol", RobinhoodValue("AAPL")},
        {"filters", RobinhoodValue(RobinhoodValue::Object{})},
        {"query", RobinhoodValue("apple")},
    };
    RobinhoodValue::Object arguments;
    const auto required = tool.inputSchema.member("required");
    // A schema without a list of required names gets an empty argument object, and the tool is
    // still called.
    if (!required || !required->asArray()) return arguments;
    for (const auto& name : *required->asArray()) {
        const auto* text = name.asString();
        if (!text) continue;
        const auto value = values.find(*text);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The call then goes out without the argument.
        EXPECT_NE(value, values.end()) << tool.name << " needs " << *text;
        if (value != values.end()) arguments.emplace(*text, value->second);
    }
    return arguments;
}

TEST(DemoRobinhood, EveryReadItsCatalogueListsAnswersWithAResult) {
    // Midnight UTC on 1 January 2026, which is 19:00 on 31 December in New York, so the reads must
    // answer outside the regular session too.
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    FakeRobinhood robinhood(clock);
    Testing::SyntheticMarket market;
    Testing::DemoRobinhood::install(robinhood, market, clock);
    OpenAPIRuntime::QtNetworkTransport transport(10s);
    RobinhoodAgentClient::Options options;
    options.endpoint = robinhood.agentURL().toString().toStdString();
    options.clock = &clock;
    RobinhoodAgentClient client(transport, options);
    // The token lasts an hour on a manual clock that this test never advances, so it stays valid
    // throughout and the callback below can simply refuse.
    const RobinhoodAgentAccess access{robinhood.issueAccessToken().toStdString(), clock.now() + 1h};
    ASSERT_TRUE(run(client.open(access, [] () -> QCoro::Task<RobinhoodAgentClient::AccessResult> {
        co_return tl::unexpected(RobinhoodAuthError::reauthenticationRequired("no renewal in this test"));
    })));

    const auto tools = run(client.listTools());
    ASSERT_TRUE(tools) << tools.error().description();
    std::vector<std::string> writes;
    int reads = 0;
    for (const auto& tool : *tools) {
        SCOPED_TRACE(tool.name);
        // Denied tools are recorded by name and skipped before any request is made, which keeps
        // the check on called tools at the end meaningful.
        if (isDeniedRobinhoodTool(tool.name)) {
            writes.push_back(tool.name);
            continue;
        }
        ++reads;
        const auto reply = run(call(client, tool.name, argumentsFor(tool)));
        ASSERT_TRUE(reply) << reply.error().description();
        // Exchanges without a call result are passed over below, so this flag is what makes an
        // empty or result-less reply fail.
        bool answered = false;
        for (const auto& exchange : *reply) {
            // A call can fail in two ways: a protocol error in place of a result, or a result that
            // is itself marked as an error. Both are checked.
            ASSERT_FALSE(exchange.message.errorMessage) << *exchange.message.errorMessage;
            if (!exchange.message.callResult) continue;
            answered = true;
            EXPECT_FALSE(exchange.message.callResult->isError) << exchange.text;
            // Structured content, as each demo tool declares an output schema.
            EXPECT_TRUE(exchange.message.callResult->value.isObject()) << exchange.text;
        }
        EXPECT_TRUE(answered);
    }
    // An exact count, since the loop alone would pass on an empty catalogue. Adding or removing a
    // demo read means changing it.
    EXPECT_EQ(reads, 9);
    // The one write tool is offered and never called.
    EXPECT_EQ(writes, std::vector<std::string>{"place_equity_order"});
    EXPECT_FALSE(robinhood.calledTools().contains(QStringLiteral("place_equity_order")));
}

// What a demo read answers now, as structured content.
Coding::Json answer(FakeRobinhood& robinhood, const char* tool, const Coding::Json& arguments) {
    // Runs the installed handler directly, without HTTP or the client, so the figures are those of
    // the clock's present instant. A name with no handler yields an empty object, which callers
    // notice through their checks for emptiness or size.
    const auto result = robinhood.toolResults.value(QString::fromLatin1(tool));
    return result ? result(arguments).value("structuredContent", Coding::Json::object()) : Coding::Json::object();
}

// "48,210.55" or "530.900000" as a number, whatever the user's locale.
double amount(const Coding::Json& text) {
    return QString::fromStdString(text.get<std::string>()).remove(QLatin1Char(',')).toDouble();
}

// Robinhood and Schwab quote one market: at any instant a quote, a position's
// value, the portfolio and the day bars are the synthetic market's figures.
TEST(DemoRobinhood, PricesComeFromTheSchwabSidesSyntheticMarket) {
    // Friday 13 June 2025: 12:00 in New York (a session) and 21:00 (after it).
    for (const std::int64_t at : {1'749'830'400'000, 1'749'862'800'000}) {
        SCOPED_TRACE(at);
        Clock::ManualClock clock{Clock::fromEpochMilliseconds(at)};
        FakeRobinhood robinhood(clock);
        Testing::SyntheticMarket market;
        Testing::DemoRobinhood::install(robinhood, market, clock);
        // A second, separate market: the figures can agree only if a price depends on the symbol
        // and the instant, not on what one instance was asked before.
        Testing::SyntheticMarket schwab;
        const auto now = clock.now();

        const auto quotes = answer(robinhood, "get_equity_quotes", {{"symbols", Coding::Json::array({"SPY", "AAPL"})}})
                                .value("results", Coding::Json::array());
        // Stops here on a missing quote, as the loop below would pass over an empty list.
        ASSERT_EQ(quotes.size(), 2u);
        for (const auto& quote : quotes) {
            const auto symbol = quote.at("symbol").get<std::string>();
            SCOPED_TRACE(symbol);
            const auto expected = schwab.quote(symbol, now);
            EXPECT_EQ(quote.at("last_trade_price"), Coding::fixedText(expected.last, 2));
            EXPECT_EQ(quote.at("bid_price"), Coding::fixedText(expected.bid, 2));
            EXPECT_EQ(quote.at("ask_price"), Coding::fixedText(expected.ask, 2));
            EXPECT_EQ(quote.at("previous_close"), Coding::fixedText(expected.previousClose, 2));
            EXPECT_EQ(quote.at("updated_at"), Coding::formatIso8601(expected.quoteTime, false).value_or(std::string()));
        }

        double invested = 0;
        for (const auto& position : answer(robinhood, "get_equity_positions", {}).value("results", Coding::Json::array())) {
            const auto symbol = position.at("symbol").get<std::string>();
            SCOPED_TRACE(symbol);
            const double quantity = amount(position.at("quantity"));
            // Allows for a value written in whole cents: 123.456 shown as 123.46 is 0.004 off. The
            // extra 1e-9 absorbs floating-point noise at exactly half a cent.
            EXPECT_NEAR(amount(position.at("market_value")), quantity * schwab.lastPrice(symbol, now), 0.005 + 1e-9);
            invested += amount(position.at("market_value"));
        }
        // Fails when the positions are missing, which the default empty array would otherwise
        // hide.
        EXPECT_GT(invested, 0);
        const auto portfolio = answer(robinhood, "get_portfolio", {}).value("data", Coding::Json::object());
        ASSERT_FALSE(portfolio.empty());
        // `invested` adds the values as written, already rounded, so the portfolio must match the
        // positions on show to the cent however many there are.
        EXPECT_NEAR(amount(portfolio.at("market_value")), invested, 0.005);
        EXPECT_NEAR(amount(portfolio.at("equity")), invested + amount(portfolio.at("cash")), 0.005);

        const auto bars = answer(robinhood, "get_equity_historicals", {{"symbol", "SPY"}}).value("historicals", Coding::Json::array());
        ASSERT_FALSE(bars.empty());
        const auto last = bars.back();
        const auto day = std::chrono::year_month_day(
            std::chrono::sys_days(std::chrono::floor<std::chrono::days>(std::chrono::seconds(last.at("begins_at").get<std::int64_t>()))));
        // At the second instant the UTC date is already 14 June while New York is still on the
        // 13th, so the expected day comes from the market's calendar and not from flooring `now`.
        EXPECT_EQ(day, Testing::SyntheticMarket::marketDay(now));
        // Starting at that day's open leaves earlier sessions out, so a single bar is expected.
        const auto daily = schwab.dailyBars("SPY", Testing::SyntheticMarket::sessionOpen(day), now, now);
        ASSERT_EQ(daily.size(), 1u);
        EXPECT_NEAR(amount(last.at("close_price")), daily.front().close, 1e-6);
    }
}

} // namespace
