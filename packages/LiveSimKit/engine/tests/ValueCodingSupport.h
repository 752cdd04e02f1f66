// What the stored-form tests of the simulation's values share: fixed ids, the
// encoded text and key order of a value, and instants in UTC.
#pragma once

#include "signals/signal/Uuid.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "signals/market/Timeframe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace LiveSimKit::ValueCodingTesting {

using SignalKit::Timeframe;

inline constexpr const char* sessionID = "11111111-2222-3333-4444-555555555555";
inline constexpr const char* presetID = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";

inline SignalKit::Uuid uuid(const char* text) {
    return *SignalKit::Uuid::parse(text);
}

template <typename T>
std::string encoded(const T& value) {
    auto text = Coding::encode(value);
    EXPECT_TRUE(text.has_value()) << (text ? "" : text.error().debugDescription);
    return text ? *text : std::string();
}

// Key names of an encoded object, in their written order.
template <typename T>
std::vector<std::string> keysOf(const T& value) {
    std::vector<std::string> keys;
    const auto json = Coding::encodeJson(value);
    for (const auto& [key, member] : json->items()) {
        keys.push_back(key);
    }
    return keys;
}

inline Clock::Instant utc(int year, int month, int day, int hour, int minute = 0) {
    using namespace std::chrono;
    return Clock::Instant(sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute));
}

} // namespace LiveSimKit::ValueCodingTesting
