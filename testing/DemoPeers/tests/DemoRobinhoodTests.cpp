// The demo Robinhood account through the app's own agent client on loopback:
// a catalogue entry the demo lists is a read the demo can answer, so trying
// the app without an account never shows "Unknown tool".
#include "testing/DemoPeers/DemoRobinhood.h"

#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;
using namespace RobinhoodKit;
using Testing::FakeRobinhood;

template<typename T>
T run(QCoro::Task<T> task) {
    auto result = Concurrency::waitFor(std::move(task), 30s);
    if (!result) throw std::runtime_error("the task did not finish in time");
    return std::move(*result);
}

QCoro::Task<RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>>> call(RobinhoodAgentClient& client, std::string tool,
                                                                           RobinhoodValue::Object arguments) {
    RobinhoodValue::Object params{{"name", RobinhoodValue(std::move(tool))}, {"arguments", RobinhoodValue(std::move(arguments))}};
    const std::string method = "tools/call";
    std::optional<RobinhoodValue> sent = RobinhoodValue(std::move(params));
    co_return co_await client.request(method, std::move(sent));
}

// A value for each required argument the demo's tools name.
RobinhoodValue::Object argumentsFor(const RobinhoodTool& tool) {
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
    if (!required || !required->asArray()) return arguments;
    for (const auto& name : *required->asArray()) {
        const auto* text = name.asString();
        if (!text) continue;
        const auto value = values.find(*text);
        EXPECT_NE(value, values.end()) << tool.name << " needs " << *text;
        if (value != values.end()) arguments.emplace(*text, value->second);
    }
    return arguments;
}

TEST(DemoRobinhood, EveryReadItsCatalogueListsAnswersWithAResult) {
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    FakeRobinhood robinhood(clock);
    Testing::DemoRobinhood::install(robinhood);
    OpenAPIRuntime::QtNetworkTransport transport(10s);
    RobinhoodAgentClient::Options options;
    options.endpoint = robinhood.agentURL().toString().toStdString();
    options.clock = &clock;
    RobinhoodAgentClient client(transport, options);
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
        if (isDeniedRobinhoodTool(tool.name)) {
            writes.push_back(tool.name);
            continue;
        }
        ++reads;
        const auto reply = run(call(client, tool.name, argumentsFor(tool)));
        ASSERT_TRUE(reply) << reply.error().description();
        bool answered = false;
        for (const auto& exchange : *reply) {
            ASSERT_FALSE(exchange.message.errorMessage) << *exchange.message.errorMessage;
            if (!exchange.message.callResult) continue;
            answered = true;
            EXPECT_FALSE(exchange.message.callResult->isError) << exchange.text;
            // Structured content, as each demo tool declares an output schema.
            EXPECT_TRUE(exchange.message.callResult->value.isObject()) << exchange.text;
        }
        EXPECT_TRUE(answered);
    }
    EXPECT_EQ(reads, 9);
    // The one write tool is offered and never called.
    EXPECT_EQ(writes, std::vector<std::string>{"place_equity_order"});
    EXPECT_FALSE(robinhood.calledTools().contains(QStringLiteral("place_equity_order")));
}

} // namespace
