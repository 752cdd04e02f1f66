// Intraday candles of one symbol over a date range, for historical replays:
// 1-, 5- or 15-minute bars inside the exchange's trading sessions, preceded by
// enough earlier days to warm indicators up.
//
// The sessions of each calendar day come from the broker's market hours (a
// "not found" or "no data" answer means a closed day; any other failure falls
// back to the fixed New York hours and the market calendar). One price history
// is asked per merged session window, one after another; bars outside the
// windows or the range are dropped, and so is a candle without its open,
// high, low or close (counted in one warning of the in-app log, category
// "HistoricalData", per fetch); a later bar with the same time replaces
// an earlier one, and the result is sorted by time. No bar inside [start, end]
// fails with noData and caches nothing. The last 24 answers are kept in
// memory (SchwabKit::HistoricalCandleCache); a hit asks nothing.
//
// The provider talks to a HistoricalMarketData source; SchwabMarketDataSource
// is the one over the generated market-data client. Main thread.
#pragma once

#include "SchwabKit/HistoricalCandleCache.h"
#include "SchwabKit/SessionWindows.h"
#include "market-data-api/Client.h"
#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"
#include "signals/time/MarketCalendar.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace Corvak {

class DebugLogManager;

struct MarketDataFailure {
    // notFound and noData mark a day without a session; other is anything else.
    enum class Kind { notFound, noData, other };
    Kind kind = Kind::other;
    QString text;
};

struct PriceHistoryRequest {
    QString symbol;
    int frequencyMinutes = 1;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    bool needExtendedHoursData = false;
};

class HistoricalMarketData {
public:
    virtual ~HistoricalMarketData() = default;
    virtual QCoro::Task<tl::expected<SchwabMarketDataAPI::Components::Schemas::CandleList, OpenAPIRuntime::Error>>
    fetchPriceHistory(PriceHistoryRequest request) = 0;
    // The equity market's hours of one New York day.
    virtual QCoro::Task<tl::expected<std::vector<SchwabMarketDataAPI::Components::Schemas::Hours>, MarketDataFailure>>
    fetchEquityHours(std::chrono::year_month_day day) = 0;
};

class SchwabMarketDataSource final : public HistoricalMarketData {
public:
    explicit SchwabMarketDataSource(std::shared_ptr<SchwabMarketDataAPI::Client> client);

    QCoro::Task<tl::expected<SchwabMarketDataAPI::Components::Schemas::CandleList, OpenAPIRuntime::Error>>
    fetchPriceHistory(PriceHistoryRequest request) override;
    QCoro::Task<tl::expected<std::vector<SchwabMarketDataAPI::Components::Schemas::Hours>, MarketDataFailure>>
    fetchEquityHours(std::chrono::year_month_day day) override;

private:
    std::shared_ptr<SchwabMarketDataAPI::Client> m_client;
};

// The provider's own failure: no bar in the asked range.
struct HistoricalDataError {
    QString symbol;
    QString description() const { return QStringLiteral("No historical data for ") + symbol + QStringLiteral("."); }
};

class SchwabHistoricalDataProvider {
public:
    // The skipped-candle warnings go to `log`, the application's log when null.
    explicit SchwabHistoricalDataProvider(std::shared_ptr<HistoricalMarketData> marketData,
                                          DebugLogManager* log = nullptr);

    QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, OpenAPIRuntime::Error>>
    fetchCandles(QString symbol, SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end,
                 bool includePremarket, bool includeAfterHours, int warmupBars);

    // The session windows between two instants, merged and clipped.
    QCoro::Task<std::vector<SchwabKit::SessionWindow>> sessionWindows(Clock::Instant from, Clock::Instant to,
                                                                      bool includePremarket, bool includeAfterHours);

    const SchwabKit::HistoricalCandleCache& cache() const { return *m_cache; }

private:
    std::shared_ptr<HistoricalMarketData> m_marketData;
    std::shared_ptr<SchwabKit::HistoricalCandleCache> m_cache;
    SignalKit::MarketCalendar m_calendar;
    QPointer<DebugLogManager> m_log;
};

} // namespace Corvak
