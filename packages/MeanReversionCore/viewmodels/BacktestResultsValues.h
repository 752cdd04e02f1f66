// The elements of the back-test result screens: chart points, monthly
// returns with their colour grade, trade counts by zone and by exit reason,
// metric rows, dashboard figures, and the period and benchmark choices. Each
// element made from results draws a fresh identifier, so two built from the
// same input differ only in `id`.
#pragma once

#include "MeanReversionCore/backtest/Trade.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/ObjectStore/Uuid.h"

#include <array>
#include <cstdint>
#include <string>

namespace MeanReversionCore {

struct ChartDataPoint {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant date{};
    double value = 0;
    std::string label;
};

struct MonthlyReturn {
    enum class ReturnColor { strongPositive, positive, neutral, negative, strongNegative };

    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::int64_t year = 0;
    std::int64_t month = 1;
    // A fraction: 0.05 is five percent.
    double returnPercent = 0;

    // Above 0.05 strong positive, above 0 positive, above −0.05 negative,
    // otherwise strong negative; 0 itself grades negative and nothing neutral.
    ReturnColor color() const {
        if (returnPercent > 0.05) {
            return ReturnColor::strongPositive;
        }
        if (returnPercent > 0) {
            return ReturnColor::positive;
        }
        if (returnPercent > -0.05) {
            return ReturnColor::negative;
        }
        return ReturnColor::strongNegative;
    }
};

// Trades grouped by the zone they were entered in.
struct ZoneDistribution {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    MeanReversionIndex::Zone zone = MeanReversionIndex::Zone::greenUpper;
    std::int64_t totalTrades = 0;
    std::int64_t winningTrades = 0;
    double avgReturn = 0;

    double winRate() const {
        return totalTrades < 1 ? 0.0 : static_cast<double>(winningTrades) / static_cast<double>(totalTrades);
    }
};

// Trades grouped by the rule that closed them.
struct ExitReasonDistribution {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Trade::ExitReason reason = Trade::ExitReason::endOfData;
    std::int64_t totalTrades = 0;
    std::int64_t winningTrades = 0;
    double avgReturn = 0;

    double winRate() const {
        return totalTrades < 1 ? 0.0 : static_cast<double>(winningTrades) / static_cast<double>(totalTrades);
    }
};

struct MetricRow {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string category;
    std::string name;
    std::string value;
    // A bad figure, shown in red.
    bool isNegative = false;
    // Shown in bold.
    bool highlight = false;
};

struct DashboardStat {
    enum class Trend { positive, neutral, negative };

    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string title;
    std::string value;
    Trend trend = Trend::neutral;
};

// Which trades a list shows: those entered in calendar year n, those entered
// in the last n years up to now, or all.
struct TimePeriod {
    enum class Kind { year, lastNYears, all };

    Kind kind = Kind::all;
    std::int64_t n = 0;

    static TimePeriod year(std::int64_t year) { return {Kind::year, year}; }
    static TimePeriod lastNYears(std::int64_t years) { return {Kind::lastNYears, years}; }
    static TimePeriod all() { return {Kind::all, 0}; }

    bool operator==(const TimePeriod& other) const {
        return kind == other.kind && (kind == Kind::all || n == other.n);
    }
};

enum class BenchmarkType { buyAndHold, spy, qqq };

inline constexpr std::array<BenchmarkType, 3> allBenchmarkTypes{BenchmarkType::buyAndHold, BenchmarkType::spy,
                                                                BenchmarkType::qqq};

constexpr auto codingEnumeration(BenchmarkType) {
    return Coding::stringEnumeration<BenchmarkType>(
        "BenchmarkType",
        {{BenchmarkType::buyAndHold, "Buy & Hold"}, {BenchmarkType::spy, "SPY"}, {BenchmarkType::qqq, "QQQ"}});
}

} // namespace MeanReversionCore
