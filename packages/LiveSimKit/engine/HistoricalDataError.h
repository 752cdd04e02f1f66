// Why a provider of historical bars could not deliver them, with the sentence
// shown for each case.
#pragma once

#include <string>
#include <variant>

namespace LiveSimKit {

struct HistoricalDataError {
    struct NoData {
        std::string symbol;
    };
    struct ApiError {
        std::string message;
    };
    struct InvalidDateRange {};
    struct RateLimited {};

    std::variant<NoData, ApiError, InvalidDateRange, RateLimited> value;

    static HistoricalDataError noData(std::string symbol) { return {NoData{std::move(symbol)}}; }
    static HistoricalDataError apiError(std::string message) { return {ApiError{std::move(message)}}; }
    static HistoricalDataError invalidDateRange() { return {InvalidDateRange{}}; }
    static HistoricalDataError rateLimited() { return {RateLimited{}}; }

    // "No historical data available for SPY", "API error: timeout",
    // "Invalid date range specified", "Rate limited - please try again later".
    std::string description() const {
        if (const auto* noData = std::get_if<NoData>(&value)) {
            return "No historical data available for " + noData->symbol;
        }
        if (const auto* api = std::get_if<ApiError>(&value)) {
            return "API error: " + api->message;
        }
        if (std::holds_alternative<InvalidDateRange>(value)) {
            return "Invalid date range specified";
        }
        return "Rate limited - please try again later";
    }
};

} // namespace LiveSimKit
