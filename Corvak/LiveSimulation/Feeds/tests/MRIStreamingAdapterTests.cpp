// The mean-reversion section's quote stream over the broker's streaming
// connection, on the wire against the fake broker on the manual clock: each
// stream samples its own symbols' quotes once a second, beside equities other
// screens stream on the same connection, and stops passing a quote on once it
// no longer streams.
#include "Corvak/LiveSimulation/Feeds/tests/LiveStreamBrokerFixture.h"
#include "Corvak/LiveSimulation/MRIStreamingAdapter.h"
#include "Corvak/LiveSimulation/SchwabQuoteSource.h"

#include "platform/Concurrency/CancellationSource.h"

#include <QCoreApplication>

namespace {

using namespace SchwabTesting;
using Json = Coding::Json;
using MeanReversionCore::StreamingQuote;

class MRIStreamingAdapterTest : public LiveStreamTesting::LiveStreamBrokerTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        makeBrokerServices();
        if (HasFatalFailure()) {
            return;
        }
        adapter = std::make_unique<Corvak::MRIStreamingAdapter>(
            std::make_shared<Corvak::SchwabQuoteSource>(streaming.get()), clock);
    }

    void TearDown() override {
        cancel.cancel();
        adapter.reset();
        SchwabTest::TearDown();
    }

    // Reads a stream into `quotes` until the test ends.
    void read(const std::vector<std::string>& symbols, std::shared_ptr<std::vector<StreamingQuote>> quotes) {
        readers.push_back(readUntilCancelled(adapter->quoteStream(symbols), std::move(quotes), cancel.token()));
    }

    static QCoro::Task<> readUntilCancelled(MeanReversionCore::QuoteStream stream,
                                            std::shared_ptr<std::vector<StreamingQuote>> quotes,
                                            Concurrency::CancellationToken token) {
        for (;;) {
            auto quote = co_await stream->next(token);
            if (!quote) {
                break;
            }
            quotes->push_back(std::move(*quote));
        }
    }

    bool subscribed(const QString& symbol) {
        return Testing::waitUntil(
            [&] { return schwab.subscribedKeys(QStringLiteral("LEVELONE_EQUITIES")).contains(symbol); });
    }

    Concurrency::CancellationSource cancel;
    std::unique_ptr<Corvak::MRIStreamingAdapter> adapter;
    std::vector<QCoro::Task<>> readers;
};

TEST_F(MRIStreamingAdapterTest, SamplesEachStreamsOwnSymbolBesideAnotherScreensEquity) {
    // Another screen streams TSLA on the same connection.
    run(streaming->subscribeEquity(QStringLiteral("TSLA")));
    auto spy = std::make_shared<std::vector<StreamingQuote>>();
    auto qqq = std::make_shared<std::vector<StreamingQuote>>();
    read({" spy"}, spy);
    read({"QQQ"}, qqq);
    ASSERT_TRUE(subscribed(QStringLiteral("SPY")));
    ASSERT_TRUE(subscribed(QStringLiteral("QQQ")));

    // TSLA ticks after SPY: the connection's latest equity is TSLA's.
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"),
                          {Json{{"key", "SPY"}, {"1", 512.2}, {"3", 512.25}, {"8", 1'000'000}},
                           Json{{"key", "TSLA"}, {"1", 249.9}, {"2", 250.1}, {"3", 250.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        return streaming->isStreaming(QStringLiteral("SPY")) && streaming->isStreaming(QStringLiteral("TSLA"));
    }));
    ASSERT_EQ(streaming->currentSnapshot().underlying->symbol, "TSLA");

    const auto before = spy->size();
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return spy->size() > before; }));
    const auto& quote = spy->back();
    EXPECT_EQ(quote.symbol, "SPY");
    EXPECT_EQ(quote.lastPrice, 512.25);
    EXPECT_EQ(quote.bidPrice, 512.2);
    EXPECT_EQ(quote.askPrice, 0.0);
    EXPECT_EQ(quote.volume, 1'000'000);
    EXPECT_EQ(quote.timestamp, clock.now());
    // QQQ has no quote yet: its stream shows none, never another symbol's.
    EXPECT_TRUE(qqq->empty());

    // Each second passes SPY's quote on again while it streams.
    const auto sampled = spy->size();
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return spy->size() > sampled; }));
    EXPECT_EQ(spy->back().symbol, "SPY");
    EXPECT_TRUE(qqq->empty());
}

TEST_F(MRIStreamingAdapterTest, AQuoteCutOffByALostConnectionIsNotPassedOnAgain) {
    auto spy = std::make_shared<std::vector<StreamingQuote>>();
    read({"SPY"}, spy);
    ASSERT_TRUE(subscribed(QStringLiteral("SPY")));
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 512.25}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(QStringLiteral("SPY")); }));
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return !spy->empty(); }));

    // The connection is cut and every login after it is refused: it does not come back.
    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(QStringLiteral("SPY")); }));
    ASSERT_TRUE(streaming->equityTick(QStringLiteral("SPY")).has_value());
    const auto before = spy->size();
    for (int second = 0; second < 5; ++second) {
        clock.advance(1s);
        QCoreApplication::processEvents();
    }
    EXPECT_NE(streaming->state().kind, Corvak::StreamerConnectionState::Kind::connected);
    EXPECT_EQ(spy->size(), before);
}

TEST_F(MRIStreamingAdapterTest, SamplingEndsWhenTheReaderLetsGo) {
    auto quotes = std::make_shared<std::vector<StreamingQuote>>();
    Concurrency::CancellationSource reader;
    {
        auto reading = readUntilCancelled(adapter->quoteStream({"SPY"}), quotes, reader.token());
        ASSERT_TRUE(subscribed(QStringLiteral("SPY")));
        EXPECT_EQ(adapter->activeStreamCount(), 1u);
        reader.cancel();
    }
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return adapter->activeStreamCount() == 0u; }));
    EXPECT_TRUE(quotes->empty());
}

} // namespace
