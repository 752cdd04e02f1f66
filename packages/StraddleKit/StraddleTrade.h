// One straddle or strangle trade: both legs bought at the same bar with the
// same estimated premium, each leg closed on its own rule. Premiums are per
// share, P&L in dollars for all contracts of a leg. A leg that ran to the end
// of the data is dated at the last bar; a run saved before legs were dated
// there may lack the date (and the exit-date key).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace StraddleKit {

// Why a leg closed.
enum class ExitReason { invalidation, trailFromPeak, trailFromTrough, meanRevertFlatten, endOfData, expiration };

constexpr auto codingEnumeration(ExitReason) {
    return Coding::stringEnumeration<ExitReason>("ExitReason", {{ExitReason::invalidation, "invalidation"},
                                                                {ExitReason::trailFromPeak, "trailFromPeak"},
                                                                {ExitReason::trailFromTrough, "trailFromTrough"},
                                                                {ExitReason::meanRevertFlatten, "meanRevertFlatten"},
                                                                {ExitReason::endOfData, "endOfData"},
                                                                {ExitReason::expiration, "expiration"}});
}

struct StraddleTrade {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant entryDate{};
    double entrySpot = 0;
    double callStrike = 0;
    double putStrike = 0;
    double estimatedCallPremium = 0;
    double estimatedPutPremium = 0;
    double estimatedCallExitPremium = 0;
    double estimatedPutExitPremium = 0;
    double callExitSpot = 0;
    double putExitSpot = 0;
    std::optional<Clock::Instant> callExitDate;
    std::optional<Clock::Instant> putExitDate;
    ExitReason callExitReason = ExitReason::endOfData;
    ExitReason putExitReason = ExitReason::endOfData;
    double callPnL = 0;
    double putPnL = 0;
    double totalPnL = 0;
    double peakSpot = 0;
    double troughSpot = 0;
    std::int64_t holdingBars = 0;

    bool operator==(const StraddleTrade&) const = default;

    static constexpr std::string_view codingTypeName = "StraddleTrade";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &StraddleTrade::id), Coding::field("entryDate", &StraddleTrade::entryDate),
        Coding::field("entrySpot", &StraddleTrade::entrySpot), Coding::field("callStrike", &StraddleTrade::callStrike),
        Coding::field("putStrike", &StraddleTrade::putStrike),
        Coding::field("estimatedCallPremium", &StraddleTrade::estimatedCallPremium),
        Coding::field("estimatedPutPremium", &StraddleTrade::estimatedPutPremium),
        Coding::field("estimatedCallExitPremium", &StraddleTrade::estimatedCallExitPremium),
        Coding::field("estimatedPutExitPremium", &StraddleTrade::estimatedPutExitPremium),
        Coding::field("callExitSpot", &StraddleTrade::callExitSpot),
        Coding::field("putExitSpot", &StraddleTrade::putExitSpot),
        Coding::field("callExitDate", &StraddleTrade::callExitDate),
        Coding::field("putExitDate", &StraddleTrade::putExitDate),
        Coding::field("callExitReason", &StraddleTrade::callExitReason),
        Coding::field("putExitReason", &StraddleTrade::putExitReason),
        Coding::field("callPnL", &StraddleTrade::callPnL), Coding::field("putPnL", &StraddleTrade::putPnL),
        Coding::field("totalPnL", &StraddleTrade::totalPnL), Coding::field("peakSpot", &StraddleTrade::peakSpot),
        Coding::field("troughSpot", &StraddleTrade::troughSpot),
        Coding::field("holdingBars", &StraddleTrade::holdingBars));
};

} // namespace StraddleKit
