// The simulation's historical-bar and option-quote providers over the broker,
// on the wire against the fake broker: what a replay gets, what it is told
// when the broker fails, and the quote the simulation buys at.
#include "Corvak/LiveSimulation/Feeds/LiveSimHistoricalDataProvider.h"
#include "Corvak/LiveSimulation/Feeds/LiveSimOptionChainProvider.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "market-data-api/Client.h"

#include <QDate>

namespace {

using namespace SchwabTesting;
using Corvak::LiveSimHistoricalDataProvider;
using Corvak::LiveSimOptionChainProvider;
using Json = Coding::Json;
using Testing::HttpResponse;

// Runs both providers against a broker that computes its bars from the asked window, so a test can
// tell from the first and last timestamps which window was requested. The chain answers are left
// to each test, which sets schwab.chains itself.
class LiveSimProviderTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
        // Needs auth from the line above: the token function keeps to a plain pointer, so auth
        // must stay while the client is in use.
        auto client = factory().makeMarketDataClient(Corvak::tokenFunction(auth.get()));
        // A failure here leaves SetUp at once, before the client is dereferenced and before the
        // broker's answers are set.
        ASSERT_TRUE(client.has_value());
        marketDataClient = std::make_shared<SchwabMarketDataAPI::Client>(std::move(*client));

        // Weekdays open 09:30 to 16:00 New York (summer time).
        schwab.marketHours = [](const Testing::RecordedRequest& request) {
            const auto date = request.queryValue(QStringLiteral("date"));
            // Qt numbers the days from Monday as 1, so Friday 14 June 2024 gives 5 and is open,
            // while Saturday the 15th gives 6 and is closed.
            const bool open = QDate::fromString(date, Qt::ISODate).dayOfWeek() < 6;
            Json hours{{"date", date.toStdString()}, {"isOpen", open}};
            // A closed day carries no sessionHours at all, only isOpen as false.
            if (open) {
                hours["sessionHours"] =
                    Json{{"regularMarket", Json::array({Json{{"start", (date + QStringLiteral("T09:30:00-04:00")).toStdString()},
                                                             {"end", (date + QStringLiteral("T16:00:00-04:00")).toStdString()}}})}};
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"equity", Json{{"EQ", hours}}}}.dump()));
        };
        // Five-minute bars across each asked window.
        schwab.priceHistory = [this](const Testing::RecordedRequest& request) {
            // Read on every request, so a test may change historyStatus between fetches without
            // setting the handler again.
            if (historyStatus != 200) {
                return HttpResponse::json(R"({"errors":[]})", historyStatus);
            }
            const auto start = request.queryValue(QStringLiteral("startDate")).toLongLong();
            const auto end = request.queryValue(QStringLiteral("endDate")).toLongLong();
            Json candles = Json::array();
            // The times are epoch milliseconds and the end is included, so a window ending at
            // 16:00 has a bar stamped 16:00. The step stays five minutes whatever frequency the
            // request names.
            for (auto time = start; time <= end; time += 300'000) {
                candles.push_back(Json{{"datetime", time}, {"open", 1}, {"high", 2}, {"low", 0.5}, {"close", 1.5}, {"volume", 100}});
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
        };
    }

    // The service is handed the transport, origin and clock of the fixture besides the client, so
    // its requests land on the fake broker and its time is the manual clock's.
    std::shared_ptr<Corvak::SchwabOptionChainService> chainService() {
        Corvak::SchwabOptionChainService::Options options;
        options.client = marketDataClient;
        options.tokenProvider = Corvak::tokenFunction(auth.get());
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        return std::make_shared<Corvak::SchwabOptionChainService>(options);
    }

    // Every call makes a new data source over the same client. A test of repeated loads therefore
    // has to keep one provider and ask it twice.
    LiveSimHistoricalDataProvider historicalProvider() {
        return LiveSimHistoricalDataProvider(std::make_shared<Corvak::SchwabMarketDataSource>(marketDataClient));
    }

    // Counts all price history requests since the fixture was set up, so a test that fetched
    // earlier compares against a count taken before.
    int historyRequests() const {
        return static_cast<int>(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size());
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::shared_ptr<SchwabMarketDataAPI::Client> marketDataClient;
    int historyStatus = 200;
};

TEST_F(LiveSimProviderTest, AReplayGetsTheSessionBarsWithWarmUpAndTheStudiosSecondLoadAsksNothing) {
    auto provider = historicalProvider();
    // Friday 14 June 2024, 10:00 to 12:00 New York, 100 warm-up bars of five
    // minutes: the window opens 100 / 78 + 2 = 3 days earlier, on Tuesday.
    const auto start = iso("2024-06-14T14:00:00Z");
    // 16:00Z is 12:00 in New York, in the middle of Friday's session, so the last window stops at
    // the asked end and not at the close.
    const auto end = iso("2024-06-14T16:00:00Z");
    const auto candles = run(provider.fetchCandles("SPY", SignalKit::Timeframe::m5, start, end, false, false, 100));
    ASSERT_TRUE(candles.has_value()) << candles.error().description();
    ASSERT_FALSE(candles->empty());
    // The bars come from several requests, one per session, so this checks that they were joined
    // in time order.
    EXPECT_TRUE(std::is_sorted(candles->begin(), candles->end(),
                               [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; }));
    // Three days before Friday 14:00Z is Tuesday 14:00Z, which is 10:00 in New York. The first day
    // thus begins at the shifted start, half an hour after the open.
    EXPECT_EQ(candles->front().timestamp, iso("2024-06-11T14:00:00Z"));
    EXPECT_EQ(candles->back().timestamp, end);
    EXPECT_EQ(candles->back().close, 1.5);
    EXPECT_EQ(candles->back().volume, 100);
    // Tuesday to Thursday whole, Friday up to the end: one request per session.
    EXPECT_EQ(historyRequests(), 4);

    // The same provider is asked for the same window. Equal bars with the count still at 4 show
    // that the second load was answered from what the first one left behind.
    const auto again = run(provider.fetchCandles("SPY", SignalKit::Timeframe::m5, start, end, false, false, 100));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *candles);
    EXPECT_EQ(historyRequests(), 4);
}

TEST_F(LiveSimProviderTest, FailuresReachTheReplayWithTheirKindAndSentence) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        int status;
        std::string description;
    };
    const Case cases[] = {
        // Saturday: no session at all.
        {"closed day", "2024-06-15T14:00:00Z", "2024-06-15T18:00:00Z", 200, "No historical data available for SPY"},
        {"rate limited", "2024-06-14T14:00:00Z", "2024-06-14T15:00:00Z", 429, "Rate limited - please try again later"},
        {"server error", "2024-06-14T14:00:00Z", "2024-06-14T15:00:00Z", 500,
         "API error: The market-data server answered with status 500."},
    };
    for (const auto& c : cases) {
        historyStatus = c.status;
        // A new provider per case keeps one case's bars from answering the next.
        auto provider = historicalProvider();
        const auto candles =
            run(provider.fetchCandles("SPY", SignalKit::Timeframe::m5, iso(c.start), iso(c.end), false, false, 0));
        ASSERT_FALSE(candles.has_value()) << c.name;
        EXPECT_EQ(candles.error().description(), c.description) << c.name;
    }

    // An end before the start: no bars, no error, nothing asked.
    historyStatus = 200;
    // The cases above have already made requests, so only the difference from here on counts.
    const int before = historyRequests();
    auto provider = historicalProvider();
    // The 200 warm-up bars must not turn the reversed window into a real one by moving its start
    // back before the end.
    const auto none = run(provider.fetchCandles("SPY", SignalKit::Timeframe::m1, iso("2024-06-14T16:00:00Z"),
                                                iso("2024-06-14T15:00:00Z"), false, false, 200));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(historyRequests(), before);
}

// Builds one call contract as the broker sends it. The expiration date is fixed to the test's day,
// so `days` should be 0 to agree with it.
Json contract(const char* symbol, double strike, double bid, double ask, double delta, int days) {
    return Json{{"putCall", "CALL"},      {"symbol", symbol},    {"bidPrice", bid},
                {"askPrice", ask},        {"delta", delta},      {"strikePrice", strike},
                {"daysToExpiration", days}, {"expirationDate", "2024-06-14"}};
}

TEST_F(LiveSimProviderTest, TheSimulationBuysTheSameDayContractNearestTheUnderlying) {
    schwab.chains = [](const Testing::RecordedRequest&) {
        // Against an underlying of 546.2 the strikes are 6.2, 1.2 and 0.2 away. The nearest, 546,
        // has a bid of 0, and the quote expected below is the 545 one: the nearest strike that
        // also has a bid.
        Json strikes{{"540.0", Json::array({contract("SPY   240614C00540000", 540, 2.1, 2.3, 0.71, 0)})},
                     {"545.0", Json::array({contract("SPY   240614C00545000", 545, 0.9, 1.1, 0.48, 0)})},
                     {"546.0", Json::array({contract("SPY   240614C00546000", 546, 0.0, 0.7, 0.4, 0)})}};
        return HttpResponse::json(QByteArray::fromStdString(
            Json{{"symbol", "SPY"}, {"status", "SUCCESS"}, {"callExpDateMap", Json{{"2024-06-14:0", strikes}}}}.dump()));
    };
    LiveSimOptionChainProvider provider(chainService());
    const auto quote = run(provider.fetchChainForExpiration("SPY", SignalKit::TradeSide::long_, testStart, 546.2));
    ASSERT_TRUE(quote.has_value()) << quote.error();
    ASSERT_TRUE(quote->has_value());
    // Two layers are unwrapped: the outer result holds either an answer or an error text, and the
    // answer is itself optional, empty when no contract fits.
    const auto& bought = **quote;
    EXPECT_EQ(bought.contractSymbol, "SPY   240614C00545000");
    EXPECT_EQ(bought.strike, 545);
    EXPECT_EQ(bought.bid, 0.9);
    EXPECT_EQ(bought.ask, 1.1);
    EXPECT_EQ(bought.delta, 0.48);
    EXPECT_EQ(bought.daysToExpiration, 0);
    // Midnight of the expiration day in New York.
    EXPECT_EQ(bought.expiration, iso("2024-06-14T04:00:00Z"));
    // Read before the put is asked for, so the last request is still the one for the call.
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("CALL"));
    EXPECT_EQ(request.queryValue(QStringLiteral("fromDate")), QStringLiteral("2024-06-14"));

    // No put in the chain: no quote, and no failure.
    const auto put = run(provider.fetchChainForExpiration("SPY", SignalKit::TradeSide::short_, testStart, 546.2));
    ASSERT_TRUE(put.has_value());
    EXPECT_FALSE(put->has_value());
}

TEST_F(LiveSimProviderTest, AFailedChainRequestIsReportedWithItsText) {
    schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(R"({"errors":[]})", 404); };
    LiveSimOptionChainProvider provider(chainService());
    const auto quote = run(provider.fetchChainForExpiration("SPY", SignalKit::TradeSide::long_, testStart, 546.2));
    // Unlike the missing put, a failed request leaves the outer result without a value, so a
    // caller can tell "nothing to buy" from "could not ask".
    ASSERT_FALSE(quote.has_value());
    EXPECT_EQ(quote.error(), "No option chain data available");
}

} // namespace
