/*
 * Turns a symbol, a bar size and a date range into one time-ordered vector of candles.
 * fetchCandles tries the cache, moves the start back for warm-up, has sessionWindows collect the
 * trading hours day by day, then asks one price history per window and filters the bars. Both
 * kinds of request go through HistoricalMarketData; SchwabMarketDataSource implements it by
 * unpacking the generated client's responses into a value or an error. The coroutines copy the
 * shared pointers they need into locals before they first wait, because their object may be gone
 * when they resume.
 */
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "platform/OpenAPIRuntime/ClientError.h"

#include <algorithm>
#include <map>

namespace Corvak {

namespace Schemas = SchwabMarketDataAPI::Components::Schemas;
namespace Operations = SchwabMarketDataAPI::Operations;
namespace Parameters = SchwabMarketDataAPI::Components::Parameters;
using OpenAPIRuntime::Error;

namespace {

// Bars in a regular session of 390 minutes: 390 / 5 = 78 and 390 / 15 = 26. fetchCandles divides
// by this, so no path may return 0; the last return covers a value outside the enumerators.
int barsPerDay(SignalKit::Timeframe timeframe) {
    switch (timeframe) {
    case SignalKit::Timeframe::m1:
        return 390;
    case SignalKit::Timeframe::m5:
        return 78;
    case SignalKit::Timeframe::m15:
        return 26;
    }
    return 390;
}

Error statusError(int status) {
    return Error(status, "HTTPStatus", "The market-data server answered with status " + std::to_string(status) + ".");
}

// A bar needs all four prices. The broker may leave one out or send null, and
// a 0 in its place would pass for a real price in every indicator and back-test
// that reads the bar.
std::optional<SignalKit::Candle> pricedBar(const Schemas::Candle& candle, Clock::Instant time) {
    if (!candle.open || !candle.high || !candle.low || !candle.close) {
        return std::nullopt;
    }
    SignalKit::Candle bar;
    bar.timestamp = time;
    bar.open = *candle.open;
    bar.high = *candle.high;
    bar.low = *candle.low;
    bar.close = *candle.close;
    // A missing volume becomes 0 and keeps the bar, unlike a missing price.
    bar.volume = static_cast<double>(candle.volume.value_or(0));
    return bar;
}

QString skippedCandlesMessage(int skipped, const QString& symbol) {
    return QStringLiteral("Skipped ") + QString::number(skipped) +
           (skipped == 1 ? QStringLiteral(" candle") : QStringLiteral(" candles")) +
           QStringLiteral(" without open, high, low or close for ") + symbol;
}

// Used both when no session overlaps the asked range and when the sessions gave no bar in it. The
// typed error goes along with its text, so it stays distinct from a failed request.
Error noDataError(const QString& symbol) {
    HistoricalDataError error;
    error.symbol = symbol;
    return Error(error, "HistoricalDataError", error.description().toStdString());
}

} // namespace

SchwabMarketDataSource::SchwabMarketDataSource(std::shared_ptr<SchwabMarketDataAPI::Client> client)
    : m_client(std::move(client)) {}

QCoro::Task<tl::expected<Schemas::CandleList, Error>> SchwabMarketDataSource::fetchPriceHistory(PriceHistoryRequest request) {
    // The local copy keeps the client alive while the coroutine is suspended, even if this source
    // is destroyed meanwhile.
    const auto client = m_client;
    Operations::getPriceHistory::Input input;
    input.query.symbol = request.symbol.toStdString();
    input.query.periodType = Parameters::QueryParamperiodtype::day;
    input.query.frequencyType = Parameters::QueryParamfrequencytype::minute;
    input.query.frequency = request.frequencyMinutes;
    input.query.startDate = Clock::toEpochMilliseconds(request.startDate);
    input.query.endDate = Clock::toEpochMilliseconds(request.endDate);
    // Left unset rather than sent as false when extended hours aren't wanted.
    if (request.needExtendedHoursData) {
        input.query.needExtendedHoursData = true;
    }
    auto call = client->getPriceHistory(std::move(input));
    auto result = co_await call;
    // Failure has two layers: the call itself, passed on here, and an answer other than Ok, which
    // becomes a status error below.
    if (!result) {
        co_return tl::unexpected(OpenAPIRuntime::asError(result.error()));
    }
    if (const auto* ok = result->get<Operations::getPriceHistory::Ok>()) {
        co_return ok->body.json;
    }
    const auto* undocumented = result->get<OpenAPIRuntime::Undocumented>();
    // The documented error answers carry their status in their type, so each is mapped by hand
    // below; other codes come from Undocumented. The status stays 0 if neither applies.
    int status = undocumented ? static_cast<int>(undocumented->statusCode) : 0;
    using namespace SchwabMarketDataAPI::Components::Responses;
    if (result->get<ErrorResponse400>()) {
        status = 400;
    } else if (result->get<ErrorResponse401>()) {
        status = 401;
    } else if (result->get<ErrorResponse404>()) {
        status = 404;
    } else if (result->get<ErrorResponse500>()) {
        status = 500;
    }
    co_return tl::unexpected(statusError(status));
}

QCoro::Task<tl::expected<std::vector<Schemas::Hours>, MarketDataFailure>>
SchwabMarketDataSource::fetchEquityHours(std::chrono::year_month_day day) {
    const auto client = m_client;
    Operations::getMarketHour::Input input;
    input.path.market_id = Parameters::PathParamMarket::equity;
    input.query.date = SignalKit::MarketCalendar::dayKeyString(day);
    auto call = client->getMarketHour(std::move(input));
    auto result = co_await call;
    MarketDataFailure failure;
    if (!result) {
        // No answer at all (the network, the token) says nothing about the
        // day: it takes the fixed session hours, and the price history that
        // follows fails with the real error instead of the day being dropped.
        failure.kind = MarketDataFailure::Kind::other;
        failure.text = QString::fromStdString(result.error().text());
        co_return tl::unexpected(failure);
    }
    if (const auto* ok = result->get<Operations::getMarketHour::Ok>()) {
        // The answer is nested, market then product then hours. The hours of each equity product
        // are flattened into one list, which is empty, not a failure, when the answer has no
        // equity entry.
        std::vector<Schemas::Hours> equity;
        for (const auto& [market, products] : ok->body.json.additionalProperties) {
            if (market != "equity") {
                continue;
            }
            for (const auto& [product, hours] : products.additionalProperties) {
                equity.push_back(hours);
            }
        }
        co_return equity;
    }
    using namespace SchwabMarketDataAPI::Components::Responses;
    const auto* undocumented = result->get<OpenAPIRuntime::Undocumented>();
    // A 404 can arrive as the documented type or as an undocumented status, and both must count.
    // The kind decides what sessionWindows does: notFound drops the day, other gives it the fixed
    // hours.
    const bool notFound = result->get<ErrorResponse404>() || (undocumented && undocumented->statusCode == 404);
    failure.kind = notFound ? MarketDataFailure::Kind::notFound : MarketDataFailure::Kind::other;
    failure.text = QStringLiteral("The market-hours request failed.");
    co_return tl::unexpected(failure);
}

SchwabHistoricalDataProvider::SchwabHistoricalDataProvider(std::shared_ptr<HistoricalMarketData> marketData,
                                                           DebugLogManager* log)
    : m_marketData(std::move(marketData)), m_cache(std::make_shared<SchwabKit::HistoricalCandleCache>()),
      m_log(log ? log : &DebugLogManager::shared()) {}

QCoro::Task<std::vector<SchwabKit::SessionWindow>>
SchwabHistoricalDataProvider::sessionWindows(Clock::Instant from, Clock::Instant to, bool includePremarket,
                                             bool includeAfterHours) {
    std::vector<SchwabKit::SessionWindow> gathered;
    // A reversed range yields no windows and asks nothing.
    if (from > to) {
        co_return gathered;
    }
    const auto marketData = m_marketData;
    const auto calendar = m_calendar;
    const auto last = std::chrono::sys_days{calendar.day(to)};
    // Walks calendar days with both ends included, whatever the time of day: from Monday 15:00 to
    // Wednesday 10:00 asks for three days, one after another.
    for (auto day = std::chrono::sys_days{calendar.day(from)}; day <= last; day += std::chrono::days(1)) {
        const std::chrono::year_month_day date{day};
        auto asking = marketData->fetchEquityHours(date);
        auto hours = co_await asking;
        std::vector<SchwabKit::SessionWindow> windows;
        if (hours) {
            windows = SchwabKit::SessionWindows::fromMarketHours(*hours, date, includePremarket, includeAfterHours,
                                                                 calendar);
        } else if (hours.error().kind == MarketDataFailure::Kind::other) {
            // For notFound and noData the list stays empty, so a closed day adds no window.
            windows = SchwabKit::SessionWindows::fixedHours(date, includePremarket, includeAfterHours, calendar);
        }
        gathered.insert(gathered.end(), windows.begin(), windows.end());
    }
    // The gathered windows cover whole days, so those of the first and last day can reach past the
    // range; clipping cuts them back to it.
    co_return SchwabKit::SessionWindows::clip(SchwabKit::SessionWindows::merge(std::move(gathered)), from, to);
}

QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, Error>>
SchwabHistoricalDataProvider::fetchCandles(QString symbol, SignalKit::Timeframe timeframe, Clock::Instant start,
                                           Clock::Instant end, bool includePremarket, bool includeAfterHours,
                                           int warmupBars) {
    std::vector<SignalKit::Candle> none;
    // A reversed range is an empty success, not the no-data error.
    if (end < start) {
        co_return none;
    }
    SchwabKit::HistoricalCandleCache::Key key;
    key.symbol = symbol.toStdString();
    key.timeframeRawValue = std::string(Coding::toString(timeframe));
    // The key holds whole milliseconds, so starts that differ only in microseconds share an entry:
    // 1,500,999 microseconds becomes 1,500.
    key.startTimeMillis = Clock::toEpochMicroseconds(start) / 1000;
    key.endTimeMillis = Clock::toEpochMicroseconds(end) / 1000;
    key.includePremarket = includePremarket;
    key.includeAfterHours = includeAfterHours;
    key.warmupBars = warmupBars;
    // Kept by the call, which may outlive the provider.
    const auto cache = m_cache;
    const auto marketData = m_marketData;
    const QPointer<DebugLogManager> log = m_log;
    if (auto hit = cache->lookup(key)) {
        co_return *hit;
    }
    // Warm-up: whole sessions' worth of bars, plus two calendar days, back from the start.
    const auto local = m_calendar.timeZone().toLocal(start) - std::chrono::days(warmupBars / barsPerDay(timeframe) + 2);
    // With 200 warm-up bars of 5 minutes, 200 / 78 gives 2, plus 2 is 4 days back. The days are
    // taken off the local time before converting back, so the clock time holds across a
    // daylight-saving change.
    const auto warmupStart = m_calendar.timeZone().toInstant(local);
    auto gathering = sessionWindows(warmupStart, end, includePremarket, includeAfterHours);
    const auto windows = co_await gathering;
    // The windows also cover the warm-up days, so they are clipped to the asked range for this
    // test. A range without any session fails here, before a price request is made.
    if (SchwabKit::SessionWindows::clip(windows, start, end).empty()) {
        co_return tl::unexpected(noDataError(symbol));
    }
    // Keyed by time, so the map both removes duplicates across windows and puts the bars in order.
    std::map<Clock::Instant, SignalKit::Candle> bars;
    int unpriced = 0;
    for (const auto& window : windows) {
        PriceHistoryRequest request;
        request.symbol = symbol;
        request.frequencyMinutes = SignalKit::barMinutes(timeframe);
        request.startDate = window.start;
        request.endDate = window.end;
        // One flag covers both extended sessions; if only one is wanted, the window test below
        // drops the bars of the other.
        request.needExtendedHoursData = includePremarket || includeAfterHours;
        auto asking = marketData->fetchPriceHistory(request);
        auto answer = co_await asking;
        if (!answer) {
            // One failed window fails the whole fetch, so a result with a gap is neither returned
            // nor cached.
            co_return tl::unexpected(answer.error());
        }
        if (!answer->candles) {
            continue;
        }
        for (const auto& candle : *answer->candles) {
            if (!candle.datetime) {
                continue;
            }
            const auto time = Clock::fromEpochMilliseconds(*candle.datetime);
            // The lower bound is the warm-up start, not the asked start, or the warm-up bars would
            // be lost. Candles dropped here never reach the unpriced count.
            if (time < warmupStart || time > end || !SchwabKit::SessionWindows::contains(time, windows)) {
                continue;
            }
            if (auto bar = pricedBar(candle, time)) {
                bars.insert_or_assign(time, *bar);
            } else {
                ++unpriced;
            }
        }
    }
    // The log pointer turns null if the log was destroyed while the requests ran, hence the test.
    if (unpriced > 0 && log) {
        log->warning(skippedCandlesMessage(unpriced, symbol), QStringLiteral("HistoricalData"));
    }
    std::vector<SignalKit::Candle> sorted;
    sorted.reserve(bars.size());
    bool anyInRange = false;
    for (const auto& [time, bar] : bars) {
        // Warm-up bars alone don't count as data: at least one bar must lie between start and end,
        // both included.
        anyInRange = anyInRange || (time >= start && time <= end);
        sorted.push_back(bar);
    }
    if (!anyInRange) {
        co_return tl::unexpected(noDataError(symbol));
    }
    // Only a complete answer gets here. The stored and returned bars include the warm-up ones, so
    // callers must expect times before start.
    cache->store(sorted, key);
    co_return sorted;
}

} // namespace Corvak
