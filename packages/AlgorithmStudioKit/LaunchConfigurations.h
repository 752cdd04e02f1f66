// The launch values the launch forms edit and a run record keeps as its
// configuration data: a candle fetch, a back-test and a stock-research stage.
// The candle fetch's refresh token is for one run only: it is neither written
// nor read by the JSON form, so no stored configuration can hold it.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace AlgorithmStudioKit {

struct FetchCandlesLaunchConfiguration {
    std::string symbol = "SPY";
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    std::int64_t frequency = 1;
    bool extendedHours = false;
    std::int64_t warmupDays = 3;
    std::string refreshToken;

    // The form's defaults: the 21 calendar days up to now.
    static FetchCandlesLaunchConfiguration defaults(Clock::Instant now);

    using Self = FetchCandlesLaunchConfiguration;
    static constexpr std::string_view codingTypeName = "FetchCandlesLaunchConfiguration";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &Self::symbol), Coding::field("startDate", &Self::startDate),
        Coding::field("endDate", &Self::endDate), Coding::field("frequency", &Self::frequency),
        Coding::field("extendedHours", &Self::extendedHours), Coding::field("warmupDays", &Self::warmupDays));
};

struct BacktestLaunchConfiguration {
    std::string configPath;
    std::string candlesPath;
    std::string optionsPath;
    bool disableOptions = false;

    using Self = BacktestLaunchConfiguration;
    static constexpr std::string_view codingTypeName = "BacktestLaunchConfiguration";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("configPath", &Self::configPath), Coding::field("candlesPath", &Self::candlesPath),
        Coding::field("optionsPath", &Self::optionsPath), Coding::field("disableOptions", &Self::disableOptions));
};

enum class StockResearchStage { audit, run, resume, final, paper };

constexpr auto codingEnumeration(StockResearchStage) {
    return Coding::stringEnumeration<StockResearchStage>("StockResearchStage",
                                                         {{StockResearchStage::audit, "audit"},
                                                          {StockResearchStage::run, "run"},
                                                          {StockResearchStage::resume, "resume"},
                                                          {StockResearchStage::final, "final"},
                                                          {StockResearchStage::paper, "paper"}});
}

// Resume, final and paper work inside an existing study folder.
bool needsExistingStudy(StockResearchStage stage);
// "Audit historical data", "Start development search", ...
std::string_view stageTitle(StockResearchStage stage);
// The sentence shown under the stage picker.
std::string_view stageDescription(StockResearchStage stage);
// The launch sheet's button: "Audit", "Start Search", "Resume", "Evaluate Final", "Evaluate Paper".
std::string_view stageLaunchTitle(StockResearchStage stage);

struct StockResearchLaunchConfiguration {
    StockResearchStage stage = StockResearchStage::audit;
    std::string configPath;
    std::string existingStudyPath;

    bool operator==(const StockResearchLaunchConfiguration&) const = default;

    // The first problem that keeps the values from launching, or none.
    std::optional<std::string> validationMessage() const;
    // The script path, the stage's verb, "--config", the path as entered,
    // "--output-dir", the output folder without a trailing separator.
    std::vector<std::string> arguments(std::string_view repository, std::string_view outputDirectory) const;

    using Self = StockResearchLaunchConfiguration;
    static constexpr std::string_view codingTypeName = "StockResearchLaunchConfiguration";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("stage", &Self::stage), Coding::field("configPath", &Self::configPath),
                       Coding::field("existingStudyPath", &Self::existingStudyPath));
};

// JSON forms. Configuration dates are seconds since 2001-01-01 (the stored
// records' form); a value that does not encode gives no data.
std::optional<std::string> encodeConfiguration(const FetchCandlesLaunchConfiguration& configuration);
std::optional<std::string> encodeConfiguration(const BacktestLaunchConfiguration& configuration);
std::optional<std::string> encodeConfiguration(const StockResearchLaunchConfiguration& configuration);
std::optional<FetchCandlesLaunchConfiguration> decodeFetchCandlesConfiguration(std::string_view bytes);
std::optional<BacktestLaunchConfiguration> decodeBacktestConfiguration(std::string_view bytes);
std::optional<StockResearchLaunchConfiguration> decodeStockResearchConfiguration(std::string_view bytes);

} // namespace AlgorithmStudioKit
