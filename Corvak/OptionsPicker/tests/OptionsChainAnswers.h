// The broker's option-chain answer the Options Picker's tests share: two calls
// and a put around an underlying at 500, and each failed status of a chain
// request with the text the user reads.
#pragma once

#include "platform/Coding/Json.h"

#include <QByteArray>
#include <QString>

namespace OptionsPickerTest {

using Json = Coding::Json;

inline constexpr const char* nearCall = "SPY   240621C00505000";
inline constexpr const char* nearPut = "SPY   240621P00495000";
inline constexpr const char* farCall = "SPY   240621C00530000";

inline Json contract(const char* symbol, double strike, double delta) {
    return Json{{"putCall", symbol[12] == 'C' ? "CALL" : "PUT"}, {"symbol", symbol}, {"strikePrice", strike},
                {"bid", 1.0}, {"ask", 1.1}, {"delta", delta}, {"daysToExpiration", 7},
                {"totalVolume", 900}, {"openInterest", 2500}};
}

// Two calls (one near the money, one 6 % away) and a put, expiring 21 June
// 2024. As the broker does, a request for one contract type ("CALL", "PUT")
// gets only that side's map.
inline QByteArray chainBody(const QString& contractType = QStringLiteral("ALL")) {
    Json calls{{"2024-06-21:7", Json{{"505.0", Json::array({contract(nearCall, 505, 0.5)})},
                                     {"530.0", Json::array({contract(farCall, 530, 0.5)})}}}};
    Json puts{{"2024-06-21:7", Json{{"495.0", Json::array({contract(nearPut, 495, -0.5)})}}}};
    Json body{{"symbol", "SPY"}, {"status", "SUCCESS"}, {"underlyingPrice", 500.0}};
    if (contractType != QLatin1String("PUT"))
        body["callExpDateMap"] = calls;
    if (contractType != QLatin1String("CALL"))
        body["putExpDateMap"] = puts;
    return QByteArray::fromStdString(body.dump());
}

// Each failed status of a chain request with the text the user reads.
struct FailedChainStatus {
    int status;
    const char* text;
};
inline constexpr FailedChainStatus failedChainStatuses[] = {
    {400, "Invalid symbol"},
    {401, "Unauthorized - please re-authenticate"},
    {404, "No option chain data available"},
    {500, "API error 500: Internal server error"},
    {503, "API error 503: Unexpected status code"},
};

} // namespace OptionsPickerTest
