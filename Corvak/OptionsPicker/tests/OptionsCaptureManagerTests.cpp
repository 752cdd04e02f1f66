// The capture manager against the fake broker (REST chain and streamer) and a
// real capture database in a temporary folder.
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/tests/OptionsPickerTestSupport.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "options-data/CaptureSessionStore.h"
#include "options-data/OptionSymbolParser.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "testing/TemporaryFolder.h"

namespace {

using namespace OptionsPickerTest;
using Corvak::OptionsCaptureManager;
using State = OptionsCaptureManager::State;

class OptionsCaptureManagerTest : public OptionsPickerTest::CaptureManagerTest {
public:
    void failChains() {
        schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(R"({"errors":[]})", 500); };
    }

    OptionsDataKit::CapturePolicy policy;
};

TEST_F(OptionsCaptureManagerTest, StartSelectsSubscribesAndRecordsTheSession) {
    run(manager->start(QStringLiteral("spy"), manager->capturePolicy()));
    EXPECT_EQ(manager->state(), State::running());
    EXPECT_EQ(manager->captureSymbol(), "SPY");
    EXPECT_TRUE(manager->isSampling());

    const auto requests = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains"));
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests[0].queryValue("symbol"), "SPY");
    EXPECT_EQ(requests[0].queryValue("contractType"), "ALL");
    EXPECT_EQ(requests[0].queryValue("strikeCount"), "24");
    EXPECT_EQ(requests[0].queryValue("includeUnderlyingQuote"), "true");
    EXPECT_EQ(requests[0].queryValue("range"), "NTM");

    // The far call is outside the strike distance.
    const std::unordered_set<OptionsDataKit::OptionContractKey> expected = {
        *OptionsDataKit::OptionSymbolParser::parse(nearCall), *OptionsDataKit::OptionSymbolParser::parse(nearPut)};
    EXPECT_EQ(manager->capturedContracts(), expected);

    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("SPY")));
    EXPECT_TRUE(streaming->optionKeys().contains(nearCall));
    EXPECT_TRUE(streaming->optionKeys().contains(nearPut));
    EXPECT_FALSE(streaming->optionKeys().contains(farCall));

    const auto recorded = sessions();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].notes, "Auto capture");
    EXPECT_EQ(recorded[0].appVersion, "1.2.0");
    EXPECT_EQ(recorded[0].build, "42");
    EXPECT_FALSE(recorded[0].endedTs);
    const auto keys = manager->sessionStore()->capturedContracts(recorded[0].id);
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->size(), 2u);

    // A second start while running changes nothing, not even the symbol.
    run(manager->start(QStringLiteral("QQQ"), manager->capturePolicy()));
    EXPECT_EQ(manager->captureSymbol(), "SPY");
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size(), requests.size());

    run(manager->stop());
    EXPECT_EQ(manager->state(), State::idle());
    EXPECT_FALSE(manager->isSampling());
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_TRUE(sessions()[0].endedTs);
}

TEST_F(OptionsCaptureManagerTest, SamplesOnlyTheCapturedContracts) {
    run(manager->start(QStringLiteral("SPY"), manager->capturePolicy()));
    ASSERT_EQ(manager->state(), State::running());
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("SUBS"), 2));
    // Another screen streams the far call, which the capture does not hold.
    QObject picker;
    run(streaming->subscribeOptionSymbols({QString::fromLatin1(farCall)}, &picker));
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"1", 499.9}, {"2", 500.1}, {"3", 500.0}}});
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", nearCall}, {"2", 1.2}, {"3", 1.3}},
                                                         Json{{"key", farCall}, {"2", 0.2}, {"3", 0.3}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->currentSnapshot().options.size() == 2; }));

    OptionsDataKit::OptionsQuoteStore options(manager->database());
    OptionsDataKit::UnderlyingQuoteStore underlying(manager->database());
    const auto end = std::numeric_limits<std::int64_t>::max();
    // The recorders sample at the next 5 s instant of the clock.
    ASSERT_TRUE(Testing::waitUntil([&] {
        clock.advance(1s);
        const auto stored = options.quotes("SPY", 0, end);
        return stored && !stored->empty();
    }));
    const auto stored = options.quotes("SPY", 0, end);
    ASSERT_TRUE(stored.has_value());
    for (const auto& quote : *stored) {
        EXPECT_EQ(quote.key, *OptionsDataKit::OptionSymbolParser::parse(nearCall));
        EXPECT_DOUBLE_EQ(*quote.mark, 1.25);
    }
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto quotes = underlying.quotes("SPY", 0, end);
        return quotes && !quotes->empty();
    }));
}

// A contract is recorded only while it streams: after a lost connection, or
// once nobody holds it, its last held prices are not written as fresh quotes.
TEST_F(OptionsCaptureManagerTest, AContractThatStopsStreamingIsNotCapturedAgain) {
    run(manager->start(QStringLiteral("SPY"), manager->capturePolicy()));
    ASSERT_EQ(manager->state(), State::running());
    const auto equity = [] { return Json{{"key", "SPY"}, {"1", 499.9}, {"2", 500.1}, {"3", 500.0}}; };
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {equity()});
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", nearCall}, {"2", 1.2}, {"3", 1.3}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(QString::fromLatin1(nearCall)); }));

    OptionsDataKit::OptionsQuoteStore options(manager->database());
    OptionsDataKit::UnderlyingQuoteStore underlying(manager->database());
    const auto end = std::numeric_limits<std::int64_t>::max();
    const auto optionRows = [&] { return options.quotes("SPY", 0, end).value_or(std::vector<OptionsDataKit::OptionQuote>{}).size(); };
    const auto underlyingRows = [&] {
        return underlying.quotes("SPY", 0, end).value_or(std::vector<OptionsDataKit::UnderlyingQuote>{}).size();
    };
    ASSERT_TRUE(Testing::waitUntil([&] {
        clock.advance(1s);
        return optionRows() > 0;
    }));

    // The connection is lost and comes back; only the underlying streams again.
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(QString::fromLatin1(nearCall)); }));
    ASSERT_TRUE(Testing::waitUntil([&] {
        clock.advance(1s);
        return streaming->state().kind == Corvak::StreamerConnectionState::Kind::connected;
    }));
    const auto optionsBefore = optionRows();
    const auto underlyingBefore = underlyingRows();
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {equity()});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(QStringLiteral("SPY")); }));
    // Two more samples of the underlying: the recorders ran twice meanwhile.
    ASSERT_TRUE(Testing::waitUntil([&] {
        clock.advance(1s);
        return underlyingRows() >= underlyingBefore + 2;
    }));
    EXPECT_EQ(optionRows(), optionsBefore);

    // The broker sends the contract anew once the new connection has asked for
    // it again (it sends nothing of a key before): it is recorded again.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(QString::fromLatin1(nearCall));
    }));
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", nearCall}, {"2", 1.4}, {"3", 1.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        clock.advance(1s);
        return optionRows() > optionsBefore;
    }));

    // Stopping lets go of the capture's contracts.
    run(manager->stop());
    EXPECT_FALSE(streaming->optionKeys().contains(QString::fromLatin1(nearCall)));
    EXPECT_FALSE(streaming->optionKeys().contains(QString::fromLatin1(nearPut)));
}

// A capture on SPY beside the straddle on TSLA: SPY's own quote is its
// underlying, whichever equity ticked last, and TSLA's is never recorded.
TEST_F(OptionsCaptureManagerTest, RecordsTheCapturedSymbolsOwnUnderlyingBesideAnotherEquity) {
    run(streaming->subscribeEquity(QStringLiteral("TSLA")));
    run(manager->start(QStringLiteral("SPY"), manager->capturePolicy()));
    ASSERT_EQ(manager->state(), State::running());
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto keys = schwab.subscribedKeys(QStringLiteral("LEVELONE_EQUITIES"));
        return keys.contains(QStringLiteral("SPY")) && keys.contains(QStringLiteral("TSLA"));
    }));
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"),
                          {Json{{"key", "SPY"}, {"1", 499.9}, {"2", 500.1}, {"3", 500.0}},
                           Json{{"key", "TSLA"}, {"1", 249.9}, {"2", 250.1}, {"3", 250.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        return streaming->isStreaming(QStringLiteral("SPY")) && streaming->isStreaming(QStringLiteral("TSLA"));
    }));
    ASSERT_EQ(streaming->currentSnapshot().underlying->symbol, "TSLA");

    OptionsDataKit::UnderlyingQuoteStore underlying(manager->database());
    const auto end = std::numeric_limits<std::int64_t>::max();
    const auto rows = [&](const std::string& symbol) {
        return underlying.quotes(symbol, 0, end).value_or(std::vector<OptionsDataKit::UnderlyingQuote>{});
    };
    ASSERT_TRUE(Testing::waitUntil([&] {
        clock.advance(1s);
        return rows("SPY").size() >= 2;
    }));
    for (const auto& quote : rows("SPY")) {
        EXPECT_EQ(quote.last, 500.0);
        EXPECT_EQ(quote.bid, 499.9);
    }
    EXPECT_TRUE(rows("TSLA").empty());
    run(manager->stop());
}

TEST_F(OptionsCaptureManagerTest, StatesSayWhyNothingIsRecorded) {
    struct Case {
        const char* name;
        std::function<void(OptionsCaptureManagerTest&)> arrange;
        const char* messageStart;
        bool sampling;
    };
    const Case cases[] = {
        {"no chain service", [](auto& t) { t.manager->setServices(t.streaming.get(), nullptr, t.auth.get()); },
         "Option chain service unavailable", false},
        {"chain request fails",
         [](auto& t) { t.failChains(); },
         "Capture refresh failed: ", true},
        {"no contract in the day window",
         [](auto& t) {
             auto policy = t.manager->capturePolicy();
             policy.dteMin = 30;
             policy.dteMax = 45;
             t.policy = policy;
         },
         "No SPY contract matches the capture policy (30 to 45 DTE", true},
    };
    for (const auto& c : cases) {
        policy = manager->capturePolicy();
        c.arrange(*this);
        run(manager->start(QStringLiteral("SPY"), policy));
        EXPECT_EQ(manager->state().kind, State::Kind::error) << c.name;
        EXPECT_TRUE(manager->state().message.startsWith(c.messageStart))
            << c.name << ": " << manager->state().message.toStdString();
        EXPECT_EQ(manager->isSampling(), c.sampling) << c.name;
        run(manager->stop());
        manager->setServices(streaming.get(), chains, auth.get());
        schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };
    }
}

TEST_F(OptionsCaptureManagerTest, StartingFromAnErrorEndsTheEarlierSession) {
    schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(R"({"errors":[]})", 500); };
    run(manager->start(QStringLiteral("SPY"), manager->capturePolicy()));
    ASSERT_EQ(manager->state().kind, State::Kind::error);
    ASSERT_EQ(sessions().size(), 1u);

    schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };
    run(manager->start(QStringLiteral("SPY"), manager->capturePolicy()));
    EXPECT_EQ(manager->state(), State::running());
    const auto recorded = sessions();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const auto& s) { return !s.endedTs; }), 1);
}

TEST_F(OptionsCaptureManagerTest, SignedOutOfTheBrokerCaptureWaits) {
    run(auth->disconnect());
    ASSERT_FALSE(auth->isConnected());
    run(manager->start(QStringLiteral("SPY"), manager->capturePolicy()));
    EXPECT_EQ(manager->state(), State::error(QStringLiteral("Schwab authentication missing")));
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).isEmpty());
    EXPECT_TRUE(sessions().empty());
}

} // namespace
