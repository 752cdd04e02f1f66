// The historical candle provider on the wire against the fake broker: a day
// without a session, session bars and the cache, candles without a price, and
// the fixed sessions when market hours fail.
#include "SchwabMarketDataFixture.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"

#include <algorithm>

namespace {

using namespace SchwabMarketDataTesting;

// Runs the historical candle provider against a fake broker and checks which requests it sends,
// which bars it keeps, what it logs and which sessions it uses when market hours fail. SetUp
// installs one handler for market hours and one for price history; the first decides which session
// windows exist, the second fills the window named in the request with bars. Tests steer this
// through hoursStatus, by replacing the price handler, or by replacing the provider. The handlers
// run when a request arrives, so a change made between two fetches counts for the second.
class HistoricalCandlesTest : public SchwabMarketDataTest {
protected:
    void SetUp() override {
        // Must come first, because marketDataClient() takes its token from the service that the
        // base class creates.
        SchwabMarketDataTest::SetUp();
        provider = std::make_unique<Corvak::SchwabHistoricalDataProvider>(
            std::make_shared<Corvak::SchwabMarketDataSource>(marketDataClient()), &debugLog);
        schwab.marketHours = [this](const Testing::RecordedRequest& request) {
            const auto date = request.queryValue(QStringLiteral("date"));
            // Read at request time through the captured fixture, so a test can change the status
            // after SetUp without installing a new handler.
            if (hoursStatus != 200) {
                return correlated(R"({"errors":[]})", hoursStatus);
            }
            // Qt counts Monday as 1 and Sunday as 7, so Friday 14 June 2024 gives 5 and is open,
            // and Saturday the 15th gives 6 and is closed.
            const bool open = QDate::fromString(date, Qt::ISODate).dayOfWeek() < 6;
            Json hours{{"date", date.toStdString()}, {"isOpen", open}};
            if (open) {
                // The fixed offset is New York summer time, which fits the June dates used here:
                // 09:30-04:00 is 13:30 UTC and 16:00-04:00 is 20:00 UTC. No session before or
                // after the regular one is offered.
                hours["sessionHours"] = Json{{"regularMarket", Json::array({Json{
                                                                   {"start", (date + QStringLiteral("T09:30:00-04:00")).toStdString()},
                                                                   {"end", (date + QStringLiteral("T16:00:00-04:00")).toStdString()}}})}};
            }
            return correlated(QByteArray::fromStdString(Json{{"equity", Json{{"EQ", hours}}}}.dump()));
        };
        schwab.priceHistory = [](const Testing::RecordedRequest& request) {
            const auto start = request.queryValue(QStringLiteral("startDate")).toLongLong();
            const auto end = request.queryValue(QStringLiteral("endDate")).toLongLong();
            Json candles = Json::array();
            // One bar per hour across the window, one before it and one after it.
            for (auto time = start - 3'600'000; time <= end + 3'600'000; time += 3'600'000) {
                candles.push_back(Json{{"datetime", time}, {"open", 1}, {"high", 2}, {"low", 0.5}, {"close", 1.5}, {"volume", 100}});
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
        };
    }

    // The entries the provider wrote: everything before a marker logged
    // after the call, once the marker has arrived (the log appends in order).
    QList<Corvak::DebugLogEntry> loggedEntries() {
        const QString marker = QStringLiteral("end of the fetch");
        debugLog.info(marker, QStringLiteral("Test"));
        // The empty check comes first because last() must not be called on an empty list.
        EXPECT_TRUE(Testing::waitUntil([&] { return !debugLog.logs().isEmpty() && debugLog.logs().last().message == marker; }));
        auto entries = debugLog.logs();
        entries.removeLast();
        // Clearing lets a test call this again after a second fetch and see just that fetch's
        // entries.
        debugLog.clearLogs();
        return entries;
    }

    // Declared before the provider, which is given its address, so it is destroyed after the
    // provider.
    Corvak::DebugLogManager debugLog;
    std::unique_ptr<Corvak::SchwabHistoricalDataProvider> provider;
    int hoursStatus = 200;
};

TEST_F(HistoricalCandlesTest, ADayWithoutASessionFailsBeforeAnyPriceHistory) {
    // Saturday 15 June 2024.
    const auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5,
                                                    iso("2024-06-15T14:00:00Z"), iso("2024-06-15T18:00:00Z"), false, false, 0));
    ASSERT_FALSE(candles.has_value());
    // The failure has to be the provider's own error type, which tells a day without trading apart
    // from a request that failed.
    EXPECT_NE(candles.error().as<Corvak::HistoricalDataError>(), nullptr);
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).isEmpty());
    // Shows that the broker was asked about the day, so the missing price request is a result of
    // its answer and not of an earlier failure.
    EXPECT_FALSE(schwab.requestsTo(QStringLiteral("/marketdata/v1/markets")).isEmpty());
}

TEST_F(HistoricalCandlesTest, KeepsSessionBarsAndAnswersRepeatsFromTheCache) {
    const auto start = iso("2024-06-14T13:30:00Z");
    const auto end = iso("2024-06-14T18:30:00Z");
    const auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_TRUE(candles.has_value()) << candles.error().text();
    // Warm-up reaches two calendar days back: Wednesday and Thursday sessions, then Friday's.
    const auto histories = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory"));
    // One request for each session: 12, 13 and 14 June.
    ASSERT_EQ(histories.size(), 3);
    EXPECT_EQ(histories[0].queryValue(QStringLiteral("frequencyType")), QStringLiteral("minute"));
    EXPECT_EQ(histories[0].queryValue(QStringLiteral("frequency")), QStringLiteral("5"));
    EXPECT_FALSE(histories[0].query.hasQueryItem(QStringLiteral("needExtendedHoursData")));
    for (const auto& candle : *candles) {
        // The end, 18:30 UTC, lies before the 20:00 close, so bars from later in the same session
        // must be dropped as well.
        EXPECT_LE(candle.timestamp, end);
    }
    EXPECT_TRUE(std::is_sorted(candles->begin(), candles->end(),
                               [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; }));
    const auto firstBar = candles->front().timestamp;
    // Wednesday's open. The handler also sends a bar an hour before the window it is asked for,
    // and that one must not come through.
    EXPECT_GE(firstBar, iso("2024-06-12T13:30:00Z"));

    const auto again = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *candles);
    // The count covers the whole test, so a total still at three means the repeat sent nothing.
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size(), 3);
    // With another last argument the cached answer is not used: three new requests bring the total
    // to six.
    run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 10));
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size(), 6);
}

TEST_F(HistoricalCandlesTest, CandlesWithoutAPriceAreSkippedAndCountedInOneLogLine) {
    struct Case {
        const char* name;
        Json candle;
        bool kept;
    };
    // The four prices differ from one another, so a mix-up of two fields would show in the
    // comparisons below.
    const Json full{{"open", 10.0}, {"high", 12.0}, {"low", 9.0}, {"close", 11.0}, {"volume", 100}};
    const auto without = [&](const char* key) {
        auto candle = full;
        candle.erase(key);
        return candle;
    };
    // A null value is a different input from a missing key, and both must count as a missing
    // price.
    const auto nulled = [&](const char* key) {
        auto candle = full;
        candle[key] = nullptr;
        return candle;
    };
    // Nine of these eleven candles must be skipped. A missing volume alone does not drop a candle.
    const std::vector<Case> cases = {
        {"every price", full, true},
        {"no open", without("open"), false},
        {"no high", without("high"), false},
        {"no low", without("low"), false},
        {"no close", without("close"), false},
        {"null open", nulled("open"), false},
        {"null high", nulled("high"), false},
        {"null low", nulled("low"), false},
        {"null close", nulled("close"), false},
        {"no price at all", Json{{"volume", 100}}, false},
        {"every price, no volume", without("volume"), true},
    };
    // In milliseconds. Eleven candles five minutes apart span 50 minutes, so from a 13:30 start
    // the last is at 14:20, well inside the session, and none is lost for lying outside it.
    constexpr std::int64_t step = 5 * 60'000;
    // Each window answers one candle per case, five minutes apart from its
    // start; with withCases false every candle is full.
    bool withCases = true;
    schwab.priceHistory = [&](const Testing::RecordedRequest& request) {
        const auto start = request.queryValue(QStringLiteral("startDate")).toLongLong();
        Json candles = Json::array();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Json candle = withCases ? cases[i].candle : full;
            // Set after the copy, so the cases need no time of their own and the same list serves
            // any window.
            candle["datetime"] = start + static_cast<std::int64_t>(i) * step;
            candles.push_back(candle);
        }
        return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
    };

    const auto start = iso("2024-06-14T13:30:00Z");
    const auto end = iso("2024-06-14T20:00:00Z");
    const auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_TRUE(candles.has_value()) << candles.error().text();
    const auto windows = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory"));
    // Without a window the loop below would check nothing and still pass.
    ASSERT_FALSE(windows.isEmpty());
    int skipped = 0;
    for (const auto& window : windows) {
        // Times are rebuilt from the start the provider sent, by the same sum as in the handler,
        // so a bar can be matched to its case by timestamp.
        const auto windowStart = Clock::fromEpochMilliseconds(window.queryValue(QStringLiteral("startDate")).toLongLong());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto& c = cases[i];
            const auto time = windowStart + std::chrono::milliseconds(static_cast<std::int64_t>(i) * step);
            const auto bar = std::find_if(candles->begin(), candles->end(),
                                          [&](const SignalKit::Candle& candle) { return candle.timestamp == time; });
            // An assertion that stops the test, because a missing bar would leave the iterator at
            // the end and the price checks below would read through it.
            ASSERT_EQ(bar != candles->end(), c.kept) << c.name;
            if (!c.kept) {
                ++skipped;
                continue;
            }
            EXPECT_EQ(bar->open, 10.0) << c.name;
            EXPECT_EQ(bar->high, 12.0) << c.name;
            EXPECT_EQ(bar->low, 9.0) << c.name;
            EXPECT_EQ(bar->close, 11.0) << c.name;
        }
    }
    const auto entries = loggedEntries();
    // One line for the whole fetch, however many windows it took. Its number is the total over all
    // windows, nine for each, so three windows give 27.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].level, Corvak::DebugLogEntry::LogLevel::warning);
    EXPECT_EQ(entries[0].category, QStringLiteral("HistoricalData"));
    EXPECT_EQ(entries[0].message,
              QStringLiteral("Skipped %1 candles without open, high, low or close for SPY").arg(skipped));

    // A fetch whose candles all carry their prices writes no line.
    withCases = false;
    // The last argument is 1 instead of 0 so that the cache does not answer with the bars of the
    // first fetch.
    const auto complete = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 1));
    ASSERT_TRUE(complete.has_value()) << complete.error().text();
    // Nothing is skipped now, so each window yields eleven bars; three windows would make 33.
    EXPECT_EQ(complete->size(), cases.size() * static_cast<std::size_t>(windows.size()));
    EXPECT_TRUE(loggedEntries().isEmpty());
}

TEST_F(HistoricalCandlesTest, MarketHoursFailuresFallBackToTheFixedSessions) {
    hoursStatus = 500;
    // The range reaches into Saturday, yet one window is expected, since the fixed sessions have
    // none for that day. With both flags set it runs from 04:00 to 20:00 New York time, which is
    // 08:00 UTC to midnight UTC.
    const auto windows = run(provider->sessionWindows(iso("2024-06-14T00:00:00Z"), iso("2024-06-15T23:00:00Z"), true, true));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].start, iso("2024-06-14T08:00:00Z"));
    EXPECT_EQ(windows[0].end, iso("2024-06-15T00:00:00Z"));
    // A 404 counts as an answer that there are no sessions, unlike a 500, so no fixed session
    // replaces it. The same provider is asked again, so the windows from the failed request must
    // not have been kept.
    hoursStatus = 404;
    EXPECT_TRUE(run(provider->sessionWindows(iso("2024-06-14T00:00:00Z"), iso("2024-06-15T23:00:00Z"), true, true)).empty());
}

TEST_F(HistoricalCandlesTest, MarketHoursWithoutAnAnswerTakeTheFixedSessionsSoTheRealErrorShows) {
    const auto start = iso("2024-06-14T14:00:00Z");
    const auto end = iso("2024-06-14T18:00:00Z");
    // Friday 14 June from 09:30 to 16:00 New York; Saturday is closed by the calendar.
    const auto checkFixedSessions = [&] {
        const auto windows = run(provider->sessionWindows(iso("2024-06-14T00:00:00Z"), iso("2024-06-15T23:00:00Z"), false, false));
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0].start, iso("2024-06-14T13:30:00Z"));
        EXPECT_EQ(windows[0].end, iso("2024-06-14T20:00:00Z"));
    };

    // Nothing listens at the broker's address: no request gets an answer.
    const SchwabAPIShared::SchwabAPIClientFactory unreachable({.apiOrigin = "http://127.0.0.1:1"}, transport);
    auto offline = unreachable.makeMarketDataClient(Corvak::tokenFunction(auth.get()));
    ASSERT_TRUE(offline.has_value());
    provider = std::make_unique<Corvak::SchwabHistoricalDataProvider>(std::make_shared<Corvak::SchwabMarketDataSource>(
        std::make_shared<SchwabMarketDataAPI::Client>(std::move(*offline))));
    checkFixedSessions();
    auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_FALSE(candles.has_value());
    // The fixed sessions let the fetch go on to the price request, whose own failure is then
    // reported. A HistoricalDataError here would claim a problem with the data and hide that the
    // broker could not be reached.
    EXPECT_EQ(candles.error().as<Corvak::HistoricalDataError>(), nullptr) << candles.error().text();

    // The Schwab sign-in is gone: requests fail before they are sent.
    provider = std::make_unique<Corvak::SchwabHistoricalDataProvider>(
        std::make_shared<Corvak::SchwabMarketDataSource>(marketDataClient()));
    // Queued before the check, which asks the session function again after the reset and finds no
    // connection.
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::error(404)};
    auth->resetSession();
    run(auth->checkConnection());
    // Stops here if the service still counts as connected, since the checks below would then prove
    // nothing about a missing sign-in.
    ASSERT_TRUE(auth->state().needsSignIn());
    checkFixedSessions();
    candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_FALSE(candles.has_value());
    EXPECT_EQ(candles.error().as<Corvak::HistoricalDataError>(), nullptr) << candles.error().text();
    // The sign-in service's own message has to survive the way through the client and the
    // provider, so the user learns what to do.
    EXPECT_NE(candles.error().text().find("No Schwab account is connected."), std::string::npos) << candles.error().text();
    // The first provider called another address and the second gave up before sending, so the fake
    // broker has seen no market-data request in the whole test.
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1")).isEmpty());
}

} // namespace
