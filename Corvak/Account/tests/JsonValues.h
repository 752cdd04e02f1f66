// Trader-API values from their JSON in the broker's date forms, and readable
// QString values in test failures, for the Account tests that need no broker.
#pragma once

#include "platform/Coding/Coding.h"
#include "testing/QStringPrinter.h"
#include "trader-api/Components/Schemas/SchemaValue.h"

#include <QString>

#include <gtest/gtest.h>

namespace AccountJson {

using Json = Coding::Json;

template <typename T>
T fromJson(const Json& json) {
    auto value = Coding::decodeJson<T>(json, SchwabTraderAPI::decoderOptions());
    EXPECT_TRUE(value.has_value()) << json.dump();
    return value ? std::move(*value) : T{};
}

} // namespace AccountJson
